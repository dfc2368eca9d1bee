// Game.exe on the bundled project driven by the keys a player presses: the
// title, the stage select, the options and the world map reached one after
// another (each captured into MQ_SCREEN_DIR when it is set, to be looked
// at); and a story game walked to its world and back, saved, left, and
// continued from the save after a new start.

#include <windows.h>

#include <gtest/gtest.h>

#include "game/shell/OptionRecord.h"
#include "game/shell/SaveData.h"
#include "GameProcess.h"
#include "sample/SampleColors.h"
#include "support/win32/ScreenCapture.h"

namespace {

// A scene's fade in or out takes under half a second at 60 frames.
constexpr int kSceneChangeMs = 1500;

class cPlayer {
public:
    explicit cPlayer(HWND hWnd) : m_hWnd(hWnd) {}

    // One key pressed and let go: held for a few frames, less than the
    // menus' key repeat.
    void Press(BYTE vk, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            SetForegroundWindow(m_hWnd);
            keybd_event(vk, 0, 0, 0);
            PumpFor(70);
            keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
            PumpFor(130);
        }
    }
    void Decide() { Press('Z'); }
    void Cancel() { Press('X'); }
    void WaitForScene() { PumpFor(kSceneChangeMs); }
    sScreenShot Shot() const { return CaptureClient(m_hWnd, 640, 480); }

private:
    HWND m_hWnd;
};

COLORREF MenuFrameColour()
{
    const sRgb& c = SampleColors()[kMenuFrame];
    return RGB(c.Red, c.Green, c.Blue);
}

HWND StartGame(cGameProcess& game, const cGameFolder& folder)
{
    if (!game.Start(folder.Path())) {
        return nullptr;
    }
    HWND hWnd = game.WaitForGameWindow();
    if (hWnd) {
        SetForegroundWindow(hWnd);
        PumpFor(3000);  // start-up, then the title fades in
    }
    return hWnd;
}

// The progress a story slot holds.
cSaveData ReadSlot(const cGameFolder& folder, int slot)
{
    sSaveProject project;
    cSaveData save(project);
    char name[32];
    wsprintfA(name, "user_data\\story\\Story%02d.dat", slot);
    EXPECT_EQ(eSaveLoad::Loaded, save.LoadFile(folder.File(name))) << name;
    return save;
}

TEST(MenuScenesWineTest, TheTitleStageSelectOptionsAndWorldMapAreReachedByKeys)
{
    cGameFolder folder;
    cGameProcess game;
    HWND hWnd = StartGame(game, folder);
    ASSERT_NE(nullptr, hWnd);
    cPlayer player(hWnd);
    const sScreenShot title = player.Shot();
    EXPECT_TRUE(KeepScreenShot(title, "MenuTitle.bmp"));

    player.Press(VK_DOWN, 2);  // チャレンジ
    player.Decide();
    player.WaitForScene();
    const sScreenShot select = player.Shot();
    EXPECT_TRUE(KeepScreenShot(select, "MenuStageSelect.bmp"));
    EXPECT_FALSE(select == title);
    EXPECT_EQ(MenuFrameColour(), select.At(0, 0));  // the page's box, framed

    player.Cancel();
    player.WaitForScene();
    EXPECT_NE(MenuFrameColour(), player.Shot().At(0, 0));  // the title again
    player.Press(VK_DOWN, 3);  // オプション
    player.Decide();
    player.WaitForScene();
    const sScreenShot options = player.Shot();
    EXPECT_TRUE(KeepScreenShot(options, "MenuOptions.bmp"));
    EXPECT_FALSE(options == title);
    EXPECT_FALSE(options == select);
    EXPECT_EQ(MenuFrameColour(), options.At(0, 0));

    // The volume down by one, kept in Option.dat when the scene ends.
    player.Press(VK_DOWN, 2);
    player.Decide();
    player.Press(VK_DOWN);
    player.Decide();
    player.Cancel();
    player.WaitForScene();
    cOptionRecord saved;
    ASSERT_EQ(eLoadResult::Loaded, LoadOptions(saved, folder.File("user_data\\Option.dat")));
    EXPECT_EQ(6, saved.m_nSeVolume);

    player.Press(VK_UP, 5);  // はじめから
    player.Decide();
    player.WaitForScene();
    const sScreenShot map = player.Shot();
    EXPECT_TRUE(KeepScreenShot(map, "MenuWorldMap.bmp"));
    EXPECT_FALSE(map == title);
    EXPECT_FALSE(map == options);
    PostMessageW(hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(game.WaitExit(5000));
}

// The sample's map: the hero starts at (5, 7) on a road leading right to
// the world's gate at (14, 7), which cannot be passed before it is cleared.
TEST(MenuScenesWineTest, AStoryGameIsSavedLeftAndContinuedFromItsSave)
{
    cGameFolder folder;
    {
        cGameProcess game;
        HWND hWnd = StartGame(game, folder);
        ASSERT_NE(nullptr, hWnd);
        cPlayer player(hWnd);
        player.Decide();  // はじめから
        player.WaitForScene();
        player.Press(VK_RIGHT, 9);  // onto the gate: the question comes
        PumpFor(500);
        EXPECT_TRUE(KeepScreenShot(player.Shot(), "MenuWorldQuestion.bmp"));
        player.Decide();  // やっぱりやめる: a step back to (13, 7)
        player.Press(VK_LEFT, 2);
        player.Cancel();  // the menu
        player.WaitForScene();
        EXPECT_TRUE(KeepScreenShot(player.Shot(), "MenuMapMenu.bmp"));
        player.Decide();  // セーブ: slot 1
        player.Decide();
        player.Press(VK_UP);
        player.Decide();  // セーブする
        PumpFor(300);
        EXPECT_TRUE(KeepScreenShot(player.Shot(), "MenuSaved.bmp"));
        player.Cancel();
        player.Press(VK_DOWN, 3);  // タイトルへ
        player.Decide();
        player.Press(VK_UP);
        player.Decide();
        player.WaitForScene();
        player.Press(VK_DOWN, 6);  // しゅうりょう
        player.Decide();
        ASSERT_TRUE(game.WaitExit(5000));
    }
    const cSaveData first = ReadSlot(folder, 1);
    EXPECT_EQ(11, first.m_nMapX);
    EXPECT_EQ(7, first.m_nMapY);
    EXPECT_EQ(0, first.m_nStorySlot);

    cGameProcess game;
    HWND hWnd = StartGame(game, folder);
    ASSERT_NE(nullptr, hWnd);
    cPlayer player(hWnd);
    player.Press(VK_DOWN);  // つづきから
    player.Decide();
    PumpFor(300);
    EXPECT_TRUE(KeepScreenShot(player.Shot(), "MenuSlotList.bmp"));
    player.Decide();  // slot 1
    player.WaitForScene();
    // The map opens where the save stood: saved again into slot 2 at once.
    player.Cancel();
    player.WaitForScene();
    player.Decide();
    player.Press(VK_DOWN);
    player.Decide();
    player.Press(VK_UP);
    player.Decide();
    PumpFor(300);
    const cSaveData second = ReadSlot(folder, 2);
    EXPECT_EQ(11, second.m_nMapX);
    EXPECT_EQ(7, second.m_nMapY);
    EXPECT_EQ(first.m_nLives, second.m_nLives);
    PostMessageW(hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(game.WaitExit(5000));
}

}  // namespace
