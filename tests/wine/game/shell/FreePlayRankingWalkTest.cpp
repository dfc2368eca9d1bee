// Two games of free play in a row on a stage with areas, by real key
// presses to Game.exe's window and by what its screen shows: the title's
// "FREE PLAY", the first area named in the stage file dialog and played to
// its goal; the decide key on its results leads into the second area,
// played to its goal too, where F3 enters the result into the ranking
// under a name typed into the name dialog; the pause menu's "しゅうりょう"
// leads back to the title. The second game goes the same way under another
// name, and the ranking file of the stage keeps both names. The project is
// the bundled one with both areas of its first stage cut short: a screen of
// flat ground with the hero at its start and the area's goal flag a few
// steps ahead, nothing else (each area keeps its name, background, music
// and goal, which leads on to the next area as in the bundled stage), so
// that the walk spends its time on the route between the areas and not on
// the stage's hazards. Every step is captured into MQ_SCREEN_DIR as
// walk_free_<nn>_<step>.bmp, to be looked at.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "GoalWalk.h"
#include "PlayerKeys.h"
#include "data/stage/Stage.h"
#include "data/vocabulary/CommandKinds.h"
#include "framework/win32/WideText.h"
#include "game/play/PlayHost.h"
#include "game/shell/Ranking.h"
#include "support/win32/ScreenCapture.h"

namespace {

const char kFirstArea[] = "World1-1.stg4_533";
const char kSecondArea[] = "World1-2.stg4_533";
const char kStagesFolder[] = "data\\stg4\\";
// A short area: a screen wide, its goal flag this many cells ahead of the
// hero on the hero's row.
constexpr int32_t kAreaWidth = 20;
constexpr int32_t kGoalCellsAhead = 3;
// Free play takes the second area it moves on to as a stage of its own,
// and ranks it under its own name.
const char kRankedStem[] = "data\\stg4\\World1-2.";

// The names in the score table of the ranking file, as the game reads it
// (from the project folder); empty while there is none.
std::vector<std::string> RankedNames(const std::string& folder)
{
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(Cp932ToWide(folder)));
    cRankingSet set;
    const eRankingLoad load = LoadRanking(set, kGameFree, kRankedStem);
    std::filesystem::current_path(before);
    std::vector<std::string> names;
    const cRankingTable* pScore = set.Table(kGenreScore);
    if (load != eRankingLoad::Loaded || !pScore) {
        return names;
    }
    for (const cRankingEntry& entry : pScore->m_Entries) {
        if (entry.m_bUsed) {
            names.push_back(entry.m_strName);
        }
    }
    return names;
}

bool Ranked(const std::string& folder, const std::string& name)
{
    for (const std::string& ranked : RankedNames(folder)) {
        if (ranked == name) {
            return true;
        }
    }
    return false;
}

// The area's goal flag: the placed item whose effect clears the stage (an
// item command, its kind counted from the flows' kinds down); null when
// there is none.
const cEdItem* FindGoal(const cStage& stage)
{
    for (const cEdItem& item : stage.m_ItemLayer) {
        for (const cEdCommand& command : item.m_CmdList) {
            if (item.m_GraphicNo != 0 && command.m_Table == 1 && command.m_Kind + kItemToCharaKind == kCmdStageClear) {
                return &item;
            }
        }
    }
    return nullptr;
}

// The area's file cut short: a screen wide, the ground of the hero's column
// laid along all of it, the hero where it starts and the area's goal flag
// a few cells ahead of it on the hero's row, nothing else.
void CutShort(const std::string& path)
{
    cStage stage;
    ASSERT_EQ(eLoadResult::Loaded, stage.Load(path)) << path;
    int32_t heroX = -1, heroY = -1;
    ASSERT_TRUE(stage.FindPlayer(heroX, heroY)) << path;
    const cEdChara hero = stage.m_CharaLayer[static_cast<size_t>(stage.CellIndex(heroX, heroY))];
    const cEdItem* pGoal = FindGoal(stage);
    ASSERT_NE(nullptr, pGoal) << "the goal flag of " << path;
    const cEdItem goal = *pGoal;
    std::vector<cEdBlock> column;
    for (int32_t y = 0; y < stage.m_Height; ++y) {
        column.push_back(stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(heroX, y))]);
    }
    ASSERT_LT(heroX + kGoalCellsAhead, kAreaWidth);
    ASSERT_EQ(1, stage.SetSize(kAreaWidth, stage.m_Height, 0, 0));
    stage.ResetBlockLayer(stage.CellCount());
    stage.ResetCharaLayer(stage.CellCount());
    stage.ResetItemLayer(stage.CellCount());
    for (int32_t x = 0; x < stage.m_Width; ++x) {
        for (int32_t y = 0; y < stage.m_Height; ++y) {
            stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, y))] = column[static_cast<size_t>(y)];
        }
    }
    ASSERT_TRUE(stage.PutChara(stage.CellIndex(heroX, heroY), hero));
    stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(heroX + kGoalCellsAhead, heroY))] = goal;
    ASSERT_TRUE(stage.Save(path)) << path;
}

// The results of a cleared stage, left for the second area by the decide
// key, which is played to its goal in turn.
void PlayBothAreas(cWalk& walk)
{
    ASSERT_TRUE(walk.WaitFor(Daylight, 240000)) << "the first area";
    sHero hero;
    ASSERT_TRUE(Landed(walk, hero)) << "the hero stands at the first area's start";
    int misses = 0;
    const bool bFirst = PlayToTheGoal(walk, 120000, misses);
    walk.Keep("first_area_end");
    ASSERT_TRUE(bFirst) << "the first area's goal";
    Settle(walk);
    ASSERT_TRUE(PressForScene(walk, 'Z',
                              [](const sScreenShot& s) { return Daylight(s) && !BoxShown(s, kWalkResultsPanel); }))
        << "the second area";
    ASSERT_TRUE(Landed(walk, hero)) << "the hero stands at the second area's start";
    walk.Keep("second_area");
    const bool bSecond = PlayToTheGoal(walk, 120000, misses);
    std::printf("free play: both areas cleared after %d misses\n", misses);
    Settle(walk);
    walk.Keep("second_area_end");
    ASSERT_TRUE(bSecond) << "the second area's goal";
}

// From the rankings shown over the stage-end screen to the title: the
// decide key leaves the rankings, then the pause menu's "しゅうりょう" (on
// the stage-end screen, or in the stage again when the decide key went on
// into it).
void BackToTheTitle(cWalk& walk)
{
    ASSERT_TRUE(TapAndSettle(walk, 'Z')) << "the rankings left";
    walk.Keep("rankings_left");
    ASSERT_TRUE(QuitToTheTitle(walk));
}

// One game: "FREE PLAY", the first area chosen in the file dialog, both
// areas played, the result entered under the keys typed.
void FreeGame(cWalk& walk, cGameProcess& game, const std::string& folder, const std::string& keys,
              const std::string& name)
{
    ASSERT_TRUE(ToTitleRow(walk, 3)) << "FREE PLAY";
    walk.Keep("title_free_play");
    HWND hOpen = TapForBox(walk, game, 'Z', "ステージファイルの選択");
    ASSERT_NE(nullptr, hOpen) << "the stage file dialog";
    ASSERT_TRUE(ChooseFile(walk, hOpen, kFirstArea)) << "the first area chosen";
    ASSERT_NO_FATAL_FAILURE(PlayBothAreas(walk));

    HWND hName = TapForBox(walk, game, VK_F3, "");
    ASSERT_NE(nullptr, hName) << "F3 asks for the name";
    HWND hEdit = FindWindowExW(hName, nullptr, L"Edit", nullptr);
    ASSERT_NE(nullptr, hEdit);
    SendWithTimeout(hEdit, EM_SETSEL, 0, -1);
    TypeName(walk, hName, hEdit, keys);
    EXPECT_EQ(name, TextOf(hEdit)) << "the name typed (the keys without shift)";
    ASSERT_TRUE(ConfirmDialog(walk, hName)) << "the name given";
    EXPECT_TRUE(walk.WaitFor([&](const sScreenShot&) { return Ranked(folder, name); }, 30000))
        << name << " in the ranking file";
    Settle(walk);
    walk.Keep("ranking");
    ASSERT_NO_FATAL_FAILURE(BackToTheTitle(walk));
    walk.Keep("title_again");
}

TEST(FreePlayRankingWalk, TwoGamesOfAStageWithAreasBothKeepTheirNameInItsRanking)
{
    cGameFolder folder;
    ASSERT_NO_FATAL_FAILURE(CutShort(folder.File(std::string(kStagesFolder) + kFirstArea)));
    ASSERT_NO_FATAL_FAILURE(CutShort(folder.File(std::string(kStagesFolder) + kSecondArea)));
    cWalk walk("free");
    cGameProcess game;
    ASSERT_TRUE(walk.Start(game, folder.Path()));
    Settle(walk);
    walk.Keep("title");

    ASSERT_NO_FATAL_FAILURE(FreeGame(walk, game, folder.Path(), "ABC", "abc"));
    ASSERT_NO_FATAL_FAILURE(FreeGame(walk, game, folder.Path(), "DEF", "def"));
    const std::vector<std::string> names = RankedNames(folder.Path());
    EXPECT_TRUE(Ranked(folder.Path(), "abc")) << "the first game's name kept";
    EXPECT_TRUE(Ranked(folder.Path(), "def")) << "the second game's name";
    EXPECT_EQ(2u, names.size());
    QuitByEscape(game, walk.Window());
}

}  // namespace
