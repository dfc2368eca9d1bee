// A box over the game's window: a damaged replay chosen on the title's
// REPLAY item is refused with "リプレイファイル … の読み込みに失敗しました！"
// after the file dialog closed. While the box waits for OK the game draws
// no frames; where the dialog stood, the window shows the game's picture
// again, not its grey background. With Direct3D and with DirectDraw.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameProcess.h"
#include "PlayerKeys.h"
#include "support/TestFiles.h"

namespace {

// The window class's background, which a part of the window nothing
// painted shows.
constexpr COLORREF kBackgroundGrey = RGB(192, 192, 192);

// Points of the client area showing the background grey, outside the box.
int GreyPoints(const sScreenShot& shot, const RECT& box)
{
    int grey = 0;
    for (int y = 0; y < kHeight; y += 4) {
        for (int x = 0; x < kWidth; x += 4) {
            const POINT p = {x, y};
            if (!PtInRect(&box, p) && shot.At(x, y) == kBackgroundGrey) {
                ++grey;
            }
        }
    }
    return grey;
}

class BoxOverGame : public testing::TestWithParam<bool> {};

TEST_P(BoxOverGame, TheWindowBehindABoxShowsTheGamesPicture)
{
    const bool bDirect3D = GetParam();
    cGameFolder folder;
    folder.WriteSystemIni(std::string("Direct3D=") + (bDirect3D ? "1" : "0") +
                          "\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nShowFps=1\r\nExit\r\n");
    cGameProcess game;
    cWalk walk(bDirect3D ? "d3d_box" : "ddraw_box");
    ASSERT_TRUE(walk.Start(game, folder.Path()));
    ASSERT_TRUE(WriteFileBytes(folder.File("user_data\\rpl4\\bad.rpl4_533"), {'b', 'a', 'd', 0, 1, 2, 3}));
    Settle(walk);
    ASSERT_TRUE(ToTitleRow(walk, 4)) << "REPLAY";
    HWND hOpen = TapForBox(walk, game, 'Z', "リプレイファイルの選択");
    ASSERT_NE(nullptr, hOpen) << "the replay's open dialog";
    ASSERT_TRUE(ChooseFile(walk, hOpen, "bad.rpl4_533"));
    HWND hBox = game.WaitForBox("エラー", 30000);
    ASSERT_NE(nullptr, hBox) << "the refusal's box";
    std::string text;
    for (HWND h = FindWindowExW(hBox, nullptr, L"Static", nullptr); h; h = FindWindowExW(hBox, h, L"Static", nullptr)) {
        text += TextOf(h);
    }
    EXPECT_NE(std::string::npos, text.find("の読み込みに失敗しました！")) << text;
    // The dialog's place repainted (a moment for the window to get its
    // paint message).
    PumpFor(1500);
    RECT box;
    GetWindowRect(hBox, &box);
    MapWindowPoints(nullptr, walk.Window(), reinterpret_cast<POINT*>(&box), 2);
    const sScreenShot shot = walk.Keep("refused_replay_box");
    EXPECT_LT(GreyPoints(shot, box), 20) << "grey where the file dialog stood";
    PressOk(hBox);
    QuitByEscape(game, walk.Window());
}

INSTANTIATE_TEST_SUITE_P(Displays, BoxOverGame, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

}  // namespace
