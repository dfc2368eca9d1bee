// Frames of play on the heavy stage (sample/HeavyStage.h: 300 flying
// enemies with their flows of moves and shots, some 500 shots in flight)
// on the software display in 32 bits:
//   PlayUpdate        the frame's update alone: input, clock, the sub-steps
//                     (characters and their flows, shots, collisions)
//   PlayDraw          the drawing of the play screen alone, no screen effect
//   PlayFrame/effect  whole frames (update and drawing) with one screen
//                     effect of the heavy stage's table running, looped
//   PlayFrameCycle    whole frames as the stage plays them, its hero running
//                     every screen effect in turn
// The counters say what was on the stage at the end.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "data/database/Database.h"
#include "game/engine/SoftwareBackend.h"
#include "native/game/PlayFixture.h"
#include "native/game/play/PlaySurfaceSet.h"
#include "sample/HeavyStage.h"

namespace {

// Frames played before measuring: the shots fired since the start fill the
// screen to their steady number.
constexpr int32_t kWarmUpFrames = 180;

struct sHeavyPlay {
    // bScreenEffects: the hero runs the screen effects in turn.
    explicit sHeavyPlay(bool bScreenEffects) : Stage(HeavyStage(bScreenEffects))
    {
        sDisplayConfig config;
        config.nBitsPerPixel = 32;
        Display.Open(Screen, config);
        Set.Make(Screen);
        Set.Fill(Host.Surfaces());
        Db = HeavyDatabase();
        Scene.m_Data.UseStage(&Stage);
        Scene.m_Data.m_Project.pSystem = &System;
        Scene.m_Data.m_Project.pDatabase = &Db;
        Scene.SetStage(0, 1);
        Scene.m_State = kPlayRunning;
        for (int32_t i = 0; i < kWarmUpFrames; ++i) {
            Frame();
        }
    }
    ~sHeavyPlay()
    {
        Set.Release();
        Display.Close();
    }
    sHeavyPlay(const sHeavyPlay&) = delete;
    sHeavyPlay& operator=(const sHeavyPlay&) = delete;

    void Frame()
    {
        Scene.m_State = kPlayRunning;
        Scene.Frame();
    }
    void Count(benchmark::State& state)
    {
        state.counters["characters"] = static_cast<double>(Scene.m_Cast.m_Charas.size());
        state.counters["shots"] = static_cast<double>(Scene.m_Cast.m_Shots.size());
        state.counters["hero_alive"] = Scene.m_Cast.HasHero() && !Scene.m_Cast.Hero().m_bDead ? 1 : 0;
    }

    cDisplay Screen;
    cSoftwareBackend Display;
    sPlaySurfaceSet Set;
    cTestHost Host;
    cStage Stage;
    cSystemData System;
    cDatabase Db;
    cPlayScene Scene{Host};
};

void PlayUpdate(benchmark::State& state)
{
    sHeavyPlay play(false);
    for (auto _ : state) {
        play.Scene.m_State = kPlayRunning;
        benchmark::DoNotOptimize(play.Scene.UpdatePlay());
    }
    play.Count(state);
}
BENCHMARK(PlayUpdate)->Unit(benchmark::kMillisecond);

void PlayDraw(benchmark::State& state)
{
    sHeavyPlay play(false);
    for (auto _ : state) {
        play.Scene.DrawPlay(kPlayingFrame);
    }
    play.Count(state);
}
BENCHMARK(PlayDraw)->Unit(benchmark::kMillisecond);

void PlayFrame(benchmark::State& state)
{
    sHeavyPlay play(false);
    play.Scene.m_Screen.StartScreenEffect(static_cast<int32_t>(state.range(0)), kRunNormal, 1);
    for (auto _ : state) {
        play.Frame();
    }
    play.Count(state);
}
BENCHMARK(PlayFrame)->DenseRange(kScrEffMove, kScrEffMosaic)->ArgName("effect")->Unit(benchmark::kMillisecond);

void PlayFrameCycle(benchmark::State& state)
{
    sHeavyPlay play(true);
    for (auto _ : state) {
        play.Frame();
    }
    play.Count(state);
}
BENCHMARK(PlayFrameCycle)->Unit(benchmark::kMillisecond);

}  // namespace
