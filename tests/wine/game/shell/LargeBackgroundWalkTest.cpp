// Game.exe started on the bundled project's first stage, whose background
// picture was replaced by one of 16000 x 16000 dots that the reader takes
// but the game's memory has no room for, with each display. The stage
// plays without it: the report log names the picture and why, and the
// screen under the stage is cleared each frame to the dark colour (not left
// with what was drawn before, which Direct3D did when its texture failed).

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameProcess.h"
#include "support/BmpBuilder.h"
#include "support/TestFiles.h"
#include "support/win32/AddressSpace.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"

namespace {

constexpr int kDarkScreenColour = 16;
constexpr int kSkyX = 400;  // a spot of the first screen's sky, clear of clouds and coins
constexpr int kSkyY = 60;

class LargeBackgroundWalk : public testing::TestWithParam<int> {};

TEST_P(LargeBackgroundWalk, TheStagePlaysOnTheDarkColourAndThePictureIsNamed)
{
    MQ_SKIP_UNLESS_32_BIT_ADDRESS_SPACE();
    ASSERT_NE(RGB(0, 0, 0), SampleColour(kDarkScreenColour));
    cGameFolder folder;
    folder.WriteSystemIni("Direct3D=" + std::to_string(GetParam()) + "\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\n"
                          "ShowFps=1\r\nExit\r\n");
    ASSERT_TRUE(WriteFileBytes(folder.File("bmp\\back\\Forest.bmp"), LargeRle8Bytes(16000, 16000, 0x336699)));
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path(), "data\\stg4\\World1-1.stg4"));
    HWND hWnd = WaitUntilRunning(game);
    ASSERT_TRUE(hWnd);
    const bool bDark =
        WaitUntil([&] { return ScreenPixel(hWnd, kSkyX, kSkyY) == SampleColour(kDarkScreenColour); }, 20000);
    SaveScreenshot(GetParam() ? "large_background_direct3d" : "large_background_directdraw");
    EXPECT_TRUE(bDark) << "the sky shows " << std::hex << ScreenPixel(hWnd, kSkyX, kSkyY);
    CloseInOrder(game, hWnd);
    const std::vector<std::string> report = ReadLines(folder.File("Report_Game.txt"));
    std::string text;
    for (const std::string& line : report) {
        text += line + "\n";
    }
    EXPECT_NE(std::string::npos, text.find("bmp\\back\\Forest.bmp の読み込みに失敗しました！\n"
                                           "メモリが不足しています（画像の大きさ：幅 16000、高さ 16000）。\n"))
        << text;
}

INSTANTIATE_TEST_SUITE_P(Displays, LargeBackgroundWalk, testing::Values(1, 0),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

}  // namespace
