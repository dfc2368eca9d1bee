#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameDataFixture.h"
#include "framework/Platform.h"
#include "game/data/PlayStage.h"

namespace {

const char* const kListStage = "data\\stg4\\list.stg4_533";

// A stage as the game holds it: 6 x 5, a player, a computer character and
// an item, each record knowing its cell.
cStage ListStage()
{
    cStage stage(eStageLayers::List);
    stage.m_Width = 6;
    stage.m_Height = 5;
    stage.m_Name = "一覧";
    auto place = [](auto record, int16_t x, int16_t y) {
        record.m_CellX = x;
        record.m_CellY = y;
        return record;
    };
    stage.m_BlockLayer.push_back(place(SampleBlock(3), 0, 4));
    stage.m_CharaLayer.push_back(place(SampleChara("敵", 1), 4, 3));
    stage.m_CharaLayer.push_back(place(SampleChara("主人公", 0), 1, 3));
    stage.m_ItemLayer.push_back(place(SampleItem(), 5, 0));
    stage.m_VarNames.resize(3);
    return stage;
}

class PlayStageTest : public cGameDataTest {
protected:
    ePlayStageLoad Load(const std::string& path, bool bSearchNewest = false)
    {
        cPlayStageLoader loader({path, bSearchNewest, &PlayStage, &LoadedStage, &GameContext});
        if (!loader.Prepare()) {
            return loader.Result();
        }
        loader.Run();
        return loader.Finish();
    }

    // The stage the game was playing before: a load must replace all of it.
    static void PlaySomethingElse()
    {
        PlayStage.m_Name = "前のステージ";
        PlayStage.m_AutoVanish[0].m_bRight = 77;
        PlayStage.m_BlockLayer.resize(2);
        LoadedStage.m_Name = "前のステージ";
    }
    static void ExpectUntouched()
    {
        EXPECT_EQ("前のステージ", PlayStage.m_Name);
        EXPECT_EQ(2u, PlayStage.m_BlockLayer.size());
        EXPECT_EQ("前のステージ", LoadedStage.m_Name);
    }

    static void SaveAsVersion(cStage stage, const std::string& path, int32_t version)
    {
        SetDataVersion(version, false);
        const int saved = stage.Save(path);
        SetDataVersion(kDataVersion, false);
        ASSERT_EQ(1, saved);
    }
};

TEST_F(PlayStageTest, AStageAndItsSettingsCopyAreLoaded)
{
    WriteSampleProject();
    PlaySomethingElse();
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    EXPECT_EQ("見本", PlayStage.m_Name);
    EXPECT_EQ(kSampleStage, PlayStage.m_FilePath);
    EXPECT_EQ(1, PlayStage.m_bLoaded);
    EXPECT_EQ(6u, PlayStage.m_BlockLayer.size());
    EXPECT_EQ(3u, PlayStage.m_PaletteCharas.size());
    // Loading recomputes the sub-steps from the hit-check level.
    EXPECT_EQ(2, PlayStage.m_SubSteps);

    // The copy has the settings alone.
    EXPECT_EQ(1, LoadedStage.IsEqual(PlayStage));
    EXPECT_EQ("見本", LoadedStage.m_Name);
    EXPECT_EQ(2u, LoadedStage.m_BackList.size());
    EXPECT_EQ("変数", LoadedStage.m_VarNames[0].m_Name);
    EXPECT_EQ(3, LoadedStage.m_AutoVanish[1].m_Left);
    EXPECT_EQ(kRankingCount, static_cast<int32_t>(LoadedStage.m_Ranking.size()));
    EXPECT_TRUE(LoadedStage.m_BlockLayer.empty());
    EXPECT_TRUE(LoadedStage.m_CharaLayer.empty());
    EXPECT_TRUE(LoadedStage.m_ItemLayer.empty());
    EXPECT_TRUE(LoadedStage.m_PaletteBlocks.empty());
    EXPECT_TRUE(LoadedStage.m_PaletteCharas.empty());
    EXPECT_TRUE(LoadedStage.m_PaletteItems.empty());
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
    EXPECT_TRUE(m_Platform.m_Closes.empty());
    EXPECT_EQ(std::vector<std::string>(), ReportLines());
}

// An older file lacks some settings: they take the values of a new stage,
// never those of the stage played before.
TEST_F(PlayStageTest, AnOlderFileInheritsNothingFromTheStagePlayedBefore)
{
    SaveAsVersion(SampleGridStage(), kSampleStage, 124);
    PlaySomethingElse();
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    EXPECT_EQ("見本", PlayStage.m_Name);
    EXPECT_EQ(0, PlayStage.m_AutoVanish[0].m_bRight);
}

TEST_F(PlayStageTest, ADamagedStageIsRefusedAndTheGameCloses)
{
    WriteSampleProject();
    std::vector<uint8_t> bytes = ReadFileBytes(kSampleStage);
    bytes.resize(bytes.size() - 9);
    ASSERT_TRUE(WriteFileBytes(kSampleStage, bytes));
    PlaySomethingElse();
    EXPECT_EQ(ePlayStageLoad::Damaged, Load(kSampleStage));
    ExpectUntouched();
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_EQ("ステージファイル data\\stg4\\sample.stg4_533 が破損しています！", m_Platform.m_Boxes[0].Text);
    EXPECT_EQ((std::vector<bool>{false}), m_Platform.m_Closes);
}

// Files before version 174 have no end mark: nothing to test them by.
TEST_F(PlayStageTest, AFileWithoutAnEndMarkLoadsWhenItsVersionHasNone)
{
    SaveAsVersion(SampleGridStage(), kSampleStage, 173);
    std::vector<uint8_t> bytes = ReadFileBytes(kSampleStage);
    bytes.resize(bytes.size() - 4);
    ASSERT_TRUE(WriteFileBytes(kSampleStage, bytes));
    EXPECT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

TEST_F(PlayStageTest, AStageWithoutAPlayerIsRefusedAndTheGameCloses)
{
    cStage noPlayer = ListStage();
    noPlayer.m_CharaLayer[1].m_Control = 1;
    cStage invisible = ListStage();
    invisible.m_CharaLayer[1].m_GraphicNo = 0;  // a player without a picture is no player
    for (cStage* pStage : {&noPlayer, &invisible}) {
        m_Platform.m_Boxes.clear();
        m_Platform.m_Closes.clear();
        ASSERT_EQ(1, pStage->Save(kListStage));
        PlaySomethingElse();
        EXPECT_EQ(ePlayStageLoad::NoPlayer, Load(kListStage));
        ExpectUntouched();
        ASSERT_EQ(1u, m_Platform.m_Boxes.size());
        EXPECT_EQ("主人公が配置されていないのでプレイできません！", m_Platform.m_Boxes[0].Text);
        EXPECT_EQ((std::vector<bool>{false}), m_Platform.m_Closes);
    }
}

TEST_F(PlayStageTest, TheFirstPlayerInFileOrderIsThePlayer)
{
    cStage stage = ListStage();
    stage.m_CharaLayer.push_back(stage.m_CharaLayer[1]);
    stage.m_CharaLayer.back().m_Name = "二人目";
    ASSERT_EQ(1, stage.Save(kListStage));
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kListStage));
    EXPECT_EQ(1, PlayStage.FindPlayerIndex());
    EXPECT_EQ("主人公", PlayStage.m_CharaLayer[1].m_Name);
}

TEST_F(PlayStageTest, TheNewestSavedVersionIsLookedFor)
{
    cStage older = ListStage();
    older.m_Name = "古い";
    ASSERT_EQ(1, older.Save("data\\stg4\\area.stg4_100"));
    EXPECT_EQ(ePlayStageLoad::NotFound, Load("data\\stg4\\none.stg4", true));
    EXPECT_TRUE(m_Platform.m_Boxes.empty());

    ASSERT_EQ(1, ListStage().Save("data\\stg4\\area.stg4_533"));
    ASSERT_EQ(ePlayStageLoad::Loaded, Load("data\\stg4\\area.stg4", true));
    EXPECT_EQ("一覧", PlayStage.m_Name);
    EXPECT_EQ("data\\stg4\\area.stg4_533", PlayStage.m_FilePath);
    EXPECT_EQ(1, PlayStage.m_bSearchNewest);
}

TEST_F(PlayStageTest, AnAbsolutePathIsKeptRelativeToTheCurrentFolder)
{
    ASSERT_EQ(1, ListStage().Save(kListStage));
    std::string folder;
    ASSERT_TRUE(Platform().CurrentFolder(folder));
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(folder + "\\" + kListStage));
    EXPECT_EQ(std::string(".\\") + kListStage, PlayStage.m_FilePath);
}

TEST_F(PlayStageTest, AFileThatCannotBeReadWholeIsReported)
{
    cStage outside = ListStage();
    outside.m_ItemLayer[0].m_CellX = 6;  // beyond the stage's width
    ASSERT_EQ(1, outside.Save(kListStage));
    for (const char* path : {"data\\stg4\\none.stg4_533", kListStage}) {
        SCOPED_TRACE(path);
        m_Platform.m_Boxes.clear();
        PlaySomethingElse();
        EXPECT_EQ(ePlayStageLoad::Unreadable, Load(path));
        ExpectUntouched();
        ASSERT_EQ(1u, m_Platform.m_Boxes.size());
        EXPECT_EQ(std::string("ステージファイル ") + path + " の読み込みに失敗しました！", m_Platform.m_Boxes[0].Text);
        EXPECT_TRUE(m_Platform.m_Closes.empty());
    }
}

// A layer claiming more records than the stage has cells is refused before
// anything is made for them.
TEST_F(PlayStageTest, ALayerCountBeyondTheStagesCellsIsRefused)
{
    cStage crowded = ListStage();
    crowded.m_Width = 1;
    crowded.m_Height = 1;
    for (auto* pLayer : {&crowded.m_BlockLayer}) {
        pLayer->assign(2, SampleBlock(1));
    }
    crowded.m_CharaLayer.clear();
    crowded.m_ItemLayer.clear();
    ASSERT_EQ(1, crowded.Save(kListStage));
    EXPECT_EQ(ePlayStageLoad::Unreadable, Load(kListStage));
}

TEST_F(PlayStageTest, AStoppedLoadTouchesNothing)
{
    WriteSampleProject();
    PlaySomethingElse();
    cPlayStageLoader asked({kSampleStage, false, &PlayStage, &LoadedStage, &GameContext});
    ASSERT_TRUE(asked.Prepare());
    asked.RequestStop();
    asked.Run();
    EXPECT_EQ(ePlayStageLoad::Stopped, asked.Finish());
    ExpectUntouched();

    // The worker's own check asks between cells.
    int32_t asks = 0;
    cPlayStageLoader checked({kSampleStage, false, &PlayStage, &LoadedStage, &GameContext});
    ASSERT_TRUE(checked.Prepare());
    checked.Run([&asks] { return ++asks == 3; });
    EXPECT_EQ(ePlayStageLoad::Stopped, checked.Finish());
    EXPECT_EQ(3, asks);
    ExpectUntouched();
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

// The game's own writer puts 0 for every cell index; its reader takes the
// cells from the records, so both files load the same lists.
TEST_F(PlayStageTest, CellIndexesPlayNoPart)
{
    WriteSampleProject();
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    cStage fromGrid = PlayStage;
    ASSERT_EQ(1, PlayStage.Save(kListStage));
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kListStage));
    ASSERT_EQ(fromGrid.m_CharaLayer.size(), PlayStage.m_CharaLayer.size());
    for (size_t i = 0; i < fromGrid.m_CharaLayer.size(); ++i) {
        EXPECT_TRUE(fromGrid.m_CharaLayer[i] == PlayStage.m_CharaLayer[i]);
        EXPECT_EQ(fromGrid.m_CharaLayer[i].m_CellX, PlayStage.m_CharaLayer[i].m_CellX);
    }
    EXPECT_EQ(fromGrid.m_BlockLayer.size(), PlayStage.m_BlockLayer.size());
}

// Without the editor's project options a short stage palette list gets a
// reset record as its entry 1, where the editor puts the project's default.
TEST_F(PlayStageTest, AShortPaletteListGetsAResetEntry)
{
    cProjectContext editorContext = GameContext;
    cEdChara projectDefault;
    projectDefault.m_HP = 99;
    editorContext.SetDefaultChara(projectDefault);
    for (const cProjectContext* pContext : {&GameContext, &editorContext}) {
        cStage stage = ListStage();
        stage.m_PaletteCharas.assign(1, cEdChara());
        cProjectContextScope scope(*pContext);
        stage.Normalize();
        ASSERT_EQ(2u, stage.m_PaletteCharas.size());
        EXPECT_EQ(pContext == &GameContext ? 10 : 99, stage.m_PaletteCharas[1].m_HP);
    }
}

TEST_F(PlayStageTest, AGameStageStartsEmpty)
{
    const cStage stage(eStageLayers::List);
    EXPECT_EQ(0, stage.m_Width);
    EXPECT_TRUE(stage.m_BlockLayer.empty());
    EXPECT_TRUE(stage.m_VarNames.empty());
    EXPECT_EQ(1u, stage.m_PaletteBlocks.size());
    EXPECT_EQ(1u, stage.m_BackList.size());
    EXPECT_EQ(0, stage.m_SubSteps);
    EXPECT_EQ(0, cStage(eStageLayers::List).SetSize(20, 15, 0, 0));
}

class StageImageTest : public PlayStageTest {
protected:
    std::vector<uint8_t> ImageBytes()
    {
        const std::string path = m_Dir.File("image.dat");
        FILE* fp = std::fopen(path.c_str(), "wb");
        EXPECT_NE(nullptr, fp);
        {
            cDataFile file(fp, path, true);
            WriteStageImage(file, PlayStage, LoadedStage);
            EXPECT_TRUE(file.Close());
        }
        return ReadFileBytes(path);
    }
};

// A replay holds the stage as loaded: its settings from the copy (play may
// have changed the stage's own), its palette and layers from the stage.
TEST_F(StageImageTest, AReplayCarriesTheStageAsLoaded)
{
    WriteSampleProject();
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    const cStage loaded = PlayStage;
    PlayStage.m_Name = "遊んだ後";
    const std::vector<uint8_t> image = ImageBytes();
    EXPECT_EQ(static_cast<uint32_t>(kStageEndMark),
              image[image.size() - 4] | image[image.size() - 3] << 8 | image[image.size() - 2] << 16 |
                  static_cast<uint32_t>(image[image.size() - 1]) << 24);

    cStage read(eStageLayers::List);
    ASSERT_TRUE(ReadStageImage(image, kDataVersion, read, GameContext));
    EXPECT_EQ("見本", read.m_Name);
    EXPECT_EQ(1, read.IsEqual(loaded));
    EXPECT_EQ(TableBytes(read.m_BackList), TableBytes(PlayStage.m_BackList));
    EXPECT_EQ(TableBytes(read.m_PaletteCharas), TableBytes(PlayStage.m_PaletteCharas));
    EXPECT_EQ(TableBytes(read.m_CharaLayer), TableBytes(PlayStage.m_CharaLayer));
    EXPECT_EQ(TableBytes(read.m_ItemLayer), TableBytes(PlayStage.m_ItemLayer));
    EXPECT_EQ(6u, read.m_BlockLayer.size());
    // The stage lent its lists for the write and has them back.
    EXPECT_EQ(6u, PlayStage.m_BlockLayer.size());
}

TEST_F(StageImageTest, ADamagedImageChangesNothing)
{
    WriteSampleProject();
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    std::vector<uint8_t> image = ImageBytes();
    image.resize(image.size() / 2);
    cStage read(eStageLayers::List);
    read.m_Name = "元";
    EXPECT_FALSE(ReadStageImage(image, kDataVersion, read, GameContext));
    EXPECT_EQ("元", read.m_Name);
}

}  // namespace
