// The bundled project read as the game reads it after the maker has cut a
// database table down to the fewest rows its list keeps: each stage still
// plays through to its goal, and nothing looks up a row the table
// no longer has.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "game/data/GameDataLoad.h"
#include "game/data/GameProject.h"
#include "game/data/PlayStage.h"
#include "native/game/data/GameDataFixture.h"
#include "native/game/PlayFixture.h"
#include "sample/SampleProject.h"
#include "support/BundledStageRuns.h"

namespace {

// The table's rows cut to rows.
void Cut(cDatabase& db, eDbTable table, int32_t rows)
{
    const size_t n = static_cast<size_t>(rows);
    switch (table) {
    case eDbTable::AnimeSet: db.m_cgAnimeSet.resize(n); break;
    case eDbTable::Anime: db.m_cgAnime.resize(n); break;
    case eDbTable::BmpCharaExc: db.m_cgBmpCharaExc.resize(n); break;
    case eDbTable::SwordType: db.m_cgSwordType.resize(n); break;
    case eDbTable::Effect: db.m_cgEffect.resize(n); break;
    case eDbTable::CharaEffect: db.m_cgCharaEffect.resize(n); break;
    case eDbTable::ScrEffect: db.m_cgScrEffect.resize(n); break;
    case eDbTable::Picture: db.m_cgPicture.resize(n); break;
    case eDbTable::Sound: db.m_cgSound.resize(n); break;
    case eDbTable::Bgm: db.m_cgBgm.resize(n); break;
    }
}

class cCutDatabase : public cGameDataTest {
protected:
    // The bundled project written afresh, one table cut to rows as the
    // database window saves it.
    static void WriteProjectCut(const std::string& folder, eDbTable table, int32_t rows)
    {
        ResetGameData();
        sSampleConfig config;
        config.Folder = folder;
        ASSERT_EQ(eSampleResult::Ok, WriteSampleProject(config));
        cDatabase db;
        db.Load();
        Cut(db, table, rows);
        ASSERT_TRUE(db.Save());
    }

    // The game's start-up loads and a stage read for play.
    void LoadAsTheGame(const char* stagePath)
    {
        const sGameLoadConfig config{&m_Prompt, false};
        ASSERT_TRUE(LoadGameDatabase(m_Project, config));
        ASSERT_TRUE(LoadGameSystemData(m_Project, config));
        ASSERT_TRUE(LoadGameCommonPalette(m_Project, config));
        cPlayStageLoader loader({stagePath, eStageVersion::Named, &m_StageInPlay, &m_ReplaySettings,
                                 &m_Project.m_Context, m_Project.m_ReadOptions, {}, 0});
        ASSERT_TRUE(loader.Prepare());
        loader.Run();
        ASSERT_EQ(ePlayStageLoad::Loaded, loader.Finish());
    }

    std::vector<std::string> IndexErrors() const
    {
        std::vector<std::string> errors;
        for (const std::string& line : ReportLines()) {
            if (line.rfind("err ", 0) == 0) {
                errors.push_back(line);
            }
        }
        return errors;
    }

    // The stage read played by the run's keys as the game plays it; whether
    // the hero finished it.
    int32_t PlayRun(const sStageRun& run)
    {
        cTestHost host;
        cPlayScene scene{host};
        scene.m_Data.UseStage(&m_StageInPlay);
        scene.m_Data.m_Project.pSystem = &SystemData;
        scene.m_Data.m_Project.pDatabase = &Database();
        scene.m_Data.m_Project.pCommonPalette = &m_Project.m_CommonPalette;
        scene.SetStage(0, 1);
        scene.m_State = kPlayRunning;
        for (int32_t frame = 0; frame < 2400 && scene.m_State == kPlayRunning; ++frame) {
            host.Press(kRunDirection, RunJumpHeld(run, frame) ? kRunJumpButton : 0);
            scene.Frame();
        }
        return scene.m_Cast.Hero().m_bFinished;
    }
};

TEST_F(cCutDatabase, EachStagePlaysWithEachTableCutToItsFewestRows)
{
    for (const sStageRun& run : kBundledStageRuns) {
        for (eDbTable table : kDbTables) {
            SCOPED_TRACE(std::string(run.Stage) + " " + DatabaseDataPath(table));
            WriteProjectCut(m_Dir.Path(), table, NewDatabaseRows(table));
            LoadAsTheGame(run.Stage);
            const size_t errorsBefore = IndexErrors().size();
            m_Platform.m_Closes.clear();
            EXPECT_EQ(1, PlayRun(run));
            const std::vector<std::string> errors = IndexErrors();
            EXPECT_EQ(std::vector<std::string>{}, std::vector<std::string>(errors.begin() + errorsBefore, errors.end()));
            EXPECT_TRUE(m_Platform.m_Closes.empty());
        }
    }
}

}  // namespace
