// What a finished stage leaves in the running game: the story world cleared
// with the run's best score and saved in a story slot, the challenge record
// and its save, the stock stored at one stage's end and applied at the
// next one's start, and the results entered into the stage's rankings under
// the name the options or the name-entry dialog give, saved and read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/project/SystemData.h"
#include "data/project/WorldMapRecords.h"
#include "data/stage/Stage.h"
#include "game/actors/Player.h"
#include "data/database/Database.h"
#include "game/shell/OptionRecord.h"
#include "game/shell/Ranking.h"
#include "game/shell/SaveData.h"
#include "game/shell/SceneServices.h"
#include "game/shell/ShellPlayHost.h"
#include "game/shell/TitleScene.h"
#include "native/game/shell/ShellTestHost.h"
#include "support/TestFiles.h"
#include "UserDataFixture.h"

namespace {

// The name-entry dialog: answers with a name, or is cancelled (the name
// stays as it was). Every stage file named loads (the play scene's stage
// stays as the test made it).
class cNameDialog : public cSceneServices {
public:
    void RequestNameEntry(std::string& name) override
    {
        Asked.push_back(name);
        if (bOk) {
            name = Answer;
        }
    }
    ePlayStageLoad LoadStageForPlay(const std::string&, eStageVersion) override { return ePlayStageLoad::Loaded; }
    std::string Answer;
    bool bOk = true;
    std::vector<std::string> Asked;
};

class ShellPlayResultsTest : public cUserDataTest {
protected:
    void SetUp() override
    {
        cUserDataTest::SetUp();
        m_Manager.SetServices(&m_Dialog);
        SystemData.Reset();
        m_Manager.Session().m_SaveData.Reset();
        m_Manager.Session().m_Rankings.Reset();
    }
    void TearDown() override
    {
        SystemData.Reset();
        m_Manager.Session().m_SaveData.Reset();
        m_Manager.Session().m_Rankings.Reset();
        m_Manager.Session().m_Options = cOptionRecord();
        cUserDataTest::TearDown();
    }

    // The play scene at the end of a stage of the running mode.
    int32_t DecideAfter(int32_t titleItem, int32_t gameMode)
    {
        m_Manager.m_TitleItem = titleItem;
        m_Manager.m_GameMode = gameMode;
        cShellPlayScene scene(m_Manager, m_Host);
        return scene.m_Results.DecideAfterStage();
    }

    cNameDialog m_Dialog;
    cSceneManager m_Manager;
    cShellTestHost m_Host{m_Manager};
};

// A one-row stage whose hero stands in column 1.
cStage HeroStage()
{
    cStage stage;
    stage.SetSize(4, 1, 0, 0);
    cEdChara& hero = stage.m_CharaLayer[static_cast<size_t>(stage.CellIndex(1, 0))];
    hero.m_GraphicNo = 1;
    hero.m_Control = 0;
    return stage;
}

}  // namespace

// The run's totals are the save data's, so that they are saved with the
// progress and come back with the stage start after a miss.
TEST_F(ShellPlayResultsTest, TheRunTotalsAreTheSaveDatas)
{
    m_Host.SetRunTotals({1200, 45, 6000, 7, 8});
    EXPECT_EQ(1200, m_Manager.Session().m_SaveData.m_nRunScore);
    EXPECT_EQ(45, m_Manager.Session().m_SaveData.m_nRunTimeLeft);
    EXPECT_EQ(6000, m_Manager.Session().m_SaveData.m_nRunClearTime);
    EXPECT_EQ(7, m_Manager.Session().m_SaveData.m_nRunHpLeft);
    EXPECT_EQ(8, m_Manager.Session().m_SaveData.m_nRunSpLeft);
    m_Manager.Session().m_SaveData.m_nRunScore = 1300;
    EXPECT_EQ(1300, m_Host.RunTotals().Score);
    m_Host.SetRunTotals(sRunTotals());
    EXPECT_EQ(0, m_Manager.Session().m_SaveData.m_nRunScore);
    EXPECT_EQ(0, m_Manager.Session().m_SaveData.m_nRunClearTime);
}

struct sStoryCase {
    const char* szCase;
    int32_t PriorBest;  // -1: none recorded
    int32_t RunScore;
    int32_t GameClear;  // the world page's action; -1: no page (after a load)
    int32_t ExpectedBest, ExpectedTotal, ExpectedScene, ExpectedClears;
};

// The last area of a story world: the world is cleared, the run score is
// the stage's best only when higher, the world page's game-clear action
// chooses what follows, and a story save keeps it all.
TEST_F(ShellPlayResultsTest, AStoryWorldFinishedIsClearedWithItsBestScoreAndSaved)
{
    const sStoryCase cases[] = {
        {"first clear", -1, 700, kClearNone, 700, 700, kSceneWorldMap, 0},
        {"lower than the best", 900, 300, kClearNone, 900, 900, kSceneWorldMap, 0},
        {"higher than the best", 500, 700, kClearNone, 700, 700, kSceneWorldMap, 0},
        {"loaded game: no page", -1, 10, -1, 10, 10, kSceneWorldMap, 0},
        {"second round", -1, 50, kClearSecondRound, 50, 50, kSceneWorldMap, 1},
        {"back to the title", -1, 50, kClearToTitle, 50, 50, kSceneTitle, 0},
    };
    for (const sStoryCase& c : cases) {
        m_Manager.Session().m_SaveData.Reset();
        m_Manager.Session().m_SaveData.SetStagePath("data\\stg4\\W3-1.stg4_533");
        m_Manager.Session().m_SaveData.m_nWorldNo = 3;
        m_Manager.Session().m_SaveData.m_nAreaNo = 1;
        if (c.PriorBest >= 0) {
            m_Manager.Session().m_SaveData.RecordBestScore(m_Manager.Session().m_SaveData.m_strStageStem, c.PriorBest);
        }
        cWorldEventEntry page;
        page.m_nGameClear = c.GameClear;
        m_Manager.Session().m_SaveData.m_pWorldPage = c.GameClear >= 0 ? &page : nullptr;
        m_Manager.Session().m_SaveData.m_nRunScore = c.RunScore;

        EXPECT_EQ(c.ExpectedScene, DecideAfter(kTitleContinue, kGameStory)) << c.szCase;
        EXPECT_EQ(c.ExpectedBest, m_Manager.Session().m_SaveData.GetBestScore()) << c.szCase;
        EXPECT_EQ(c.ExpectedTotal, m_Manager.Session().m_SaveData.m_nBestTotal) << c.szCase;
        EXPECT_EQ(c.ExpectedClears, m_Manager.Session().m_SaveData.m_nClearCount) << c.szCase;
        // A second round starts with every world uncleared.
        EXPECT_EQ(c.ExpectedClears == 0, m_Manager.Session().m_SaveData.IsWorldCleared(3)) << c.szCase;
        EXPECT_EQ(1, m_Manager.Session().m_SaveData.m_nAreaNo) << c.szCase;

        ASSERT_TRUE(m_Manager.Session().m_SaveData.SaveStory(4, sSaveTime())) << c.szCase;
        cSaveData loaded(m_Manager.Session().m_SaveData.Project());
        ASSERT_EQ(eSaveLoad::Loaded, loaded.LoadStory(4)) << c.szCase;
        EXPECT_EQ(c.ExpectedClears == 0, loaded.IsWorldCleared(3)) << c.szCase;
        EXPECT_EQ(c.ExpectedBest, loaded.GetBestScore()) << c.szCase;
        EXPECT_EQ(c.RunScore, loaded.m_nRunScore) << c.szCase;
    }
}

struct sChallengeCase {
    const char* szCase;
    int32_t World;  // from 1
    int32_t Unlocked, Best, BestSum, RunScore;
    int32_t ExpectedUnlocked, ExpectedBest, ExpectedSum;
};

// The last area of a challenge world: its record, the open worlds and the
// sum of best scores, written to the challenge save at once.
TEST_F(ShellPlayResultsTest, AChallengeWorldFinishedKeepsItsRecordInTheChallengeSave)
{
    const sChallengeCase cases[] = {
        {"first world, first clear", 1, 1, 0, 0, 5000, 2, 5000, 5000},
        {"beaten best", 2, 3, 3000, 3000, 5000, 3, 5000, 5000},
        {"below the best", 2, 3, 3000, 3000, 1000, 3, 3000, 3000},
        {"last world", 3, 3, 0, 100, 40, 3, 40, 140},
    };
    for (const sChallengeCase& c : cases) {
        SystemData.m_nChallengeWorlds = 3;
        m_Manager.Session().m_SaveData.Reset();
        m_Manager.Session().m_SaveData.Normalize();
        m_Manager.Session().m_SaveData.SetStagePath("data\\stg4\\c0" + std::to_string(c.World) + "-1.stg4_533");
        m_Manager.Session().m_SaveData.m_nWorldNo = c.World;
        m_Manager.Session().m_SaveData.m_nAreaNo = 1;
        m_Manager.Session().m_SaveData.m_nChallengeUnlocked = c.Unlocked;
        m_Manager.Session().m_SaveData.m_cgChallenge[static_cast<size_t>(c.World - 1)].m_nSecond = c.Best;
        m_Manager.Session().m_SaveData.m_nBestTotal = c.BestSum;
        m_Manager.Session().m_SaveData.m_nRunScore = c.RunScore;

        EXPECT_EQ(kSceneStageSelect, DecideAfter(kTitleChallenge, kGameChallenge)) << c.szCase;
        cSaveData loaded(m_Manager.Session().m_SaveData.Project());
        ASSERT_EQ(eSaveLoad::Loaded, loaded.LoadChallenge()) << c.szCase;
        const cSavePairEntry& record = loaded.m_cgChallenge.At(c.World - 1);
        EXPECT_EQ(1, record.m_nFirst) << c.szCase;
        EXPECT_EQ(c.ExpectedBest, record.m_nSecond) << c.szCase;
        EXPECT_EQ(c.ExpectedUnlocked, loaded.m_nChallengeUnlocked) << c.szCase;
        EXPECT_EQ(c.ExpectedSum, loaded.m_nBestTotal) << c.szCase;
    }
}

// The stock: what a stage's end stores (only the items switched on) the
// next stage's start gives the hero, its time limit, music and lives; the
// items reset by a miss are no longer given.
TEST_F(ShellPlayResultsTest, TheStockStoredAtAStagesEndIsAppliedAtTheNextStart)
{
    SystemData.m_bbStock.assign(kStockItemCount, 0);
    SystemData.m_bbStockReset.assign(kStockItemCount, 0);
    for (int32_t item : {6, 11, 13, 22, 23, 24}) {  // fly, HP, max HP, time left, lives, music
        SystemData.m_bbStock[static_cast<size_t>(item)] = 1;
    }
    SystemData.m_bbStockReset[11] = 1;

    cStage next = HeroStage();
    next.m_TimeLimit = 300;
    next.m_BgmNo = 2;
    m_Host.ApplyStock(next);  // nothing stored yet
    EXPECT_EQ(300, next.m_TimeLimit);

    cPlayer player;
    player.m_Chara.m_HP = 80;
    player.m_Chara.m_Fly = 1;
    player.m_Chara.m_Defense = 9;  // not switched on
    player.m_HP = 35;
    m_Host.StoreStock(0, player, 42, 5, 7);

    m_Manager.Session().m_SaveData.m_nLives = 1;
    m_Host.ApplyStock(next);
    const cEdChara& hero = next.m_CharaLayer[static_cast<size_t>(next.CellIndex(1, 0))];
    EXPECT_EQ(80, hero.m_HP);
    EXPECT_EQ(1, hero.m_Fly);
    EXPECT_EQ(0, hero.m_Defense);
    EXPECT_EQ(42, next.m_TimeLimit);
    EXPECT_EQ(7, next.m_BgmNo);
    EXPECT_EQ(5, m_Manager.Session().m_SaveData.m_nLives);

    cPlayer started;
    started.m_HP = 80;
    m_Host.ApplyStockHpSp(started);
    EXPECT_EQ(35, started.m_HP);
    m_Host.ForgetStockOnDeath();
    started.m_HP = 80;
    m_Host.ApplyStockHpSp(started);
    EXPECT_EQ(80, started.m_HP);
}

struct sRegisterCase {
    const char* szCase;
    int32_t RegistrationMode;
    bool bDialogOk;
    const char* szExpectedName;
    size_t ExpectedDialogs;
};

// Registering: the name from the options (modes 1 and 3) or the dialog
// started on the last name used (modes 0 and 2, the answer kept as the
// last name); each ranked result entered at its place; the tables saved
// to the stage's file of the mode and read back the same.
TEST_F(ShellPlayResultsTest, ResultsAreEnteredSortedSavedAndReadBack)
{
    const sRegisterCase cases[] = {
        {"dialog", 0, true, "ZYX", 1},
        {"dialog cancelled", 2, false, "aaa", 1},
        {"options name", 1, true, "opt", 0},
        {"options name, automatic", 3, true, "opt", 0},
    };
    for (const sRegisterCase& c : cases) {
        m_Manager.Session().m_SaveData.Reset();
        m_Manager.Session().m_SaveData.SetStagePath("data\\stg4\\c01-1.stg4_533");
        m_Manager.Session().m_Options.m_nRankingMode = c.RegistrationMode;
        m_Manager.Session().m_Options.m_strName = "opt";
        m_Dialog.Answer = "ZYX";
        m_Dialog.bOk = c.bDialogOk;
        m_Dialog.Asked.clear();
        m_Manager.m_GameMode = kGameChallenge;
        m_Manager.m_TitleItem = kTitleChallenge;
        m_Manager.m_RankingOn = 1;
        std::filesystem::remove("user_data/challenge/c01.rkg");
        m_Host.LoadRanking();
        m_Host.AddRanking(kGenreScore, "old", 900);
        m_Host.AddRanking(kGenreScore, "old", 300);
        m_Host.AddRanking(kGenreClearTime, "old", 2000);

        cShellPlayScene scene(m_Manager, m_Host);
        scene.m_Results.m_bNewRanking = 1;
        scene.m_Results.m_RankPos = {m_Host.RankingPlace(kGenreScore, 500), -1, m_Host.RankingPlace(kGenreClearTime, 1500), -1,
                           -1};
        scene.m_Results.m_RankValue = {500, 20, 1500, 0, 0};
        scene.RegisterRanking();

        EXPECT_EQ(c.ExpectedDialogs, m_Dialog.Asked.size()) << c.szCase;
        if (!m_Dialog.Asked.empty()) {
            EXPECT_EQ("aaa", m_Dialog.Asked[0]) << c.szCase;  // the last name used
            EXPECT_EQ(c.szExpectedName, m_Manager.Session().m_SaveData.m_strRankingName) << c.szCase;
        }
        m_Manager.Session().m_Rankings.Reset();
        m_Host.LoadRanking();
        const cRankingTable& score = *m_Manager.Session().m_Rankings.Table(kGenreScore);
        EXPECT_EQ(900, score.m_Entries[0].m_nValue) << c.szCase;
        EXPECT_EQ(500, score.m_Entries[1].m_nValue) << c.szCase;
        EXPECT_EQ(c.szExpectedName, score.m_Entries[1].m_strName) << c.szCase;
        EXPECT_EQ(300, score.m_Entries[2].m_nValue) << c.szCase;
        const cRankingTable& time = *m_Manager.Session().m_Rankings.Table(kGenreClearTime);
        EXPECT_EQ(1500, time.m_Entries[0].m_nValue) << c.szCase;
        EXPECT_EQ(c.szExpectedName, time.m_Entries[0].m_strName) << c.szCase;
        EXPECT_EQ(2000, time.m_Entries[1].m_nValue) << c.szCase;
        // A genre the result did not reach takes nothing.
        EXPECT_EQ(0, m_Manager.Session().m_Rankings.Table(kGenreTimeLeft)->m_Entries[0].m_bUsed) << c.szCase;
    }
}

// Free play on the first area of a stage with areas: the rankings are read
// as play starts, under the world's name; the second area is then played
// as a stage of its own (free play starts again on its file), and its
// results go into that stage's ranking file. A second game the same way
// enters its result beside the first one's.
TEST_F(ShellPlayResultsTest, FreePlayOnAStageWithAreasKeepsTheResultOfEachGame)
{
    cSysRankingSet& mode = SystemData.m_cgModes.At(kGameFree);
    mode.m_bRanking = 1;
    mode.m_bbGenres.assign(kRankingGenres, 1);
    m_Manager.m_TitleItem = kTitleFree;
    m_Manager.m_GameMode = kGameFree;
    m_Manager.m_RankingOn = 1;
    m_Manager.Session().m_Options.m_nRankingMode = kRankingManualEntered;
    const struct {
        const char* szName;
        int32_t Score;
    } games[] = {{"ABC", 500}, {"DEF", 300}};
    for (const auto& game : games) {
        ASSERT_EQ(ePlayStageLoad::Loaded,
                  StartFreePlay(m_Manager, "data\\stg4\\World1-1.stg4_533", eStageVersion::Named));
        cShellPlayScene scene(m_Manager, m_Host);
        scene.ResetPlay();
        // The first area cleared: the play scene leaves for the second.
        ASSERT_TRUE(m_Host.RestartFreePlay("data\\stg4\\World1-2.stg4_533"));
        scene.m_Data.Stage().m_Ranking.assign(kRankingGenres, 1);
        scene.m_Field.m_Values.ScoreTotal = game.Score;
        scene.m_Results.FinishStage(scene.m_PlayTime);
        m_Dialog.Answer = game.szName;
        scene.RegisterRanking();
    }
    cRankingSet saved;
    ASSERT_EQ(eRankingLoad::Loaded, LoadRanking(saved, kGameFree, "data\\stg4\\World1-2."));
    const cRankingTable& score = *saved.Table(kGenreScore);
    EXPECT_EQ("ABC", score.m_Entries[0].m_strName);
    EXPECT_EQ(500, score.m_Entries[0].m_nValue);
    EXPECT_EQ("DEF", score.m_Entries[1].m_strName);
    EXPECT_EQ(300, score.m_Entries[1].m_nValue);
}

// The stage's ranking file is read-only: registering tells the player the
// file was not saved, the file keeps its bytes, and the rankings shown
// after are the file's as it stands, with no place marked new.
TEST_F(ShellPlayResultsTest, AResultTheRankingFileRefusesIsNotShownAsEntered)
{
    const std::string stem = "data\\stg4\\World1.";
    const char path[] = "user_data\\free\\World1.rkg";
    cRankingSet file;
    file.Table(kGenreScore)->Insert("OLD", 900);
    ASSERT_EQ(eRankingSave::Saved, SaveRanking(file, kGameFree, stem));
    ASSERT_TRUE(MarkReadOnly(path));
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    m_Manager.Session().m_SaveData.SetStagePath("data\\stg4\\World1-1.stg4_533");
    m_Manager.m_TitleItem = kTitleFree;
    m_Manager.m_GameMode = kGameFree;
    m_Manager.m_RankingOn = 1;
    m_Manager.Session().m_Options.m_nRankingMode = kRankingManualEntered;
    m_Dialog.Answer = "NEW";
    m_Host.LoadRanking();
    cShellPlayScene scene(m_Manager, m_Host);
    scene.m_Results.m_bNewRanking = 1;
    scene.m_Results.m_RankPos = {m_Host.RankingPlace(kGenreScore, 1000), -1, -1, -1, -1};
    scene.m_Results.m_RankValue = {1000, 0, 0, 0, 0};
    EXPECT_EQ(0, scene.m_Results.m_RankPos[0]);
    scene.RegisterRanking();

    EXPECT_EQ(1u, m_Platform.m_Boxes.size());
    for (const cFakePlatform::sBox& box : m_Platform.m_Boxes) {
        EXPECT_EQ(0u, box.Text.find(std::string("ランキングファイル ") + path + " の保存に失敗しました！")) << box.Text;
    }
    EXPECT_EQ(bytes, ReadFileBytes(path));
    const cRankingTable& score = *m_Manager.Session().m_Rankings.Table(kGenreScore);
    EXPECT_EQ("OLD", score.m_Entries[0].m_strName);
    EXPECT_EQ(900, score.m_Entries[0].m_nValue);
    EXPECT_EQ(0, score.m_Entries[1].m_bUsed);
    EXPECT_EQ(std::vector<int32_t>(kRankingGenres, -1), scene.m_Results.m_RankPos);
    EXPECT_EQ(1, scene.m_Results.m_bRegistered);
    MarkReadOnly(path, false);
}
