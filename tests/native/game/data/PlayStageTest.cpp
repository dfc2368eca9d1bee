#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameDataFixture.h"
#include "data/FormatVersions.h"
#include "data/stage/StageBytes.h"
#include "data/vocabulary/CommandKinds.h"
#include "framework/Platform.h"
#include "game/data/PlayStage.h"

namespace {

class PlayStageTest : public cGameDataTest {
protected:
    // A load as the game makes it: the loader's result reported by the
    // caller.
    ePlayStageLoad Load(const std::string& path, eStageVersion version = eStageVersion::Named)
    {
        const ePlayStageLoad result = LoadUnreported(path, version);
        ReportPlayStageLoad(result, m_LoaderPath, m_LoaderReason);
        return result;
    }
    ePlayStageLoad LoadUnreported(const std::string& path, eStageVersion version = eStageVersion::Named)
    {
        cPlayStageLoader loader({path, version, &m_StageInPlay, &m_ReplaySettings, &m_Project.m_Context, m_Project.m_ReadOptions, m_FreeMemory, 0});
        const bool bPrepared = loader.Prepare();
        if (bPrepared) {
            loader.Run();
            loader.Finish();
        }
        m_LoaderPath = loader.Path();
        m_LoaderChosen = loader.Chosen();
        m_LoaderReason = loader.Outcome().Reason;
        return loader.Result();
    }

    std::string m_LoaderPath;
    std::string m_LoaderReason;
    std::string m_LoaderChosen;
    std::function<uint64_t()> m_FreeMemory;  // the memory the game may still take; none: not asked

    // The stage the game was playing before: a load must replace all of it.
    void PlaySomethingElse()
    {
        m_StageInPlay.m_Name = "前のステージ";
        m_StageInPlay.m_AutoVanish[0].m_bRight = 77;
        m_ReplaySettings.m_Name = "前のステージ";
    }
    void ExpectUntouched()
    {
        EXPECT_EQ("前のステージ", m_StageInPlay.m_Name);
        EXPECT_EQ(77, m_StageInPlay.m_AutoVanish[0].m_bRight);
        EXPECT_EQ("前のステージ", m_ReplaySettings.m_Name);
    }

    // The table's file written with no rows.
    template <class T>
    static void SaveEmpty(eDbTable table)
    {
        cCheckedVector<T> rows;
        ASSERT_TRUE(SaveRecordTable(rows, DatabaseDataPath(table)));
    }
    static void EmptyTable(eDbTable table)
    {
        switch (table) {
        case eDbTable::AnimeSet: SaveEmpty<cDbAnimeSet>(table); break;
        case eDbTable::Anime: SaveEmpty<cDbAnime>(table); break;
        case eDbTable::SwordType: SaveEmpty<cDbSwordType>(table); break;
        default: FAIL() << DatabaseDataPath(table);
        }
    }

    static void SaveAsVersion(cStage stage, const std::string& path, int32_t version)
    {
        DataFilePtr file = OpenDataWrite(path, version);
        ASSERT_NE(nullptr, file);
        stage.Write(*file);
        ASSERT_TRUE(CloseFile(file));
    }
};

TEST_F(PlayStageTest, AStageAndItsSettingsCopyAreLoaded)
{
    WriteTestProject();
    PlaySomethingElse();
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    EXPECT_EQ("見本", m_StageInPlay.m_Name);
    EXPECT_EQ(kSampleStage, m_StageInPlay.m_FilePath);
    EXPECT_EQ(1, m_StageInPlay.m_bLoaded);
    EXPECT_EQ(3u, m_StageInPlay.m_PaletteCharas.size());
    int32_t x = 0, y = 0;
    ASSERT_TRUE(m_StageInPlay.FindPlayer(x, y));
    EXPECT_EQ(1, x);
    EXPECT_EQ(3, y);
    // Loading recomputes the sub-steps from the hit-check level.
    EXPECT_EQ(2, m_StageInPlay.m_SubSteps);

    // The copy has the settings alone.
    EXPECT_TRUE(m_ReplaySettings.IsEqual(m_StageInPlay));
    EXPECT_EQ("見本", m_ReplaySettings.m_Name);
    EXPECT_EQ(2u, m_ReplaySettings.m_BackList.size());
    EXPECT_EQ("変数", m_ReplaySettings.m_VarNames[0].m_Name);
    EXPECT_EQ(3, m_ReplaySettings.m_AutoVanish[1].m_Left);
    EXPECT_EQ(kRankingCount, static_cast<int32_t>(m_ReplaySettings.m_Ranking.size()));
    EXPECT_TRUE(m_ReplaySettings.m_BlockLayer.empty());
    EXPECT_TRUE(m_ReplaySettings.m_CharaLayer.empty());
    EXPECT_TRUE(m_ReplaySettings.m_ItemLayer.empty());
    EXPECT_TRUE(m_ReplaySettings.m_PaletteBlocks.empty());
    EXPECT_TRUE(m_ReplaySettings.m_PaletteCharas.empty());
    EXPECT_TRUE(m_ReplaySettings.m_PaletteItems.empty());
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
    EXPECT_TRUE(m_Platform.m_Closes.empty());
}

// An older file lacks some settings: they take the values of a new stage,
// never those of the stage played before.
TEST_F(PlayStageTest, AnOlderFileInheritsNothingFromTheStagePlayedBefore)
{
    SaveAsVersion(SampleGridStage(), kSampleStage, kVersionAutoVanishEdges - 1);
    PlaySomethingElse();
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    EXPECT_EQ("見本", m_StageInPlay.m_Name);
    EXPECT_EQ(0, m_StageInPlay.m_AutoVanish[0].m_bRight);
}

TEST_F(PlayStageTest, ADamagedStageIsRefusedAndTheGameCloses)
{
    WriteTestProject();
    std::vector<uint8_t> bytes = ReadFileBytes(kSampleStage);
    bytes.resize(bytes.size() - 9);
    ASSERT_TRUE(WriteFileBytes(kSampleStage, bytes));
    PlaySomethingElse();
    EXPECT_EQ(ePlayStageLoad::Damaged, Load(kSampleStage));
    ExpectUntouched();
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_EQ("ステージファイル data\\stg4\\sample.stg4_533 が破損しています！", m_Platform.m_Boxes[0].Text);
    EXPECT_EQ((std::vector<bool>{false}), m_Platform.m_Closes);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::string::npos, lines.back().find("sample.stg4_533 が破損しています！"));
}

// Files of the version that brought the end mark are never tested by it,
// and may end without it.
TEST_F(PlayStageTest, AFileWithoutAnEndMarkLoadsWhenItsVersionIsNotTested)
{
    SaveAsVersion(SampleGridStage(), kSampleStage, kVersionStageEndMark);
    std::vector<uint8_t> bytes = ReadFileBytes(kSampleStage);
    bytes.resize(bytes.size() - 4);
    ASSERT_TRUE(WriteFileBytes(kSampleStage, bytes));
    EXPECT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

TEST_F(PlayStageTest, AStageWithoutAPlayerIsRefusedAndTheGameCloses)
{
    cStage stage = SampleGridStage();
    stage.m_CharaLayer[static_cast<size_t>(stage.CellIndex(1, 3))].m_Control = 1;
    ASSERT_TRUE(stage.Save(kSampleStage));
    PlaySomethingElse();
    EXPECT_EQ(ePlayStageLoad::NoPlayer, Load(kSampleStage));
    ExpectUntouched();
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_EQ("主人公が配置されていないのでプレイできません！", m_Platform.m_Boxes[0].Text);
    EXPECT_EQ((std::vector<bool>{false}), m_Platform.m_Closes);
}

// Play looks up a character's animation set, the set and the animation a
// command names and a sword's type whatever their number. The records'
// check brings each to a row as it reads them, but a table file holding no
// rows leaves them none: the stage is refused before play looks, with the
// record and its file named, and the game closes (as it would at the look,
// with nothing but the index to tell).
TEST_F(PlayStageTest, ARecordNamingARowOfAnEmptyTableIsRefusedAndTheGameCloses)
{
    struct sCase {
        eDbTable Empty;
        const char* Reason;
    };
    const sCase cases[] = {
        {eDbTable::AnimeSet,
         "data\\stg4\\sample.stg4_533 の座標 (1,3) のキャラ「主人公」のアニメセットが指す 1 行目が "
         "data\\database\\AnimeSet.dat にありません（0 行）。"},
        {eDbTable::SwordType,
         "data\\stg4\\sample.stg4_533 のステージパレットのキャラ 3「剣士」のコマンド「ソード」が指す 1 行目が "
         "data\\database\\SwordType.dat にありません（0 行）。"},
        {eDbTable::Anime,
         "data\\CommonPalette.cplt4 のコモンパレットのアイテム 2「踊り」のコマンド「アニメの実行」が指す 1 行目が "
         "data\\database\\Anime.dat にありません（0 行）。"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(DatabaseDataPath(c.Empty));
        ResetGameData();
        m_Platform.m_Boxes.clear();
        m_Platform.m_Closes.clear();
        WriteTestProject();
        cStage stage = SampleGridStage();
        cEdChara swordsman = SampleChara("剣士", 1);
        swordsman.m_FlowList[0].m_CmdList[0] = cEdCommand();
        swordsman.m_FlowList[0].m_CmdList[0].m_Kind = kCmdSword;
        swordsman.m_FlowList[0].m_CmdList[0].CreateShot();
        stage.m_PaletteCharas.push_back(swordsman);
        ASSERT_TRUE(stage.Save(kSampleStage));
        cPalette palette;
        ASSERT_EQ(eLoadResult::Loaded, palette.Load(ProjectPaths[kPathCommonPalette]));
        cEdItem dance = SampleItem();
        dance.m_Name = "踊り";
        dance.m_CmdList[0] = cEdCommand();
        dance.m_CmdList[0].m_Table = 1;
        dance.m_CmdList[0].m_Kind = kCmdAnime - kItemToCharaKind;
        dance.m_CmdList[0].m_Params = {1};
        palette.m_ItemList.push_back(dance);
        ASSERT_TRUE(palette.Save(ProjectPaths[kPathCommonPalette]));
        EmptyTable(c.Empty);
        const sGameLoadConfig config{&m_Prompt, false};
        ASSERT_TRUE(LoadGameDatabase(m_Project, config));
        ASSERT_TRUE(LoadGameCommonPalette(m_Project, config));

        PlaySomethingElse();
        EXPECT_EQ(ePlayStageLoad::MissingRow, Load(kSampleStage));
        ExpectUntouched();
        ASSERT_EQ(1u, m_Platform.m_Boxes.size());
        EXPECT_EQ(std::string("ステージファイル data\\stg4\\sample.stg4_533 をプレイできません！\n理由：") + c.Reason,
                  m_Platform.m_Boxes[0].Text);
        EXPECT_EQ((std::vector<bool>{false}), m_Platform.m_Closes);
    }
}

// A stage the game could read but could not play in the memory left (a
// 32-bit game's address space nearly full with it) is refused with a
// message; the game goes on with the stage it had.
TEST_F(PlayStageTest, AStageThePlayCannotHoldIsRefusedAndTheGameGoesOn)
{
    const cStage stage = SampleGridStage();
    ASSERT_TRUE(cStage(stage).Save(kSampleStage));
    // Without a size of actor given, each actor counts its record's copies.
    uint64_t actors = 0;
    for (size_t i = 0; i < stage.m_CharaLayer.size(); ++i) {
        const cEdChara& chara = stage.m_CharaLayer[i];
        actors += chara.m_GraphicNo != 0 && chara.m_Control == 1 ? kActorRecordCopies * (sizeof(cEdChara) + HeldBytes(chara)) : 0;
    }
    ASSERT_GT(actors, 0u);
    const uint64_t needed = StageCellBytes(stage) + actors + kPlayMemoryMargin;
    m_FreeMemory = [needed] { return needed - 1; };
    PlaySomethingElse();
    EXPECT_EQ(ePlayStageLoad::NoMemory, Load(kSampleStage));
    ExpectUntouched();
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_EQ(std::string("ステージファイル ") + kSampleStage +
                  " をプレイできません！\n理由：メモリが不足しています。",
              m_Platform.m_Boxes[0].Text);
    EXPECT_TRUE(m_Platform.m_Closes.empty());
    m_FreeMemory = [needed] { return needed; };
    EXPECT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
}

TEST_F(PlayStageTest, TheFirstPlayerInRowOrderIsThePlayer)
{
    cStage stage = SampleGridStage();
    cEdChara second = SampleChara("二人目", 0);
    stage.m_CharaLayer[static_cast<size_t>(stage.CellIndex(5, 0))] = second;
    ASSERT_TRUE(stage.Save(kSampleStage));
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    int32_t x = 0, y = 0;
    ASSERT_TRUE(m_StageInPlay.FindPlayer(x, y));
    EXPECT_EQ(5, x);
    EXPECT_EQ(0, y);
}

TEST_F(PlayStageTest, TheNewestSavedVersionIsLookedFor)
{
    cStage older = SampleGridStage();
    older.m_Name = "古い";
    ASSERT_TRUE(older.Save("data\\stg4\\area.stg4_100"));
    EXPECT_EQ(ePlayStageLoad::NotFound, Load("data\\stg4\\none.stg4", eStageVersion::Newest));
    EXPECT_TRUE(m_Platform.m_Boxes.empty());

    ASSERT_TRUE(SampleGridStage().Save("data\\stg4\\area.stg4_533"));
    ASSERT_EQ(ePlayStageLoad::Loaded, Load("data\\stg4\\area.stg4", eStageVersion::Newest));
    EXPECT_EQ("見本", m_StageInPlay.m_Name);
    EXPECT_EQ("data\\stg4\\area.stg4_533", m_StageInPlay.m_FilePath);
    EXPECT_EQ(1, m_StageInPlay.m_bSearchNewest);
}

TEST_F(PlayStageTest, AnAbsolutePathIsKeptRelativeToTheCurrentFolder)
{
    WriteTestProject();
    std::string folder;
    ASSERT_TRUE(Platform().CurrentFolder(folder));
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(folder + "\\" + kSampleStage));
    EXPECT_EQ(kSampleStage, m_StageInPlay.m_FilePath);
}

// The game names the stage (its stem, replays, rankings) by the file the
// one search chose, as the search gave it.
TEST_F(PlayStageTest, TheStageIsNamedByTheFileTheSearchChose)
{
    WriteTestProject();
    ASSERT_TRUE(SampleGridStage().Save("data\\stg4\\area.stg4_100"));
    ASSERT_TRUE(SampleGridStage().Save("data\\stg4\\area.stg4_533"));
    std::string folder;
    ASSERT_TRUE(Platform().CurrentFolder(folder));
    const struct {
        std::string Path;
        eStageVersion Version;
        std::string Chosen;
    } cases[] = {
        {"data\\stg4\\area.stg4", eStageVersion::Newest, "data\\stg4\\area.stg4_533"},
        {folder + "\\" + kSampleStage, eStageVersion::Named, folder + "\\" + kSampleStage},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(ePlayStageLoad::Loaded, Load(c.Path, c.Version)) << c.Path;
        EXPECT_EQ(c.Chosen, m_LoaderChosen) << c.Path;
    }
}

TEST_F(PlayStageTest, AFileThatCannotBeReadWholeIsReported)
{
    WriteTestProject();
    // A width no stage has, with the end mark in its place.
    std::vector<uint8_t> bytes = ReadFileBytes(kSampleStage);
    bytes[8] = 0x0F;
    bytes[9] = 0x27;
    ASSERT_TRUE(WriteFileBytes(kSampleStage, bytes));
    const std::pair<const char*, const char*> cases[] = {
        {"data\\stg4\\none.stg4_533", "ファイルが見つかりません。"},
        {kSampleStage, "ファイルが壊れています。"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        m_Platform.m_Boxes.clear();
        PlaySomethingElse();
        EXPECT_EQ(ePlayStageLoad::Unreadable, Load(path));
        ExpectUntouched();
        ASSERT_EQ(1u, m_Platform.m_Boxes.size());
        EXPECT_EQ(std::string("ステージファイル ") + path + " の読み込みに失敗しました！\n理由：" + reason,
                  m_Platform.m_Boxes[0].Text);
        EXPECT_TRUE(m_Platform.m_Closes.empty());
    }
}

// The loader tells nobody, whatever became of the load: its caller does.
TEST_F(PlayStageTest, TheLoaderLeavesEveryReportToItsCaller)
{
    WriteTestProject();
    std::vector<uint8_t> bytes = ReadFileBytes(kSampleStage);
    bytes.resize(bytes.size() - 9);
    ASSERT_TRUE(WriteFileBytes(kSampleStage, bytes));
    EXPECT_EQ(ePlayStageLoad::Damaged, LoadUnreported(kSampleStage));
    EXPECT_EQ(ePlayStageLoad::Unreadable, LoadUnreported("data\\stg4\\none.stg4_533"));
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
    EXPECT_TRUE(m_Platform.m_Closes.empty());
}

TEST_F(PlayStageTest, AStoppedLoadTouchesNothing)
{
    WriteTestProject();
    PlaySomethingElse();
    cPlayStageLoader asked({kSampleStage, eStageVersion::Named, &m_StageInPlay, &m_ReplaySettings, &m_Project.m_Context, m_Project.m_ReadOptions, {}, 0});
    ASSERT_TRUE(asked.Prepare());
    asked.RequestStop();
    asked.Run();
    EXPECT_EQ(ePlayStageLoad::Stopped, asked.Finish());
    ExpectUntouched();

    // The worker's own check is asked between cells.
    int32_t asks = 0;
    cPlayStageLoader checked({kSampleStage, eStageVersion::Named, &m_StageInPlay, &m_ReplaySettings, &m_Project.m_Context, m_Project.m_ReadOptions, {}, 0});
    ASSERT_TRUE(checked.Prepare());
    checked.Run([&asks] { return ++asks == 3; });
    EXPECT_EQ(ePlayStageLoad::Stopped, checked.Finish());
    EXPECT_EQ(3, asks);
    ExpectUntouched();
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

// Without the editor's project options a short stage palette list gets a
// reset record as its entry 1, where the editor puts the project's default.
TEST_F(PlayStageTest, AShortPaletteListGetsAResetEntry)
{
    cProjectContext editorContext = m_Project.m_Context;
    cEdChara projectDefault;
    projectDefault.m_HP = 99;
    editorContext.SetDefaultChara(projectDefault);
    for (const cProjectContext* pContext : {&m_Project.m_Context, &editorContext}) {
        cStage stage = SampleGridStage();
        stage.m_PaletteCharas.assign(1, cEdChara());
        cProjectContextScope scope(*pContext);
        stage.Normalize();
        ASSERT_EQ(2u, stage.m_PaletteCharas.size());
        EXPECT_EQ(pContext == &m_Project.m_Context ? 10 : 99, stage.m_PaletteCharas[1].m_HP);
    }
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
            WriteStageImage(file, m_StageInPlay, m_ReplaySettings);
            EXPECT_TRUE(file.Close());
        }
        return ReadFileBytes(path);
    }
    // A cell's record as a layer stores it.
    std::vector<uint8_t> CellBytes(cEdChara chara)
    {
        const std::string path = m_Dir.File("cell.dat");
        FILE* fp = std::fopen(path.c_str(), "wb");
        EXPECT_NE(nullptr, fp);
        {
            cDataFile file(fp, path, true);
            chara.Write(file);
            EXPECT_TRUE(file.Close());
        }
        return ReadFileBytes(path);
    }
};

// A replay holds the stage as loaded: its settings from the copy (play may
// have changed the stage's own), its palette and layers from the stage.
TEST_F(StageImageTest, AReplayCarriesTheStageAsLoaded)
{
    WriteTestProject();
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    const std::vector<uint8_t> file = ReadFileBytes(kSampleStage);
    m_StageInPlay.m_Name = "遊んだ後";
    const std::vector<uint8_t> image = ImageBytes();
    EXPECT_EQ(file.size() - 4, image.size());

    cStage read;
    ASSERT_EQ(eLoadResult::Loaded, ReadStageImage(image, kDataVersion, read, m_Project.m_Context, m_Project.m_ReadOptions));
    EXPECT_EQ("見本", read.m_Name);
    EXPECT_EQ(RecordBytes(read), file);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(read.FindPlayer(x, y));
    EXPECT_EQ(1, x);
    EXPECT_EQ(3, y);
    EXPECT_NE(0, read.m_CharaLayer[static_cast<size_t>(read.CellIndex(4, 3))].m_GraphicNo);
    // The stage lent its lists for the write and has them back.
    EXPECT_EQ(3u, m_StageInPlay.m_PaletteCharas.size());
    EXPECT_EQ(static_cast<size_t>(m_StageInPlay.CellCount()), m_StageInPlay.m_BlockLayer.size());
}

// The image stores 0 for every cell index: read by index, as the editor
// reads stage files, all of its characters would fall on cell 0.
TEST_F(StageImageTest, TheImageStoresNoCellIndexes)
{
    WriteTestProject();
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    cDataFile file(ImageBytes(), "image", kDataVersion, sReadOptions());
    cStage byIndex;
    {
        cProjectContextScope scope(m_Project.m_Context);
        byIndex.Read(file);
    }
    ASSERT_FALSE(file.Failed());
    EXPECT_NE(0, byIndex.m_CharaLayer[0].m_GraphicNo);
    EXPECT_EQ(0, byIndex.m_CharaLayer[static_cast<size_t>(byIndex.CellIndex(1, 3))].m_GraphicNo);
}

// The game places each cell by its record's own column and row, and refuses
// a record that stands outside the stage.
TEST_F(StageImageTest, EachCellStandsWhereItsRecordSays)
{
    WriteTestProject();
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    const cEdChara hero = m_StageInPlay.m_CharaLayer[static_cast<size_t>(m_StageInPlay.CellIndex(1, 3))];
    const std::vector<uint8_t> heroBytes = CellBytes(hero);
    cEdChara moved = hero;
    moved.m_CellX = 2;
    const std::vector<uint8_t> movedBytes = CellBytes(moved);
    ASSERT_EQ(heroBytes.size(), movedBytes.size());
    const std::vector<uint8_t> image = ImageBytes();
    const auto at = std::search(image.begin(), image.end(), heroBytes.begin(), heroBytes.end());
    ASSERT_NE(image.end(), at);
    const auto offset = at - image.begin();
    for (const auto& [column, bLoads] : {std::pair{5, true}, std::pair{6, false}, std::pair{-1, false}}) {
        std::vector<uint8_t> patched = image;
        for (size_t i = 0; i < heroBytes.size(); ++i) {
            if (heroBytes[i] != movedBytes[i]) {  // the column, 1 or 2
                patched[static_cast<size_t>(offset) + i] = static_cast<uint8_t>(column);
                patched[static_cast<size_t>(offset) + i + 1] = column < 0 ? 0xFF : 0;
            }
        }
        cStage read;
        const eLoadResult result = ReadStageImage(patched, kDataVersion, read, m_Project.m_Context, m_Project.m_ReadOptions);
        ASSERT_EQ(bLoads ? eLoadResult::Loaded : eLoadResult::Damaged, result) << column;
        if (bLoads) {
            int32_t x = 0, y = 0;
            ASSERT_TRUE(read.FindPlayer(x, y));
            EXPECT_EQ(column, x);
            EXPECT_EQ(3, y);
        }
    }
}

TEST_F(StageImageTest, ADamagedImageChangesNothing)
{
    WriteTestProject();
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    std::vector<uint8_t> image = ImageBytes();
    image.resize(image.size() / 2);
    cStage read;
    read.m_Name = "元";
    EXPECT_EQ(eLoadResult::Damaged, ReadStageImage(image, kDataVersion, read, m_Project.m_Context, m_Project.m_ReadOptions));
    EXPECT_EQ("元", read.m_Name);
}

}  // namespace
