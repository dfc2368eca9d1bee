/*
 * Checks the game's start-up: preparing the folders, then loading the database, system settings,
 * world map and common palette from data\. The fixture's prompt collects questions and errors, so
 * the tests can set a call's return value against the messages shown, the log and what the loaded
 * objects hold. Tests that go on to the other loads run the database load first, because those
 * loads work with the same project and its context.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameDataFixture.h"
#include "game/data/GameDataLoad.h"

namespace {

namespace fs = std::filesystem;

class GameDataLoadTest : public cGameDataTest {
protected:
    // The false says that the editor did not start the game, which matters to whether flows for
    // test play are stripped.
    sGameLoadConfig Config() { return {&m_Prompt, false}; }

    // Looks for a substring, so whatever else a report line holds around the message does not
    // matter.
    bool LogHas(const std::string& text) const
    {
        for (const std::string& line : ReportLines()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(GameDataLoadTest, TheDataFolderComesFromDefaultOnlyWhenMissing)
{
    // data\ there: nothing asked.
    EXPECT_TRUE(PrepareGameFolders(m_Prompt));
    EXPECT_TRUE(m_Prompt.m_Questions.empty());

    // Neither data\ nor default\: the start-up fails with the message.
    fs::remove_all("data");
    EXPECT_FALSE(PrepareGameFolders(m_Prompt));
    ASSERT_EQ(1u, m_Prompt.m_Errors.size());
    EXPECT_EQ("「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。", m_Prompt.m_Errors[0]);
    EXPECT_TRUE(LogHas("「data」フォルダの作成に失敗…"));

    // default\ there and the answer yes: copied, then every folder made.
    fs::create_directories("default/database");
    // Any bytes do here: the test checks that the file arrives, not that it can be read as
    // settings.
    ASSERT_TRUE(WriteFileBytes("default/System.dat", {1, 2, 3, 4}));
    EXPECT_TRUE(PrepareGameFolders(m_Prompt));
    EXPECT_EQ(1u, m_Prompt.m_Questions.size());
    EXPECT_TRUE(fs::exists("data/System.dat"));
    EXPECT_TRUE(fs::is_directory("data/work"));
    EXPECT_TRUE(fs::is_directory("user_data/rpl4"));
}

// The game reads its tables from data\ alone: a table that is only in
// default\ fails the start-up, and nothing is written.
TEST_F(GameDataLoadTest, TheDatabaseComesFromDataOnly)
{
    WriteTestProject();
    fs::create_directories("default/database");
    fs::rename("data/database/Bgm.dat", "default/database/Bgm.dat");
    EXPECT_FALSE(LoadGameDatabase(m_Project, Config()));
    EXPECT_EQ((std::vector<std::string>{"data\\database\\Bgm.dat のロードに失敗！\n理由：ファイルが見つかりません。",
                                        "データベースの読み込みに失敗…"}),
              m_Prompt.m_Errors);
    EXPECT_TRUE(LogHas("データベースの読み込みに失敗…"));
    EXPECT_FALSE(fs::exists("data/database/Bgm.dat"));
    // The tables before it were read; no run-time table was built.
    EXPECT_EQ(3u, Database().m_cgAnime[1].m_cgFrame.size());
    EXPECT_TRUE(m_Project.m_AnimeTable.empty());
}

TEST_F(GameDataLoadTest, TheDatabaseBringsItsRunTimeTables)
{
    WriteTestProject();
    ASSERT_TRUE(LoadGameDatabase(m_Project, Config()));
    // WriteTestProject gives Bgm four rows; Anime keeps the two of a new database.
    EXPECT_EQ(4, m_Project.m_Context.RowCount(eDbTable::Bgm));
    EXPECT_EQ(2, m_Project.m_Context.RowCount(eDbTable::Anime));
    ASSERT_TRUE(m_Project.m_Context.HasSwordTime());
    EXPECT_EQ(Database().SwordTime(0), m_Project.m_Context.SwordTime(0));
    // Each Rev table must match its source in row count, and row 1 keeps the kind 6 that
    // WriteTestProject saved.
    ASSERT_EQ(Database().m_cgCharaEffect.size(), Database().m_cgCharaEffectRev.size());
    EXPECT_EQ(6, Database().m_cgCharaEffectRev[1].m_nKind);
    EXPECT_EQ(Database().m_cgScrEffect.size(), Database().m_cgScrEffectRev.size());
    ASSERT_EQ(2u, m_Project.m_AnimeTable.size());
    // Three frames and the end step make four; the second frame holds the cell 7.
    EXPECT_EQ(4u, m_Project.m_AnimeTable[1].size());
    EXPECT_EQ(7, m_Project.m_AnimeTable[1][1].Value);
    EXPECT_EQ(Database().m_cgEffect.size(), m_Project.m_EffectAnimeTable.size());
    EXPECT_TRUE(m_Prompt.m_Errors.empty());
}

TEST_F(GameDataLoadTest, TheSystemSettingsComeFromDataOnly)
{
    WriteTestProject();
    ASSERT_TRUE(LoadGameDatabase(m_Project, Config()));
    fs::create_directories("default");
    fs::rename("data/System.dat", "default/System.dat");
    EXPECT_FALSE(LoadGameSystemData(m_Project, Config()));
    EXPECT_EQ((std::vector<std::string>{"data\\System.dat の読み込みに失敗…\n理由：ファイルが見つかりません。"}), m_Prompt.m_Errors);
    // The log carries the message on one line, with a space where the prompt has a line break.
    EXPECT_TRUE(LogHas("data\\System.dat の読み込みに失敗… 理由：ファイルが見つかりません。"));
    EXPECT_FALSE(fs::exists("data/System.dat"));

    // A damaged file fails too and leaves the defaults.
    std::vector<uint8_t> bytes = ReadFileBytes("default/System.dat");
    // With half of its bytes gone the file still opens, so this exercises a failure during reading
    // and not a missing file.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(WriteFileBytes("data/System.dat", bytes));
    EXPECT_FALSE(LoadGameSystemData(m_Project, Config()));
    // The saved title was not empty, so this shows that nothing read before the failure stays
    // behind.
    EXPECT_TRUE(SystemData.m_strTitle.empty());
}

// Music numbers beyond the music table are reset against the loaded table.
TEST_F(GameDataLoadTest, MusicNumbersAreCheckedAgainstTheLoadedTable)
{
    WriteTestProject();
    cSystemData system;
    // The music table has rows 0 to 3: 3 is the last number that is kept, and 4 is the first
    // beyond the table and becomes 0.
    system.m_nnBgm[0] = 3;
    system.m_nnBgm[1] = 4;
    ASSERT_TRUE(SaveRecordFile(system, ProjectPaths[kPathSystem]));
    ASSERT_TRUE(LoadGameDatabase(m_Project, Config()));
    ASSERT_TRUE(LoadGameSystemData(m_Project, Config()));
    EXPECT_EQ(3, SystemData.m_nnBgm[0]);
    EXPECT_EQ(0, SystemData.m_nnBgm[1]);
}

TEST_F(GameDataLoadTest, AMissingWorldMapOrCommonPaletteFailsTheStart)
{
    WriteTestProject();
    ASSERT_TRUE(LoadGameDatabase(m_Project, Config()));
    fs::remove("data/WorldMap.dat");
    // Both files are gone before either load runs, so the two messages show that each load reports
    // its own failure.
    fs::remove("data/CommonPalette.cplt4");
    EXPECT_FALSE(LoadGameWorldMap(m_Project, Config()));
    EXPECT_FALSE(LoadGameCommonPalette(m_Project, Config()));
    EXPECT_EQ((std::vector<std::string>{"data\\WorldMap.dat のロードに失敗！\n理由：ファイルが見つかりません。",
                                        "data\\CommonPalette.cplt4 のロードに失敗！\n理由：ファイルが見つかりません。"}),
              m_Prompt.m_Errors);
    EXPECT_TRUE(LogHas("data\\CommonPalette.cplt4 のロードに失敗！ 理由：ファイルが見つかりません。"));
    // The world map keeps its new-map values.
    EXPECT_EQ(9, m_Project.m_WorldMap.m_nStartX);
}

// The common palette: entry 0 empty, no entry inherits; the context learns
// its sizes and entries.
TEST_F(GameDataLoadTest, TheCommonPaletteIsNormalisedForPlay)
{
    WriteTestProject();
    cPalette palette;
    // Entry 0 is given a name so that its clearing during the load can be seen.
    palette.m_BlockList[0].m_Name = "捨てられる";
    palette.m_CharaList.push_back(SampleChara("継承", 1));
    palette.m_CharaList.back().m_bbInherit.assign(kCharaInheritCount, 1);
    palette.m_CharaList.push_back(SampleChara("継承2", 1));
    ASSERT_TRUE(palette.Save(ProjectPaths[kPathCommonPalette]));
    ASSERT_TRUE(LoadGameDatabase(m_Project, Config()));
    ASSERT_TRUE(LoadGameCommonPalette(m_Project, Config()));
    EXPECT_TRUE(m_Project.m_CommonPalette.m_BlockList[0].m_Name.empty());
    ASSERT_EQ(3u, m_Project.m_CommonPalette.m_CharaList.size());
    EXPECT_TRUE(m_Project.m_CommonPalette.m_CharaList[1].m_bbInherit == cInheritFlags(kCharaInheritCount, 0));
    EXPECT_EQ(3, m_Project.m_Context.PaletteCount(ePalette::Common, ePaletteList::Chara));
    // Addresses are compared: the context must hand out the project's own entry, not a copy. No
    // stage is loaded, so the same number in the stage palette gives null.
    EXPECT_EQ(&m_Project.m_CommonPalette.m_CharaList[2], m_Project.m_Context.LookupChara(ePalette::Common, 2));
    EXPECT_EQ(nullptr, m_Project.m_Context.LookupChara(ePalette::Stage, 2));
}

}  // namespace
