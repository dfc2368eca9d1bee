// The bundled project's world stages played through inside the game loop
// of this process, each by its fixed run of keys (the runs the native play
// tests make): the game thread's input poll gives the run's keys frame by
// frame while the play scene runs. On the way the hero is hit by an enemy,
// takes items and reaches the goal flag. The play loop is held at each
// first time while the screen is captured into MQ_SCREEN_DIR, to be looked
// at. Each stage runs in a process of its own (a suite of its own).

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "game/play/PlayScene.h"
#include "game/shell/GameInput.h"
#include "game/shell/SceneManager.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/InitGame.h"
#include "GameHere.h"
#include "GameProcess.h"
#include "support/BundledStageRuns.h"
#include "support/win32/ScreenCapture.h"

namespace {

// The moments the test captures, each at its first time.
enum eMoment : int32_t { kNoMoment = -1, kFirstHit, kFirstItem, kGoal, kMomentCount };
const char* const kShotNames[kMomentCount] = {"hit", "item", "goal"};

// Frames of the stage-end screen before it is captured (its banner
// shows).
constexpr int32_t kGoalShotFrames = 90;
constexpr int32_t kRunFrameLimit = 1200;

// What the game thread saw of the run; the test thread reads it.
struct sRunSeen {
    std::atomic<int32_t> Frame{0};  // frames of the run given
    std::atomic<int32_t> Hits{0};
    std::atomic<int32_t> Heals{0};
    std::atomic<int32_t> Scores{0};
    std::atomic<int32_t> State{-1};
    std::atomic<int32_t> bHeroDead{0};
    std::atomic<int32_t> Column{0};
    cFrameHold Hold;
    const sStageRun* pRun = nullptr;
    bool bTaken[kMomentCount] = {};
    int32_t Hp = -1;
    int32_t Score = 0;
    int32_t EndFrames = 0;
};
sRunSeen g_Seen;

// Holds the game thread in its poll at the first time of a moment.
void HoldFor(eMoment moment)
{
    if (!g_Seen.bTaken[moment]) {
        g_Seen.bTaken[moment] = true;
        g_Seen.Hold.HoldAt(moment);
    }
}

// The hero's HP and the score after the last frame, against the frame
// before.
void Observe(cPlayScene& scene)
{
    const cPlayer& hero = scene.m_Cast.Hero();
    const int32_t score = scene.m_Field.m_Values.ScoreTotal;
    if (g_Seen.Hp >= 0) {
        g_Seen.Hits += hero.m_HP < g_Seen.Hp;
        g_Seen.Heals += hero.m_HP > g_Seen.Hp;
        g_Seen.Scores += score > g_Seen.Score;
    }
    g_Seen.Hp = hero.m_HP;
    g_Seen.Score = score;
    g_Seen.State = scene.m_State;
    g_Seen.bHeroDead = hero.m_bDead;
    g_Seen.Column = (static_cast<int32_t>(hero.m_X) >> 5) - 10;
}

// The game thread's input poll: the run's keys while play runs, none
// otherwise.
void ScriptedPoll()
{
    cInput& input = ProgramHere().Session().m_Input.Inputs.At(0);
    uint16_t dir = 0;
    uint16_t buttons = 0;
    cPlayScene* pScene = PlaySceneHere();
    if (pScene && ProgramHere().Scenes().Current() == pScene && pScene->m_Cast.HasHero()) {
        const bool bRan = g_Seen.Hp >= 0;
        Observe(*pScene);
        if (bRan && g_Seen.Hits > 0) {
            HoldFor(kFirstHit);
        }
        if (bRan && g_Seen.Heals + g_Seen.Scores > 0) {
            HoldFor(kFirstItem);
        }
        if (pScene->m_State == kPlayRunning && g_Seen.Frame < kRunFrameLimit) {
            const int32_t frame = g_Seen.Frame++;
            dir = kRunDirection;
            buttons = RunJumpHeld(*g_Seen.pRun, frame) ? kRunJumpButton : 0;
        } else if (pScene->m_State == kPlayStageEnd && ++g_Seen.EndFrames == kGoalShotFrames) {
            HoldFor(kGoal);
        }
    }
    input.m_Dir = dir;
    input.m_Buttons = buttons;
    input.m_DirNo = DirectionNumber(dir);
}

// Waits for the game thread to hold at a moment, captures the screen and
// lets the game go on.
eMoment CaptureNextMoment(HWND hWnd, const std::string& prefix, int timeoutMs)
{
    const int32_t moment = g_Seen.Hold.WaitForHold(timeoutMs);
    if (moment < 0) {
        return kNoMoment;
    }
    EXPECT_TRUE(KeepScreenShot(CaptureClient(hWnd, 640, 480), prefix + kShotNames[moment] + ".bmp"));
    g_Seen.Hold.Release();
    return static_cast<eMoment>(moment);
}

void PlayThrough(size_t stage)
{
    const sStageRun& run = kBundledStageRuns[stage];
    g_Seen.pRun = &run;
    cGameFolder folder;
    cGameHere here(folder.Path());
    HWND hWnd = here.Start(run.Stage, ScriptedPoll);
    ASSERT_NE(nullptr, hWnd);

    // The hit, the item and the goal, in the order they came; generous
    // time for slow machines (a run is 10 to 15 s of play).
    const std::string prefix = "game_run" + std::to_string(stage + 1) + "_";
    bool bSeen[kMomentCount] = {};
    for (int i = 0; i < kMomentCount; ++i) {
        const eMoment moment = CaptureNextMoment(hWnd, prefix, 90000);
        if (moment == kNoMoment) {
            break;
        }
        bSeen[moment] = true;
    }
    EXPECT_TRUE(bSeen[kFirstHit]);
    EXPECT_TRUE(bSeen[kFirstItem]);
    EXPECT_TRUE(bSeen[kGoal]) << "frame " << g_Seen.Frame << ", column " << g_Seen.Column;
    EXPECT_EQ(kPlayStageEnd, g_Seen.State.load());
    EXPECT_EQ(0, g_Seen.bHeroDead.load());
    EXPECT_GE(g_Seen.Hits.load(), 1);
    EXPECT_GE(g_Seen.Heals.load() + g_Seen.Scores.load(), 1);

    PostMessageW(hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(RunUntilQuit(10000));
    EXPECT_FALSE(IsWindow(hWnd));
    UnInitGame(here.Program());
}

TEST(FirstStageRunTest, TheFirstStageIsPlayedThroughByAFixedRunOfKeys)
{
    PlayThrough(0);
}

TEST(SecondStageRunTest, TheSecondStageIsPlayedThroughByAFixedRunOfKeys)
{
    PlayThrough(1);
}

}  // namespace
