/*
 * Pins down the stored format of records and how they are loaded, saved, compared and searched for
 * by version. A file starts with a version stamp; a record follows as a count of numbers, the
 * numbers, a count of strings and the strings. FilledSample gives the values and SampleBody their
 * bytes, built by hand, so that the writer is checked against something other than the reader.
 * Vectors put a record count between the stamp and the records. Files are written through the
 * fixture's temporary folder, and most tests close or save a file before reading it back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/CheckedVector.h"
#include "framework/DataVersion.h"
#include "framework/RecordVector.h"
#include "SampleRecords.h"
#include "support/ByteBuilder.h"
#include "support/ReportLogFixture.h"
#include "support/TestFiles.h"

namespace {

// The values are picked to show mistakes: negative numbers test the sign, 300 needs both bytes of
// an int16_t, and m_Added is 5 so that it differs from the 77 the constructor sets.
cSampleRecord FilledSample()
{
    cSampleRecord r;
    r.m_A = -2;
    r.m_B[0] = 1;
    r.m_B[1] = -1;
    r.m_B[2] = 300;
    r.m_Added = 5;
    r.m_C = 0xAB;
    r.m_D = 0.4;
    r.m_Name = "abc";
    r.m_Text = "";
    return r;
}

// The bytes of FilledSample laid out for a version (without the stamp).
cByteBuilder& SampleBody(cByteBuilder& b, int32_t version)
{
    b.U32(version >= 200 ? 5 : 4).I32(-2).I16(1).I16(-1).I16(300);
    if (version >= 200) {
        b.I32(5);
    }
    return b.U8(0xAB).F64(0.4).U32(2).Str("abc").Str("");
}

// The version stamp at the head of a file, as OpenDataRead gives it.
int32_t FileVersion(const std::string& path)
{
    DataFilePtr file = OpenDataRead(path);
    return file ? file->Version() : -1;
}

class RecordBaseTest : public cReportLogTest {
protected:
    // DamagedFilesAreRefusedAndReported looks for the default name in the report, so the two must
    // change together.
    std::string Path(const char* name = "rec.dat") const { return m_Dir.File(name); }
};

TEST_F(RecordBaseTest, WritesTheLayoutByteForByte)
{
    cSampleRecord r = FilledSample();
    ASSERT_TRUE(r.Save(Path()));
    cByteBuilder expected;
    SampleBody(expected.I32(533), 533);
    EXPECT_EQ(expected.Bytes(), ReadFileBytes(Path()))
        << DescribeDifference(expected.Bytes(), ReadFileBytes(Path()));
}

TEST_F(RecordBaseTest, RecordsWithoutStringsOrNumbersWriteZeroCounts)
{
    cNumbersOnly numbers;
    numbers.m_Value = 9;
    cTextOnly text;
    text.m_Text = "abc";
    ASSERT_TRUE(numbers.Save(Path("n.dat")));
    ASSERT_TRUE(text.Save(Path("t.dat")));
    EXPECT_EQ(cByteBuilder().I32(533).U32(1).I32(9).U32(0).Bytes(), ReadFileBytes(Path("n.dat")));
    // Spelled out byte by byte, independent of cByteBuilder: 533 is 0x0215, stored low byte first
    // as 15 02 00 00, then come no numbers, one string and its length of 4 with the NUL.
    EXPECT_EQ((std::vector<uint8_t>{0x15, 0x02, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 'a', 'b', 'c', 0}),
              ReadFileBytes(Path("t.dat")));
}

TEST_F(RecordBaseTest, EmbeddedNulCutsTheStringOnWriteAndInMemory)
{
    cTextOnly r;
    // The explicit length of 5 keeps the NUL and what follows it; from the literal alone the
    // string would end at "ab".
    r.m_Text = std::string("ab\0cd", 5);
    ASSERT_TRUE(r.Save(Path()));
    // Save changes the record itself, so that memory and file agree afterwards.
    EXPECT_EQ("ab", r.m_Text);
    EXPECT_EQ(cByteBuilder().I32(533).U32(0).U32(1).Str("ab").Bytes(), ReadFileBytes(Path()));
}

TEST_F(RecordBaseTest, RoundTripsThroughAFile)
{
    cSampleRecord written = FilledSample();
    written.m_Text = "表示エラー";  // CP932 with a 0x5C trail byte
    ASSERT_TRUE(written.Save(Path()));
    cSampleRecord read;
    ASSERT_EQ(eLoadResult::Loaded, read.Load(Path()));
    EXPECT_TRUE(read.IsEqual(written));
    EXPECT_EQ(533, FileVersion(Path()));
}

// The file has 4 numbers and none for m_Added, so loading leaves the constructor's 77 there while
// the members after it still get their own values. Saving then writes all 5 numbers under the
// current version. The value 77 is found at offset 18, in the low byte of the int32_t.
TEST_F(RecordBaseTest, OlderFileKeepsDefaultsOfLaterMembersAndSavesCurrentVersion)
{
    cByteBuilder old;
    SampleBody(old.I32(120), 120);
    ASSERT_TRUE(WriteFileBytes(Path("old.dat"), old.Bytes()));

    cSampleRecord r;
    ASSERT_EQ(eLoadResult::Loaded, r.Load(Path("old.dat")));
    EXPECT_EQ(120, FileVersion(Path("old.dat")));
    EXPECT_EQ(77, r.m_Added);
    EXPECT_EQ(300, r.m_B[2]);
    EXPECT_EQ(0xAB, r.m_C);
    EXPECT_EQ("abc", r.m_Name);

    ASSERT_TRUE(r.Save(Path("new.dat")));
    cSampleRecord expectedRecord = FilledSample();
    expectedRecord.m_Added = 77;
    cByteBuilder expected;
    SampleBody(expected.I32(533), 533);
    std::vector<uint8_t> bytes = ReadFileBytes(Path("new.dat"));
    ASSERT_EQ(expected.Size(), bytes.size());
    EXPECT_EQ(77, bytes[4 + 4 + 4 + 6]);  // m_Added after N, A and B
}

// Version 600 is above the current 533. The version alone is no reason to refuse a file: what
// counts is that its layout still fits the field table.
TEST_F(RecordBaseTest, NewerFileReadsEveryKnownMember)
{
    cByteBuilder newer;
    SampleBody(newer.I32(600), 600);
    ASSERT_TRUE(WriteFileBytes(Path(), newer.Bytes()));
    cSampleRecord r;
    ASSERT_EQ(eLoadResult::Loaded, r.Load(Path()));
    EXPECT_TRUE(r.IsEqual(FilledSample()));
}

TEST_F(RecordBaseTest, IsEqualComparesEveryArrayElementAndEveryString)
{
    cSampleRecord a = FilledSample();
    cSampleRecord b = FilledSample();
    EXPECT_TRUE(a.IsEqual(b));
    b.m_B[2] = 301;
    EXPECT_FALSE(a.IsEqual(b));
    b = FilledSample();
    b.m_Text = "x";
    EXPECT_FALSE(a.IsEqual(b));
    b = FilledSample();
    b.m_D = 0.5;
    EXPECT_FALSE(a.IsEqual(b));
}

// A NaN is unequal to itself under ==, so a plain comparison of doubles would report an unchanged
// copy as different. IsEqual has to treat the same NaN as equal and still tell it from 0.5.
TEST_F(RecordBaseTest, ARecordHoldingNotANumberEqualsItsCopy)
{
    cSampleRecord a = FilledSample();
    a.m_D = std::numeric_limits<double>::quiet_NaN();
    cSampleRecord b = a;
    EXPECT_TRUE(a.IsEqual(b));
    b.m_D = 0.5;
    EXPECT_FALSE(a.IsEqual(b));
}

// The field table is built once, from whichever record asks first, and then serves all records of
// the class. It must not depend on that record staying alive, nor may a copy refer back to its
// source.
TEST_F(RecordBaseTest, CopyAndCompareWorkOnACopyOfARecordThatIsGone)
{
    cSampleRecord* pOriginal = new cSampleRecord(FilledSample());
    cSampleRecord copy = *pOriginal;
    delete pOriginal;
    cSampleRecord target;
    target.CopyFrom(copy);
    EXPECT_TRUE(target.IsEqual(copy));
    EXPECT_EQ(300, target.m_B[2]);
    EXPECT_EQ("abc", target.m_Name);
}

// Clear sets m_Added to 0 and not to its default of 77; the default belongs to the constructor
// alone.
TEST_F(RecordBaseTest, ClearZeroesNumbersAndEmptiesStrings)
{
    cSampleRecord r = FilledSample();
    r.Clear();
    EXPECT_EQ(0, r.m_A);
    EXPECT_EQ(0, r.m_B[2]);
    EXPECT_EQ(0, r.m_Added);
    EXPECT_EQ(0.0, r.m_D);
    EXPECT_TRUE(r.m_Name.empty());
}

// Dropping the carriage returns is an option of reading. The file keeps them, and loading without
// the option gives the text back unchanged.
TEST_F(RecordBaseTest, GameDropsCarriageReturnsTheEditorKeepsThem)
{
    cTextOnly written;
    written.m_Text = "a\r\nb\r\n";
    ASSERT_TRUE(written.Save(Path()));

    cTextOnly editor;
    ASSERT_EQ(eLoadResult::Loaded, editor.Load(Path()));
    EXPECT_EQ("a\r\nb\r\n", editor.m_Text);

    sReadOptions gameReading;
    gameReading.bStripCR = true;
    cTextOnly game;
    ASSERT_EQ(eLoadResult::Loaded, game.Load(Path(), gameReading));
    EXPECT_EQ("a\nb\n", game.m_Text);
}

// An empty path is not rejected up front: an open of "err" is attempted, and it is the absence of
// such a file that gives the null result. A load from a missing file leaves the record at its
// defaults.
TEST_F(RecordBaseTest, EmptyPathOpensTheFileNamedErr)
{
    EXPECT_EQ(nullptr, OpenDataRead(""));
    ASSERT_FALSE(m_Platform.m_Opened.empty());
    EXPECT_EQ("err", m_Platform.m_Opened.back());
    cSampleRecord r;
    EXPECT_EQ(eLoadResult::Missing, r.Load(Path("missing.dat")));
    EXPECT_TRUE(r.IsEqual(cSampleRecord()));
}

TEST_F(RecordBaseTest, VectorReadKeepsExistingValuesOfMissingMembers)
{
    // Three rows against two in the file, so the read also has to shrink the vector.
    cCheckedVector<cSampleRecord> rows(3);
    for (auto& row : rows) {
        row = FilledSample();
    }
    cByteBuilder old;
    old.I32(120).U32(2);
    SampleBody(old, 120);
    SampleBody(old, 120);
    ASSERT_TRUE(WriteFileBytes(Path(), old.Bytes()));

    // Rows 0 and 1 now hold 11 and 5 in m_Added. Both must survive the read, since version 120 has
    // no value for it; rows built anew would show 77 instead.
    rows[0].m_Added = 11;
    DataFilePtr file = OpenDataRead(Path());
    ASSERT_TRUE(file);
    EXPECT_TRUE(ReadRecordVector(*file, rows));
    CloseFile(file);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(11, rows[0].m_Added);
    EXPECT_EQ(5, rows[1].m_Added);
}

TEST_F(RecordBaseTest, VectorRoundTrip)
{
    cCheckedVector<cSampleRecord> rows(2);
    rows[1] = FilledSample();
    DataFilePtr out = OpenDataWrite(Path());
    WriteRecordVector(*out, rows);
    // The result of closing is checked before the file is opened again, since a write may only
    // fail when buffered data is flushed.
    ASSERT_TRUE(CloseFile(out));
    cCheckedVector<cSampleRecord> back;
    DataFilePtr in = OpenDataRead(Path());
    ASSERT_TRUE(ReadRecordVector(*in, back));
    ASSERT_EQ(2u, back.size());
    EXPECT_TRUE(back[1].IsEqual(FilledSample()));
}

// Records are read and written in the file's buffer where it holds them
// and aside where they cross its end. A run of records longer than the
// buffer, its start moved a byte at a time, puts every byte of a record's
// numbers at the buffer's end in turn: every record is written and read
// back as laid out.
TEST_F(RecordBaseTest, RecordsAcrossTheEndOfTheFileBufferReadAndWriteAsLaidOut)
{
    constexpr size_t kRows = 3000;  // 130 KB: past the buffer twice
    // A record is 44 bytes long, so 48 shifts cover each position within it.
    for (size_t shift = 0; shift < 48; ++shift) {
        cCheckedVector<cSampleRecord> rows(kRows, FilledSample());
        // Lengthening the text of the first row moves all rows after it by shift bytes and leaves
        // their own layout alone.
        rows[0].m_Text.assign(shift, 'x');
        cByteBuilder expected;
        expected.I32(kDataVersion).U32(kRows);
        for (const cSampleRecord& row : rows) {
            // Written out here because SampleBody has a fixed empty text, while the first row's
            // text grows with shift.
            expected.U32(5).I32(-2).I16(1).I16(-1).I16(300).I32(5).U8(0xAB).F64(0.4);
            expected.U32(2).Str("abc").Str(row.m_Text);
        }
        DataFilePtr out = OpenDataWrite(Path());
        ASSERT_TRUE(out);
        WriteRecordVector(*out, rows);
        ASSERT_TRUE(CloseFile(out));
        const std::vector<uint8_t> written = ReadFileBytes(Path());
        ASSERT_EQ(expected.Bytes(), written) << shift << "\n" << DescribeDifference(expected.Bytes(), written);

        cCheckedVector<cSampleRecord> back;
        DataFilePtr in = OpenDataRead(Path());
        ASSERT_TRUE(in && ReadRecordVector(*in, back)) << shift;
        ASSERT_EQ(kRows, back.size());
        for (size_t i = 0; i < kRows; ++i) {
            ASSERT_TRUE(back[i].IsEqual(rows[i])) << shift << " " << i;
        }
    }
}

// Damaged files: every one is refused with a report line, never read past.
struct DamageCase {
    const char* name;
    std::vector<uint8_t> bytes;
};

std::vector<DamageCase> DamageCases()
{
    cByteBuilder good;
    SampleBody(good.I32(533), 533);
    std::vector<DamageCase> cases;
    // The record has 5 numbers. The 64 zero bytes give the reader enough data, so the count of 6
    // itself must be what it refuses.
    cases.push_back({"numeric count beyond the record", cByteBuilder().I32(533).U32(6).Zeros(64).Bytes()});
    cases.push_back({"huge numeric count", cByteBuilder().I32(533).U32(0xFFFFFFFF).Bytes()});
    // The record has two strings. A numeric count of 0 is no fault, as fewer numbers than known
    // are what older files have.
    cases.push_back({"string count beyond the record",
                     cByteBuilder().I32(533).U32(0).U32(3).Str("a").Str("b").Str("c").Bytes()});
    // The length includes the NUL, so even an empty string has length 1.
    cases.push_back({"string length 0", cByteBuilder().I32(533).U32(0).U32(1).U32(0).Bytes()});
    cases.push_back({"string longer than the file",
                     cByteBuilder().I32(533).U32(0).U32(1).U32(0x7FFFFFFF).Raw({'a', 0}).Bytes()});
    cases.push_back({"no version", {0x15, 0x02}});
    // The whole file is 48 bytes, so the cuts run 4, 7, 10 up to 46: from the bare stamp to a file
    // short of its last two bytes. Steps of 3 end inside counts, numbers and strings.
    for (size_t cut = 4; cut < good.Size(); cut += 3) {
        std::vector<uint8_t> bytes(good.Bytes().begin(), good.Bytes().begin() + static_cast<long>(cut));
        cases.push_back({"truncated", bytes});
    }
    return cases;
}

TEST_F(RecordBaseTest, DamagedFilesAreRefusedAndReported)
{
    for (const DamageCase& c : DamageCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFileBytes(Path(), c.bytes));
        cSampleRecord r;
        EXPECT_EQ(eLoadResult::Damaged, r.Load(Path()));
    }
    std::vector<std::string> lines = ReportLines();
    EXPECT_GE(lines.size(), DamageCases().size() - 1);  // "no version" never opens as data
    EXPECT_NE(std::string::npos, lines.front().find("rec.dat"));
}

// The count claims 0x40000000 records, about a billion, with only 8 bytes behind it. The reader
// must weigh the count against the data before resizing; the rows stay empty and the file is
// marked as failed.
TEST_F(RecordBaseTest, HugeVectorCountIsRefusedBeforeAllocating)
{
    ASSERT_TRUE(WriteFileBytes(Path(), cByteBuilder().I32(533).U32(0x40000000).U32(0).U32(0).Bytes()));
    cCheckedVector<cSampleRecord> rows;
    DataFilePtr file = OpenDataRead(Path());
    EXPECT_FALSE(ReadRecordVector(*file, rows));
    EXPECT_TRUE(file->Failed());
    EXPECT_TRUE(rows.empty());
}

// The result is 1 for found and 0 for not found, not a count: it is still 1 with four files
// present. When nothing is found, the output string keeps its old value. The highest number in the
// name wins, so _533 is chosen although _120 was written last. The extension argument replaces the
// one in the path, which is why x.other finds the x.stg4 files.
TEST_F(RecordBaseTest, FindLatestVersionFile)
{
    const std::string base = Path("x.stg4");
    std::string found = "unchanged";
    EXPECT_EQ(0, FindLatestVersionFile(found, base, "stg4"));
    EXPECT_EQ("unchanged", found);

    ASSERT_TRUE(WriteFileBytes(base + "_000", {}));
    EXPECT_EQ(1, FindLatestVersionFile(found, base, "stg4"));
    EXPECT_EQ(base + "_000", found);

    ASSERT_TRUE(WriteFileBytes(base + "_532", {}));
    ASSERT_TRUE(WriteFileBytes(base + "_533", {}));
    ASSERT_TRUE(WriteFileBytes(base + "_120", {}));
    EXPECT_EQ(1, FindLatestVersionFile(found, Path("x.other"), "stg4"));
    EXPECT_EQ(base + "_533", found);
}

// Save stamps both files with the current version, so only the numbers in the names, 099 and 533,
// can decide which is the newest.
TEST_F(RecordBaseTest, LoadLatestReadsTheNewestFile)
{
    cNumbersOnly older, newer;
    older.m_Value = 1;
    newer.m_Value = 2;
    ASSERT_TRUE(older.Save(Path("s.stg4_099")));
    ASSERT_TRUE(newer.Save(Path("s.stg4_533")));
    cNumbersOnly r;
    ASSERT_EQ(eLoadResult::Loaded, r.LoadLatest(Path("s.stg4"), "stg4"));
    EXPECT_EQ(2, r.m_Value);
}

}  // namespace
