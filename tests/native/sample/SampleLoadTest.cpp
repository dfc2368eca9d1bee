// The bundled project as the editor loads it: default\ holds exactly what
// the editor would write for a project without files, and the sample in
// data\ loads with no message and nothing rewritten; its pictures decode as
// the editor's images; its stages hold what play needs.

#include "SampleFixture.h"

#include <algorithm>

#include "data/files/DefaultData.h"
#include "editor/stage/EditorImages.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/stage/ProjectData.h"
#include "data/files/ProjectPaths.h"
#include "framework/BmpLoad.h"
#include "framework/DataFile.h"
#include "framework/GdiPalette.h"
#include "sample/SampleEntities.h"
#include "sample/SampleIds.h"
#include "support/FakePrompt.h"

namespace {

namespace fs = std::filesystem;

const char* const kStages[] = {kWorldStage1, kWorldStage2, kChallengeStage1, kChallengeStage2};

cFileMap Under(const cFileMap& files, const std::string& prefix)
{
    cFileMap out;
    for (const auto& [path, bytes] : files) {
        if (path.rfind(prefix, 0) == 0) {
            out[path.substr(prefix.size())] = bytes;
        }
    }
    return out;
}

using SampleLoadTest = cSampleTest;

// Each file's result, the database's tables included.
std::vector<sFallbackResult> AllResults(const sProjectLoad& load)
{
    std::vector<sFallbackResult> results = {load.VarNames, load.System, load.Option, load.Palette, load.WorldMap};
    results.insert(results.end(), load.Database.begin(), load.Database.end());
    return results;
}

// An empty project loaded by the editor gets its built-in defaults written
// to data\: they are what default\ holds, file for file.
TEST_F(SampleLoadTest, DefaultsAreTheBuiltInDefaults)
{
    const cFileMap defaults = Under(FolderFiles(Folder()), "default/");
    cTempDir empty;
    fs::current_path(empty.Path());
    CreateProjectFolders();
    cFakePrompt prompt;
    const sProjectLoad loaded = LoadProjectData(Project(), &prompt);
    fs::current_path(Folder());  // out of the folder before it goes
    for (const sFallbackResult& result : AllResults(loaded)) {
        EXPECT_EQ(eFileSource::BuiltIn, result.Source);
        EXPECT_TRUE(result.bWritten);
    }
    EXPECT_TRUE(prompt.m_Errors.empty());

    const cFileMap written = Under(FolderFiles(empty.Path()), "data/");
    ASSERT_EQ(15u, written.size());
    for (const auto& [path, bytes] : written) {
        const auto factory = defaults.find(path);
        ASSERT_NE(defaults.end(), factory) << path;
        EXPECT_TRUE(bytes == factory->second) << path;
    }
    // The template is a new stage.
    cStage newStage;
    cStage stored;
    ASSERT_EQ(eLoadResult::Loaded, stored.Load(Folder() + "/default/stg4/" + kTemplateStage));
    EXPECT_TRUE(stored.IsEqual(newStage));
    EXPECT_EQ(newStage.m_Name, stored.m_Name);
}

// Everything comes from data\: no message, no report line, nothing written,
// and saving gives the same bytes back.
TEST_F(SampleLoadTest, LoadsWithoutAMessageAndSavesBackTheSameBytes)
{
    const cFileMap before = Under(FolderFiles(Folder()), "data/");
    cFakePrompt prompt;
    for (const sFallbackResult& result : AllResults(LoadProjectData(Project(), &prompt))) {
        EXPECT_EQ(eFileSource::Data, result.Source);
        EXPECT_FALSE(result.bWritten);
    }
    EXPECT_TRUE(prompt.m_Errors.empty());
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
    EXPECT_TRUE(m_Platform.m_Closes.empty());
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_TRUE(before == Under(FolderFiles(Folder()), "data/"));

    ASSERT_TRUE(SaveProjectData(Project()));
    EXPECT_TRUE(before == Under(FolderFiles(Folder()), "data/"));
}

TEST_F(SampleLoadTest, StagesLoadWithTheirPlayerAndSaveBackTheSameBytes)
{
    LoadProjectData(Project(), nullptr);
    for (const char* path : kStages) {
        const std::vector<uint8_t> stored = ReadFileBytes(path);
        ASSERT_EQ(eLoadResult::Loaded, LoadStartupStageData(Project(), path)) << path;
        int32_t x = -1;
        int32_t y = -1;
        EXPECT_TRUE(Project().m_Stage.FindPlayer(x, y)) << path;
        cProjectContextScope scope(Project().m_Context);
        ASSERT_TRUE(Project().m_Stage.Save("resaved.stg4_533"));
        EXPECT_TRUE(stored == ReadFileBytes("resaved.stg4_533")) << path;
        fs::remove("resaved.stg4_533");
    }
    EXPECT_TRUE(m_Platform.m_Closes.empty());
}

// The editor's images: both palettes and every picture of its image table
// (the stage's background from the first stage, the world map's own).
TEST_F(SampleLoadTest, EditorImagesDecode)
{
    LoadProjectData(Project(), nullptr);
    ASSERT_EQ(eLoadResult::Loaded, LoadStartupStageData(Project(), kWorldStage1));
    ASSERT_EQ(1, LoadPalette(kProjectPalettePath));
    sPaletteEntry conversion[256];
    ASSERT_EQ(1, ReadBmpPalette(conversion, kConversionPalettePath));
    int32_t files = 0;
    for (int32_t i = 0; i < kEditorImageCount; ++i) {
        const std::string name = EditorImageName(i, Project().m_Stage, Project().m_WorldMap);
        ASSERT_FALSE(name.empty()) << i;
        if (IsEmptySurfacePath(name)) {
            continue;
        }
        const sGdiLoadRequest request = EditorImageRequest(i, name);
        std::vector<uint8_t> bytes;
        ASSERT_EQ(eBmpResult::Ok, ReadBmpBytes(name, bytes)) << name;
        cPixelImage image;
        cPixelImage mask;
        EXPECT_EQ(eBmpResult::Ok, DecodeBmpImage(bytes, request.CellWidth, request.CellHeight, request.bMask != 0,
                                                 image, mask))
            << name;
        EXPECT_EQ(8, image.Bits()) << name;
        ++files;
    }
    EXPECT_EQ(27, files);
}

// Which commands the flows and item effects use, by the names of the
// command tables.
std::vector<std::string> CommandNames(const cEdCommandVector& commands)
{
    std::vector<std::string> names;
    for (const cEdCommand& command : commands) {
        names.push_back(CommandName(command.m_Table, command.m_Kind));
    }
    return names;
}

std::vector<std::string> FlowCommandNames(const cEdChara& chara)
{
    std::vector<std::string> names;
    for (const cEdFlow& flow : chara.m_FlowList) {
        for (const std::string& name : CommandNames(flow.m_CmdList)) {
            names.push_back(name);
        }
    }
    return names;
}

bool Has(const std::vector<std::string>& names, const char* name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The hero walks, jumps and shoots; the enemies walk, jump and shoot; the
// items heal, score and clear the stage.
TEST_F(SampleLoadTest, CharactersAndItemsDoWhatTheGameNeeds)
{
    LoadProjectData(Project(), nullptr);
    const cPalette& common = Project().m_Palette;
    const std::vector<std::string> hero = FlowCommandNames(common.m_CharaList[kEntryHero]);
    EXPECT_TRUE(Has(hero, "直線移動") && Has(hero, "ジャンプ") && Has(hero, "ショット"));
    EXPECT_EQ(0, common.m_CharaList[kEntryHero].m_Control);
    EXPECT_TRUE(Has(FlowCommandNames(common.m_CharaList[kEntryWalker]), "地上折り返し移動"));
    const std::vector<std::string> frog = FlowCommandNames(common.m_CharaList[kEntryFrog]);
    EXPECT_TRUE(Has(frog, "ジャンプ") && Has(frog, "ショット") && Has(frog, "直線移動"));

    EXPECT_TRUE(Has(CommandNames(common.m_ItemList[kItemHeart].m_CmdList), "ステータスの操作"));
    EXPECT_TRUE(Has(CommandNames(common.m_ItemList[kItemCoin].m_CmdList), "ステータスの操作"));
    EXPECT_TRUE(Has(CommandNames(common.m_ItemList[kItemGoal].m_CmdList), "ステージクリア"));
}

// The world's page starts the first area, whose next area exists; each
// stage has one hero and a goal.
TEST_F(SampleLoadTest, TheWorldLeadsThroughTwoAreasToAGoal)
{
    LoadProjectData(Project(), nullptr);
    const cWorldMap& map = Project().m_WorldMap;
    const cWorldEventEntry* pWorld = nullptr;
    for (const cWorldEvent& event : map.m_cgEvents) {
        if (event.m_cgPages[0].m_nType == kEventWorld) {
            pWorld = &event.m_cgPages[0];
        }
    }
    ASSERT_NE(nullptr, pWorld);
    std::string found;
    ASSERT_EQ(1, FindLatestVersionFile(found, pWorld->m_strStartStage, "stg4"));
    EXPECT_EQ(std::string(kWorldStage1), found);
    ASSERT_EQ(1, FindLatestVersionFile(found, "data\\stg4\\World1-2.stg4", "stg4"));

    for (const char* path : kStages) {
        ASSERT_EQ(eLoadResult::Loaded, LoadStartupStageData(Project(), path)) << path;
        const cStage& stage = Project().m_Stage;
        int32_t heroes = 0;
        for (const cEdChara& chara : stage.m_CharaLayer) {
            heroes += chara.m_GraphicNo != 0 && chara.m_Control == 0;
        }
        EXPECT_EQ(1, heroes) << path;
        int32_t goals = 0;
        for (const cEdItem& item : stage.m_ItemLayer) {
            goals += item.m_GraphicNo != 0 && Has(CommandNames(item.m_CmdList), "ステージクリア");
        }
        EXPECT_EQ(1, goals) << path;
    }
}

}  // namespace
