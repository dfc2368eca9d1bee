/*
 * Tests cSystemData at the current version: its defaults, saving and loading, comparison, the
 * music number check and its behaviour on damaged files. Expected bytes come from SysDatBytes,
 * which is independent of Save, while Unusual provides an object whose values would show up if
 * they were lost or reset. The damage tests cut or patch a good file and then compare the whole
 * object, since a failed load has to leave it as it was.
 */
#include <gtest/gtest.h>

#include "data/project/SystemData.h"
#include "data/records/ProjectContext.h"
#include "framework/DataVersion.h"
#include "support/ReportLogFixture.h"
#include "support/TestFiles.h"
#include "SystemDatLayout.h"

namespace {

class SystemDataTest : public cReportLogTest {
protected:
    std::string Path(const char* name = "System.dat") const { return m_Dir.File(name); }
};

// Every stored value away from its default, and lists of unusual lengths.
cSystemData Unusual()
{
    cSystemData s;
    s.m_bClearOneUp = 1;
    s.m_nOneUpScore = 999999;
    s.m_nFont = 121;
    s.m_bTestFlowsAlways = 1;
    s.m_bSingleResetVars = 1;
    s.m_nBitmapDepth = 1;
    s.m_byKeyR = 255;
    s.m_byKeyG = 1;
    s.m_byKeyB = 128;
    s.m_bCompatFlowCheck = 1;
    s.m_nInvincibleSpeed = 32;
    s.m_strTitle = "表示テスト";  // a 0x5C trail byte
    // Longer than the usual 25, as the map menu below is shorter than its usual 4, so a load that
    // forces the standard length fails the round trip.
    s.m_bbStock.assign(30, 1);
    s.m_bbStockReset[3] = 1;
    s.m_cgStatus[2].m_bShowValue = 1;
    s.m_cgStatus[4].m_strText = "機";
    s.m_nnLives = {1, 2, 3};
    s.m_cgModes[1].m_bbGenres = {1, 0, 1};
    s.m_strlTerms[16] = "一行目\r\n二行目";
    s.m_strlSound[8] = "wave\\die.wav";
    s.m_nnBgm = {3, 2, 1, 0};
    s.m_bbBgmLoop[2] = 0;
    s.m_cgTitleMenu[6].m_bEnabled = 0;
    s.m_cgMapMenu.pop_back();
    s.m_cgIniKeys[5].m_strDefault = "stg4\\a.stg4_533";
    return s;
}

TEST_F(SystemDataTest, FreshProjectWritesTheFactoryDefaultsByteForByte)
{
    cSystemData fresh;
    ASSERT_TRUE(fresh.Save(Path()));
    const std::vector<uint8_t> expected = SysDatBytes(DefaultSysDat());
    const std::vector<uint8_t> actual = ReadFileBytes(Path());
    EXPECT_EQ(expected, actual) << DescribeDifference(expected, actual);

    // N = 35 numeric fields (32 of 4 bytes, 3 of 1 byte), then M = 1 and the empty title.
    ASSERT_GT(actual.size(), 4u + 4 + 131 + 8);
    EXPECT_EQ(35, actual[4]);
    EXPECT_EQ(1, actual[4 + 4 + 131]);
    EXPECT_EQ(1, actual[4 + 4 + 131 + 4]);

    // Texts are stored as CP932: "ワールド" is 83 8F 81 5B 83 8B 83 68.
    const std::vector<uint8_t> world = {0x09, 0, 0, 0, 0x83, 0x8F, 0x81, 0x5B, 0x83, 0x8B, 0x83, 0x68, 0};
    EXPECT_NE(std::search(actual.begin(), actual.end(), world.begin(), world.end()), actual.end());
}

TEST_F(SystemDataTest, ResetRestoresTheDefaultsOfAChangedObject)
{
    cSystemData s = Unusual();
    s.Reset();
    EXPECT_TRUE(s.IsEqual(cSystemData()));
    // The default font is number 60, so this checks the order of the name table as well as the
    // reset.
    EXPECT_EQ("ＭＳ Ｐゴシック", std::string(SysFontNames[s.m_nFont]));
    // The entry one past the last font is readable and ends the table with an empty name.
    EXPECT_EQ("", std::string(SysFontNames[kSysFontCount]));
    EXPECT_EQ("1677万色(24bit) カラーパレットなし", std::string(BitmapFormatNames[1]));
}

TEST_F(SystemDataTest, RoundTripsAtTheCurrentVersion)
{
    cSystemData written = Unusual();
    ASSERT_TRUE(written.Save(Path()));
    cSystemData read;
    ASSERT_EQ(eLoadResult::Loaded, read.Load(Path()));
    EXPECT_TRUE(read.IsEqual(written));
    EXPECT_EQ(30u, read.m_bbStock.size());
    EXPECT_EQ(3u, read.m_cgMapMenu.size());
    EXPECT_EQ("一行目\r\n二行目", read.m_strlTerms[16]);
}

TEST_F(SystemDataTest, IsEqualLooksIntoEveryList)
{
    const cSystemData base;
    // Many changes touch the last entry of a list, such as stock reset 24 or term 27, so a
    // comparison that stops early is caught. The added empty sound differs in list length.
    std::vector<void (*)(cSystemData&)> changes = {
        [](cSystemData& s) { s.m_strTitle = "x"; },
        [](cSystemData& s) { s.m_bbStockReset[24] = 1; },
        [](cSystemData& s) { s.m_cgStatus[4].m_nDigits = 1; },
        [](cSystemData& s) { s.m_nnInfinite[3] = 0; },
        [](cSystemData& s) { s.m_cgModes[3].m_bbGenres[4] = 1; },
        [](cSystemData& s) { s.m_strlTerms[27] = "x"; },
        [](cSystemData& s) { s.m_strlSound.push_back(""); },
        [](cSystemData& s) { s.m_bbBgmLoop[0] = 0; },
        [](cSystemData& s) { s.m_cgOptionMenu[0].m_bEnabled = 0; },
        [](cSystemData& s) { s.m_cgIniKeys[5].m_strDefault = "x"; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        // A new object for each change, so that one difference alone must make the comparison
        // fail.
        cSystemData changed;
        changes[i](changed);
        EXPECT_FALSE(changed.IsEqual(base)) << "change " << i;
    }
}

TEST_F(SystemDataTest, GameDropsCarriageReturnsFromListTexts)
{
    cSystemData written;
    written.m_strlTerms[16] = "a\r\nb";
    written.m_strlSound[0] = "x\r.wav";
    ASSERT_TRUE(written.Save(Path()));
    sReadOptions gameReading;
    // Without this option the carriage returns survive, as the round trip test shows.
    gameReading.bStripCR = true;
    cSystemData game;
    ASSERT_EQ(eLoadResult::Loaded, game.Load(Path(), gameReading));
    EXPECT_EQ("a\nb", game.m_strlTerms[16]);
    EXPECT_EQ("x.wav", game.m_strlSound[0]);
}

// The music table is the project context's (its row count, unknown with
// -1), as for a stage's music.
TEST_F(SystemDataTest, MusicNumbersOutsideTheMusicTableBecomeZero)
{
    struct sCase {
        int32_t nRows, nStored, nExpected;
    } cases[] = {{5, 7, 0}, {5, 5, 0}, {5, 4, 4}, {5, -1, 0}, {0, 1, 0}, {0, 0, 0}, {-1, 7, 7}};
    for (const sCase& c : cases) {
        sSysDat f = DefaultSysDat();
        f.bgm = {c.nStored, 1, 0, 0};
        ASSERT_TRUE(WriteFileBytes(Path(), SysDatBytes(f)));
        cProjectContext context;
        context.SetRowCount(eDbTable::Bgm, c.nRows);
        // Load is not passed the context, so the scope has to be alive while it runs.
        cProjectContextScope scope(context);
        cSystemData s;
        ASSERT_EQ(eLoadResult::Loaded, s.Load(Path()));
        EXPECT_EQ(c.nExpected, s.m_nnBgm[0]) << c.nRows << " rows, stored " << c.nStored;
    }

    cProjectContext context;
    context.SetRowCount(eDbTable::Bgm, 3);
    cProjectContextScope scope(context);
    cSystemData s;
    s.m_nnBgm = {9, 2, 3, -4};
    ASSERT_TRUE(s.Save(Path()));
    // Save corrects the object itself and not just the file: with 3 rows, 9, 3 and -4 are outside
    // 0 to 2.
    EXPECT_EQ((cCheckedVector<int32_t>{0, 2, 0, 0}), s.m_nnBgm);
}

TEST_F(SystemDataTest, CountEnabledCountsTheGenresOfARankedMode)
{
    cSystemData s;
    EXPECT_EQ(5, s.CountEnabled(kModeStory));
    EXPECT_EQ(0, s.CountEnabled(kModeReplay));
    // Two of the five genres are set. Clearing the ranking below makes the count 0 although the
    // genres stay as they are.
    s.m_cgModes[kModeFree].m_bbGenres = {0, 1, 0, 1, 0};
    EXPECT_EQ(2, s.CountEnabled(kModeFree));
    s.m_cgModes[kModeFree].m_bRanking = 0;
    EXPECT_EQ(0, s.CountEnabled(kModeFree));
}

// Every prefix of a good file is a damaged file: the load fails, nothing of
// the partial read is kept, and the program is not shut down.
TEST_F(SystemDataTest, TruncatedFileFailsAndChangesNothing)
{
    cSystemData written = Unusual();
    ASSERT_TRUE(written.Save(Path("good.dat")));
    const std::vector<uint8_t> good = ReadFileBytes(Path("good.dat"));
    const cSystemData before;
    // The length stops one short of the full size, since the whole file would load. The object is
    // new on each pass, and the first failing length ends the test.
    for (size_t length = 0; length < good.size(); ++length) {
        ASSERT_TRUE(WriteFileBytes(Path(), std::vector<uint8_t>(good.begin(), good.begin() + length)));
        cSystemData s;
        ASSERT_EQ(eLoadResult::Damaged, s.Load(Path())) << "length " << length;
        ASSERT_TRUE(s.IsEqual(before)) << "length " << length;
    }
    EXPECT_TRUE(m_Platform.m_Closes.empty());
}

TEST_F(SystemDataTest, CorruptFileIsReportedAndChangesNothing)
{
    const sSysDat good = DefaultSysDat();
    const size_t recordEnd = 4 + 4 + 131 + 4 + 4;
    struct sCase {
        const char* szWhat;
        std::vector<uint8_t> bytes;
    };
    std::vector<sCase> cases;
    {
        std::vector<uint8_t> b = SysDatBytes(good);
        // The low byte of the numeric count, raised from 35 to 36.
        b[4] = 36;
        cases.push_back({"more numeric fields than the record has", b});
    }
    {
        std::vector<uint8_t> b = SysDatBytes(good);
        b[recordEnd] = 0xFF, b[recordEnd + 1] = 0xFF, b[recordEnd + 2] = 0xFF, b[recordEnd + 3] = 0x7F;
        cases.push_back({"stock count beyond the file", b});
    }
    {
        sSysDat f = good;
        // Cut to three terms so that the count 3 and the first two texts form a byte run that can
        // be searched for; the length of the third text follows directly.
        f.terms.resize(3);
        std::vector<uint8_t> b = SysDatBytes(f);
        cByteBuilder zeroLength;
        zeroLength.U32(3).Str("ワールド").Str("ステージ");
        std::vector<uint8_t> terms = zeroLength.Bytes();
        auto at = std::search(b.begin(), b.end(), terms.begin(), terms.end());
        ASSERT_NE(at, b.end());
        // Clears the 4 length bytes of the third term. Even an empty text has length 1 for its
        // terminating zero, so 0 is damage.
        std::fill(at + static_cast<long>(terms.size()), at + static_cast<long>(terms.size()) + 4, 0);
        cases.push_back({"string length 0", b});
    }
    {
        std::vector<uint8_t> b = SysDatBytes(good);
        b.resize(b.size() - 1);
        cases.push_back({"last key cut short", b});
    }

    // One object goes through all the cases, so anything a failed load leaves behind also shows in
    // the cases after it.
    cSystemData loaded = Unusual();
    for (const sCase& c : cases) {
        ASSERT_TRUE(WriteFileBytes(Path(), c.bytes));
        EXPECT_EQ(eLoadResult::Damaged, loaded.Load(Path())) << c.szWhat;
        EXPECT_TRUE(loaded.IsEqual(Unusual())) << c.szWhat;
    }
    const std::vector<std::string> lines = ReportLines();
    // Each failed load writes exactly one line, which starts with the path of the file.
    ASSERT_EQ(cases.size(), lines.size());
    for (const std::string& line : lines) {
        EXPECT_EQ(0u, line.find("データ破損 : " + Path() + " : ")) << line;
    }
    EXPECT_TRUE(m_Platform.m_Closes.empty());
}

TEST_F(SystemDataTest, FailedLoadNeverLeaksIntoTheNextSave)
{
    cSystemData settings = Unusual();
    ASSERT_TRUE(settings.Save(Path("good.dat")));
    const std::vector<uint8_t> good = ReadFileBytes(Path("good.dat"));

    // Another file of the same settings with other texts, cut after its terms.
    sSysDat other = DefaultSysDat();
    // The title comes early in the file, so a reader that filled the object directly would have
    // replaced it before reaching the cut.
    other.title = "別のタイトル";
    other.terms.assign(28, "別");
    std::vector<uint8_t> damaged = SysDatBytes(other);
    damaged.resize(damaged.size() / 2);
    ASSERT_TRUE(WriteFileBytes(Path("damaged.dat"), damaged));

    ASSERT_EQ(eLoadResult::Damaged, settings.Load(Path("damaged.dat")));
    // Saves over the good file after the failed load; equal bytes show that no text of the damaged
    // file got into the settings.
    ASSERT_TRUE(settings.Save(Path("good.dat")));
    EXPECT_EQ(good, ReadFileBytes(Path("good.dat")));
}

}  // namespace
