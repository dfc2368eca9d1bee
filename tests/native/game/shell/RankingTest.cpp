// Rankings: places found and results entered, the ranking file's layout and
// its older form, damaged and failed files, and the tables and the
// stage-end panel as drawn (names in CP932 reach the font unchanged).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/FormatVersions.h"
#include "data/project/SystemData.h"
#include "framework/Cp932Text.h"
#include "game/engine/Font.h"
#include "game/engine/RecordingBackend.h"
#include "game/shell/NumberText.h"
#include "game/shell/Ranking.h"
#include "game/shell/RankingDraw.h"
#include "native/game/engine/SoftwareDisplay.h"
#include "support/ByteBuilder.h"
#include "support/TestFiles.h"
#include "UserDataFixture.h"

namespace {

// Covers rankings from the table in memory to the file and the screen. Results enter a
// cRankingTable by its ordering, a cRankingSet holds one table per genre, SaveRanking and
// LoadRanking carry the set to a file chosen by game mode and stage stem, and the draw functions
// put it on a canvas. The helpers below flatten tables to plain value lists and build file bytes
// by hand, so the loader is also tested against bytes the saver did not write. Drawing is checked
// through recorded calls, by the cell each glyph falls in.
const std::string kPip = "\x83\x73\x83\x62\x83\x76";  // ピップ

// An empty place becomes -1, so a list shows both the order and where the entries end; a test must
// not enter -1 as a result.
std::vector<int32_t> Values(const cRankingTable& table)
{
    std::vector<int32_t> values;
    for (const cRankingEntry& entry : table.m_Entries) {
        values.push_back(entry.m_bUsed ? entry.m_nValue : -1);
    }
    return values;
}

cRankingTable TableOf(int32_t bHigherFirst, const std::vector<int32_t>& entered)
{
    cRankingTable table;
    // The ordering has to be set before the first Insert, which finds each place by it.
    table.m_bHigherFirst = bHigherFirst;
    for (int32_t value : entered) {
        table.Insert("abc", value);
    }
    return table;
}

std::vector<int32_t> Padded(std::vector<int32_t> values)
{
    // Fills up with the same -1 that Values gives for an empty place.
    values.resize(kRankingPlaces, -1);
    return values;
}

// A ranking file as the layout lays it out: the tables given as
// (ordering, entries).
std::vector<uint8_t> RankingBytes(int32_t version, const std::vector<std::pair<int32_t, int32_t>>& tables,
                                  const std::string& name = "n")
{
    cByteBuilder b;
    // Four numbers, 16 bytes, come before the tables, the last being the table count.
    b.I32(version).I32(0).I32(0).I32(static_cast<int32_t>(tables.size()));
    for (const auto& table : tables) {
        b.I32(1).I32(table.first).I32(0).I32(table.second);
        for (int32_t i = 0; i < table.second; ++i) {
            // A place is two numbers (used, value) and one text (name), each group led by its
            // count. Values fall from 100 whatever the table's ordering says, so the file's order
            // is not always the table's own.
            b.I32(2).I32(1).I32(100 - i).I32(1).Str(name);
        }
    }
    return b.Bytes();
}

}  // namespace

TEST(RankingTable, PlacesAndEntries)
{
    EXPECT_EQ(cRankingTable().FindRank(-5), 0);  // every place empty
    EXPECT_EQ(Values(TableOf(0, {42})), Padded({42}));
    // Higher first: an equal value ranks below the one entered before.
    cRankingTable table = TableOf(1, {50, 70, 50});
    EXPECT_EQ(Values(table), Padded({70, 50, 50}));
    // Places count from 0: after 70, 50, 50 another 50 would take index 3, the fourth place.
    EXPECT_EQ(table.FindRank(50), 3);
    // The clear time: a smaller time takes the higher place.
    EXPECT_EQ(Values(TableOf(0, {500, 300, 400})), Padded({300, 400, 500}));
    // A full table whose last value is better: no place, nothing changes.
    std::vector<int32_t> full;
    // Twenty values from 1000 down to 981, so 900 is worse than the last one and finds no place.
    for (int32_t i = 0; i < kRankingPlaces; ++i) {
        full.push_back(1000 - i);
    }
    cRankingTable top = TableOf(1, full);
    EXPECT_EQ(top.FindRank(900), -1);
    top.Insert("x", 900);
    EXPECT_EQ(Values(top), full);
    // 990 is already at index 10, so the new one goes to index 11 and 981 drops off the end,
    // keeping the table's size.
    top.Insert("y", 990);
    EXPECT_EQ(top.m_Entries.size(), static_cast<size_t>(kRankingPlaces));
    EXPECT_EQ(top.m_Entries[11].m_strName, "y");  // below the 990 entered before
    // A table without places takes nothing.
    cRankingTable none;
    none.m_Entries.clear();
    EXPECT_EQ(none.FindRank(1), -1);
    none.Insert("z", 1);
    EXPECT_TRUE(none.m_Entries.empty());
}

TEST(RankingSet, ANewSetHasFiveEmptyTablesOrderedByGenre)
{
    cRankingSet set;
    ASSERT_EQ(set.m_Tables.size(), 5u);
    const int32_t ordering[] = {1, 1, 0, 1, 1};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(set.m_Tables[static_cast<size_t>(i)].m_bHigherFirst, ordering[i]) << i;
        EXPECT_EQ(Values(set.m_Tables[static_cast<size_t>(i)]), Padded({})) << i;
    }
    // A genre outside the set answers -1 or a null table instead of reading past the vector.
    EXPECT_EQ(set.FindRank(5, 1), -1);
    EXPECT_EQ(set.Table(-1), nullptr);
}

TEST(RankingPath, FolderByModeAndTheStagesName)
{
    std::string path;
    // The mode picks the folder, the stem loses its own folder, and its closing dot takes the
    // extension: "c01." becomes "c01.rkg".
    ASSERT_TRUE(RankingPath(path, 1, "data\\stg4\\c01."));
    EXPECT_EQ(path, "user_data\\challenge\\c01.rkg");
    ASSERT_TRUE(RankingPath(path, 0, "data\\stg4\\World1."));
    EXPECT_EQ(path, "user_data\\story\\World1.rkg");
    // 表 ends in the byte of a backslash: it is no separator.
    ASSERT_TRUE(RankingPath(path, 2, "data\\stg4\\\x95\x5c."));
    EXPECT_EQ(path, "user_data\\free\\\x95\x5c.rkg");
    EXPECT_FALSE(RankingPath(path, 3, "data\\stg4\\c01."));  // replays keep no rankings
    // The path would be 15 + 250 + 4 = 269 bytes long, and is refused instead of being cut to
    // another stage's name.
    EXPECT_FALSE(RankingPath(path, 2, "data\\stg4\\" + std::string(250, 'a') + "."));
}

TEST(NumberText, DigitsPaddingAndTimes)
{
    EXPECT_EQ(DigitCount(0), 1);
    EXPECT_EQ(DigitCount(-120), 3);
    EXPECT_EQ(DigitCount(1000000000), 10);
    // The sign is not counted. INT32_MIN has no positive int32_t counterpart, so its ten digits
    // cannot be counted by simply negating it.
    EXPECT_EQ(DigitCount(INT32_MIN), 10);
    struct sCase {
        int32_t Value, Width;
        bool bZero, bPlus;
        const char* Text;
    };
    // The width counts digits and not the sign, which stands before the padding: -5 at width 3 is
    // "-  5". A number wider than the width is never cut.
    for (const sCase& c : {sCase{5, 3, false, false, "  5"}, sCase{5, 3, true, false, "005"},
                           sCase{0, 3, false, false, "  0"}, sCase{7, 0, false, true, "+7"},
                           sCase{12345, 2, true, false, "12345"}, sCase{-5, 3, false, false, "-  5"}}) {
        EXPECT_EQ(FormatPaddedInt(c.Value, c.Width, c.bZero, c.bPlus), c.Text) << c.Value << " " << c.Width;
    }
    EXPECT_EQ(FormatTime(0), "00:00.00");
    // Times are in hundredths of a second: 123456 is 20 minutes of 6000 with 3456 left, or 34.56
    // seconds. Minutes past 99 take more digits.
    EXPECT_EQ(FormatTime(123456), "20:34.56");
    EXPECT_EQ(FormatTime(6000000), "1000:00.00");
}

// One stem serves the whole fixture, so the mode number alone decides which folder a test reads or
// writes.
class cRankingFileTest : public cUserDataTest {
protected:
    const std::string m_Stem = "data\\stg4\\c01.";
};

TEST_F(cRankingFileTest, TheFileHoldsTheTablesPlaceByPlace)
{
    cRankingSet set;
    ASSERT_EQ(SaveRanking(set, 1, m_Stem), eRankingSave::Saved);
    // 16 bytes of head, five tables of 16 and a hundred places of 20: 16 + 80 + 2000 = 2096. An
    // empty name takes only its length field.
    EXPECT_EQ(ReadFileBytes("user_data/challenge/c01.rkg").size(), 2096u);

    set.m_Tables[0].Insert(kPip, 12345);
    ASSERT_EQ(SaveRanking(set, 1, m_Stem), eRankingSave::Saved);
    const std::vector<uint8_t> bytes = ReadFileBytes("user_data/challenge/c01.rkg");
    // The name adds its six bytes and a terminator, which an empty name does not store.
    EXPECT_EQ(bytes.size(), 2096u + kPip.size() + 1);
    cByteBuilder head;
    head.I32(kDataVersion).I32(0).I32(0).I32(5);          // the set: no fields, five tables
    head.I32(1).I32(1).I32(0).I32(20);                    // table 0: higher first, 20 places
    head.I32(2).I32(1).I32(12345).I32(1).Str(kPip);       // place 1
    head.I32(2).I32(0).I32(0).I32(1).I32(1);              // place 2, empty
    // A shorter file would put the end of the slice below past the end of bytes.
    ASSERT_GE(bytes.size(), head.Size());
    const std::vector<uint8_t> start(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(head.Size()));
    EXPECT_EQ(start, head.Bytes()) << DescribeDifference(head.Bytes(), start);

    cRankingSet back;
    ASSERT_EQ(LoadRanking(back, 1, m_Stem), eRankingLoad::Loaded);
    EXPECT_EQ(back.m_Tables[0].m_Entries[0].m_strName, kPip);
    EXPECT_EQ(Values(back.m_Tables[0]), Padded({12345}));
}

TEST_F(cRankingFileTest, OlderFilesGetFiveTablesNewerOnesKeepTheirs)
{
    // One version below kVersionRankingGenres the file has three tables. Loading keeps their
    // entries and adds tables 3 and 4, empty and higher first, so that later code finds five.
    ASSERT_TRUE(WriteFileBytes("user_data/free/c01.rkg", RankingBytes(kVersionRankingGenres - 1, {{1, 20}, {1, 20}, {0, 20}})));
    cRankingSet set;
    ASSERT_EQ(LoadRanking(set, 2, m_Stem), eRankingLoad::Loaded);
    ASSERT_EQ(set.m_Tables.size(), 5u);
    EXPECT_EQ(set.m_Tables[3].m_bHigherFirst, 1);
    EXPECT_EQ(set.m_Tables[4].m_bHigherFirst, 1);
    EXPECT_EQ(Values(set.m_Tables[4]), Padded({}));
    EXPECT_EQ(set.m_Tables[0].m_Entries[0].m_nValue, 100);

    // From this version on the file's own counts stand, even three tables or a table with no
    // places. The set still holds five tables from the load before, so this also shows that they
    // are replaced.
    ASSERT_TRUE(WriteFileBytes("user_data/free/c01.rkg", RankingBytes(kVersionRankingGenres, {{1, 7}, {1, 0}, {0, 20}})));
    ASSERT_EQ(LoadRanking(set, 2, m_Stem), eRankingLoad::Loaded);
    ASSERT_EQ(set.m_Tables.size(), 3u);
    EXPECT_EQ(set.m_Tables[0].m_Entries.size(), 7u);
    // A genre the file has no table for takes no place.
    EXPECT_EQ(set.FindRank(kGenreHpLeft, 999), -1);
    // Table 1 is there but has no places, so even 999 finds none.
    EXPECT_EQ(set.FindRank(1, 999), -1);
}

TEST_F(cRankingFileTest, DamagedOrMissingFilesGiveEmptyRankings)
{
    cRankingSet set;
    set.m_Tables[0].Insert("old", 1);
    // A missing file must still empty the set, or the results of the stage loaded before would
    // show under this one.
    EXPECT_EQ(LoadRanking(set, 1, m_Stem), eRankingLoad::NoFile);
    EXPECT_EQ(Values(set.m_Tables[0]), Padded({}));

    std::vector<uint8_t> whole = RankingBytes(kDataVersion, {{1, 20}, {1, 20}, {0, 20}, {1, 20}, {1, 20}});
    // The cuts end inside the head, among the places, and one byte short of the last name's end.
    for (size_t cut : {size_t(6), whole.size() / 2, whole.size() - 1}) {
        ASSERT_TRUE(WriteFileBytes("user_data/challenge/c01.rkg", std::vector<uint8_t>(whole.begin(), whole.begin() + cut)));
        // Entered again before each load, since the load before has already emptied the table.
        set.m_Tables[0].Insert("old", 1);
        EXPECT_EQ(LoadRanking(set, 1, m_Stem), eRankingLoad::Damaged) << cut;
        EXPECT_EQ(set.m_Tables.size(), 5u) << cut;
        EXPECT_EQ(Values(set.m_Tables[0]), Padded({})) << cut;
    }
    // Counts larger than the file can hold.
    cByteBuilder huge;
    // The file ends right after the count, which must be refused as damage and not taken as a size
    // to allocate.
    huge.I32(kDataVersion).I32(0).I32(0).I32(0x7FFFFFFF);
    ASSERT_TRUE(WriteFileBytes("user_data/challenge/c01.rkg", huge.Bytes()));
    EXPECT_EQ(LoadRanking(set, 1, m_Stem), eRankingLoad::Damaged);
    cByteBuilder entries;
    // The same for the place count of a single table.
    entries.I32(kDataVersion).I32(0).I32(0).I32(1).I32(1).I32(1).I32(0).I32(0x40000000);
    ASSERT_TRUE(WriteFileBytes("user_data/challenge/c01.rkg", entries.Bytes()));
    EXPECT_EQ(LoadRanking(set, 1, m_Stem), eRankingLoad::Damaged);
}

// Tables, places and names are taken up to their limits; one more, or a
// file larger than the limits allow, is refused with the reason in the
// report log.
TEST_F(cRankingFileTest, FilesBeyondTheLimitsAreRefused)
{
    using tTables = std::vector<std::pair<int32_t, int32_t>>;
    const std::string longest(kMaxRankingName, 'a');
    struct sCase {
        const char* What;
        std::vector<uint8_t> Bytes;
        eRankingLoad Expect;
        const char* Reason;  // in the report log line of a refused file
    };
    const int32_t places = static_cast<int32_t>(kMaxRankingEntries);
    // Each limit is tried as a pair, the largest count that loads and one more that does not, so a
    // limit moved by one either way fails here.
    const sCase cases[] = {
        {"most tables", RankingBytes(kDataVersion, tTables(kMaxRankingTables, {1, 1})), eRankingLoad::Loaded, ""},
        {"a table more", RankingBytes(kDataVersion, tTables(kMaxRankingTables + 1, {1, 1})), eRankingLoad::Damaged,
         "record count 65 above the limit of 64"},
        {"most places", RankingBytes(kDataVersion, {{1, places}}), eRankingLoad::Loaded, ""},
        {"a place more", RankingBytes(kDataVersion, {{1, places + 1}}), eRankingLoad::Damaged,
         "record count 1001 above the limit of 1000"},
        {"longest name", RankingBytes(kDataVersion, {{1, 1}}, longest), eRankingLoad::Loaded, ""},
        {"a byte more", RankingBytes(kDataVersion, {{1, 1}}, longest + "a"), eRankingLoad::Damaged,
         "ranking name of 256 bytes above the limit of 255"},
        // Only its size is looked at.
        {"too large", {}, eRankingLoad::Damaged, "larger than the 17665040 bytes a ranking file can hold"},
    };
    for (const sCase& c : cases) {
        ASSERT_TRUE(WriteFileBytes("user_data/story/c01.rkg", c.Bytes));
        // An empty Bytes marks the size case: the file is stretched to one byte over
        // kMaxRankingFile, with no valid content needed.
        if (c.Bytes.empty()) {
            std::filesystem::resize_file("user_data/story/c01.rkg", kMaxRankingFile + 1);
        }
        cRankingSet set;
        EXPECT_EQ(LoadRanking(set, 0, m_Stem), c.Expect) << c.What;
        if (c.Expect == eRankingLoad::Damaged) {
            EXPECT_EQ(set.m_Tables.size(), 5u) << c.What;
            // The log grows from case to case, so the reason is looked for in its last line.
            const std::vector<std::string> lines = ReportLines();
            ASSERT_FALSE(lines.empty()) << c.What;
            EXPECT_NE(lines.back().find(c.Reason), std::string::npos) << c.What << ": " << lines.back();
        }
    }
    // The largest file the limits allow, every table like this one, is not
    // too large.
    const size_t table = RankingBytes(kDataVersion, {{1, places}}, longest).size() - 16;
    // A full table is 16 + 1000 * (20 + 256) = 276016 bytes, a 255-byte name taking 256 with its
    // terminator. 64 of them and the 16-byte head make 17665040. A change to the layout or a limit
    // has to change kMaxRankingFile too.
    EXPECT_EQ(16 + kMaxRankingTables * table, kMaxRankingFile);
}

TEST_F(cRankingFileTest, ReplaysKeepNoRankings)
{
    cRankingSet set;
    set.m_Tables[0].Insert("x", 5);
    // Mode 3 has no path, but the load still empties the set. The save below answers NoPath
    // without a box, because nothing has gone wrong.
    EXPECT_EQ(LoadRanking(set, 3, m_Stem), eRankingLoad::NoFile);
    EXPECT_EQ(Values(set.m_Tables[0]), Padded({}));
    EXPECT_EQ(SaveRanking(set, 3, m_Stem), eRankingSave::NoPath);
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

TEST_F(cRankingFileTest, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    cRankingSet set;
    ASSERT_EQ(SaveRanking(set, 0, m_Stem), eRankingSave::Saved);
    const std::vector<uint8_t> before = ReadFileBytes("user_data/story/c01.rkg");
    // Without its folder the file cannot be written, which gives the save a reason to name in the
    // box.
    std::filesystem::remove_all("user_data/free");
    EXPECT_EQ(SaveRanking(set, 2, m_Stem), eRankingSave::Failed);
    ASSERT_EQ(m_Platform.m_Boxes.size(), 1u);
    EXPECT_EQ(m_Platform.m_Boxes[0].Text, "ランキングファイル user_data\\free\\c01.rkg の保存に失敗しました！\n理由：フォルダが見つかりません。");
    // A lost ranking is told but does not end the game.
    EXPECT_EQ(m_Platform.m_Closes.size(), 0u);
    EXPECT_EQ(ReadFileBytes("user_data/story/c01.rkg"), before);
}

namespace {

struct sGlyph {
    int32_t X, Y;
    std::string Text;
};

// A 16-dot fixed font on a recording software display, with the terms of
// the system settings' defaults.
class cRankingDrawTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_pDisplay = std::make_unique<cSoftwareDisplay>(eDisplayRegime::Direct3D32, 1, 640, 480);
        // The recorder wraps the display's own backend, so the display is made first, and the
        // recorder is in place before the font and surfaces are made.
        m_pRec = std::make_unique<cRecordingBackend>(*m_pDisplay, m_pDisplay->Backend());
        m_pRec->SetDeviceSurfaces(true);
        sFontConfig c;
        c.Face = "MS Gothic";
        c.CharWidth = 8;
        c.CharHeight = 16;
        // Cells of 16 by 16 dots are what the tests' columns and rows are counted in.
        c.CellWidth = 16;
        c.LineHeight = 16;
        c.BoxPicture = m_pDisplay->Surface(640, 480);
        ASSERT_TRUE(m_Font.Create(*m_pDisplay, c));
        m_Canvas.pDest = DDBackBuffer(*m_pDisplay);
        m_Canvas.pFont = &m_Font;
        m_Canvas.pSystem = &m_System;
        // A surface of its own lets Icons tell icon copies from others by their source.
        m_Canvas.pAccessory = m_pDisplay->Surface(128, 128);
        m_Canvas.GameMode = 2;
    }
    void TearDown() override
    {
        // Taken down in reverse: the font while its display still stands, then the recorder, which
        // was built on references to the display and its backend.
        m_Font.Release();
        m_pRec.reset();
        m_pDisplay.reset();
    }
    // The texts drawn, each glyph at its cell.
    std::vector<sGlyph> Glyphs() const
    {
        std::vector<sGlyph> glyphs;
        for (const sDrawCall& c : m_pRec->Calls(eDrawOp::Text)) {
            glyphs.push_back({c.X, c.Y, c.Text});
        }
        return glyphs;
    }
    // The copies from the accessory picture: new-entry icons.
    std::vector<sDrawCall> Icons() const
    {
        std::vector<sDrawCall> icons;
        for (const sDrawCall& c : m_pRec->Calls(eDrawOp::Blt)) {
            if (c.Src == m_Canvas.pAccessory) {
                icons.push_back(c);
            }
        }
        return icons;
    }
    // The cell of the glyph drawn at row y with the text, or -1.
    int32_t CellOf(int32_t y, const std::string& text) const
    {
        for (const sGlyph& g : Glyphs()) {
            // Row and column are compared by cell, so a glyph's offset inside its cell does not
            // matter: x 53 counts as 48. Of several equal glyphs the first one drawn is taken,
            // which for 999 is the leftmost 9.
            if (g.Y / 16 == y / 16 && g.Text == text) {
                return g.X / 16 * 16;
            }
        }
        return -1;
    }
    std::unique_ptr<cSoftwareDisplay> m_pDisplay;
    std::unique_ptr<cRecordingBackend> m_pRec;
    Font m_Font;
    cSystemData m_System;
    sRankingCanvas m_Canvas;
};

}  // namespace

TEST_F(cRankingDrawTest, PlacesNamesAndValuesInTheirColumns)
{
    cRankingTable table = TableOf(1, {});
    table.Insert(kPip, 12345);
    table.Insert("ab", 999);
    // The last argument is the new entry's place counted from 0, so 1 puts the icon on the second
    // row. Place 1 is drawn 16 dots below the given y.
    DrawRankingTable(m_Canvas, table, 32, 64, kGenreScore, 1);
    EXPECT_EQ(CellOf(64 + 16, "1"), 32 + 16);
    EXPECT_EQ(CellOf(64 + 16, "\x83\x73"), 32 + 64);  // the name's first character, as stored
    EXPECT_EQ(CellOf(64 + 16, "\x83\x76"), 32 + 96);
    EXPECT_EQ(CellOf(64 + 16, "5"), 32 + 144 + 4 * 16);  // 12345 from x + 144
    EXPECT_EQ(CellOf(64 + 32, "2"), 32 + 16);
    // Values end in the same column: three digits of a five-digit field start at 144 + 2 * 16 =
    // 176.
    EXPECT_EQ(CellOf(64 + 32, "9"), 32 + 176);           // 999 two digits further right
    const std::vector<sDrawCall> icons = Icons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons.back().X, 32);
    EXPECT_EQ(icons.back().Y, 64 + 32);  // the new entry's row
    EXPECT_EQ(icons.back().SrcX, 16);
    EXPECT_EQ(icons.back().SrcY, 48);
}

TEST_F(cRankingDrawTest, ClearTimesAndTheGenreHint)
{
    for (cSysRankingSet& mode : m_System.m_cgModes) {
        mode.m_bRanking = 1;
        mode.m_bbGenres.assign(5, 1);
    }
    cRankingTable table = TableOf(0, {123456});
    // With seven places the rows run from y 16 to 112, and the hint follows at 128, so its
    // position depends on the table's size and not on kRankingPlaces.
    table.m_Entries.resize(7);
    DrawRankingTable(m_Canvas, table, 0, 0, kGenreClearTime, -1);
    EXPECT_EQ(CellOf(16, ":"), 144 + 2 * 16);  // 20:34.56
    const std::string hint = m_System.m_strlTerms[24];
    // A first byte from 0x81 up is taken as the start of a two-byte CP932 character, since a glyph
    // is recorded whole and half of one would never match.
    const std::string first = hint.substr(0, (static_cast<uint8_t>(hint[0]) >= 0x81) ? 2 : 1);
    // The hint is centred on x 136 at 8 dots a character, then rounded down to its cell: four
    // characters would start at 104, in cell 96.
    EXPECT_EQ(CellOf(16 * 8, first), (136 - 8 * CountMbChars(hint)) / 16 * 16);  // below 7 rows
    // Place -1 means no new entry, so no icon is drawn.
    EXPECT_TRUE(Icons().empty());
}

TEST_F(cRankingDrawTest, TheStageResultsShowTheRankedGenres)
{
    sStageResults results;
    // With just this genre shown, its line stands at the given y, leaving no gap for the genres
    // that are not.
    results.bShown[kGenreClearTime] = true;
    results.Values[kGenreClearTime] = 6000;
    results.Places[kGenreClearTime] = 3;
    DrawStageResults(m_Canvas, 336, 224, results);
    const int32_t label = CountMbChars(m_System.m_strlTerms[5 + kGenreClearTime]);
    // The time starts after the label, so its column moves with the length of the term in the
    // system settings.
    EXPECT_EQ(CellOf(224, "0"), 336 + 32 + 16 * label);  // 01:00.00
    const std::vector<sDrawCall> icons = Icons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons.back().Y, 224);

    cRankingSet none;
    none.m_Tables.resize(2);
    // Drops the glyphs of the panel above, so the empty result belongs to the genre the two-table
    // set cannot supply.
    m_pRec->Clear();
    DrawRankingGenre(m_Canvas, none, 0, 0, kGenreSpLeft, 0);
    EXPECT_TRUE(Glyphs().empty());
}
