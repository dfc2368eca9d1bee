// The game's start-up, from the program's side, on the bundled project: its
// logs, the project's data folder, the database, system settings, world map
// and common palette, then the start stage, in the order the start-up runs
// them.

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/win32/ProgramLogs.h"
#include "framework/win32/Thread.h"
#include "game/data/GameDataLoad.h"
#include "game/data/win32/PlayStageLoad.h"
#include "native/game/data/GameDataFixture.h"
#include "sample/SampleProject.h"

namespace {

namespace fs = std::filesystem;

class GameStartTest : public cGameDataTest {
protected:
    void SetUp() override
    {
        cGameDataTest::SetUp();
        sSampleConfig sample;
        sample.Folder = m_Dir.Path();
        ASSERT_EQ(eSampleResult::Ok, WriteSampleProject(sample));
        ASSERT_TRUE(StartProgramLogs("Report_Game.txt", "EC_Game.txt"));
    }

    // The report log after its start line and system report.
    static std::vector<std::string> LaterReportLines()
    {
        std::vector<std::string> lines = ReadLines("Report_Game.txt");
        EXPECT_FALSE(lines.empty());
        EXPECT_EQ("App : ver 533", lines.empty() ? "" : lines[0]);
        std::vector<std::string> later;
        bool bReport = true;
        for (size_t i = 1; i < lines.size(); ++i) {
            // The system report ends with its free-disk line.
            if (bReport) {
                bReport = lines[i].rfind("HD Free : ", 0) != 0;
                continue;
            }
            later.push_back(lines[i]);
        }
        return later;
    }

    sGameLoadConfig Config() { return {&m_Prompt, false}; }

    void LoadProject()
    {
        ASSERT_TRUE(PrepareGameFolders(m_Prompt));
        ASSERT_TRUE(LoadGameDatabase(m_Project, Config()));
        ASSERT_TRUE(LoadGameSystemData(m_Project, Config()));
        ASSERT_TRUE(LoadGameWorldMap(m_Project, Config()));
        ASSERT_TRUE(LoadGameCommonPalette(m_Project, Config()));
    }
};

TEST_F(GameStartTest, TheBundledProjectAndItsFirstStageAreLoaded)
{
    LoadProject();
    // The start file as the command line gives it: the newest saved version
    // of the name.
    cThread stageLoad;
    cStage stage;
    cStage settings;
    const sPlayStageRequest request = {"data\\stg4\\World1-1.stg4_100", eStageVersion::Newest, &stage, &settings,
                                       &m_Project.m_Context, m_Project.m_ReadOptions, {}, 0};
    ASSERT_EQ(ePlayStageLoad::Loaded, LoadStageForPlay(stageLoad, request).Result);

    EXPECT_TRUE(m_Prompt.m_Questions.empty());
    EXPECT_EQ("ほしくずの森", SystemData.m_strTitle);
    EXPECT_FALSE(m_Project.m_WorldMap.m_cgEvents.empty());
    EXPECT_EQ(Database().m_cgAnime.size(), m_Project.m_AnimeTable.size());
    EXPECT_EQ(Database().m_cgCharaEffect.size(), Database().m_cgCharaEffectRev.size());
    EXPECT_EQ(static_cast<int32_t>(m_Project.m_CommonPalette.m_CharaList.size()),
              m_Project.m_Context.PaletteCount(ePalette::Common, ePaletteList::Chara));
    EXPECT_EQ("data\\stg4\\World1-1.stg4_533", stage.m_FilePath);
    EXPECT_TRUE(stage.HasPlayer());
    EXPECT_EQ(stage.m_Name, settings.m_Name);
    // Nothing went wrong, so nothing more was reported.
    EXPECT_TRUE(m_Prompt.m_Errors.empty());
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
    EXPECT_EQ(std::vector<std::string>(), LaterReportLines());
}

// Without data\ the game makes it from the factory copy in default\.
TEST_F(GameStartTest, TheFactoryDefaultsMakeTheDataFolder)
{
    fs::remove_all("data");
    LoadProject();
    EXPECT_EQ(1u, m_Prompt.m_Questions.size());
    EXPECT_TRUE(fs::exists("data/System.dat"));
    EXPECT_TRUE(fs::is_directory("user_data/rpl4"));
    EXPECT_TRUE(m_Prompt.m_Errors.empty());
    EXPECT_EQ(std::vector<std::string>(), LaterReportLines());
}

TEST_F(GameStartTest, AProjectWithoutSystemSettingsEndsTheStart)
{
    fs::remove("data/System.dat");
    ASSERT_TRUE(PrepareGameFolders(m_Prompt));
    ASSERT_TRUE(LoadGameDatabase(m_Project, Config()));
    EXPECT_FALSE(LoadGameSystemData(m_Project, Config()));
    EXPECT_EQ((std::vector<std::string>{"data\\System.dat の読み込みに失敗…\n理由：ファイルが見つかりません。"}),
              m_Prompt.m_Errors);
    EXPECT_EQ((std::vector<std::string>{"data\\System.dat の読み込みに失敗… 理由：ファイルが見つかりません。"}),
              LaterReportLines());
}

}  // namespace
