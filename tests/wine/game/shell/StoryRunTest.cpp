// A story game of the bundled project from the title inside the game loop
// of this process, by keys given frame by frame on the game thread: the
// title's "はじめから", a walk right on the world map to the world's gate,
// "ステージに挑む", the two world stages each played through by its fixed
// run of keys (the runs of the native play tests), the stage-end screens
// left with the decide button, the first leading into the second (the
// world's next area). The second stage's end screen is left standing (no
// more keys) and the game is closed there. The map and each stage's end
// are captured into MQ_SCREEN_DIR, to be looked at.

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "data/stage/Stage.h"
#include "game/play/PlayScene.h"
#include "game/shell/GameInput.h"
#include "game/shell/MenuCursor.h"
#include "game/shell/SceneManager.h"
#include "game/shell/win32/InitGame.h"
#include "GameHere.h"
#include "GameProcess.h"
#include "support/BundledStageRuns.h"
#include "support/win32/ScreenCapture.h"

namespace {

constexpr uint16_t kButtonZ = 1;
constexpr uint16_t kDirUpKey = 4;
// A menu key is held for a few frames and let go for more: menus act on
// a press they see after a release.
constexpr int32_t kTapFrames = 4;
constexpr int32_t kTapPeriod = 12;

// The milestones of the story, in order.
enum eMilestone : int32_t {
    kNone = -1, kOnMap, kFirstGoal, kSecondGoal, kMilestoneCount
};
const char* const kShotNames[kMilestoneCount] = {"game_story_map.bmp", "game_story_goal1.bmp",
                                                 "game_story_goal2.bmp"};

struct sStory {
    std::atomic<int32_t> Reached{kNone};   // the last milestone reached
    cFrameHold Hold;
    std::atomic<int32_t> Scene{-1};
    std::atomic<int32_t> PlayState{-1};
    std::atomic<int32_t> StagesCleared{0};
    std::atomic<int32_t> bHeroDied{0};
    int32_t Tap = 0;           // frames of the menu-key rhythm
    int32_t RunFrame = 0;      // frames of the current stage's run
    int32_t EndFrames = 0;
    std::string Stage;         // the stage being run
};
sStory g_Story;

void HoldAt(eMilestone milestone)
{
    g_Story.Reached = milestone;
    g_Story.Hold.HoldAt(milestone);
}

// The menu-key rhythm: true in the frames the key is down.
bool TapNow()
{
    return g_Story.Tap++ % kTapPeriod < kTapFrames;
}

const sStageRun* RunOf(const std::string& path)
{
    for (const sStageRun& run : kBundledStageRuns) {
        const std::string name = std::string(run.Stage).substr(std::string(run.Stage).rfind('\\') + 1);
        if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) {
            return &run;
        }
    }
    return nullptr;
}

void PlayKeys(cPlayScene& scene, uint16_t& dir, uint16_t& buttons)
{
    g_Story.PlayState = scene.m_State;
    if (scene.m_State == kPlayRunning) {
        if (g_Story.Stage != scene.Stage().m_FilePath) {
            g_Story.Stage = scene.Stage().m_FilePath;
            g_Story.RunFrame = 0;
            g_Story.EndFrames = 0;
        }
        const sStageRun* pRun = RunOf(g_Story.Stage);
        if (pRun) {
            dir = kRunDirection;
            buttons = RunJumpHeld(*pRun, g_Story.RunFrame++) ? kRunJumpButton : 0;
        }
        return;
    }
    if (scene.m_State == kPlayStageEnd && scene.HasHero()) {
        if (scene.Hero().m_bDead) {
            g_Story.bHeroDied = 1;
            return;
        }
        // The end screen's banner first, captured once a stage; then the
        // decide button leaves it.
        const sStageRun* pRun = RunOf(scene.Stage().m_FilePath);
        const eMilestone goal = pRun == &kBundledStageRuns[0] ? kFirstGoal : kSecondGoal;
        if (++g_Story.EndFrames >= 60 && g_Story.Reached < goal) {
            ++g_Story.StagesCleared;
            HoldAt(goal);
        } else if (g_Story.EndFrames > 60 && g_Story.Reached < kSecondGoal && TapNow()) {
            buttons = kButtonZ;
        }
    }
}

void StoryPoll()
{
    cInput& input = Inputs.At(0);
    uint16_t dir = 0;
    uint16_t buttons = 0;
    cSceneManager& manager = SceneManager();
    const int32_t scene = manager.m_Current;
    g_Story.Scene = scene;
    if (scene == kSceneTitle && g_Story.Reached == kNone) {
        buttons = TapNow() ? kButtonZ : 0;  // はじめから
    } else if (scene == kSceneWorldMap && manager.Current()) {
        const cScene& map = *manager.Current();
        if (g_Story.Reached == kNone && map.m_State == 1) {
            HoldAt(kOnMap);
        } else if (g_Story.Reached == kOnMap && map.m_State == 1) {
            dir = kRunDirection;  // along the road to the gate
        } else if (g_Story.Reached == kOnMap && map.m_State == 2 && TapNow()) {
            // "ステージに挑む" is the first of the question's two rows.
            if (MenuCursor.Row() != 0) {
                dir = kDirUpKey;
            } else {
                buttons = kButtonZ;
            }
        }
    } else if (cPlayScene* pPlay = CurrentPlayScene(); scene == kScenePlay && pPlay && manager.Current() == pPlay) {
        PlayKeys(*pPlay, dir, buttons);
    }
    input.m_Dir = dir;
    input.m_Buttons = buttons;
    input.m_DirNo = DirectionNumber(dir);
}

eMilestone CaptureNext(HWND hWnd, int timeoutMs)
{
    const int32_t held = g_Story.Hold.WaitForHold(timeoutMs);
    if (held < 0) {
        return kNone;
    }
    EXPECT_TRUE(KeepScreenShot(CaptureClient(hWnd, 640, 480), kShotNames[held]));
    g_Story.Hold.Release();
    return static_cast<eMilestone>(held);
}

TEST(StoryRunTest, AStoryGameFromTheTitleClearsBothWorldStagesByKeys)
{
    cGameFolder folder;
    cGameHere here(folder.Path());
    HWND hWnd = here.Start("", StoryPoll);
    ASSERT_NE(nullptr, hWnd);

    for (int32_t expected = kOnMap; expected < kMilestoneCount; ++expected) {
        const eMilestone reached = CaptureNext(hWnd, 90000);
        ASSERT_EQ(expected, reached) << "scene " << g_Story.Scene << ", play state " << g_Story.PlayState;
    }
    EXPECT_EQ(2, g_Story.StagesCleared.load());
    EXPECT_EQ(0, g_Story.bHeroDied.load());

    PostMessageW(hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(RunUntilQuit(10000));
    EXPECT_FALSE(IsWindow(hWnd));
    UnInitGame();
}

}  // namespace
