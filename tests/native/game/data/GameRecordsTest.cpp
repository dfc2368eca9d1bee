// The game reads the project's files with the editor's record classes: on
// the same bytes both hold the same records, except where the game is meant
// to differ (flows for test play only, its stage layers as lists).

#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "game/data/GameDataLoad.h"
#include "game/data/PlayStage.h"

namespace {

class GameRecordsTest : public cGameDataTest {
protected:
    void SetUp() override
    {
        cGameDataTest::SetUp();
        WriteSampleProject();
        const sGameLoadConfig config{&m_Prompt, false};
        ASSERT_TRUE(LoadGameDatabase(config));
        ASSERT_TRUE(LoadGameSystemData(config));
        ASSERT_TRUE(LoadGameWorldMap(config));
        ASSERT_TRUE(LoadGameCommonPalette(config));
    }

    ePlayStageLoad LoadPlayStage(const std::string& path)
    {
        cPlayStageLoader loader({path, false, &PlayStage, &LoadedStage, &GameContext});
        if (!loader.Prepare()) {
            return loader.Result();
        }
        loader.Run();
        return loader.Finish();
    }
};

// The placed cells of a grid layer in row order, as the game's list holds
// them: the same records at the same cells.
template <class V>
void ExpectSameCells(const cStage& grid, const V& gridLayer, const V& list)
{
    size_t n = 0;
    for (int32_t y = 0; y < grid.m_Height; ++y) {
        for (int32_t x = 0; x < grid.m_Width; ++x) {
            const auto& cell = gridLayer[static_cast<size_t>(grid.CellIndex(x, y))];
            if (cell.m_GraphicNo == 0) {
                continue;
            }
            ASSERT_LT(n, list.size());
            EXPECT_TRUE(cell == list[n]) << "cell " << x << ", " << y;
            EXPECT_EQ(x, list[n].m_CellX);
            EXPECT_EQ(y, list[n].m_CellY);
            ++n;
        }
    }
    EXPECT_EQ(n, list.size());
}

TEST_F(GameRecordsTest, EveryProjectFileHoldsWhatTheEditorReads)
{
    cDatabase db;
    ASSERT_EQ(1, db.Load(&m_Prompt));
    EXPECT_EQ(TableBytes(db.m_cgAnimeSet), TableBytes(Database.m_cgAnimeSet));
    EXPECT_EQ(TableBytes(db.m_cgAnime), TableBytes(Database.m_cgAnime));
    EXPECT_EQ(TableBytes(db.m_cgBmpCharaExc), TableBytes(Database.m_cgBmpCharaExc));
    EXPECT_EQ(TableBytes(db.m_cgSwordType), TableBytes(Database.m_cgSwordType));
    EXPECT_EQ(TableBytes(db.m_cgEffect), TableBytes(Database.m_cgEffect));
    EXPECT_EQ(TableBytes(db.m_cgCharaEffect), TableBytes(Database.m_cgCharaEffect));
    EXPECT_EQ(TableBytes(db.m_cgScrEffect), TableBytes(Database.m_cgScrEffect));
    EXPECT_EQ(TableBytes(db.m_cgPicture), TableBytes(Database.m_cgPicture));
    EXPECT_EQ(TableBytes(db.m_cgSound), TableBytes(Database.m_cgSound));
    EXPECT_EQ(TableBytes(db.m_cgBgm), TableBytes(Database.m_cgBgm));

    cSystemData system;
    system.SetMusicRowCount(db.RowCount(eDbTable::Bgm));
    ASSERT_EQ(1, LoadRecordFile(system, ProjectPaths[kPathSystem]));
    EXPECT_EQ(RecordBytes(system), RecordBytes(SystemData));
    EXPECT_EQ(3, SystemData.m_nnBgm[0]);

    cWorldMap map;
    ASSERT_EQ(1, LoadRecordFile(map, ProjectPaths[kPathWorldMap]));
    EXPECT_EQ(RecordBytes(map), RecordBytes(WorldMap));

    cPalette palette;
    {
        cProjectContextScope scope(GameContext);
        ASSERT_EQ(1, palette.Load(ProjectPaths[kPathCommonPalette]));
    }
    EXPECT_EQ(RecordBytes(palette), RecordBytes(CommonPalette));
    EXPECT_TRUE(m_Prompt.m_Errors.empty());
}

TEST_F(GameRecordsTest, AStageHoldsTheEditorsCellsAsLists)
{
    cStage grid;
    {
        cProjectContextScope scope(GameContext);
        ASSERT_EQ(1, grid.Load(kSampleStage));
    }
    ASSERT_EQ(ePlayStageLoad::Loaded, LoadPlayStage(kSampleStage));

    EXPECT_EQ(1, grid.IsEqual(PlayStage));
    EXPECT_EQ(grid.m_Name, PlayStage.m_Name);
    EXPECT_EQ(TableBytes(grid.m_BackList), TableBytes(PlayStage.m_BackList));
    EXPECT_EQ(TableBytes(grid.m_VarNames), TableBytes(PlayStage.m_VarNames));
    EXPECT_EQ(TableBytes(grid.m_PaletteBlocks), TableBytes(PlayStage.m_PaletteBlocks));
    EXPECT_EQ(TableBytes(grid.m_PaletteCharas), TableBytes(PlayStage.m_PaletteCharas));
    EXPECT_EQ(TableBytes(grid.m_PaletteItems), TableBytes(PlayStage.m_PaletteItems));
    for (int32_t i = 0; i < kAutoVanishCount; ++i) {
        EXPECT_EQ(1, grid.m_AutoVanish[i].IsEqual(PlayStage.m_AutoVanish[i])) << i;
    }
    ExpectSameCells(grid, grid.m_BlockLayer, PlayStage.m_BlockLayer);
    ExpectSameCells(grid, grid.m_CharaLayer, PlayStage.m_CharaLayer);
    ExpectSameCells(grid, grid.m_ItemLayer, PlayStage.m_ItemLayer);
    EXPECT_EQ(6u, PlayStage.m_BlockLayer.size());
    // The computer character holds the item on its own cell, the second
    // item in row order.
    ASSERT_EQ(2u, PlayStage.m_CharaLayer.size());
    EXPECT_EQ(-1, PlayStage.m_CharaLayer[0].m_HeldItemOrdinal);
    EXPECT_EQ(1, PlayStage.m_CharaLayer[1].m_HeldItemOrdinal);
}

// Flows flagged for test play only are dropped at every depth when the game
// strips them, and kept otherwise, as the editor keeps them.
TEST_F(GameRecordsTest, FlowsForTestPlayOnlyAreStrippedAtEveryDepth)
{
    cPalette palette;
    palette.m_CharaList.push_back(SampleChara("試験", 1));
    cEdChara& chara = palette.m_CharaList.back();
    chara.m_FlowList = {SampleFlow(1, true), SampleFlow(2, false), SampleFlow(3, true)};
    palette.m_ItemList.push_back(SampleItem());
    palette.m_ItemList.back().m_CmdList[0].m_FlowList = {SampleFlow(1, true), SampleFlow(2, true)};
    cPalette allTest;
    allTest.m_CharaList.push_back(SampleChara("全部", 1));
    allTest.m_CharaList.back().m_FlowList = {SampleFlow(1, true)};
    ASSERT_EQ(1, palette.Save(m_Dir.File("flows.cplt4")));
    ASSERT_EQ(1, allTest.Save(m_Dir.File("all.cplt4")));

    struct Case {
        bool bStartedByEditor;
        int32_t bTestFlowsAlways;
        bool bStrip;
    };
    for (const Case& c : {Case{false, 0, true}, Case{true, 0, false}, Case{false, 1, false}}) {
        SCOPED_TRACE(c.bStartedByEditor ? "test play" : c.bTestFlowsAlways ? "kept by the project" : "game");
        cSystemData system;
        system.m_bTestFlowsAlways = c.bTestFlowsAlways;
        ASSERT_EQ(1, SaveRecordFile(system, ProjectPaths[kPathSystem]));
        ASSERT_TRUE(LoadGameSystemData({&m_Prompt, c.bStartedByEditor}));
        EXPECT_EQ(c.bStrip, StripTestOnlyFlows);

        cPalette loaded;
        ASSERT_EQ(1, loaded.Load(m_Dir.File("flows.cplt4")));
        const cEdChara& read = loaded.m_CharaList[1];
        ASSERT_EQ(c.bStrip ? 1u : 3u, read.m_FlowList.size());
        EXPECT_EQ(2, read.m_FlowList[c.bStrip ? 0 : 1].m_Id);
        // The item's command stays, with whatever flows survive.
        ASSERT_EQ(1u, loaded.m_ItemList[1].m_CmdList.size());
        EXPECT_EQ(c.bStrip ? 0u : 2u, loaded.m_ItemList[1].m_CmdList[0].m_FlowList.size());

        ASSERT_EQ(1, loaded.Load(m_Dir.File("all.cplt4")));
        EXPECT_EQ(c.bStrip ? 0u : 1u, loaded.m_CharaList[1].m_FlowList.size());
    }
}

}  // namespace
