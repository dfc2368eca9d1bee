// One full frame of play (the frame step and the drawing of the play
// screen) on the software display, on a heavy stage: 300 characters and
// 500 shots on the screen, the status window and the time limit, and a
// full-screen effect running (wave, rotation, lens or mosaic).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/database/Database.h"
#include "game/engine/SoftwareBackend.h"
#include "native/game/PlayFixture.h"
#include "native/game/play/PlaySurfaceSet.h"

namespace {

constexpr int32_t kCharas = 300;
constexpr int32_t kShots = 500;

// A stage a screen and a half wide with a floor, the hero, and 300 flying
// enemies that hit blocks, one to a cell over the screen and just right
// of it.
cStage HeavyStage()
{
    std::vector<std::string> rows(15, std::string(30, '.'));
    rows[14] = std::string(30, '#');
    rows[13][1] = 'P';
    int32_t placed = 0;
    for (int32_t y = 0; y < 14 && placed < kCharas; ++y) {
        for (int32_t x = 3; x < 25 && placed < kCharas; ++x) {
            rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = 'E';
            ++placed;
        }
    }
    cStage stage = MakeTextStage(rows);
    for (cEdChara& chara : stage.m_CharaLayer) {
        if (chara.m_GraphicNo != 0 && chara.m_Control == 1) {
            chara.m_Fly = 2;
            chara.m_Faction = 1;
            chara.m_BodyPower = 0;
        }
    }
    stage.m_bStatusWindow = 1;
    stage.m_bTimeLimit = 1;
    stage.m_TimeLimit = 300;
    return stage;
}

struct sHeavyPlay {
    explicit sHeavyPlay(int32_t effectKind)
    {
        sDisplayConfig config;
        config.nBitsPerPixel = 32;
        Display.Open(config);
        Set.Make();
        Set.Fill(Host.Surfaces());
        Db.m_cgScrEffect.resize(2);
        cDbScrEffect& effect = Db.m_cgScrEffect[1];
        effect.m_nKind = effectKind;
        const int32_t params[5] = {100, 8, 24, 2, 4};
        for (int32_t i = 0; i < 5; ++i) {
            effect.m_nnParam[i] = params[i];
        }
        Scene.UseStage(&Stage);
        Scene.m_Project.pSystem = &System;
        Scene.m_Project.pDatabase = &Db;
        Scene.SetStage(0, 1);
        for (int32_t i = 0; i < kShots; ++i) {
            cShotActor shot;
            shot.m_X = Scene.m_ScrollX.m_Position + 40 + (i * 37) % 560;
            shot.m_Y = Scene.m_ScrollY.m_Position + 30 + (i * 53) % 360;
            shot.m_Right = shot.m_X + 15;
            shot.m_Bottom = shot.m_Y + 15;
            shot.m_DrawW = shot.m_DrawH = 16;
            shot.m_Graphic = i % 120;
            shot.m_Shot.m_Faction = 1;
            shot.m_Shot.m_Power = 0;
            shot.m_Shot.m_PierceChara = 1;
            shot.m_Shot.m_PierceBlock = 1;
            shot.m_Shot.m_UseLife = 0;
            shot.m_Shot.m_UseRange = 0;
            shot.m_bNoGravity = 1;
            Scene.AddShot(shot);
        }
        Scene.m_ScreenEffect.StartScreen(Scene.EffectRuns(), 1, kRunNormal, 1);
        Scene.m_State = kPlayRunning;
    }
    ~sHeavyPlay()
    {
        Set.Release();
        Display.Close();
    }
    void Frame()
    {
        Scene.m_State = kPlayRunning;
        Scene.Frame();
    }

    cSoftwareBackend Display;
    sPlaySurfaceSet Set;
    cTestHost Host;
    cStage Stage = HeavyStage();
    cSystemData System;
    cDatabase Db;
    cPlayScene Scene{&Host};
};

void PlayFrame(benchmark::State& state)
{
    sHeavyPlay play(static_cast<int32_t>(state.range(0)));
    for (int32_t i = 0; i < 10; ++i) {
        play.Frame();
    }
    for (auto _ : state) {
        play.Frame();
    }
    state.counters["characters"] = static_cast<double>(play.Scene.m_Charas.size());
    state.counters["shots"] = static_cast<double>(play.Scene.m_Shots.size());
}

}  // namespace

BENCHMARK(PlayFrame)
    ->Arg(kScrEffWaveH)
    ->Arg(kScrEffRotate)
    ->Arg(kScrEffLens)
    ->Arg(kScrEffMosaic)
    ->ArgName("effect")
    ->Unit(benchmark::kMillisecond);
