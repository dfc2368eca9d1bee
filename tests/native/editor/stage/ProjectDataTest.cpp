#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/database/Database.h"
#include "data/files/DefaultData.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordFile.h"
#include "data/project/SystemData.h"
#include "data/records/EdChara.h"
#include "data/records/EdItem.h"
#include "data/vocabulary/CommandKinds.h"
#include "data/vocabulary/FlowVocabulary.h"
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

// Project paths are written with backslashes, which are ordinary name characters outside Windows.
// "data\stg4\a" becomes "data/stg4/a", which the standard file functions accept on either system.
std::string HostPath(const std::string& projectPath)
{
    std::string p = projectPath;
    for (char& c : p) {
        if (c == '\\') c = '/';
    }
    return p;
}

std::vector<uint8_t> HostBytes(const std::string& projectPath) { return ReadFileBytes(HostPath(projectPath)); }

// Reads the version a data file starts with, a little-endian 32-bit number: the bytes 0x15, 2, 0,
// 0 give 21 + 2 * 256 = 533. Fewer than four bytes give -1.
int32_t FileVersion(const std::string& projectPath)
{
    std::vector<uint8_t> b = HostBytes(projectPath);
    if (b.size() < 4) return -1;
    // The top byte is made unsigned before the shift, because a value of 128 or more shifted by 24
    // would not fit a signed int.
    return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// The files outside the database. The database's tables have their own paths from DatabaseDataPath
// and are checked separately.
const eProjectPath kLoadedFiles[] = {kPathGValInfo, kPathSystem, kPathPrjOption, kPathCommonPalette,
                                     kPathWorldMap};

// Gives each test the project folders and a project object that can be replaced in the middle of
// the test. The base class supplies the folder and m_Prompt, which collects the errors reported by
// the loads.
class ProjectDataTest : public cProjectFolderTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the folders made below are relative to the folder it
        // prepares.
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
    // The reference dies with the next ResetProject, so a test must call this again after a reset
    // and not keep an older reference.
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
    // The result is a vector of copies. The callers pass a temporary load in the head of a
    // range-for, and that load may be gone before the loop body runs.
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

    // The expected bytes are put together by hand instead of by the project's own save, so a
    // change of the layout shows here even if load and save still agree with each other.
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
    // Loading the project data opens no stage; that is the separate step LoadStartupStageData.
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
    // These bytes are no valid stage. The template must be copied as plain bytes, without being
    // parsed or converted.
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
    // Compares the names and bytes of the whole folder, so a file that is missing, extra or
    // changed by even one byte fails.
    EXPECT_EQ(defaults, data);

    // Nothing is rewritten once data\ is complete, and saving gives the same bytes.
    fs::remove("data/stg4/Default.stg4_510");
    ASSERT_TRUE(WriteFileBytes("default/stg4/Default.stg4_511", {9}));
    ASSERT_TRUE(WriteFileBytes("data/stg4/Default.stg4_200", {8}));
    ResetProject();
    {
        // Lives only for this load, so m_Opened lists just the files that the load touched. A
        // temporary save name among them would betray a write that was begun, even one that left
        // no trace in the folder.
        cFakePlatform platform;
        for (const sFallbackResult& result : AllResults(LoadProjectData(Project(), &m_Prompt))) {
            EXPECT_EQ(eFileSource::Data, result.Source);
            EXPECT_FALSE(result.bWritten);
        }
        for (const std::string& path : platform.m_Opened) {
            // With no separator in the path find_last_of gives npos, and npos + 1 wraps to 0, so
            // the whole path is taken as the name.
            EXPECT_FALSE(IsTemporarySaveName(path.substr(path.find_last_of("\\/") + 1))) << path;
        }
    }
    EXPECT_FALSE(fs::exists("data/stg4/Default.stg4_511"));
    ASSERT_TRUE(SaveProjectData(Project()));
    // Brings the earlier snapshot up to date with the two template changes made by hand above.
    // Anything else that differs was changed by the load or the save.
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
    // Eight bytes: the current version and one more number, then nothing. The version passes, so
    // the file must be judged damaged by its contents and not as one of an unknown version.
    const std::vector<uint8_t> damaged = cByteBuilder().I32(kDataVersion).U32(9).Bytes();
    const char* const paths[] = {ProjectPaths[kPathSystem], ProjectPaths[kPathGValInfo],
                                 ProjectPaths[kPathWorldMap], ProjectPaths[kPathCommonPalette]};
    for (const char* path : paths) {
        ASSERT_TRUE(WriteFileBytes(HostPath(path), damaged));
    }
    ResetProject();

    const sProjectLoad load = LoadProjectData(Project(), &m_Prompt);
    // These four must fall back without writing, since a write would replace the damaged file that
    // the user may still want to rescue.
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
    // One message for each damaged file and none for the files that were only missing. The first
    // one names the variable names' file although paths lists the system file first: the messages
    // follow the order of loading.
    ASSERT_EQ(4u, m_Prompt.m_Errors.size());
    EXPECT_EQ(std::string(ProjectPaths[kPathGValInfo]) + " のロードに失敗！\n理由：ファイルが壊れています。", m_Prompt.m_Errors[0]);
}

// The context records validate against comes from what was loaded.
TEST_F(ProjectDataTest, ContextFollowsTheLoadedProject)
{
    LoadProjectData(Project(), &m_Prompt);
    const cProjectContext& context = Project().m_Context;
    // The context must agree with the loaded database on the size of each table, because row
    // numbers in records are checked against these counts.
    for (eDbTable table : kDbTables) {
        EXPECT_EQ(Project().m_Database.RowCount(table), context.RowCount(table)) << DbTableIndex(table);
    }
    // The sizes of the built-in tables: two animations and one animation set.
    EXPECT_EQ(2, context.RowCount(eDbTable::Anime));
    EXPECT_EQ(1, context.RowCount(eDbTable::AnimeSet));
    // A new sword type: one position of time 1.
    ASSERT_TRUE(context.HasSwordTime());
    EXPECT_EQ(1, context.SwordTime(0));
    EXPECT_EQ(0, context.SwordTime(1));
    const cPalette& palette = Project().m_Palette;
    EXPECT_EQ(static_cast<int32_t>(palette.m_CharaList.size()),
              context.PaletteCount(ePalette::Common, ePaletteList::Chara));
    // Compares addresses, not contents: the context hands out the project's own palette record and
    // not a copy.
    EXPECT_EQ(&palette.m_BlockList[1], context.LookupBlock(ePalette::Common, 1));
    // A negative number gives null instead of reaching in front of the list.
    EXPECT_EQ(nullptr, context.LookupBlock(ePalette::Common, -1));
    // The inherit rule for stage entries comes from the project's options, so the context has to
    // follow those as well as the database and the palette.
    EXPECT_EQ(Project().m_Option.ParentKind(kInheritUseStageEntry, ePaletteList::Item),
              context.StageEntryInherit(ePaletteList::Item).Kind);
}

// A flow command of the kind, its first parameter (where it has any) given.
cEdCommand Command(int32_t kind, int32_t param0 = 0)
{
    // The parameter list gets the length its kind calls for. For a kind without parameters the
    // list stays empty and param0 is dropped.
    cEdCommand command;
    command.m_Kind = static_cast<uint8_t>(kind);
    command.m_Params.resize(static_cast<size_t>(CommandParamCount(0, kind)));
    if (!command.m_Params.empty()) {
        command.m_Params[0] = param0;
    }
    return command;
}

// Appends a default row and returns its zero-based number: a table with one row grows to two and
// the result is 1.
template <class T>
int32_t AddRow(cCheckedVector<T>& table)
{
    table.push_back(T());
    return static_cast<int32_t>(table.size()) - 1;
}

// A row the database window added in the session counts at once wherever it
// is chosen: the system settings' music, the stage's music (as the stage
// settings' OK leaves it) and the common palette's records (a character's
// animation set, picture, effects and flow commands, an item's sound) are
// stored with it and read back so after a restart.
TEST_F(ProjectDataTest, RowsAddedInTheSessionAreStoredWhereChosen)
{
    cProjectData& project = Project();
    LoadProjectData(project, &m_Prompt);
    cDatabase& db = project.m_Database;
    // Each of these numbers lies just past the table as it was loaded. They survive only if
    // validation asks the database for its present size and not for the size it had at loading.
    const int32_t bgm = AddRow(db.m_cgBgm);
    const int32_t sound = AddRow(db.m_cgSound);
    AddRow(db.m_cgAnimeSet);  // the one a character falls back on is row 1
    // The built-in table has one set, so the two calls make rows 1 and 2 and the character gets
    // row 2. Had it been given row 1, a number that was refused and replaced by the fallback would
    // look the same as one that was stored.
    const int32_t animeSet = AddRow(db.m_cgAnimeSet);
    const int32_t anime = AddRow(db.m_cgAnime);
    const int32_t picture = AddRow(db.m_cgPicture);
    const int32_t bitmap = AddRow(db.m_cgBmpCharaExc);
    const int32_t effect = AddRow(db.m_cgEffect);
    const int32_t charaEffect = AddRow(db.m_cgCharaEffect);
    const int32_t screenEffect = AddRow(db.m_cgScrEffect);
    const int32_t sword = AddRow(db.m_cgSwordType);

    project.m_System.m_nnBgm[0] = bgm;
    cEdChara chara;
    // The picture number is checked against the table that goes with the graphic kind; with this
    // kind it is a row of m_cgBmpCharaExc.
    chara.m_GraphicKind = 4;
    chara.m_GraphicNo = static_cast<int16_t>(bitmap);
    chara.m_AnimeSet = static_cast<int16_t>(animeSet);
    chara.m_StartEffect = static_cast<int16_t>(charaEffect);
    chara.m_BodyEffect = static_cast<int16_t>(effect);
    cEdFlow flow;
    // Kinds whose first parameter is a row number, each paired with the row it is given. The same
    // table checks the commands after the restart, index by index, so the commands must be added
    // in this order and before the others.
    const std::pair<int32_t, int32_t> rowCommands[] = {
        {kCmdAnimeSet, animeSet},         {kCmdAnime, anime},     {kCmdEffect, effect}, {kCmdCharaEffect, charaEffect},
        {kCmdScreenEffect, screenEffect}, {kCmdPicture, picture}, {kCmdSound, sound},   {kCmdBgm, bgm}};
    for (const auto& [kind, row] : rowCommands) {
        flow.m_CmdList.push_back(Command(kind, row));
    }
    // This command carries its animation and sound in fields of its own, outside the parameter
    // list, so they are checked separately from rowCommands.
    cEdCommand wait = Command(kCmdWait, 1);
    wait.m_AnimeNo = static_cast<int16_t>(anime);
    wait.m_SoundNo = static_cast<int16_t>(sound);
    flow.m_CmdList.push_back(wait);
    // A sword swing keeps its sword type in m_MoveType of the attached shot, which has to be
    // created before it can be set.
    cEdCommand swing = Command(kCmdSword);
    swing.CreateShot()->m_MoveType = static_cast<uint8_t>(sword);
    flow.m_CmdList.push_back(swing);
    cEdCommand shot = Command(kCmdShot);
    shot.CreateShot()->m_EffectNo = static_cast<int16_t>(effect);
    flow.m_CmdList.push_back(shot);
    chara.m_FlowList.push_back(flow);
    project.m_Palette.m_CharaList.push_back(chara);
    cEdItem item;
    item.m_GraphicNo = 1;
    item.m_SoundNo = static_cast<int16_t>(sound);
    project.m_Palette.m_ItemList.push_back(item);
    // Noted while the new records are still the last ones, to find the same records in the project
    // read back later.
    const size_t charaIndex = project.m_Palette.m_CharaList.size() - 1;
    const size_t itemIndex = project.m_Palette.m_ItemList.size() - 1;
    const std::string stagePath = "data\\stg4\\music.stg4_533";
    {
        // Normalizing and saving a stage check its row numbers against the context in force, so
        // the project's context must be in place for both. The block ends its reach before the
        // project is replaced.
        cProjectContextScope scope(project.m_Context);
        project.m_Stage.m_BgmNo = bgm;
        project.m_Stage.Normalize();
        ASSERT_TRUE(project.m_Stage.Save(stagePath));
    }
    // Stores the database along with the records that use it. Without the new rows on disk, the
    // numbers would point past the tables after the restart.
    ASSERT_TRUE(SaveProjectData(project));

    // From here on project and db refer to a destroyed object; only the plain numbers copied out
    // of them may still be used.
    ResetProject();
    cProjectData& read = Project();
    LoadProjectData(read, &m_Prompt);
    cStage stage;
    {
        // The stage is read under the context of the newly loaded project, whose tables must
        // already contain the added rows.
        cProjectContextScope scope(read.m_Context);
        ASSERT_EQ(eLoadResult::Loaded, stage.Load(stagePath));
    }
    // The sizes are asserted before the indexing, so a lost record ends the test instead of
    // reading past the list.
    ASSERT_GT(read.m_Palette.m_CharaList.size(), charaIndex);
    ASSERT_GT(read.m_Palette.m_ItemList.size(), itemIndex);
    const cEdChara& c = read.m_Palette.m_CharaList[charaIndex];
    ASSERT_EQ(1u, c.m_FlowList.size());
    const cEdCommandVector& commands = c.m_FlowList[0].m_CmdList;
    // The eight commands of rowCommands come first, then wait, swing and shot at positions 8, 9
    // and 10: eleven in all.
    ASSERT_EQ(std::size(rowCommands) + 3, commands.size());
    const cEdCommand& readWait = commands[std::size(rowCommands)];
    const cEdShotPtr& readSword = commands[std::size(rowCommands) + 1].m_Shot;
    const cEdShotPtr& readShot = commands[std::size(rowCommands) + 2].m_Shot;
    ASSERT_TRUE(readSword && readShot);
    // Pairs each value read back with the row chosen for it, and with a name that tells in a
    // failure message which one was lost.
    const struct {
        const char* What;
        int32_t Stored, Chosen;
    } choices[] = {
        {"system title music", read.m_System.m_nnBgm[0], bgm},
        {"stage music", stage.m_BgmNo, bgm},
        {"character picture", c.m_GraphicNo, bitmap},
        {"character animation set", c.m_AnimeSet, animeSet},
        {"character start effect", c.m_StartEffect, charaEffect},
        {"character body effect", c.m_BodyEffect, effect},
        {"command animation", readWait.m_AnimeNo, anime},
        {"command sound", readWait.m_SoundNo, sound},
        {"sword type", readSword->m_MoveType, sword},
        {"shot effect", readShot->m_EffectNo, effect},
        {"item sound", read.m_Palette.m_ItemList[itemIndex].m_SoundNo, sound},
    };
    for (const auto& choice : choices) {
        EXPECT_EQ(choice.Chosen, choice.Stored) << choice.What;
    }
    for (size_t i = 0; i < std::size(rowCommands); ++i) {
        EXPECT_EQ(rowCommands[i].second, commands[i].m_Params[0]) << "command kind " << rowCommands[i].first;
    }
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
    // Two bytes are too few even for the version number that a stage file starts with.
    ASSERT_TRUE(WriteFileBytes("data/stg4/bad.stg4_533", {1, 2}));

    EXPECT_EQ(eLoadResult::Loaded, LoadStartupStageData(Project(), "data\\stg4\\a.stg4_533"));
    EXPECT_EQ("最後", Project().m_Stage.m_Name);
    EXPECT_EQ(1, Project().m_bStageOpen);
    EXPECT_EQ("data\\stg4\\a.stg4_533", Project().m_Current.m_FilePath);

    // These run after a stage was opened successfully, so the empty path and the new size show
    // that nothing of that stage remains. An empty path and a file that is gone both give Missing,
    // but only the second leaves a stage open.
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
    // Putting a new stage in place of the damaged one must not write over its file.
    EXPECT_EQ((std::vector<uint8_t>{1, 2}), ReadFileBytes("data/stg4/bad.stg4_533"));
}

// The stage last edited cannot be read at the start: the user is told which
// file and why, a new stage takes its place (the title says so) and the file
// is left as it was.
TEST_F(ProjectDataTest, AStageThatCannotBeOpenedAtTheStartIsToldAndANewStageIsOpen)
{
    cProjectData& project = Project();
    LoadProjectData(project, &m_Prompt);
    // Taken once and read after each load below, so the title must follow the project's current
    // state.
    const sStageDocument& doc = project.Document();
    // The first four bytes are 533, the version in the file's name, followed by one stray byte.
    // The file is therefore refused for its contents and not for its version.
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
        // Loading only returns its result; the message is this second step, which needs the path
        // and the result of that same load.
        ReportStartupStageUnreadable(host, c.Path, result);
        EXPECT_EQ(std::vector<std::string>{std::string("ステージファイル ") + c.Path + " の読み込みに失敗しました！\n理由：" +
                                            c.Reason + "\n\n新しいステージで始めます（ファイルには手を加えていません）。"},
                  host.m_Errors);
        EXPECT_EQ("Marrowquill4  新規ステージ", StageEditorTitle(doc));
    }
    EXPECT_EQ((std::vector<uint8_t>{0x15, 2, 0, 0, 9}), ReadFileBytes("data/stg4/bad.stg4_533"));

    // With no last stage there is nothing to report and no stage open, so the title is the bare
    // program name.
    LoadStartupStageData(project, "");
    EXPECT_EQ("Marrowquill4", StageEditorTitle(doc));
    ASSERT_TRUE(project.m_Stage.Save("data\\stg4\\a.stg4_533"));
    LoadStartupStageData(project, "data\\stg4\\a.stg4_533");
    EXPECT_EQ("Marrowquill4  data\\stg4\\a.stg4_533", StageEditorTitle(doc));
}

}  // namespace
