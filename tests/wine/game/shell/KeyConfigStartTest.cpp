// Game.exe started as a player starts it, with a user_data\KeyConfig.dat
// of 108 bytes of noise (its switch asks for the configuration, its keys
// are none the game reads): the game says in a box that it cannot use the
// file, naming it and why, and after OK (Return) the title answers the
// default keys: Down moves its arrow, Z opens the stage file dialog of
// "FREE PLAY". The box is captured into MQ_SHOTS, the title into
// MQ_SCREEN_DIR, to be looked at.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameProcess.h"
#include "PlayerKeys.h"
#include "game/engine/KeyConfig.h"
#include "support/ByteBuilder.h"
#include "support/TestFiles.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"

namespace {

const char kRefusedText[] = "キー設定ファイル user_data\\KeyConfig.dat が使えないため、初期設定のキーで始めます！\n理由：";

TEST(KeyConfigStart, AKeyConfigurationTheGameCannotUseIsToldAndTheDefaultKeysWork)
{
    cGameFolder folder;
    const std::vector<uint8_t> noise = NoiseBytes(kKeyConfigBytes, 108);
    ASSERT_NE(0, noise[104] | noise[105] | noise[106] | noise[107]) << "the noise asks for its configuration";
    ASSERT_TRUE(WriteFileBytes(folder.File("user_data\\KeyConfig.dat"), noise));
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path()));

    HWND hBox = game.WaitForBox("エラー");
    ASSERT_NE(nullptr, hBox) << "the game tells that it cannot use the file";
    const std::vector<std::string> texts = StaticTexts(hBox);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(0u, texts.back().find(kRefusedText)) << texts.back();
    EXPECT_GT(texts.back().size(), std::string(kRefusedText).size()) << "a reason is given";
    SaveScreenshot("keyconfig_box");
    ASSERT_TRUE(WaitUntil(
        [&] {
            SetForegroundWindow(hBox);
            Press(VK_RETURN);
            PumpFor(100);
            Release(VK_RETURN);
            return WaitUntil([&] { return !IsWindow(hBox); }, 3000);
        },
        30000))
        << "OK by Return";

    cWalk walk("keys");
    ASSERT_TRUE(walk.Start(game, folder.Path(), false));
    Settle(walk);
    walk.Keep("title");
    ASSERT_EQ(0, TitleRow(walk.Look())) << "the title's arrow on its first line";
    EXPECT_TRUE(ToTitleRow(walk, 3)) << "Down moves the arrow";
    walk.Keep("free_play_row");
    HWND hOpen = TapForBox(walk, game, 'Z', "ステージファイルの選択");
    EXPECT_NE(nullptr, hOpen) << "Z chooses FREE PLAY";
    if (hOpen) {
        PostMessageW(hOpen, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(hOpen); }, 30000));
    }
    QuitByEscape(game, walk.Window());
}

}  // namespace
