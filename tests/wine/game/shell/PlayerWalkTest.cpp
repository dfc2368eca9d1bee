// A new player's walk through the bundled game, by real key presses to
// Game.exe's window and by what its screen shows: the title, a new game,
// the walk on the world map to the world's gate, a first try at the first
// stage that ends in its pit, the continue menu left by "マップへ戻る", the
// game saved from the map's menu, a second try played to the goal by
// looking at the screen (jumping what lies ahead, throwing stars), the
// stage-end panel with the replay saved under its proposed name, the next
// stage left for the title, the game quit; then a restart that continues
// the saved game (the map shows the hero where it was saved, not where a
// new game starts), one that plays the replay back, and one that plays the
// first stage named on the command line, where the result is entered into
// the stage's ranking with F3 and the name dialog (the story ranks a world
// only at its last stage). Every step is captured into MQ_SCREEN_DIR as
// walk_<display>_<nn>_<step>.bmp, to be looked at.
//
// It runs with Direct3D and with DirectDraw.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "GoalWalk.h"
#include "PlayerKeys.h"
#include "framework/win32/WideText.h"
#include "sample/SampleColors.h"
#include "support/win32/ScreenCapture.h"

namespace {

// The world map: grass at night, where a stage has it in daylight.
bool OnTheMap(const sScreenShot& shot)
{
    return Night(shot) && GrassShown(shot);
}

// Where the map shows land: grass or sand, whatever the sea's animation
// shows; the map scrolls with the hero, so two pictures of it show the
// same land where the hero stands at the same place.
std::vector<bool> LandMask(const sScreenShot& shot)
{
    std::vector<bool> land;
    for (int y = 8; y < kHeight - 32; y += 8) {
        for (int x = 8; x < kWidth; x += 8) {
            const COLORREF c = shot.At(x, y);
            land.push_back(GetRValue(c) > 100 || GetGValue(c) > 140);
        }
    }
    return land;
}

// The part of the map's points whose land differs, in twentieths.
int LandDiffers(const std::vector<bool>& a, const std::vector<bool>& b)
{
    size_t differ = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        differ += a[i] != b[i] ? 1 : 0;
    }
    return static_cast<int>(differ * 20 / std::max<size_t>(a.size(), 1));
}

std::string ReplayFile(const std::string& folder)
{
    return folder + "\\user_data\\rpl4\\World1_00.rpl4_533";
}

class PlayerWalk : public testing::TestWithParam<int> {};

TEST_P(PlayerWalk, ANewPlayerPlaysTheBundledGameByKeys)
{
    const bool bDirect3D = GetParam() != 0;
    const char* display = bDirect3D ? "d3d" : "ddraw";
    cGameFolder folder;
    folder.WriteSystemIni(std::string("Direct3D=") + (bDirect3D ? "1" : "0") +
                          "\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nShowFps=1\r\nExit\r\n");
    const auto gateAsks = [](const sScreenShot& s) { return BoxShown(s, kWalkGateQuestion); };
    const auto playMenu = [](const sScreenShot& s) { return BoxShown(s, kWalkPlayMenu); };
    cWalk walk(display);
    std::vector<bool> newGameLand;
    std::vector<bool> savedLand;
    {
        cGameProcess game;
        ASSERT_TRUE(walk.Start(game, folder.Path()));
        Settle(walk);
        walk.Keep("title");

        // A new game: the map, and the walk right along the road to the gate.
        const bool bMap = PressForScene(walk, 'Z', GrassShown);
        walk.Keep("map");
        ASSERT_TRUE(bMap) << "the map";
        Settle(walk);
        newGameLand = LandMask(walk.Look());
        bool bAsked = false;
        for (int tries = 0; tries < 4 && !bAsked; ++tries) {
            BringToFront(walk.Window());
            Press(VK_RIGHT);
            bAsked = walk.WaitFor(gateAsks, 30000);
            Release(VK_RIGHT);
        }
        walk.Keep("gate");
        ASSERT_TRUE(bAsked) << "the gate asks whether to enter";
        const bool bStage = EnterTheStage(walk);
        walk.Keep("entered");
        ASSERT_TRUE(bStage) << "the first stage";
        sHero hero;
        ASSERT_TRUE(Landed(walk, hero)) << "the hero stands at the start";
        walk.Keep("stage");

        // A first try: walking right, the hero falls into the pit. The
        // key is let go and pressed again now and then, for a press lost
        // while the window came to the front; a miss takes about a hundred
        // frames after the fall, which a slow display draws in half a minute.
        bool bMissed = false;
        const DWORD walkStart = GetTickCount();
        while (!bMissed && GetTickCount() - walkStart < 300000) {
            BringToFront(walk.Window());
            Press(VK_RIGHT);
            bMissed = walk.WaitFor(playMenu, 20000);
            Release(VK_RIGHT);
        }
        PumpFor(300);
        const sScreenShot menu = walk.Keep("continue_menu");
        ASSERT_TRUE(bMissed) << "a miss shows the continue menu; the game's window "
                             << (GetForegroundWindow() == walk.Window() ? "is" : "is not") << " in front, the screen "
                             << (Sample(menu) == Sample(walk.Look()) ? "stands still" : "moves");
        // The cursor goes down to "マップへ戻る" and stays there.
        ASSERT_TRUE(ToLine(walk, kWalkPlayMenu, kMenuLine, 1)) << "the cursor moves";
        Settle(walk);
        const sScreenShot moved = walk.Keep("continue_menu_down");
        EXPECT_EQ(Patch(menu, kWalkPlayMenu.X, kWalkPlayMenu.Y), Patch(moved, kWalkPlayMenu.X, kWalkPlayMenu.Y + kMenuLine))
            << "the cursor stands on the second line";
        const bool bOnMap = PressForScene(walk, 'Z', OnTheMap, 90000);
        walk.Keep("left_the_stage");
        ASSERT_TRUE(bOnMap) << "back on the map";
        Settle(walk);
        walk.Keep("map_after_miss");

        // The game saved from the map's menu into the first slot.
        // The menu is a scene of its own that the map fades into: a press
        // again while it comes would close it.
        ASSERT_TRUE(PressForScene(walk, 'X', [](const sScreenShot& s) { return BoxShown(s, kWalkMapMenu); }))
            << "the map's menu";
        Settle(walk);
        walk.Keep("map_menu");
        ASSERT_TRUE(TapAndSettle(walk, 'Z')) << "セーブ";
        walk.Keep("slot_list");
        ASSERT_TRUE(TapAndSettle(walk, 'Z')) << "the first slot";
        walk.Keep("save_question");
        ASSERT_TRUE(ToFirstLine(walk, kWalkSaveQuestion, kMenuLine)) << "セーブする";
        const std::string save = folder.File("user_data\\story\\Story01.dat");
        const std::vector<COLORREF> asked = Sample(walk.Look());
        ASSERT_TRUE(TapUntil(walk, 'Z', [&](const sScreenShot& s) { return Sample(s) != asked; })) << "セーブする";
        EXPECT_TRUE(walk.WaitFor([&](const sScreenShot&) { return std::filesystem::exists(save); }, 30000))
            << "saved";
        // Back out of the menus to the map.
        const auto backOnMap = [](const sScreenShot& s) { return OnTheMap(s) && !BoxShown(s, kWalkMapMenu); };
        for (int tries = 0; tries < 5 && !backOnMap(walk.Look()); ++tries) {
            TapAndSettle(walk, 'X');
            walk.WaitFor(backOnMap, 10000);
        }
        savedLand = LandMask(walk.Keep("map_after_save"));
        ASSERT_TRUE(backOnMap(walk.Look())) << "back on the map";

        // The second try, played to the goal.
        BringToFront(walk.Window());
        Press(VK_RIGHT);
        bool bAskedAgain = walk.WaitFor(gateAsks, 3000);
        Release(VK_RIGHT);
        if (!bAskedAgain) {
            bAskedAgain = PressForScene(walk, 'Z', gateAsks);
        }
        walk.Keep("gate_again");
        ASSERT_TRUE(bAskedAgain) << "the gate asks again";
        ASSERT_TRUE(EnterTheStage(walk)) << "the first stage again";
        ASSERT_TRUE(Landed(walk, hero));
        int misses = 0;
        const bool bCleared = PlayToTheGoal(walk, 480000, misses);
        std::printf("%s: the goal reached after %d misses\n", display, misses);
        walk.Keep("stage_end");
        ASSERT_TRUE(bCleared) << "the goal reached";
        PumpFor(500);
        walk.Keep("stage_end_panel");

        // F1: the replay, saved under the name the game proposes.
        HWND hSave = TapForBox(walk, game, VK_F1, "保存先のファイル選択");
        ASSERT_NE(nullptr, hSave) << "the replay's save dialog";
        EXPECT_EQ("World1_00.rpl4_533", TextOf(FileNameBox(hSave)));
        ASSERT_TRUE(ConfirmDialog(walk, hSave));
        EXPECT_TRUE(walk.WaitFor([&](const sScreenShot&) { return std::filesystem::exists(ReplayFile(folder.Path())); },
                                 10000))
            << "the replay written";

        ASSERT_TRUE(PressForScene(walk, 'Z',
                                  [](const sScreenShot& s) { return Daylight(s) && !BoxShown(s, kWalkResultsPanel); }))
            << "the second stage";
        ASSERT_TRUE(Landed(walk, hero));
        walk.Keep("second_stage");

        // The second stage left by the pause menu's "しゅうりょう".
        ASSERT_TRUE(QuitToTheTitle(walk));
        walk.Keep("title_again");
        const int quitMs = QuitByEscape(game, walk.Window());
        std::printf("%s: the game ended %d ms after Escape\n", display, quitMs);
    }
    {
        // A restart that continues the saved game.
        cGameProcess game;
        ASSERT_TRUE(walk.Start(game, folder.Path()));
        Settle(walk);
        ASSERT_TRUE(ToTitleRow(walk, 1)) << "CONTINUE";
        ASSERT_TRUE(TapAndSettle(walk, 'Z')) << "つづきから";
        walk.Keep("continue_slots");
        ASSERT_TRUE(TapAndSettle(walk, 'Z')) << "the saved game";
        ASSERT_TRUE(walk.WaitFor(OnTheMap, 60000)) << "the continued game's map";
        Settle(walk);
        const std::vector<bool> land = LandMask(walk.Keep("continued_map"));
        EXPECT_LE(LandDiffers(savedLand, land), 1) << "the map where the game was saved";
        EXPECT_GE(LandDiffers(newGameLand, land), 2) << "not the map of a new game";
        QuitByEscape(game, walk.Window());
    }
    {
        // A restart that plays the replay back.
        cGameProcess game;
        ASSERT_TRUE(walk.Start(game, folder.Path()));
        Settle(walk);
        ASSERT_TRUE(ToTitleRow(walk, 4)) << "REPLAY";
        walk.Keep("title_replay_item");
        HWND hOpen = TapForBox(walk, game, 'Z', "リプレイファイルの選択");
        ASSERT_NE(nullptr, hOpen) << "the replay's open dialog";
        ASSERT_TRUE(ChooseFile(walk, hOpen, "World1_00.rpl4_533"));
        // The title's fade, the stage's load and its fade: four minutes at
        // the two frames a second of a busy machine.
        const bool bPlays = walk.WaitFor(Daylight, 240000);
        walk.Keep("replay_opened");
        ASSERT_TRUE(bPlays) << "the replay plays";
        sHero first;
        ASSERT_TRUE(walk.WaitFor([&](const sScreenShot& s) { first = FindHero(s); return first.bSeen; }, 30000));
        walk.Keep("replay");
        sHero later;
        EXPECT_TRUE(walk.WaitFor(
            [&](const sScreenShot& s) {
                later = FindHero(s);
                return later.bSeen && later.Left != first.Left;
            },
            120000))
            << "the hero moves as recorded";
        walk.Keep("replay_later");
        QuitByEscape(game, walk.Window());
    }
    {
        // The first stage opened with the game (free play), played to the
        // goal; F3 asks for the name, and the result goes into the stage's
        // ranking.
        cGameProcess game;
        ASSERT_TRUE(game.Start(folder.Path(), "data\\stg4\\World1-1.stg4_533"));
        ASSERT_TRUE(walk.Start(game, folder.Path(), false));
        ASSERT_TRUE(walk.WaitFor(Daylight, 120000)) << "the stage";
        sHero hero;
        ASSERT_TRUE(Landed(walk, hero)) << "the hero stands at the start";
        walk.Keep("free_stage");
        int misses = 0;
        const bool bCleared = PlayToTheGoal(walk, 480000, misses);
        std::printf("%s: the stage opened with the game cleared after %d misses\n", display, misses);
        ASSERT_TRUE(bCleared) << "the goal reached";
        Settle(walk);
        walk.Keep("free_stage_end");
        HWND hName = TapForBox(walk, game, VK_F3, "");
        ASSERT_NE(nullptr, hName) << "F3 asks for the name";
        HWND hEdit = FindWindowExW(hName, nullptr, L"Edit", nullptr);
        ASSERT_NE(nullptr, hEdit);
        SendWithTimeout(hEdit, EM_SETSEL, 0, -1);
        TypeName(walk, hName, hEdit, "WLK");
        EXPECT_EQ("wlk", TextOf(hEdit)) << "the name typed (the keys without shift)";
        ASSERT_TRUE(ConfirmDialog(walk, hName)) << "the name given";
        const std::string ranking = folder.File("user_data\\free\\World1.rkg");
        EXPECT_TRUE(walk.WaitFor([&](const sScreenShot&) { return std::filesystem::exists(ranking); }, 30000))
            << "the ranking written";
        Settle(walk);
        walk.Keep("ranking");
        QuitByEscape(game, walk.Window());
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, PlayerWalk, testing::Values(1, 0),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

}  // namespace
