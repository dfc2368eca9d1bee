#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/database/Database.h"
#include "data/files/DefaultData.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordFile.h"
#include "data/project/SystemData.h"
#include "editor/stage/ProjectData.h"
#include "editor/stage/StageCommands.h"
#include "framework/TemporaryFile.h"
#include "FakeStageHost.h"
#include "native/data/ProjectFolderFixture.h"
#include "support/ByteBuilder.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

std::string HostPath(const std::string& projectPath)
{
    std::string p = projectPath;
    for (char& c : p) {
        if (c == '\\') c = '/';
    }
    return p;
}

std::vector<uint8_t> HostBytes(const std::string& projectPath) { return ReadFileBytes(HostPath(projectPath)); }

int32_t FileVersion(const std::string& projectPath)
{
    std::vector<uint8_t> b = HostBytes(projectPath);
    if (b.size() < 4) return -1;
    return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
}

const eProjectPath kLoadedFiles[] = {kPathGValInfo, kPathSystem, kPathPrjOption, kPathCommonPalette,
                                     kPathWorldMap};

class ProjectDataTest : public cProjectFolderTest {
protected:
    void SetUp() override
    {
        cProjectFolderTest::SetUp();
        ResetProject();
        CreateProjectFolders();
    }
    void TearDown() override
    {
        cProjectFolderTest::TearDown();
    }
    // A project as a new run of the editor has it.
    void ResetProject() { m_pProject = std::make_unique<cProjectData>(); }
    cProjectData& Project() { return *m_pProject; }
    // Moves everything written to data\ over to default\, leaving data\ with
    // its folders only.
    void MoveDataToDefault()
    {
        fs::remove_all("default");
        fs::rename("data", "default");
        CreateProjectFolders();
    }

    std::unique_ptr<cProjectData> m_pProject;
};

// Each file's result, the database's tables included.
std::vector<sFallbackResult> AllResults(const sProjectLoad& load)
{
    std::vector<sFallbackResult> results = {load.VarNames, load.System, load.Option, load.Palette, load.WorldMap};
    results.insert(results.end(), load.Database.begin(), load.Database.end());
    return results;
}

// With no file anywhere every data file is built from the built-in defaults
// and written to data\ in the current version; the names are 256 empty ones.
TEST_F(ProjectDataTest, NothingThereWritesBuiltInDefaults)
{
    for (const sFallbackResult& result : AllResults(LoadProjectData(Project(), &m_Prompt))) {
        EXPECT_EQ(eLoadResult::Missing, result.Data);
        EXPECT_EQ(eFileSource::BuiltIn, result.Source);
        EXPECT_TRUE(result.bWritten);
    }

    cByteBuilder names;
    names.I32(kDataVersion).U32(kCommonVarCount);
    for (int32_t i = 0; i < kCommonVarCount; ++i) {
        names.U32(0).U32(1).Str("");
    }
    EXPECT_EQ(names.Bytes(), HostBytes(ProjectPaths[kPathGValInfo]));
    for (eProjectPath path : kLoadedFiles) {
        EXPECT_EQ(kDataVersion, FileVersion(ProjectPaths[path])) << ProjectPaths[path];
    }
    for (eDbTable t : kDbTables) {
        EXPECT_EQ(kDataVersion, FileVersion(DatabaseDataPath(t))) << DatabaseDataPath(t);
    }
    EXPECT_EQ(0, Project().m_bStageOpen);
    EXPECT_TRUE(Project().m_Current.m_FilePath.empty());
    EXPECT_TRUE(m_Prompt.m_Errors.empty());
}

// A project whose data\ went missing is rebuilt from default\ byte for byte,
// the template stage included under its own version number; loading the
// rebuilt data\ then writes nothing.
TEST_F(ProjectDataTest, DataRebuiltFromDefaultAndThenLeftAlone)
{
    LoadProjectData(Project(), &m_Prompt);
    Project().m_VarNames[3].m_Name = "コイン";
    Project().m_WorldMap.m_strTitle = "ワールド";
    Project().m_System.m_strTitle = "タイトル";
    ASSERT_TRUE(SaveProjectData(Project()));
    MoveDataToDefault();
    const std::vector<uint8_t> templ = {1, 2, 3, 4, 5, 6, 7};
    fs::create_directories("default/stg4");
    ASSERT_TRUE(WriteFileBytes("default/stg4/Default.stg4_510", templ));
    const auto defaults = FolderFiles("default");
    ResetProject();

    for (const sFallbackResult& result : AllResults(LoadProjectData(Project(), &m_Prompt))) {
        EXPECT_EQ(eFileSource::Default, result.Source);
        EXPECT_TRUE(result.bWritten);
    }
    EXPECT_EQ("コイン", Project().m_VarNames[3].m_Name);
    EXPECT_EQ("ワールド", Project().m_WorldMap.m_strTitle);
    EXPECT_EQ("タイトル", Project().m_System.m_strTitle);
    auto data = FolderFiles("data");
    EXPECT_EQ(defaults, data);

    // Nothing is rewritten once data\ is complete, and saving gives the same bytes.
    fs::remove("data/stg4/Default.stg4_510");
    ASSERT_TRUE(WriteFileBytes("default/stg4/Default.stg4_511", {9}));
    ASSERT_TRUE(WriteFileBytes("data/stg4/Default.stg4_200", {8}));
    ResetProject();
    {
        cFakePlatform platform;
        for (const sFallbackResult& result : AllResults(LoadProjectData(Project(), &m_Prompt))) {
            EXPECT_EQ(eFileSource::Data, result.Source);
            EXPECT_FALSE(result.bWritten);
        }
        for (const std::string& path : platform.m_Opened) {
            EXPECT_FALSE(IsTemporarySaveName(path.substr(path.find_last_of("\\/") + 1))) << path;
        }
    }
    EXPECT_FALSE(fs::exists("data/stg4/Default.stg4_511"));
    ASSERT_TRUE(SaveProjectData(Project()));
    data.erase("stg4/Default.stg4_510");
    data["stg4/Default.stg4_200"] = {8};
    EXPECT_EQ(data, FolderFiles("data"));
    EXPECT_TRUE(m_Prompt.m_Errors.empty());
}

// A damaged data\ file is reported and kept as it is; the factory copy is
// used in its place.
TEST_F(ProjectDataTest, DamagedDataFilesAreReportedAndKept)
{
    LoadProjectData(Project(), &m_Prompt);
    Project().m_System.m_strTitle = "既定";
    Project().m_VarNames[0].m_Name = "既定";
    SaveProjectData(Project());
    MoveDataToDefault();
    const std::vector<uint8_t> damaged = cByteBuilder().I32(kDataVersion).U32(9).Bytes();
    const char* const paths[] = {ProjectPaths[kPathSystem], ProjectPaths[kPathGValInfo],
                                 ProjectPaths[kPathWorldMap], ProjectPaths[kPathCommonPalette]};
    for (const char* path : paths) {
        ASSERT_TRUE(WriteFileBytes(HostPath(path), damaged));
    }
    ResetProject();

    const sProjectLoad load = LoadProjectData(Project(), &m_Prompt);
    for (const sFallbackResult& result : {load.System, load.VarNames, load.WorldMap, load.Palette}) {
        EXPECT_EQ(eLoadResult::Damaged, result.Data);
        EXPECT_EQ(eFileSource::Default, result.Source);
        EXPECT_FALSE(result.bWritten);
    }
    EXPECT_EQ(eFileSource::Default, load.Option.Source);
    EXPECT_TRUE(load.Option.bWritten);
    for (const char* path : paths) {
        EXPECT_EQ(damaged, HostBytes(path)) << path;
    }
    EXPECT_EQ("既定", Project().m_System.m_strTitle);
    EXPECT_EQ("既定", Project().m_VarNames[0].m_Name);
    ASSERT_EQ(4u, m_Prompt.m_Errors.size());
    EXPECT_EQ(std::string(ProjectPaths[kPathGValInfo]) + " のロードに失敗！\n理由：ファイルが壊れています。", m_Prompt.m_Errors[0]);
}

// The context records validate against comes from what was loaded.
TEST_F(ProjectDataTest, ContextFollowsTheLoadedProject)
{
    LoadProjectData(Project(), &m_Prompt);
    const cProjectContext& context = Project().m_Context;
    for (eDbTable table : kDbTables) {
        EXPECT_EQ(Project().m_Database.RowCount(table), context.RowCount(table)) << DbTableIndex(table);
    }
    EXPECT_EQ(2, context.RowCount(eDbTable::Anime));
    EXPECT_EQ(1, context.RowCount(eDbTable::AnimeSet));
    // A new sword type: one position of time 1.
    ASSERT_TRUE(context.HasSwordTime());
    EXPECT_EQ(1, context.SwordTime(0));
    EXPECT_EQ(0, context.SwordTime(1));
    const cPalette& palette = Project().m_Palette;
    EXPECT_EQ(static_cast<int32_t>(palette.m_CharaList.size()),
              context.PaletteCount(ePalette::Common, ePaletteList::Chara));
    EXPECT_EQ(&palette.m_BlockList[1], context.LookupBlock(ePalette::Common, 1));
    EXPECT_EQ(nullptr, context.LookupBlock(ePalette::Common, -1));
    EXPECT_EQ(Project().m_Option.ParentKind(kInheritUseStageEntry, ePaletteList::Item),
              context.StageEntryInherit(ePaletteList::Item).Kind);
}

// The last stage opens when it can be read;
// otherwise a new 32 x 32 stage with no file takes its place, open to work
// on when there was a stage to open, and the file is left as it was.
TEST_F(ProjectDataTest, StartupStage)
{
    LoadProjectData(Project(), &m_Prompt);
    cStage stage;
    stage.m_Name = "最後";
    ASSERT_TRUE(stage.Save("data\\stg4\\a.stg4_533"));
    ASSERT_TRUE(WriteFileBytes("data/stg4/bad.stg4_533", {1, 2}));

    EXPECT_EQ(eLoadResult::Loaded, LoadStartupStageData(Project(), "data\\stg4\\a.stg4_533"));
    EXPECT_EQ("最後", Project().m_Stage.m_Name);
    EXPECT_EQ(1, Project().m_bStageOpen);
    EXPECT_EQ("data\\stg4\\a.stg4_533", Project().m_Current.m_FilePath);

    const struct {
        const char* Path;
        eLoadResult Result;
        bool bOpen;
    } cases[] = {
        {"", eLoadResult::Missing, false},
        {"data\\stg4\\bad.stg4_533", eLoadResult::Damaged, true},
        {"data\\stg4\\none.stg4_533", eLoadResult::Missing, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Result, LoadStartupStageData(Project(), c.Path)) << c.Path;
        EXPECT_EQ(c.bOpen, Project().m_bStageOpen) << c.Path;
        EXPECT_TRUE(Project().m_Current.m_FilePath.empty());
        EXPECT_EQ(kStartupStageSize, Project().m_Stage.m_Width);
        EXPECT_EQ(kStartupStageSize, Project().m_Stage.m_Height);
    }
    EXPECT_EQ((std::vector<uint8_t>{1, 2}), ReadFileBytes("data/stg4/bad.stg4_533"));
}

// The stage last edited cannot be read at the start: the user is told which
// file and why, a new stage takes its place (the title says so) and the file
// is left as it was.
TEST_F(ProjectDataTest, AStageThatCannotBeOpenedAtTheStartIsToldAndANewStageIsOpen)
{
    cProjectData& project = Project();
    LoadProjectData(project, &m_Prompt);
    const sStageDocument& doc = project.Document();
    ASSERT_TRUE(WriteFileBytes("data/stg4/bad.stg4_533", {0x15, 2, 0, 0, 9}));
    const struct {
        const char* Path;
        const char* Reason;
    } cases[] = {
        {"data\\stg4\\bad.stg4_533", "ファイルが壊れています。"},
        {"data\\stg4\\none.stg4_533", "ファイルが見つかりません。"},
    };
    for (const auto& c : cases) {
        cFakeStageHost host;
        const eLoadResult result = LoadStartupStageData(project, c.Path);
        ReportStartupStageUnreadable(host, c.Path, result);
        EXPECT_EQ(std::vector<std::string>{std::string("ステージファイル ") + c.Path + " の読み込みに失敗しました！\n理由：" +
                                            c.Reason + "\n\n新しいステージで始めます（ファイルには手を加えていません）。"},
                  host.m_Errors);
        EXPECT_EQ("Marrowquill4  新規ステージ", StageEditorTitle(doc));
    }
    EXPECT_EQ((std::vector<uint8_t>{0x15, 2, 0, 0, 9}), ReadFileBytes("data/stg4/bad.stg4_533"));

    LoadStartupStageData(project, "");
    EXPECT_EQ("Marrowquill4", StageEditorTitle(doc));
    ASSERT_TRUE(project.m_Stage.Save("data\\stg4\\a.stg4_533"));
    LoadStartupStageData(project, "data\\stg4\\a.stg4_533");
    EXPECT_EQ("Marrowquill4  data\\stg4\\a.stg4_533", StageEditorTitle(doc));
}

}  // namespace
