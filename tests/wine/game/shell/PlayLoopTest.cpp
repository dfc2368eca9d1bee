// Stage play in the game loop inside this process, on the bundled project's
// first stage named on the command line: the play scene runs in the scene
// manager's play slot on the game thread, its hero lands on the stage's
// blocks and stands there, and walks right and left while the arrow keys
// are held. The hero's place is read with the game thread held still.

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "game/play/PlayScene.h"
#include "game/shell/SceneManager.h"
#include "game/shell/win32/GameThreads.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/InitGame.h"
#include "GameHere.h"
#include "GameProcess.h"

namespace {

// The longest a walk key is held (a busy machine gives few frames).
constexpr DWORD kWalkMs = 15000;

struct sHeroPlace {
    bool bRunning = false;  // play runs its frame steps
    double X = 0.0;
    int32_t Row = -1;       // the block row its feet are in
    bool bOnGround = false;
};

sHeroPlace HeroPlace()
{
    sHeroPlace place;
    HANDLE hThread = ProgramHere().Threads().Game.Handle();
    if (!hThread || SuspendThread(hThread) == static_cast<DWORD>(-1)) {
        return place;
    }
    cPlayScene* pScene = PlaySceneHere();
    if (pScene && ProgramHere().Scenes().Current() == pScene && pScene->m_State == kPlayRunning && pScene->m_Cast.HasHero()) {
        place.bRunning = true;
        const cPlayer& hero = pScene->m_Cast.Hero();
        place.X = hero.m_X;
        place.Row = static_cast<int32_t>(hero.m_Bottom) >> 5;
        place.bOnGround = hero.m_bAirborne == 0 && hero.m_bDead == 0;
    }
    ResumeThread(hThread);
    return place;
}

// The hero's place once it is as wanted, or the last one read when that
// did not come in time.
sHeroPlace WaitForPlace(const std::function<bool(const sHeroPlace&)>& wanted, int timeoutMs)
{
    const DWORD start = GetTickCount();
    sHeroPlace place = HeroPlace();
    while (!wanted(place) && static_cast<int>(GetTickCount() - start) < timeoutMs) {
        PumpFor(50);
        place = HeroPlace();
    }
    return place;
}

// Holds an arrow key until the hero has walked more than ten dots from x
// that way (bounded: a loaded machine runs few frames in a given time),
// lets it go and reads the place once the key is up.
sHeroPlace WalkBeyondTenDots(WORD vk, double fromX)
{
    const double way = vk == VK_RIGHT ? 1.0 : -1.0;
    const BYTE scan = static_cast<BYTE>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    keybd_event(static_cast<BYTE>(vk), scan, 0, 0);
    const DWORD start = GetTickCount();
    sHeroPlace place = HeroPlace();
    while (place.bRunning && way * (place.X - fromX) <= 10.0 && GetTickCount() - start < kWalkMs) {
        PumpFor(50);
        place = HeroPlace();
    }
    keybd_event(static_cast<BYTE>(vk), scan, KEYEVENTF_KEYUP, 0);
    PumpFor(200);
    return HeroPlace();
}

TEST(PlayLoopTest, TheFirstStagesHeroStandsOnItsBlocksAndWalksWithTheArrowKeys)
{
    cGameFolder folder;
    cGameHere here(folder.Path());
    HWND hWnd = here.Start("data\\stg4\\World1-1.stg4_533");
    ASSERT_NE(nullptr, hWnd);

    ASSERT_TRUE(WaitForPlace([](const sHeroPlace& place) { return place.bRunning; }, kGameStartWithinMs).bRunning);
    // Landed: a second later it stands on the same row, where it was.
    ASSERT_TRUE(WaitForPlace([](const sHeroPlace& place) { return place.bOnGround; }, 20000).bOnGround);
    const sHeroPlace standing = HeroPlace();
    PumpFor(1000);
    const sHeroPlace later = HeroPlace();
    ASSERT_TRUE(standing.bRunning && later.bRunning);
    EXPECT_TRUE(standing.bOnGround);
    EXPECT_TRUE(later.bOnGround);
    EXPECT_EQ(standing.X, later.X);
    EXPECT_EQ(standing.Row, later.Row);

    // Ten dots and more each way, still on the ground (the stage's first
    // dots are flat).
    const sHeroPlace right = WalkBeyondTenDots(VK_RIGHT, standing.X);
    ASSERT_TRUE(right.bRunning);
    EXPECT_GT(right.X, standing.X + 10.0);
    EXPECT_TRUE(right.bOnGround);
    EXPECT_EQ(standing.Row, right.Row);

    const sHeroPlace left = WalkBeyondTenDots(VK_LEFT, right.X);
    ASSERT_TRUE(left.bRunning);
    EXPECT_LT(left.X, right.X - 10.0);
    EXPECT_TRUE(left.bOnGround);
    EXPECT_EQ(standing.Row, left.Row);

    PostMessageW(hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(RunUntilQuit(10000));
    EXPECT_FALSE(IsWindow(hWnd));
    UnInitGame(here.Program());
}

}  // namespace
