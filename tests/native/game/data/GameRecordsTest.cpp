// The game reads the project's files with the editor's record classes: on
// the same bytes both hold the same records, except where the game is meant
// to differ (flows for test play only, carriage returns).

#include <gtest/gtest.h>

#include <algorithm>

#include "GameDataFixture.h"
#include "data/project/ProjectContextSetup.h"
#include "data/records/ProjectContext.h"
#include "game/data/GameDataLoad.h"
#include "game/data/PlayStage.h"

namespace {

// Writes the sample project and loads its shared files before each test, so the tests start with
// Database(), SystemData and m_Project filled. Stages are left to LoadPlayStage.
class GameRecordsTest : public cGameDataTest {
protected:
    void SetUp() override
    {
        cGameDataTest::SetUp();
        WriteTestProject();
        const sGameLoadConfig config{&m_Prompt, false};
        // The database goes first: music numbers in the system settings are checked against its
        // four Bgm rows, which lets the saved 3 stand.
        ASSERT_TRUE(LoadGameDatabase(m_Project, config));
        ASSERT_TRUE(LoadGameSystemData(m_Project, config));
        ASSERT_TRUE(LoadGameWorldMap(m_Project, config));
        ASSERT_TRUE(LoadGameCommonPalette(m_Project, config));
    }

    // Runs the loader's phases one after another on the calling thread. When Prepare returns false
    // the result is already settled, so Run and Finish are skipped; otherwise Finish gives the
    // result. Failures are returned without being reported.
    ePlayStageLoad LoadPlayStage(const std::string& path)
    {
        cPlayStageLoader loader({path, eStageVersion::Named, &m_StageInPlay, &m_ReplaySettings, &m_Project.m_Context, m_Project.m_ReadOptions, {}, 0});
        if (!loader.Prepare()) {
            return loader.Result();
        }
        loader.Run();
        return loader.Finish();
    }
};

TEST_F(GameRecordsTest, EveryProjectFileHoldsWhatTheEditorReads)
{
    // A second, separate read of the same files, to set against what the game's load left in
    // Database().
    cDatabase db;
    db.Load({}, &m_Prompt);
    // Both calls write the same compare.dat, which works because each one reads its bytes back
    // before the other starts.
    EXPECT_EQ(TableBytes(db.m_cgAnimeSet), TableBytes(Database().m_cgAnimeSet));
    EXPECT_EQ(TableBytes(db.m_cgAnime), TableBytes(Database().m_cgAnime));
    EXPECT_EQ(TableBytes(db.m_cgBmpCharaExc), TableBytes(Database().m_cgBmpCharaExc));
    EXPECT_EQ(TableBytes(db.m_cgSwordType), TableBytes(Database().m_cgSwordType));
    EXPECT_EQ(TableBytes(db.m_cgEffect), TableBytes(Database().m_cgEffect));
    EXPECT_EQ(TableBytes(db.m_cgCharaEffect), TableBytes(Database().m_cgCharaEffect));
    EXPECT_EQ(TableBytes(db.m_cgScrEffect), TableBytes(Database().m_cgScrEffect));
    EXPECT_EQ(TableBytes(db.m_cgPicture), TableBytes(Database().m_cgPicture));
    EXPECT_EQ(TableBytes(db.m_cgSound), TableBytes(Database().m_cgSound));
    EXPECT_EQ(TableBytes(db.m_cgBgm), TableBytes(Database().m_cgBgm));

    cSystemData system;
    {
        // LoadRecordFile takes no context, so the scope supplies the row counts of db while the
        // settings are read. The block ends the scope before the comparison writes anything.
        cProjectContext context;
        SetContextRowCounts(context, db);
        cProjectContextScope scope(context);
        ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(system, ProjectPaths[kPathSystem]));
    }
    EXPECT_EQ(RecordBytes(system), RecordBytes(SystemData));
    EXPECT_EQ(3, SystemData.m_nnBgm[0]);

    cWorldMap map;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(map, ProjectPaths[kPathWorldMap]));
    EXPECT_EQ(RecordBytes(map), RecordBytes(m_Project.m_WorldMap));

    cPalette palette;
    {
        cProjectContextScope scope(m_Project.m_Context);
        ASSERT_EQ(eLoadResult::Loaded, palette.Load(ProjectPaths[kPathCommonPalette]));
    }
    // The sample palette leaves entry 0 and the inherit flags as new. The game's load resets both,
    // so a palette that sets them could differ here.
    EXPECT_EQ(RecordBytes(palette), RecordBytes(m_Project.m_CommonPalette));
    EXPECT_TRUE(m_Prompt.m_Errors.empty());
}

TEST_F(GameRecordsTest, AStageHoldsWhatTheEditorReads)
{
    cStage editor;
    {
        cProjectContextScope scope(m_Project.m_Context);
        ASSERT_EQ(eLoadResult::Loaded, editor.Load(kSampleStage));
    }
    ASSERT_EQ(ePlayStageLoad::Loaded, LoadPlayStage(kSampleStage));
    EXPECT_EQ(RecordBytes(editor), RecordBytes(m_StageInPlay));
    // The floor is one row of six blocks with pictures 1 to 6. Counting them shows that the equal
    // bytes above do not come from two empty stages.
    EXPECT_EQ(6u, std::count_if(m_StageInPlay.m_BlockLayer.begin(), m_StageInPlay.m_BlockLayer.end(),
                                [](const cEdBlock& cell) { return cell.m_GraphicNo != 0; }));
}

// Flows flagged for test play only are dropped at every depth when the game
// strips them, and kept otherwise, as the editor keeps them.
TEST_F(GameRecordsTest, FlowsForTestPlayOnlyAreStrippedAtEveryDepth)
{
    cPalette palette;
    palette.m_CharaList.push_back(SampleChara("試験", 1));
    cEdChara& chara = palette.m_CharaList.back();
    // Flows 1 and 3 are for test play only, so stripping must remove both ends of the list and
    // keep the middle.
    chara.m_FlowList = FlowsOf({SampleFlow(1, true), SampleFlow(2, false), SampleFlow(3, true)});
    palette.m_ItemList.push_back(SampleItem());
    palette.m_ItemList.back().m_CmdList[0].m_FlowList = FlowsOf({SampleFlow(1, true), SampleFlow(2, true)});
    cPalette allTest;
    allTest.m_CharaList.push_back(SampleChara("全部", 1));
    // Here every flow is for test play only, which covers a list that stripping empties.
    allTest.m_CharaList.back().m_FlowList = FlowsOf({SampleFlow(1, true)});
    ASSERT_TRUE(palette.Save(m_Dir.File("flows.cplt4")));
    ASSERT_TRUE(allTest.Save(m_Dir.File("all.cplt4")));

    struct Case {
        bool bStartedByEditor;
        int32_t bTestFlowsAlways;
        bool bStrip;
    };
    // Flows are stripped only when neither the editor started the game nor the project asks to
    // keep them.
    for (const Case& c : {Case{false, 0, true}, Case{true, 0, false}, Case{false, 1, false}}) {
        SCOPED_TRACE(c.bStartedByEditor ? "test play" : c.bTestFlowsAlways ? "kept by the project" : "game");
        cSystemData system;
        system.m_bTestFlowsAlways = c.bTestFlowsAlways;
        // The settings file is rewritten for each case because LoadGameSystemData sets the read
        // options from it together with the started-by-editor flag.
        ASSERT_TRUE(SaveRecordFile(system, ProjectPaths[kPathSystem]));
        ASSERT_TRUE(LoadGameSystemData(m_Project, {&m_Prompt, c.bStartedByEditor}));
        EXPECT_EQ(c.bStrip, m_Project.m_ReadOptions.bStripTestOnlyFlows);

        cPalette loaded;
        ASSERT_EQ(eLoadResult::Loaded, loaded.Load(m_Dir.File("flows.cplt4"), m_Project.m_ReadOptions));
        const cEdChara& read = loaded.m_CharaList[1];
        ASSERT_EQ(c.bStrip ? 1u : 3u, read.m_FlowList.size());
        // Once flow 1 is stripped, flow 2 moves from index 1 to index 0.
        EXPECT_EQ(2, read.m_FlowList[c.bStrip ? 0 : 1].m_Id);
        // The item's command stays, with whatever flows survive.
        ASSERT_EQ(1u, loaded.m_ItemList[1].m_CmdList.size());
        EXPECT_EQ(c.bStrip ? 0u : 2u, loaded.m_ItemList[1].m_CmdList[0].m_FlowList.size());

        ASSERT_EQ(eLoadResult::Loaded, loaded.Load(m_Dir.File("all.cplt4"), m_Project.m_ReadOptions));
        EXPECT_EQ(c.bStrip ? 0u : 1u, loaded.m_CharaList[1].m_FlowList.size());
    }
}

}  // namespace
