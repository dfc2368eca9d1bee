// The game's start-up, from the program's side: its logs, the project's
// data folder made from default\, the database, system settings, world map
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

namespace {

namespace fs = std::filesystem;

class GameStartTest : public cGameDataTest {
protected:
    void SetUp() override
    {
        cGameDataTest::SetUp();
        WriteSampleProject();
        fs::rename("data", "default");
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
};

TEST_F(GameStartTest, TheProjectAndTheStartStageAreLoaded)
{
    ASSERT_TRUE(PrepareGameFolders(m_Prompt));
    EXPECT_EQ(1u, m_Prompt.m_Questions.size());
    ASSERT_TRUE(LoadGameDatabase(Config()));
    ASSERT_TRUE(LoadGameSystemData(Config()));
    ASSERT_TRUE(LoadGameWorldMap(Config()));
    ASSERT_TRUE(LoadGameCommonPalette(Config()));
    cThread stageLoad;
    ASSERT_EQ(ePlayStageLoad::Loaded,
              LoadStageForPlay(stageLoad, {"data\\stg4\\sample.stg4_100", true, &PlayStage, &LoadedStage, &GameContext,
                                           GameReadOptions}));

    EXPECT_EQ("曲", Database().m_cgBgm[3].m_strName);
    EXPECT_EQ(3u, AnimeTable[1].size() - 1);
    EXPECT_EQ("見本のゲーム", SystemData.m_strTitle);
    EXPECT_EQ(4, WorldMap.m_nStartX);
    EXPECT_EQ("共通", CommonPalette.m_CharaList[1].m_Name);
    EXPECT_EQ("見本", PlayStage.m_Name);
    EXPECT_EQ("data\\stg4\\sample.stg4_533", PlayStage.m_FilePath);
    int32_t x = 0, y = 0;
    EXPECT_TRUE(PlayStage.FindPlayer(x, y));
    EXPECT_EQ("見本", LoadedStage.m_Name);
    // Nothing went wrong, so nothing more was reported.
    EXPECT_TRUE(m_Prompt.m_Errors.empty());
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
    EXPECT_EQ(std::vector<std::string>(), LaterReportLines());
}

TEST_F(GameStartTest, AProjectWithoutSystemSettingsEndsTheStart)
{
    fs::remove("default/System.dat");
    ASSERT_TRUE(PrepareGameFolders(m_Prompt));
    ASSERT_TRUE(LoadGameDatabase(Config()));
    EXPECT_FALSE(LoadGameSystemData(Config()));
    EXPECT_EQ((std::vector<std::string>{"data\\System.dat の読み込みに失敗…"}), m_Prompt.m_Errors);
    EXPECT_EQ((std::vector<std::string>{"data\\System.dat の読み込みに失敗…"}), LaterReportLines());
}

}  // namespace
