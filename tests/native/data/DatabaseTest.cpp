#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/database/Database.h"
#include "data/files/DefaultData.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordTable.h"
#include "framework/Platform.h"
#include "ProjectFolderFixture.h"
#include "support/BlockedSave.h"
#include "support/ByteBuilder.h"
#include "support/TestFiles.h"

namespace {

const std::string kNashi = "\x82\xC8\x82\xB5";                                    // なし
// Names are spelled as Shift-JIS bytes, so the expected files do not depend on how the compiler
// encodes literals. The last letter is written \x41 because a plain A after \x93 would be read as
// one more hex digit of that escape.
const std::string kActionA = "\x83\x41\x83\x4E\x83\x56\x83\x87\x83\x93\x41";      // アクションA

// Layouts of the rows of a new database, built field by field.
cByteBuilder& NewAnime(cByteBuilder& b, const std::string& name)
{
    // A record starts with the number of its numeric members, then the members in their own
    // widths: here three, taking 2, 1 and 2 bytes. The number of strings and the strings follow,
    // then any child rows with their own count.
    b.U32(3).I16(0).U8(1).I16(0);           // sample number, kind 1, start cell
    b.U32(1).Str(name);                     // name
    return b.U32(1).U32(3).I32(0).I32(1).I32(0).U32(0);  // one frame: cell 0, time 1
}

std::vector<uint8_t> NewTableFile(eDbTable table)
{
    cByteBuilder b;
    // The file header is the format version, 533, and the number of rows, four bytes each.
    b.I32(533).U32(NewDatabaseRows(table));
    for (int32_t row = 0; row < NewDatabaseRows(table); ++row) {
        switch (table) {
        case eDbTable::AnimeSet:
            // The closing 4 is the number of child rows: the four animations appended next, each
            // in the same layout as a row of the Anime table.
            b.U32(3).I32(4).I32(8).I32(0).U32(1).Str("").U32(4);
            NewAnime(b, "\x97\xA7\x82\xBF");                          // 立ち
            NewAnime(b, "\x97\xA7\x82\xBF\x88\xDA\x93\xAE");          // 立ち移動
            NewAnime(b, "\x94\xF2\x8D\x73");                          // 飛行
            NewAnime(b, "\x94\xF2\x8D\x73\x88\xDA\x93\xAE");          // 飛行移動
            break;
        case eDbTable::Anime:
            NewAnime(b, row == 0 ? kNashi : kActionA);
            break;
        case eDbTable::BmpCharaExc:
            b.U32(3).I32(0).I32(0).I32(2).U32(2).Str("").Str("");
            break;
        case eDbTable::SwordType:
            b.U32(1).I32(0).U32(3).Str("").Str("").Str("").U32(1);
            // The only child row: ten numbers and, after them, a string count of 0. A child row
            // without strings still writes that count.
            b.U32(10).I32(0).I32(0).I32(1).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(1).U32(0);
            break;
        case eDbTable::Effect:
            b.U32(4).I32(0).I32(32).I32(32).I32(0).U32(2).Str("").Str("").U32(0);
            break;
        case eDbTable::CharaEffect:
        case eDbTable::ScrEffect:
            // Row 0 is the no-effect row.
            b.U32(2).I32(row == 0 ? 0 : 1).Zeros(20).U32(1).Str("");
            break;
        default:  // pictures, sounds, music
            b.U32(1).I32(0).U32(2).Str("").Str("");
            break;
        }
    }
    return b.Bytes();
}

class DatabaseTest : public cProjectFolderTest {
protected:
    void SetUp() override
    {
        cProjectFolderTest::SetUp();
        CreateProjectFolders();
    }
    // Project files opened since the last clear (not the report log).
    std::vector<std::string> OpenedProjectFiles() const
    {
        std::vector<std::string> paths;
        for (const std::string& path : m_Platform.m_Opened) {
            // The report log is opened through the same platform object, so it would upset the
            // exact counts and orders the tests expect.
            if (path.find("Report_Test") == std::string::npos) {
                paths.push_back(path);
            }
        }
        return paths;
    }
    // Called only by tests that need files in default\; in the others Load finds nothing there and
    // falls through to the built-in rows.
    void MakeDefaultDatabase()
    {
        ASSERT_TRUE(Platform().CreateFolder("default"));
        ASSERT_TRUE(Platform().CreateFolder("default\\database"));
    }
};

TEST_F(DatabaseTest, FreshProjectWritesTheNewDatabaseFiles)
{
    cDatabase db;
    const auto results = db.Load({}, &m_Prompt);
    // A missing file is a normal case for a new project: the result says Missing, but the user
    // gets no message.
    EXPECT_TRUE(m_Prompt.m_Errors.empty());
    for (eDbTable t : kDbTables) {
        SCOPED_TRACE(DatabaseDataPath(t));
        const sFallbackResult& result = results[DbTableIndex(t)];
        EXPECT_EQ(eLoadResult::Missing, result.Data);
        EXPECT_EQ(eFileSource::BuiltIn, result.Source);
        EXPECT_TRUE(result.bWritten);
        std::vector<uint8_t> expected = NewTableFile(t);
        std::vector<uint8_t> actual = ReadFileBytes(DatabaseDataPath(t));
        EXPECT_EQ(expected, actual) << DescribeDifference(expected, actual);
    }
    EXPECT_EQ("なし", db.m_cgAnime[0].m_strName);
    EXPECT_EQ(0, db.m_cgCharaEffect[0].m_nKind);
    EXPECT_EQ(1, db.m_cgCharaEffect[1].m_nKind);
    // A save goes through a temporary file, which must be gone once the table is in place.
    EXPECT_FALSE(Platform().PathExists(TemporarySavePath("data\\database\\Anime.dat")));
}

TEST_F(DatabaseTest, TablesComeFromDefaultAndAreWrittenToData)
{
    MakeDefaultDatabase();
    cDatabase source;
    source.m_cgPicture.resize(3);
    source.m_cgPicture[2].m_strName = "背景";
    source.m_cgSwordType[0].m_cgPos.resize(4);
    source.m_cgAnimeSet[0].m_strName = "標準";
    ASSERT_TRUE(SaveRecordTable(source.m_cgPicture, DatabaseDefaultPath(eDbTable::Picture)));
    ASSERT_TRUE(SaveRecordTable(source.m_cgSwordType, DatabaseDefaultPath(eDbTable::SwordType)));
    ASSERT_TRUE(SaveRecordTable(source.m_cgAnimeSet, DatabaseDefaultPath(eDbTable::AnimeSet)));

    cDatabase db;
    const auto results = db.Load({}, &m_Prompt);
    EXPECT_EQ(eFileSource::Default, results[DbTableIndex(eDbTable::Picture)].Source);
    EXPECT_EQ(eFileSource::BuiltIn, results[DbTableIndex(eDbTable::Anime)].Source);
    ASSERT_EQ(3u, db.m_cgPicture.size());
    EXPECT_EQ("背景", db.m_cgPicture[2].m_strName);
    EXPECT_EQ(4u, db.m_cgSwordType[0].m_cgPos.size());
    EXPECT_EQ("標準", db.m_cgAnimeSet[0].m_strName);
    for (eDbTable t : {eDbTable::Picture, eDbTable::SwordType, eDbTable::AnimeSet}) {
        EXPECT_EQ(ReadFileBytes(DatabaseDefaultPath(t)), ReadFileBytes(DatabaseDataPath(t)));
    }

    // A second load takes every table from data\ and writes nothing.
    m_Platform.m_Opened.clear();
    cDatabase again;
    for (const sFallbackResult& result : again.Load({}, &m_Prompt)) {
        EXPECT_EQ(eFileSource::Data, result.Source);
        EXPECT_FALSE(result.bWritten);
    }
    std::vector<std::string> opened = OpenedProjectFiles();
    ASSERT_EQ(size_t(kDbTableCount), opened.size());
    for (eDbTable t : kDbTables) {
        EXPECT_EQ(DatabaseDataPath(t), opened[DbTableIndex(t)]);
    }
}

TEST_F(DatabaseTest, OldDefaultFileIsConvertedWhenWrittenToData)
{
    MakeDefaultDatabase();
    cByteBuilder b;
    // Version 300 with two rows. Row 0 has kind 3, which becomes 0 by the rule for row 0, and its
    // last number stays 5. Row 1 keeps kind 6, but its last number changes from 5 to 8. The
    // written file carries version 533.
    b.I32(300).U32(2);
    b.U32(2).I32(3).I32(1).I32(2).I32(3).I32(4).I32(5).U32(1).Str("");
    b.U32(2).I32(6).I32(1).I32(2).I32(3).I32(4).I32(5).U32(1).Str("wave");
    ASSERT_TRUE(WriteFileBytes(DatabaseDefaultPath(eDbTable::ScrEffect), b.Bytes()));

    cDatabase db;
    db.Load();
    cByteBuilder expected;
    expected.I32(533).U32(2);
    expected.U32(2).I32(0).I32(1).I32(2).I32(3).I32(4).I32(5).U32(1).Str("");
    expected.U32(2).I32(6).I32(1).I32(2).I32(3).I32(4).I32(8).U32(1).Str("wave");
    EXPECT_EQ(expected.Bytes(), ReadFileBytes(DatabaseDataPath(eDbTable::ScrEffect)));
}

TEST_F(DatabaseTest, RowZeroOfEffectTablesIsForcedToNoEffect)
{
    cDatabase db;
    db.m_cgCharaEffect[0].m_nKind = 5;
    // SaveRecordTable writes the rows as they are, so kind 5 really reaches the file and the 0
    // read below must come from Load. The second half checks the same rule for cDatabase::Save.
    ASSERT_TRUE(SaveRecordTable(db.m_cgCharaEffect, DatabaseDataPath(eDbTable::CharaEffect)));
    cDatabase loaded;
    loaded.Load();
    EXPECT_EQ(0, loaded.m_cgCharaEffect[0].m_nKind);

    loaded.m_cgScrEffect[0].m_nKind = 3;
    ASSERT_TRUE(loaded.Save());
    std::vector<uint8_t> bytes = ReadFileBytes(DatabaseDataPath(eDbTable::ScrEffect));
    ASSERT_GE(bytes.size(), 16u);
    // Three 4-byte values come first, so the kind starts at offset 12. This is its low byte, where
    // a kind of 3 would show.
    EXPECT_EQ(0, bytes[12]);  // version, count, N, then the kind of row 0

    cDatabase none;
    none.m_cgCharaEffect.clear();
    // The fix must cope with a table that has no row 0, and it adds none.
    none.FixNoneRows();
    EXPECT_TRUE(none.m_cgCharaEffect.empty());
}

TEST_F(DatabaseTest, LongerFileReadsRowsInPlaceAndAppendsDefaults)
{
    cByteBuilder b;
    b.I32(171).U32(3);
    for (int i = 0; i < 3; ++i) {
        // Rows of version 171 have one numeric member, not the three of the current format. The
        // members the file lacks keep what the row held before loading: row 1 keeps size 7, while
        // row 2, added by the load, has the default 2.
        b.U32(1).I32(1).U32(2).Str("r" + std::to_string(i)).Str("");
    }
    ASSERT_TRUE(WriteFileBytes("table.dat", b.Bytes()));
    cCheckedVector<cDbBmpCharaExc> table(2);
    table[1].m_nGiantSize = 7;
    table[1].m_bGiant = 1;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordTable(table, "table.dat"));
    ASSERT_EQ(3u, table.size());
    EXPECT_EQ(7, table[1].m_nGiantSize);
    EXPECT_EQ(1, table[1].m_bGiant);
    EXPECT_EQ(2, table[2].m_nGiantSize);
    EXPECT_EQ("r2", table[2].m_strName);
}

// Files cut short, with counts beyond their size, or too short for a version.
std::vector<std::vector<uint8_t>> DamagedAnimeFiles()
{
    std::vector<uint8_t> cut = NewTableFile(eDbTable::Anime);
    // Leaves one byte of the four that hold the last frame's string count, so the file fails only
    // at its very end.
    cut.resize(cut.size() - 3);
    cByteBuilder hugeCount;
    // An 8-byte file that claims 1,073,741,824 rows: the count has to be checked against the file
    // size before memory is taken for the rows.
    hugeCount.I32(533).U32(0x40000000);
    cByteBuilder badString;
    // One row that ends right after a string length of 0, with neither text nor frames behind it.
    badString.I32(533).U32(1).U32(3).I16(0).U8(1).I16(0).U32(1).U32(0);
    // The two bytes are the start of version 533 (0x0215, low byte first); the last file has the
    // whole version but no row count.
    return {cut, hugeCount.Bytes(), badString.Bytes(), {0x15, 0x02}, cByteBuilder().I32(533).Bytes()};
}

TEST_F(DatabaseTest, DamagedDataFileIsReportedAndKept)
{
    MakeDefaultDatabase();
    cDatabase source;
    source.m_cgAnime.resize(3);
    source.m_cgAnime[2].m_strName = "既定";
    ASSERT_TRUE(SaveRecordTable(source.m_cgAnime, DatabaseDefaultPath(eDbTable::Anime)));

    for (const std::vector<uint8_t>& damaged : DamagedAnimeFiles()) {
        SCOPED_TRACE(damaged.size());
        ASSERT_TRUE(WriteFileBytes(DatabaseDataPath(eDbTable::Anime), damaged));
        // A new prompt and database for each file, so that exactly one message belongs to each
        // damaged file and no rows carry over.
        cFakePrompt prompt;
        cDatabase db;
        const sFallbackResult anime = db.Load({}, &prompt)[DbTableIndex(eDbTable::Anime)];
        EXPECT_EQ(eLoadResult::Damaged, anime.Data);
        EXPECT_EQ(eFileSource::Default, anime.Source);
        // Writing here would replace the damaged file with the default rows and destroy whatever
        // could still be recovered from it.
        EXPECT_FALSE(anime.bWritten);
        ASSERT_EQ(1u, prompt.m_Errors.size());
        EXPECT_EQ("data\\database\\Anime.dat のロードに失敗！\n理由：ファイルが壊れています。", prompt.m_Errors[0]);
        // The table comes from default\, the damaged file stays untouched,
        // and the other tables load as usual.
        ASSERT_EQ(3u, db.m_cgAnime.size());
        EXPECT_EQ("既定", db.m_cgAnime[2].m_strName);
        EXPECT_EQ(damaged, ReadFileBytes(DatabaseDataPath(eDbTable::Anime)));
        EXPECT_EQ(NewTableFile(eDbTable::Bgm), ReadFileBytes(DatabaseDataPath(eDbTable::Bgm)));
    }
}

TEST_F(DatabaseTest, DamagedDefaultFileGivesTheNewRows)
{
    MakeDefaultDatabase();
    ASSERT_TRUE(WriteFileBytes(DatabaseDefaultPath(eDbTable::Anime), DamagedAnimeFiles()[0]));
    cDatabase db;
    db.m_cgAnime[0].m_strName = "x";
    // Drops the changed name, so the file written below must hold the name of a new database, not
    // "x".
    db.Reset();
    const sFallbackResult anime = db.Load({}, &m_Prompt)[DbTableIndex(eDbTable::Anime)];
    EXPECT_EQ(eLoadResult::Missing, anime.Data);
    EXPECT_EQ(eFileSource::BuiltIn, anime.Source);
    EXPECT_TRUE(anime.bWritten);
    ASSERT_EQ(1u, m_Prompt.m_Errors.size());
    EXPECT_EQ("default\\database\\Anime.dat のロードに失敗！\n理由：ファイルが壊れています。", m_Prompt.m_Errors[0]);
    EXPECT_EQ(NewTableFile(eDbTable::Anime), ReadFileBytes(DatabaseDataPath(eDbTable::Anime)));
}

TEST_F(DatabaseTest, FailedWriteKeepsTheOldFile)
{
    cDatabase db;
    ASSERT_TRUE(db.Save());
    std::vector<uint8_t> before = ReadFileBytes(DatabaseDataPath(eDbTable::Sound));
    cBlockedSave blocked("data\\database\\Sound.dat");
    // Without this check the test could pass or fail for another reason than the blocked write.
    // The block lasts as long as the object, so it covers the Save below.
    ASSERT_TRUE(blocked.IsBlocked());  // the write cannot start
    db.m_cgSound[1].m_strName = "new";
    EXPECT_FALSE(db.Save());
    EXPECT_EQ(before, ReadFileBytes(DatabaseDataPath(eDbTable::Sound)));
}

// Starts with a complete set of files in data\, because LoadForPlay neither falls back to other
// sources nor creates files. Tests then replace or remove single tables.
class GameDatabaseTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        cDatabase db;
        ASSERT_TRUE(db.Save());
    }
};

TEST_F(GameDatabaseTest, ReadsEveryTableFromDataOnly)
{
    cDatabase source;
    source.m_cgAnime[1].m_strName = "a\r\nb";
    source.m_cgAnimeSet[0].m_cgPattern[1].m_strName = "c\r\nd";
    source.m_cgCharaEffect[0].m_nKind = 4;
    // A table without rows is valid: it must load as empty and not be filled with the rows of a
    // new database.
    source.m_cgPicture.clear();
    ASSERT_TRUE(SaveRecordTable(source.m_cgAnime, DatabaseDataPath(eDbTable::Anime)));
    ASSERT_TRUE(SaveRecordTable(source.m_cgAnimeSet, DatabaseDataPath(eDbTable::AnimeSet)));
    ASSERT_TRUE(SaveRecordTable(source.m_cgCharaEffect, DatabaseDataPath(eDbTable::CharaEffect)));
    ASSERT_TRUE(SaveRecordTable(source.m_cgPicture, DatabaseDataPath(eDbTable::Picture)));
    m_Platform.m_Opened.clear();
    cDatabase db;
    ASSERT_EQ(eLoadResult::Loaded, db.LoadForPlay(&m_Prompt));
    EXPECT_TRUE(m_Prompt.m_Errors.empty());
    // Loading for play turns CR LF into a single LF, in the rows and in the names of their child
    // rows alike.
    EXPECT_EQ("a\nb", db.m_cgAnime[1].m_strName);
    EXPECT_EQ("c\nd", db.m_cgAnimeSet[0].m_cgPattern[1].m_strName);
    EXPECT_EQ(0, db.m_cgCharaEffect[0].m_nKind);
    EXPECT_TRUE(db.m_cgPicture.empty());
    ASSERT_EQ(size_t(kDbTableCount), OpenedProjectFiles().size());
    for (const std::string& path : OpenedProjectFiles()) {
        EXPECT_EQ(0u, path.find("data\\database\\")) << path;
    }

    // The reversed effect tables are made by a call of their own after the load, with one row for
    // each row of the original.
    db.MakeReverseCopies();
    EXPECT_EQ(db.m_cgCharaEffect.size(), db.m_cgCharaEffectRev.size());
    EXPECT_EQ(db.m_cgScrEffect.size(), db.m_cgScrEffectRev.size());
}

TEST_F(GameDatabaseTest, StopsAtTheFirstTableItCannotRead)
{
    cDatabase source;
    source.m_cgSound.resize(5);
    source.m_cgCharaEffect[0].m_nKind = 4;
    ASSERT_TRUE(SaveRecordTable(source.m_cgSound, DatabaseDataPath(eDbTable::Sound)));
    ASSERT_TRUE(SaveRecordTable(source.m_cgCharaEffect, DatabaseDataPath(eDbTable::CharaEffect)));
    ASSERT_TRUE(Platform().RemoveFile(DatabaseDataPath(eDbTable::Bgm)));
    Platform().CopyFileTo(DatabaseDataPath(eDbTable::Sound), DatabaseDefaultPath(eDbTable::Bgm), true);

    cDatabase db;
    // Four rows that no file contains: finding them after the failed load shows that an unreadable
    // table leaves the rows in memory alone.
    db.m_cgBgm.resize(4);
    EXPECT_EQ(eLoadResult::Missing, db.LoadForPlay(&m_Prompt));
    ASSERT_EQ(1u, m_Prompt.m_Errors.size());
    EXPECT_EQ("data\\database\\Bgm.dat のロードに失敗！\n理由：ファイルが見つかりません。", m_Prompt.m_Errors[0]);
    EXPECT_EQ(5u, db.m_cgSound.size());
    EXPECT_EQ(4u, db.m_cgBgm.size());
    // The effect table was read before Bgm failed, so it holds the file's kind 4. Row 0 is
    // corrected only after all tables have loaded.
    EXPECT_EQ(4, db.m_cgCharaEffect[0].m_nKind);  // not fixed after a failure
    EXPECT_FALSE(Platform().PathExists(DatabaseDataPath(eDbTable::Bgm)));

    // A damaged table ends the load the same way; the tables after it are
    // not opened.
    ASSERT_TRUE(WriteFileBytes(DatabaseDataPath(eDbTable::AnimeSet), DamagedAnimeFiles()[1]));
    cFakePrompt prompt;
    m_Platform.m_Opened.clear();
    EXPECT_EQ(eLoadResult::Damaged, db.LoadForPlay(&prompt));
    ASSERT_EQ(1u, prompt.m_Errors.size());
    EXPECT_EQ("data\\database\\AnimeSet.dat のロードに失敗！\n理由：ファイルが壊れています。", prompt.m_Errors[0]);
    for (const std::string& path : OpenedProjectFiles()) {  // read, then looked at again for the reason
        EXPECT_EQ(DatabaseDataPath(eDbTable::AnimeSet), path);
    }
    EXPECT_EQ(1u, db.m_cgAnimeSet.size());
}

TEST_F(GameDatabaseTest, EffectTableWithoutRowsGetsTheNoEffectRow)
{
    cCheckedVector<cDbScrEffect> empty;
    ASSERT_TRUE(SaveRecordTable(empty, DatabaseDataPath(eDbTable::ScrEffect)));
    cDatabase db;
    ASSERT_EQ(eLoadResult::Loaded, db.LoadForPlay());
    // For play, an effect table needs its no-effect row, so a missing one is added. This goes
    // further than FixNoneRows, which leaves an empty table empty, and does not apply to pictures.
    ASSERT_EQ(1u, db.m_cgScrEffect.size());
    EXPECT_EQ(0, db.m_cgScrEffect[0].m_nKind);
}

}  // namespace

namespace {

TEST(DatabaseSwordTimeTest, IsTheSumOfThePositionTimesAtMost9999)
{
    cDatabase db;
    // Row 0 keeps its default single position with time 1. Row 1 adds up to 4 + 5 + 6 = 15.
    db.m_cgSwordType.resize(3);
    db.m_cgSwordType[1].m_cgPos.resize(3);
    db.m_cgSwordType[1].m_cgPos[0].m_nTime = 4;
    db.m_cgSwordType[1].m_cgPos[1].m_nTime = 5;
    db.m_cgSwordType[1].m_cgPos[2].m_nTime = 6;
    db.m_cgSwordType[2].m_cgPos.assign(3, cDbSwordPos());
    for (cDbSwordPos& pos : db.m_cgSwordType[2].m_cgPos) {
        // Three times the largest 32-bit value is 6442450941, which a 32-bit sum cannot hold. The
        // limit of 9999 has to take effect without the sum wrapping to a negative or small number.
        pos.m_nTime = 2147483647;
    }
    EXPECT_EQ(1, db.SwordTime(0));
    EXPECT_EQ(15, db.SwordTime(1));
    EXPECT_EQ(9999, db.SwordTime(2));
    // With three rows, 3 is the first index past the end; an index outside the table gives 0 and
    // not an error.
    EXPECT_EQ(0, db.SwordTime(3));
    EXPECT_EQ(0, db.SwordTime(-1));
}

}  // namespace
