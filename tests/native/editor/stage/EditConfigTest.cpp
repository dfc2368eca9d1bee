/*
 * Tests that the editor's configuration is written in one exact layout, read from older ones, and
 * left alone when its file is missing or damaged. ConfigBytes builds files by hand from
 * sConfigValues, so the expected bytes do not come from the code under test, while Unusual gives a
 * configuration for the round trip. Files go to a temporary folder, and LoadBytes writes its bytes
 * there before it loads them. Further tests cover window positions, the shown flags of the
 * palettes, paths that leave the project folder, and the box that names files not written at
 * shutdown.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/files/RecordTable.h"
#include "data/files/ProjectPathCheck.h"
#include "data/files/RecordFile.h"
#include "editor/stage/EditConfig.h"
#include "editor/stage/EditorSettings.h"
#include "framework/DataVersion.h"
#include "support/BlockedSave.h"
#include "support/ByteBuilder.h"
#include "support/ReportLogFixture.h"
#include "support/TestFiles.h"

namespace {

// The configuration's values as the file layout lists them.
struct sConfigValues {
    // Written only for versions up to 128 and for 130. The reader has to step over it, or the
    // strings after it would end up in the wrong members.
    std::string strObsolete = "old";
    std::string strLastStage;
    int32_t nBar1 = 20, nBar2 = 28;
    std::string strTemplate = "data\\stg4\\Default.stg4_***";
    int32_t nPaletteMode = 1;
    std::string strPaletteFile;
    int32_t nPages[3] = {0, 0, 0};
    int32_t nAnchors[2] = {0, 0};
    int32_t nEvent[3] = {0, 1, 1};
    int32_t nTransparent[2] = {1, 0};
    int32_t nLine[3] = {0, 1, 15};
    int32_t nOutputOverInput = 0;
    std::string strOutputFolder = "bmp\\convert";
    // valid, x, y, width, height, shown
    int32_t places[kEditWindowCount][6] = {};
    // The initializer sets the placements to zero, but a window is shown by default, so the last
    // value of each has to become 1 to match a new configuration.
    sConfigValues()
    {
        for (auto& place : places) {
            place[5] = 1;
        }
    }
};

// Integers and strings are gathered in two lists because the file stores all integers first and
// then all strings. Only the order within each list matters. Version 533 gives 17 integers and 4
// strings.
std::vector<uint8_t> ConfigBytes(int32_t version, const sConfigValues& v)
{
    std::vector<int32_t> ints;
    std::vector<std::string> strings;
    if (version <= 128) strings.push_back(v.strObsolete);
    if (version >= 73) strings.push_back(v.strLastStage);
    if (version >= 288) ints.insert(ints.end(), {v.nBar1, v.nBar2});
    if (version >= 130) {
        strings.push_back(v.strTemplate);
        ints.push_back(v.nPaletteMode);
        strings.push_back(v.strPaletteFile);
    }
    if (version >= 95) ints.insert(ints.end(), std::begin(v.nPages), std::end(v.nPages));
    if (version >= 198) ints.insert(ints.end(), std::begin(v.nAnchors), std::end(v.nAnchors));
    // In version 130 the discarded string is not at the front but after the palette file, just
    // before the output folder. Version 129 has none at all.
    if (version == 130) strings.push_back(v.strObsolete);
    // These values, like the output settings below, have no version condition, so the oldest files
    // tested hold them too.
    ints.insert(ints.end(), std::begin(v.nEvent), std::end(v.nEvent));
    ints.insert(ints.end(), std::begin(v.nTransparent), std::end(v.nTransparent));
    if (version >= 87) ints.insert(ints.end(), std::begin(v.nLine), std::end(v.nLine));
    ints.push_back(v.nOutputOverInput);
    strings.push_back(v.strOutputFolder);

    cByteBuilder b;
    // Each list is preceded by its count, which lets a reader compare the count with what the
    // version should hold.
    b.I32(version).U32(static_cast<uint32_t>(ints.size()));
    for (int32_t n : ints) b.I32(n);
    b.U32(static_cast<uint32_t>(strings.size()));
    for (const std::string& s : strings) b.Str(s);
    if (version >= 130) {
        for (const auto& place : v.places) {
            // Every placement is a small record of its own with six integers and no strings, so it
            // also ends with a string count of 0.
            b.U32(6);
            for (int32_t n : place) b.I32(n);
            b.U32(0);
        }
    }
    return b.Bytes();
}

// Every stored value away from its default.
cEditConfig Unusual()
{
    cEditConfig c;
    c.m_strLastStage = "stg4\\表示.stg4_533";
    c.m_nBarHeight1 = 33;
    c.m_nBarHeight2 = 44;
    c.m_strTemplateStage = "stg4\\t.stg4_533";
    c.m_nNewPaletteMode = kNewPaletteFile;
    c.m_strNewPaletteFile = "plt4\\a.plt4";
    c.m_nBlockPage = 2;
    c.m_nCharaPage = 5;
    c.m_nItemPage = 1;
    c.m_nResizeAnchorX = 1;
    c.m_nResizeAnchorY = 1;
    c.m_bEditPlacedEvent = 1;
    c.m_bEditBeforePlacing = 0;
    c.m_bAutoWorldNumbers = 0;
    c.m_bUseTransparent = 0;
    c.m_nTransparentColor = 200;
    c.m_bReplaceLineColor = 1;
    c.m_nLineColorIn = 7;
    c.m_nLineColorOut = 12;
    c.m_bOutputOverInput = 1;
    c.m_strOutputFolder = "bmp\\out";
    // Adding the index makes each window's numbers different, so placements stored in the wrong
    // order would be noticed.
    for (int32_t i = 0; i < kEditWindowCount; ++i) {
        cWindowPlace& p = c.m_WindowPlace[i];
        p.m_bValid = 1;
        p.m_nX = 10 + i;
        p.m_nY = 20 + i;
        p.m_nWidth = 300 + i;
        p.m_nHeight = 200 + i;
        p.m_bShown = i % 2;
    }
    // Loading brings the flags of the palettes in line with each other. The alternating values set
    // above have to be brought in line here too, or the configuration read back could differ from
    // the one written.
    c.SyncShownFlags();
    return c;
}

// Gives the tests one default path, so a second LoadBytes replaces the file of the first.
class EditConfigTest : public cReportLogTest {
protected:
    std::string Path(const char* name = "EditConfig.dat") const { return m_Dir.File(name); }
    eLoadResult LoadBytes(cEditConfig& config, const std::vector<uint8_t>& bytes)
    {
        // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in
        // a function that returns one.
        EXPECT_TRUE(WriteFileBytes(Path(), bytes));
        return config.Load(Path());
    }
};

TEST_F(EditConfigTest, NewInstallationWritesTheDefaultsByteForByte)
{
    cEditConfig fresh;
    ASSERT_TRUE(SaveRecordFile(fresh, Path()));
    const std::vector<uint8_t> expected = ConfigBytes(533, sConfigValues());
    const std::vector<uint8_t> actual = ReadFileBytes(Path());
    EXPECT_EQ(expected, actual) << DescribeDifference(expected, actual);
    // Byte 4 follows the four bytes of the version and is the low byte of the integer count, 17.
    EXPECT_EQ(17, actual[4]);
    // The save goes through a temporary file, which must be gone once it has succeeded.
    EXPECT_FALSE(m_Platform.PathExists(TemporarySavePath(Path())));
}

TEST_F(EditConfigTest, RoundTripsAtTheCurrentVersion)
{
    cEditConfig written = Unusual();
    ASSERT_TRUE(SaveRecordFile(written, Path()));
    cEditConfig read;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(read, Path()));
    // Compared with a new Unusual() and not with the saved object, so a save that changed its own
    // object would be noticed.
    EXPECT_TRUE(read.IsEqual(Unusual()));
    // Guards the check above: an IsEqual that accepted everything would pass it but fail here.
    EXPECT_FALSE(read.IsEqual(cEditConfig()));
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(EditConfigTest, IsEqualLooksAtThePlacements)
{
    cEditConfig a, b;
    b.m_WindowPlace[kWndEventPalette].m_nHeight = 1;
    EXPECT_FALSE(a.IsEqual(b));
}

// Older files: the members they lack keep their defaults, the resize anchors
// and bar heights get their fixed values, the discarded strings are skipped.
TEST_F(EditConfigTest, ReadsOlderVersions)
{
    // The values set here differ from the defaults, so a member that was read can be told from one
    // the file lacks.
    sConfigValues v;
    v.strLastStage = "stg4\\last.stg4_533";
    v.nBar1 = 50;
    v.nBar2 = 60;
    v.strTemplate = "stg4\\tmpl.stg4_533";
    v.nPaletteMode = 2;
    v.strPaletteFile = "plt4\\p.plt4";
    v.nPages[1] = 4;
    v.nAnchors[0] = v.nAnchors[1] = 1;
    v.nEvent[0] = 1;
    v.nTransparent[1] = 9;
    v.nLine[2] = 11;
    v.strOutputFolder = "bmp\\o";
    v.places[kWndWorldMap][0] = 1;
    v.places[kWndWorldMap][1] = 77;

    struct sCase {
        int32_t version;
        int32_t bars[2];
        int32_t anchor;
        bool bTemplate;  // template, palette mode and file, placements stored
        int32_t page;
        int32_t lineOut;
        bool bLastStage;
    };
    // The versions come in pairs on both sides of a change: bar heights start at 288, resize
    // anchors at 198, template, palette and placements at 130, pages at 95, line colours at 87 and
    // the last stage at 73. At 87 the output line colour is the stored 11, at 86 the default 15.
    const sCase cases[] = {
        {533, {50, 60}, 1, true, 4, 11, true},
        {288, {50, 60}, 1, true, 4, 11, true},
        {287, {20, 28}, 1, true, 4, 11, true},
        {198, {20, 28}, 1, true, 4, 11, true},
        {197, {20, 28}, 0, true, 4, 11, true},
        {130, {20, 28}, 0, true, 4, 11, true},
        {129, {20, 28}, 0, false, 4, 11, true},
        {128, {20, 28}, 0, false, 4, 11, true},
        {95, {20, 28}, 0, false, 4, 11, true},
        {94, {20, 28}, 0, false, 0, 11, true},
        {87, {20, 28}, 0, false, 0, 11, true},
        {86, {20, 28}, 0, false, 0, 15, true},
        {73, {20, 28}, 0, false, 0, 15, true},
        {72, {20, 28}, 0, false, 0, 15, false},
    };
    for (const sCase& c : cases) {
        cEditConfig config;
        // Set away from the defaults on purpose. For a file without these values the load itself
        // has to put in 20 and 0, and leaving the members alone would give 99 and 1.
        config.m_nBarHeight1 = 99;
        config.m_nResizeAnchorX = 1;
        ASSERT_EQ(eLoadResult::Loaded, LoadBytes(config, ConfigBytes(c.version, v))) << c.version;
        EXPECT_EQ(c.bars[0], config.m_nBarHeight1) << c.version;
        EXPECT_EQ(c.bars[1], config.m_nBarHeight2) << c.version;
        EXPECT_EQ(c.anchor, config.m_nResizeAnchorX) << c.version;
        EXPECT_EQ(c.anchor, config.m_nResizeAnchorY) << c.version;
        EXPECT_EQ(c.bTemplate ? "stg4\\tmpl.stg4_533" : kDefaultTemplateStage, config.m_strTemplateStage)
            << c.version;
        EXPECT_EQ(c.bTemplate ? 2 : 1, config.m_nNewPaletteMode) << c.version;
        EXPECT_EQ(c.bTemplate ? "plt4\\p.plt4" : "", config.m_strNewPaletteFile) << c.version;
        EXPECT_EQ(c.bTemplate ? 77 : 0, config.m_WindowPlace[kWndWorldMap].m_nX) << c.version;
        EXPECT_EQ(c.page, config.m_nCharaPage) << c.version;
        EXPECT_EQ(c.lineOut, config.m_nLineColorOut) << c.version;
        EXPECT_EQ(c.bLastStage ? "stg4\\last.stg4_533" : "", config.m_strLastStage) << c.version;
        EXPECT_EQ(1, config.m_bEditPlacedEvent) << c.version;
        EXPECT_EQ(9, config.m_nTransparentColor) << c.version;
        EXPECT_EQ("bmp\\o", config.m_strOutputFolder) << c.version;
    }
    EXPECT_TRUE(ReportLines().empty());
}

// Each coordinate is limited on its own to the range from 0 to the screen size, both ends
// included: (5000, 100) becomes (1024, 100), and (1024, 740) stays. The valid flag is left at 0
// here, so the limit does not depend on it.
TEST_F(EditConfigTest, PlacementsAreBroughtOntoTheScreen)
{
    m_Platform.m_nFullScreenX = 1024;
    m_Platform.m_nFullScreenY = 740;
    sConfigValues v;
    const int32_t xy[][2] = {{5000, 100}, {-3, -5}, {100, 900}, {1024, 740}, {0, 0}};
    const int32_t expected[][2] = {{1024, 100}, {0, 0}, {100, 740}, {1024, 740}, {0, 0}};
    for (int i = 0; i < 5; ++i) {
        v.places[i + 5][1] = xy[i][0];
        v.places[i + 5][2] = xy[i][1];
        v.places[i + 5][3] = 640;  // sizes are kept
    }
    cEditConfig config;
    ASSERT_EQ(eLoadResult::Loaded, LoadBytes(config, ConfigBytes(533, v)));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(expected[i][0], config.m_WindowPlace[i + 5].m_nX) << i;
        EXPECT_EQ(expected[i][1], config.m_WindowPlace[i + 5].m_nY) << i;
        EXPECT_EQ(640, config.m_WindowPlace[i + 5].m_nWidth) << i;
    }
}

// The block palettes decide for the others of their mode. Hiding block palette 1 hides the
// palettes at 3 and 5 as well, while chara palette 2, hidden by itself, comes back because its
// block palette is shown.
TEST_F(EditConfigTest, HiddenBlockPalettesHideTheOtherModesPalettes)
{
    cEditConfig config;
    config.m_WindowPlace[kWndBlockPalette1].m_bShown = 0;
    config.m_WindowPlace[kWndCharaPalette2].m_bShown = 0;  // follows [2], which is shown
    ASSERT_TRUE(SaveRecordFile(config, Path()));
    cEditConfig read;
    ASSERT_EQ(eLoadResult::Loaded, read.Load(Path()));
    const int32_t shown[kEditWindowCount] = {1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1};
    for (int32_t i = 0; i < kEditWindowCount; ++i) {
        EXPECT_EQ(shown[i], read.m_WindowPlace[i].m_bShown) << i;
    }

    // A file whose flags disagree is brought in line as it is read.
    sConfigValues v;
    // Only the block palette's flag is cleared in the bytes, so the zeros expected for the chara
    // and item palettes can come only from the load.
    v.places[kWndBlockPalette2][5] = 0;
    ASSERT_EQ(eLoadResult::Loaded, LoadBytes(read, ConfigBytes(533, v)));
    EXPECT_EQ(0, read.m_WindowPlace[kWndCharaPalette2].m_bShown);
    EXPECT_EQ(0, read.m_WindowPlace[kWndItemPalette2].m_bShown);
    EXPECT_EQ(1, read.m_WindowPlace[kWndCharaPalette1].m_bShown);
}

TEST_F(EditConfigTest, MissingFileKeepsTheDefaults)
{
    cEditConfig config;
    EXPECT_EQ(eLoadResult::Missing, LoadRecordFile(config, Path("none.dat")));
    EXPECT_TRUE(config.IsEqual(cEditConfig()));
}

// Every prefix of a good file, and files with impossible counts, fail the
// load and leave the configuration as it was.
TEST_F(EditConfigTest, DamagedFileIsRefusedAndChangesNothing)
{
    cEditConfig written = Unusual();
    ASSERT_TRUE(SaveRecordFile(written, Path("good.dat")));
    const std::vector<uint8_t> good = ReadFileBytes(Path("good.dat"));
    std::vector<std::vector<uint8_t>> damaged;
    // The lengths run from 0 to one byte less than the whole, so the complete file is not among
    // them. A file of no bytes counts as damaged, not as missing.
    for (size_t length = 0; length < good.size(); ++length) {
        damaged.emplace_back(good.begin(), good.begin() + static_cast<long>(length));
    }
    std::vector<uint8_t> tooManyFields = good;
    // Raises the integer count from 17 to 18, which no longer fits version 533.
    tooManyFields[4] = 18;
    damaged.push_back(tooManyFields);
    std::vector<uint8_t> hugeString = good;
    // The offset adds version, integer count, 17 integers and string count, 4 + 4 + 68 + 4 = 80,
    // and then 3 to reach the highest byte of the first string's length. With 0x7F there the
    // length is over two thousand million, far past the end of the file.
    hugeString[4 + 4 + 17 * 4 + 4 + 3] = 0x7F;
    damaged.push_back(hugeString);

    const cEditConfig before;
    for (size_t i = 0; i < damaged.size(); ++i) {
        ASSERT_TRUE(WriteFileBytes(Path(), damaged[i]));
        cEditConfig config;
        ASSERT_EQ(eLoadResult::Damaged, LoadRecordFile(config, Path())) << i;
        // A load that filled the members while still reading would leave some of the unusual
        // values behind for most of these lengths.
        ASSERT_TRUE(config.IsEqual(before)) << i;
    }
    EXPECT_TRUE(m_Platform.m_Closes.empty());
}

TEST_F(EditConfigTest, FailedWriteKeepsTheOldFile)
{
    cEditConfig config;
    // A good file has to exist before saving is blocked, otherwise there would be nothing to keep.
    ASSERT_TRUE(SaveRecordFile(config, Path()));
    const std::vector<uint8_t> before = ReadFileBytes(Path());
    cBlockedSave blocked(Path());
    ASSERT_TRUE(blocked.IsBlocked());  // the write cannot start
    // The changed member makes the new contents differ from the old, so a write that went through
    // would show in the bytes.
    config.m_strLastStage = "stg4\\x.stg4_533";
    EXPECT_FALSE(SaveRecordFile(config, Path()));
    EXPECT_EQ(before, ReadFileBytes(Path()));
}

// The files the editor could not write as it ended are named in one box,
// each with what it keeps and why, and on a line each of the report log;
// files written are not named, and with all written nothing is shown.
TEST_F(EditConfigTest, FilesNotWrittenAtShutdownAreToldInOneBox)
{
    const sFileResult full = FileFailure(eFileError::DiskFull);
    // An empty result means the file was written. With nothing to tell, the function returns false
    // and opens no box.
    EXPECT_FALSE(ReportUnwrittenAtShutdown({{"e_data\\EditConfig.dat", "エディターの設定", {}},
                                            {"data\\GValInfo.dat", "共通変数の名前", {}}}));
    EXPECT_TRUE(m_Platform.m_Boxes.empty());

    // The written file stands between the two failures, which shows that it is skipped without
    // cutting the list short.
    EXPECT_TRUE(ReportUnwrittenAtShutdown({{"e_data\\EditConfig.dat", "エディターの設定", full},
                                           {"data\\Written.dat", "書けたもの", {}},
                                           {"data\\GValInfo.dat", "共通変数の名前", FileFailure(eFileError::AccessDenied)}}));
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_EQ("エラー", m_Platform.m_Boxes[0].Caption);
    EXPECT_EQ("エディターの終了時に、次のファイルを保存できませんでした（今回の変更は失われます）。\n\n"
              "e_data\\EditConfig.dat（エディターの設定）\n理由：ディスクの空き容量が足りません。\n\n"
              "data\\GValInfo.dat（共通変数の名前）\n"
              "理由：アクセスが拒否されました（読み取り専用か、権限がありません）。",
              m_Platform.m_Boxes[0].Text);
    const std::vector<std::string> lines = ReportLines();
    // Looks for the text anywhere in a line, so whatever the log puts around it does not matter.
    const auto logged = [&](const std::string& line) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(line) != std::string::npos; });
    };
    EXPECT_TRUE(logged("エディターの終了時に e_data\\EditConfig.dat（エディターの設定） を保存できませんでした "
                       "理由：ディスクの空き容量が足りません。"));
    EXPECT_TRUE(logged("data\\GValInfo.dat（共通変数の名前） を保存できませんでした"));
    EXPECT_FALSE(logged("Written.dat"));
}

// The file may come from someone else: a path that leaves the project folder
// is refused as it is read and replaced by its default, with a report line.
TEST_F(EditConfigTest, PathsOutsideTheProjectAreRefused)
{
    m_Platform.m_CurrentFolder = "C:\\proj";
    // Covers climbing out with "..", drive, root and server paths, a stream name, and parts made
    // of dots and spaces. The last one begins with the same letters as the project folder but is a
    // different folder, so comparing the beginning of the text is not enough.
    const char* const outside[] = {
        "..\\secret.stg4_533",      "data\\..\\..\\x.stg4_533", "C:\\Windows\\x.stg4_533",
        "\\Windows\\x",             "\\\\server\\share\\x",      "/etc/passwd",
        "stg4\\a.stg4_533:stream",  "...\\x",                    "stg4\\.. \\..\\x",
        "D:\\proj\\data\\a.stg4",   "C:\\proj2\\a.stg4",
    };
    for (const char* szPath : outside) {
        sConfigValues v;
        v.strLastStage = szPath;
        v.strTemplate = szPath;
        v.strPaletteFile = szPath;
        v.strOutputFolder = szPath;
        cEditConfig config;
        // A refused path must replace what the member held. If the load merely skipped it, "keep"
        // would remain.
        config.m_strLastStage = "keep";
        ASSERT_EQ(eLoadResult::Loaded, LoadBytes(config, ConfigBytes(533, v))) << szPath;
        EXPECT_EQ("", config.m_strLastStage) << szPath;
        EXPECT_EQ(kDefaultTemplateStage, config.m_strTemplateStage) << szPath;
        EXPECT_EQ("", config.m_strNewPaletteFile) << szPath;
        EXPECT_EQ(kDefaultConvertFolder, config.m_strOutputFolder) << szPath;
    }
    const std::vector<std::string> lines = ReportLines();
    // Each of the 11 paths is stored in four members and each refusal gives one line, 44 in all.
    // The first belongs to the last stage of the first path.
    ASSERT_EQ(4 * std::size(outside), lines.size());
    EXPECT_EQ("データ修正 : " + Path() + " : last stage \"..\\secret.stg4_533\" is outside the project folder, "
              "read as \"\"",
              lines[0]);
}

TEST_F(EditConfigTest, PathsInsideTheProjectAreKept)
{
    m_Platform.m_CurrentFolder = "C:\\proj";
    struct sCase {
        const char* szStored;
        const char* szRead;
    };
    // An absolute path below the project folder is cut down to its relative part, ignoring case,
    // and a leading ".\\" is dropped. A ".." that stays inside is left as written. An empty path
    // is accepted and stays empty, even for the output folder, which has a default.
    const sCase inside[] = {
        {"", ""},
        {"stg4\\a.stg4_533", "stg4\\a.stg4_533"},
        {".\\data\\stg4\\b.stg4_533", "data\\stg4\\b.stg4_533"},
        {"data\\..\\stg4\\c.stg4_533", "data\\..\\stg4\\c.stg4_533"},
        // 表 is 95 5C: its trail byte is no separator, so "表..\\.." climbs one folder, not two.
        {"stg4\\表..\\..\\d.stg4_533", "stg4\\表..\\..\\d.stg4_533"},
        {"C:\\proj\\stg4\\e.stg4_533", "stg4\\e.stg4_533"},
        {"c:\\PROJ\\bmp\\convert", "bmp\\convert"},
    };
    for (const sCase& c : inside) {
        sConfigValues v;
        v.strLastStage = c.szStored;
        v.strOutputFolder = c.szStored;
        cEditConfig config;
        ASSERT_EQ(eLoadResult::Loaded, LoadBytes(config, ConfigBytes(533, v))) << c.szStored;
        EXPECT_EQ(c.szRead, config.m_strLastStage) << c.szStored;
        EXPECT_EQ(c.szRead, config.m_strOutputFolder) << c.szStored;
    }
    // Shortening a path is not a correction worth telling, so nothing is logged.
    EXPECT_TRUE(ReportLines().empty());
}

TEST(ProjectPathCheckTest, TellsPathsThatStayInsideTheFolder)
{
    // The depth goes 1, 2, 1, 2 and does not fall below the starting folder. In "a\\..\\.."
    // further down it goes 1, 0, -1 and the path is refused.
    EXPECT_TRUE(IsInsideProjectFolder("a\\b\\..\\c"));
    EXPECT_TRUE(IsInsideProjectFolder("a/./b"));
    EXPECT_TRUE(IsInsideProjectFolder("ソ\\x"));  // 83 5C
    EXPECT_FALSE(IsInsideProjectFolder("a\\..\\.."));
    EXPECT_FALSE(IsInsideProjectFolder("a/../../b"));
    EXPECT_FALSE(IsInsideProjectFolder("\\\\?\\C:\\x"));
    EXPECT_FALSE(IsInsideProjectFolder("x:"));
    // Windows ignores dots and spaces at the end of a name, so ".. ." has to count as "..". Taken
    // as an ordinary folder name, it would make this path look as if it stayed inside.
    EXPECT_FALSE(IsInsideProjectFolder("a\\.. .\\..\\b"));
    // Windows reserves these names for devices in any folder, in either case and with any
    // extension, so opening one would not reach a file in the project.
    for (const char* szDevice : {"NUL", "bmp\\con", "aux.txt", "com1 .bmp", "LPT9", "conin$"}) {
        EXPECT_FALSE(IsInsideProjectFolder(szDevice)) << szDevice;
    }
    // These only resemble device names: a longer word, a number 0 or no number at all. They must
    // stay usable as file names.
    for (const char* szName : {"CONFIG", "com0", "bmp\\NULL.bmp", "LPT", "icon.bmp"}) {
        EXPECT_TRUE(IsInsideProjectFolder(szName)) << szName;
    }
}

}  // namespace
