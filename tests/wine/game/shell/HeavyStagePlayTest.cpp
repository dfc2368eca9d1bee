// The heavy stage (MakeSample --heavy: 300 flying enemies with their flows,
// hundreds of shots, every screen effect in turn) played by the game for ten
// seconds with each display, inside this process as the game's main starts
// it. The game's own frame counter (the frames of the last second) is read
// once a second and logged. Only what holds on a loaded machine is asserted:
// the game ran, the log holds the counter lines and frames were drawn; the
// figures are for reading.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/engine/win32/DDInterface.h"
#include "game/play/PlayScene.h"
#include "game/shell/SceneManager.h"
#include "game/shell/win32/GameThreads.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/InitGame.h"
#include "GameHere.h"
#include "GameProcess.h"
#include "support/TestFiles.h"
#include "support/win32/ChildProcess.h"

namespace {

constexpr int kPlaySeconds = 10;

struct sDisplayCase {
    const char* Name;
    int32_t Direct3D;  // System.ini's Direct3D
};

// The frame counter, what Direct3D was asked to draw the last frame, and
// whether the heavy stage's play runs, read with the game thread held
// still; bRead false when there is no game thread.
struct sCounterReading {
    bool bRead = false;
    bool bPlaying = false;
    bool bActive = false;  // the game's window active (frames run only then)
    int32_t Scene = -1;    // the scene running, and the play scene's state
    int32_t PlayState = -1;
    int32_t Fps = 0;
    int32_t ScreenEffect = 0;  // the kind running
    sSpriteDrawCounts Draws;
};

// The screen effects' kinds in the log.
const char* const kScreenEffectNames[kScrEffTypeCount] = {
    "none",  "move",   "shake across", "shake up and down", "split across", "split down", "wave across",
    "wave down", "blink", "rotate", "circle", "zoom", "lens", "mosaic",
};

const char* ScreenEffectName(int32_t kind)
{
    return kind >= 0 && kind < kScrEffTypeCount ? kScreenEffectNames[kind] : "?";
}

sCounterReading ReadCounter()
{
    sCounterReading reading;
    HANDLE hThread = ProgramHere().Threads().Game.Handle();
    if (!hThread || SuspendThread(hThread) == static_cast<DWORD>(-1)) {
        return reading;
    }
    reading.bRead = true;
    cPlayScene* pScene = PlaySceneHere();
    reading.bPlaying = pScene && ProgramHere().Scenes().Current() == pScene && pScene->m_State == kPlayRunning;
    reading.bActive = ProgramHere().Shell().AppActive.load() != 0;
    reading.Scene = ProgramHere().Scenes().m_Current;
    reading.PlayState = pScene ? pScene->m_State : -1;
    reading.Fps = ProgramHere().Scenes().LastFps();
    reading.ScreenEffect = pScene ? pScene->m_Screen.m_ScreenEffect.Type() : 0;
    reading.Draws = DDLastFrameDrawCounts(ProgramHere().Session().m_Display);
    ResumeThread(hThread);
    return reading;
}

// Play comes after the start's steps (creating the display device alone
// takes twenty seconds on a loaded machine of two processors), the stage's
// load in the first frame and the fade-in and "READY", counted in frames:
// on two processors with other work beside it play can come half a minute
// or more after the start. Each look holds the game thread still,
// so the game is looked at a few times a second, not at every pump.
bool WaitForPlay()
{
    constexpr int kPlayWithinMs = 120000;
    constexpr int kLookEveryMs = 250;
    const DWORD start = GetTickCount();
    for (;;) {
        const sCounterReading reading = ReadCounter();
        if (reading.bPlaying) {
            std::printf("play came %lu ms after the start (%s)\n", GetTickCount() - start,
                        ProgramHere().Shell().Startup.ReportLine().c_str());
            std::fflush(stdout);
            return true;
        }
        if (static_cast<int>(GetTickCount() - start) >= kPlayWithinMs) {
            // What the game was doing, for the death test's message.
            std::fprintf(stderr, "no play after %d ms: window %s, scene %d, play state %d, %d frames a second (%s)\n",
                         kPlayWithinMs, reading.bActive ? "active" : "not active", reading.Scene, reading.PlayState,
                         reading.Fps, ProgramHere().Shell().Startup.ReportLine().c_str());
            return false;
        }
        PumpFor(kLookEveryMs);
    }
}

// Plays the heavy stage with the display for ten seconds, writing the frame
// counter a line a second into the log: 0 when the game ran throughout, 2
// when it did not start, 3 when play did not come, 4 when the game thread
// went.
int PlayAndLog(const sDisplayCase& display, const std::string& logPath)
{
    cGameFolder folder(false);
    RunAndWait(std::string("\"") + MQ_MAKE_SAMPLE_EXE + "\" --heavy \"" + folder.Path() + "\"");
    folder.WriteSystemIni("Direct3D=" + std::to_string(display.Direct3D) +
                          "\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nShowFps=1\r\nExit\r\n");
    cGameHere here(folder.Path());
    // The process ends with the game running: its closing is other tests'
    // concern, and at a few frames a second it takes longer than the play.
    here.LeaveRunning();
    HWND hWnd = here.Start("data\\stg4\\Heavy.stg4_533");
    if (!hWnd) {
        return 2;
    }
    if (!WaitForPlay()) {
        return 3;
    }
    // The hero may fall to the enemies' shots meanwhile: the seconds out of
    // play are marked, not refused.
    for (int second = 1; second <= kPlaySeconds; ++second) {
        PumpFor(1000);
        const sCounterReading reading = ReadCounter();
        if (!reading.bRead) {
            return 4;
        }
        if (FILE* f = std::fopen(logPath.c_str(), "a")) {
            const sSpriteDrawCounts& d = reading.Draws;
            std::fprintf(f,
                         "%d frames%s%s; %s; last frame: %d sprites in %d draw calls (%d moved ahead), %d flushes, "
                         "%d texture, %d state and %d target settings\n",
                         reading.Fps, reading.bPlaying ? "" : " (not in play)",
                         reading.bActive ? "" : " (window not active)",
                         ScreenEffectName(reading.ScreenEffect), d.Sprites, d.Draws, d.Moved,
                         d.Flushes, d.Textures, d.States, d.Targets);
            std::fclose(f);
        }
    }
    return 0;
}

// The log's path travels to the process that plays in the environment.
constexpr char kLogVariable[] = "MQ_HEAVY_STAGE_LOG";

// A line for the reader: printed, and appended to the file MQ_FRAME_LOG
// names when it is set.
void Report(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    if (const char* path = std::getenv("MQ_FRAME_LOG"); path && *path) {
        if (FILE* f = std::fopen(path, "a")) {
            std::fprintf(f, "%s\n", line.c_str());
            std::fclose(f);
        }
    }
}

class HeavyStagePlay : public ::testing::TestWithParam<sDisplayCase> {};

// The game starts once a process: each display plays in a process of its
// own, this test program run again by the death-test machinery, which runs
// this test up to EXPECT_EXIT there and the statement after it.
TEST_P(HeavyStagePlay, TheGamePlaysItTenSecondsAndLogsItsFrameCounter)
{
    const sDisplayCase& display = GetParam();
    cTempDir dir;
    const char* inherited = std::getenv(kLogVariable);
    const std::string logPath = inherited && *inherited ? inherited : dir.File("frames.log");
    SetEnvironmentVariableA(kLogVariable, logPath.c_str());
    _putenv_s(kLogVariable, logPath.c_str());
    EXPECT_EXIT(std::_Exit(PlayAndLog(display, logPath)), ::testing::ExitedWithCode(0), "");
    _putenv_s(kLogVariable, "");
    SetEnvironmentVariableA(kLogVariable, nullptr);

    std::vector<int32_t> counts;
    std::ifstream log(logPath);
    for (std::string line; std::getline(log, line);) {
        counts.push_back(std::atoi(line.c_str()));
        Report(std::string("heavy stage, ") + display.Name + ", second " + std::to_string(counts.size()) + ": " +
               line);
    }
    ASSERT_EQ(static_cast<size_t>(kPlaySeconds), counts.size()) << "a counter line a second";
    std::vector<int32_t> sorted = counts;
    std::sort(sorted.begin(), sorted.end());
    Report(std::string("heavy stage, ") + display.Name + ": median " + std::to_string(sorted[sorted.size() / 2]) +
           ", lowest " + std::to_string(sorted.front()) + ", highest " + std::to_string(sorted.back()) +
           " frames a second");
    EXPECT_GT(sorted.back(), 0) << "no frame was counted";
}

const sDisplayCase kDisplays[] = {{"Direct3D", 1}, {"DirectDraw", 0}};

INSTANTIATE_TEST_SUITE_P(Displays, HeavyStagePlay, ::testing::ValuesIn(kDisplays),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
