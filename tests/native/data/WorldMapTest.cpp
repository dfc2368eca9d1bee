/*
 * Checks how a world map is saved, loaded, resized and edited. The plain structs and MapBytes
 * build the bytes of a map file by hand, apart from cWorldMap, so that its reading and writing are
 * measured against a second account of the layout. NewMap gives the bytes a fresh map must write,
 * and the damaged files are made from it by changing a value or cutting the end. UnusualMap goes
 * the other way and fills a cWorldMap with values that would show any loss. The remaining tests
 * work on the map in memory: its cells, the events on them and the numbers of its worlds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/files/RecordFile.h"
#include "data/project/WorldMap.h"
#include "framework/DataVersion.h"
#include "support/ByteBuilder.h"
#include "support/ReportLogFixture.h"
#include "support/TestFiles.h"

namespace {

// A WorldMap.dat as the file layout describes it.
struct sPage {
    int32_t v[11] = {};  // type .. comparison, then the total score
    std::string strWorld, strStage;
};
struct sEvent {
    int32_t x = 0, y = 0;
    std::string strName;
    std::vector<sPage> pages;
};
struct sChip {
    int32_t reserved = 0, impassable = 0, graphic = 0;
    std::string strReserved, strDescription;
};
// Nothing here ties width, pitch, shift and grid length together, so a test can make them disagree
// and write a file that cWorldMap itself would not produce.
struct sMap {
    int32_t version = 533;
    int32_t head[8] = {};  // width, height, pitch, shift, start x, start y, colour, use picture
    std::string strTitle, strBack;
    std::vector<sChip> chips;
    std::vector<int32_t> grid;
    std::vector<sEvent> events, templates;
};

// Groups of numbers and strings are written behind their count: an event has 2 numbers and 1
// string, then its pages; a page has 10 or 11 numbers and 2 strings.
void PutEvents(cByteBuilder& b, const std::vector<sEvent>& events, int32_t version)
{
    b.U32(static_cast<uint32_t>(events.size()));
    for (const sEvent& e : events) {
        b.U32(2).I32(e.x).I32(e.y).U32(1).Str(e.strName);
        b.U32(static_cast<uint32_t>(e.pages.size()));
        for (const sPage& p : e.pages) {
            // The total score came with version 209. It is the last of the numbers, so an older
            // page is simply the first ten, and the count written before them says so.
            const int n = version >= 209 ? 11 : 10;
            b.U32(static_cast<uint32_t>(n));
            for (int i = 0; i < n; ++i) b.I32(p.v[i]);
            b.U32(2).Str(p.strWorld).Str(p.strStage);
        }
    }
}

// The order is the layout: version, head, strings, chips, grid, events, templates. Templates use
// the same form as events, so a change to one changes both.
std::vector<uint8_t> MapBytes(const sMap& m)
{
    cByteBuilder b;
    b.I32(m.version).U32(8);
    for (int32_t n : m.head) b.I32(n);
    b.U32(2).Str(m.strTitle).Str(m.strBack);
    b.U32(static_cast<uint32_t>(m.chips.size()));
    for (const sChip& c : m.chips) {
        b.U32(3).I32(c.reserved).I32(c.impassable).I32(c.graphic).U32(2).Str(c.strReserved).Str(c.strDescription);
    }
    b.U32(static_cast<uint32_t>(m.grid.size()));
    for (int32_t n : m.grid) b.I32(n);
    PutEvents(b, m.events, m.version);
    PutEvents(b, m.templates, m.version);
    return b.Bytes();
}

// Spells out the defaults of a fresh cWorldMap, so a changed default there has to be changed here
// too.
sMap NewMap()
{
    sMap m;
    // Width 20 needs a pitch of 32, the next power of two, and 32 is 1 shifted by 5.
    const int32_t head[8] = {20, 15, 32, 5, 9, 7, 16, 0};
    std::copy(std::begin(head), std::end(head), m.head);
    m.strTitle = "ワールド";
    for (int32_t i = 0; i < 10; ++i) {
        sChip c;
        c.impassable = i < 5 ? 1 : 0;
        c.graphic = i;
        c.strDescription = i < 5 ? "通行不可" : "通行可";
        m.chips.push_back(c);
    }
    // Rows are stored at the full pitch, not at the width: 32 x 15 = 480 cells, of which 12 in
    // each row lie beyond the map's right edge.
    m.grid.assign(480, 0);
    sEvent e;
    e.strName = "デフォルト";
    e.pages.resize(1);
    m.templates.push_back(e);
    return m;
}

// An event with pages of (type, world number).
cWorldEvent MakeEvent(int32_t x, int32_t y, const char* szName,
                      std::initializer_list<std::pair<int32_t, int32_t>> pages)
{
    cWorldEvent e;
    e.m_nX = x;
    e.m_nY = y;
    e.m_strName = szName;
    // Whatever pages a new event starts with are dropped, so the event has exactly the pages
    // listed, and an empty list gives an event without pages.
    e.m_cgPages.clear();
    for (const auto& [type, number] : pages) {
        cWorldEventEntry page;
        page.m_nType = type;
        page.m_nWorldNo = number;
        e.m_cgPages.push_back(page);
    }
    return e;
}

// A map with every stored value away from its default.
cWorldMap UnusualMap()
{
    cWorldMap m;
    // The size has to be set first: the start position, the cells and the first event below use
    // the last column and row, 36 and 20, which the default 20 x 15 map does not have.
    m.SetSize(37, 21);
    m.m_nStartX = 36;
    m.m_nStartY = 20;
    m.m_nBackColor = 207;
    m.m_bUseBackPicture = 1;
    m.m_strTitle = "表示の世界";
    m.m_strBackPicture = "bmp\\back\\ソラ.bmp";
    m.m_cgChips[3].m_nReserved = 4;
    m.m_cgChips[3].m_strReserved = "x";
    // An eleventh chip makes 10 a valid chip number, which the remainder by 11 below needs; with
    // ten chips those cells would be read back as 0.
    m.m_cgChips.push_back(m.m_cgChips[1]);
    for (int32_t y = 0; y < 21; ++y) {
        for (int32_t x = 0; x < 37; ++x) {
            m.SetChipAt(x, y, (x * 7 + y) % 11);
        }
    }
    cWorldEvent e = MakeEvent(36, 20, "城", {{kEventWorld, 1}, {kEventRoad, 0}});
    cWorldEventEntry& p = e.m_cgPages[0];
    p.m_nGraphic = 12;
    p.m_bPassUncleared = 1;
    p.m_bPlayAfterClear = 1;
    p.m_nGameClear = kClearToTitle;
    p.m_nCondWorld = 998;
    p.m_nCondVar = 255;
    p.m_nCondValue = -999999;
    p.m_nCondCompare = 5;
    p.m_nTotalScore = 999999;
    p.m_strWorldName = "はじまり";
    p.m_strStartStage = "stg4\\w1.stg4_533";
    m.m_cgEvents.push_back(e);
    m.m_cgEvents.push_back(MakeEvent(0, 0, "", {}));
    // The position lies far outside the 37 x 21 map on purpose: the check that drops events
    // outside the map is not meant for templates.
    m.m_cgTemplates.push_back(MakeEvent(500, 500, "壁", {{kEventWall, 0}}));
    return m;
}

class WorldMapTest : public cReportLogTest {
protected:
    std::string Path(const char* name = "WorldMap.dat") const { return m_Dir.File(name); }
    eLoadResult LoadBytes(cWorldMap& map, const std::vector<uint8_t>& bytes)
    {
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a result.
        EXPECT_TRUE(WriteFileBytes(Path(), bytes));
        return map.Load(Path());
    }
};

TEST_F(WorldMapTest, NewMapWritesTheFactoryBytes)
{
    cWorldMap fresh;
    EXPECT_EQ(32, fresh.m_nPitch);
    EXPECT_EQ(5, fresh.m_nShift);
    EXPECT_EQ(480u, fresh.m_nnGrid.size());
    ASSERT_TRUE(SaveRecordFile(fresh, Path()));
    // Comparing whole files catches a changed default and a changed layout alike, even where
    // reading and writing changed together and a round trip would still succeed.
    const std::vector<uint8_t> expected = MapBytes(NewMap());
    const std::vector<uint8_t> actual = ReadFileBytes(Path());
    EXPECT_EQ(expected, actual) << DescribeDifference(expected, actual);
}

TEST_F(WorldMapTest, RoundTripsAtTheCurrentVersion)
{
    cWorldMap written = UnusualMap();
    ASSERT_TRUE(SaveRecordFile(written, Path()));
    cWorldMap read;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(read, Path()));
    // The map read is compared with a newly built one and not with the one written, because saving
    // may alter the map it is given, as the shrinking test shows.
    EXPECT_TRUE(read.IsEqual(UnusualMap()));
    // Guards the line above: an IsEqual that said yes to everything would pass it too.
    EXPECT_FALSE(read.IsEqual(cWorldMap()));
    // (1 * 7 + 1) % 11 = 8, the value UnusualMap put there.
    EXPECT_EQ(8, read.ChipAt(1, 1));
    EXPECT_TRUE(ReportLines().empty());

    cWorldMap other = UnusualMap();
    // The difference sits in the second page of an event, so the comparison has to go down to the
    // strings of pages.
    other.m_cgEvents[0].m_cgPages[1].m_strStartStage = "x";
    EXPECT_FALSE(other.IsEqual(read));
}

TEST_F(WorldMapTest, PagesOfOldFilesReadWithoutTotalScore)
{
    // 208 is the last version without the total score and 209 the first with it.
    for (int32_t version : {208, 209}) {
        sMap m = NewMap();
        m.version = version;
        sEvent e;
        e.x = 3;
        e.y = 4;
        sPage p;
        // Number i holds i + 1, so a value read from the wrong place shows: the comparison, at 9,
        // must be 10, and the score, at 10, must be 11 or, if the file has none, 0.
        for (int i = 0; i < 11; ++i) p.v[i] = i + 1;
        p.strWorld = "W";
        // There are two pages and the second is checked, because reading one number too many or
        // too few in the first would shift everything after it.
        e.pages = {p, p};
        m.events.push_back(e);
        cWorldMap map;
        ASSERT_EQ(eLoadResult::Loaded, LoadBytes(map, MapBytes(m))) << version;
        ASSERT_EQ(1u, map.m_cgEvents.size());
        ASSERT_EQ(2u, map.m_cgEvents[0].m_cgPages.size());
        const cWorldEventEntry& page = map.m_cgEvents[0].m_cgPages[1];
        EXPECT_EQ(10, page.m_nCondCompare) << version;
        EXPECT_EQ(version >= 209 ? 11 : 0, page.m_nTotalScore) << version;
        EXPECT_EQ("W", page.m_strWorldName) << version;
    }
}

// Pitch is the smallest power of two not below the width; the cells both
// sizes share keep their (x, y), new cells are 0.
TEST_F(WorldMapTest, ResizingKeepsTheCellsThatRemain)
{
    struct sSize {
        int32_t w, h, pitch, shift;
    };
    // The sizes are applied one after another to the same map, growing and shrinking in turn.
    // Width 33 needs 64 while 32 fits 32 exactly, and width 1 gives pitch 1 and shift 0.
    const sSize sizes[] = {{40, 15, 64, 6}, {10, 10, 16, 4}, {33, 40, 64, 6}, {1, 1, 1, 0},
                           {2, 3, 2, 1},    {32, 5, 32, 5},  {200, 150, 256, 8}, {20, 15, 32, 5}};
    cWorldMap map;
    // Starts at 1 so that a kept cell cannot be mistaken for a new one, which is 0; with x below
    // 20, no two cells share a value.
    auto value = [](int32_t x, int32_t y) { return 1 + x + 100 * y; };
    for (int32_t y = 0; y < 15; ++y)
        for (int32_t x = 0; x < 20; ++x) map.SetChipAt(x, y, value(x, y));
    int32_t keptW = 20, keptH = 15;
    for (const sSize& s : sizes) {
        ASSERT_EQ(1, map.SetSize(s.w, s.h));
        EXPECT_EQ(s.pitch, map.m_nPitch) << s.w;
        EXPECT_EQ(s.shift, map.m_nShift) << s.w;
        ASSERT_EQ(size_t(s.pitch) * size_t(s.h), map.m_nnGrid.size()) << s.w;
        // What a smaller size cut off does not come back when the map grows. After 10 x 10, the 33
        // x 40 map still has old values in its first 10 x 10 cells only; after 1 x 1 a single one
        // is left.
        keptW = std::min(keptW, s.w);
        keptH = std::min(keptH, s.h);
        for (int32_t y = 0; y < s.h; ++y) {
            for (int32_t x = 0; x < s.w; ++x) {
                // Rows are pitch cells apart: at 10 x 10 the pitch is 16, so (3, 2) is cell 3 + (2
                // << 4) = 35.
                EXPECT_EQ(map.CellIndex(x, y), x + (y << s.shift));
                const int32_t expected = x < keptW && y < keptH ? value(x, y) : 0;
                ASSERT_EQ(expected, map.ChipAt(x, y)) << s.w << "x" << s.h << " at " << x << "," << y;
            }
        }
        // The column just past the width has to be refused by x itself. At width 10 the grid does
        // have a cell 10, and at width 32 the sum would name the first cell of the next row.
        EXPECT_EQ(-1, map.CellIndex(s.w, 0));
        EXPECT_EQ(-1, map.CellIndex(0, s.h));
        EXPECT_EQ(-1, map.CellIndex(-1, 0));
    }
}

TEST_F(WorldMapTest, ImpossibleSizesChangeNothing)
{
    cWorldMap map;
    map.SetChipAt(3, 3, 7);
    // Besides zero and negative sizes, two are too large: 2^20 x 2^10 would take 2^30 cells, and
    // the width 0x7FFFFFFF would need a pitch of 2^31, which an int32_t cannot hold.
    for (auto [w, h] : {std::pair{0, 15}, {20, 0}, {-1, 15}, {20, -4}, {1 << 20, 1 << 10}, {0x7FFFFFFF, 1}}) {
        EXPECT_EQ(0, map.SetSize(w, h)) << w << "x" << h;
    }
    EXPECT_TRUE(map.IsEqual([] {
        cWorldMap m;
        m.SetChipAt(3, 3, 7);
        return m;
    }()));
    map.ClearChips();
    EXPECT_EQ(0, map.ChipAt(3, 3));
    map.SetChipAt(20, 0, 5);  // outside: ignored
    // The raw grids are compared, because a stray write for (20, 0) would land in cell 20, which
    // the pitch of 32 leaves in the row but ChipAt does not reach.
    EXPECT_EQ(cWorldMap().m_nnGrid, map.m_nnGrid);
}

TEST_F(WorldMapTest, ShrinkingErasesOutsideEventsAtTheNextSave)
{
    cWorldMap map;
    map.m_nStartX = 15;
    map.m_nStartY = 12;
    // At 10 x 10 the last cell is (9, 9), so this event stays, while x = 10 and y = 10 are the
    // first positions outside.
    map.m_cgEvents.push_back(MakeEvent(9, 9, "in", {}));
    map.m_cgEvents.push_back(MakeEvent(10, 0, "right", {}));
    map.m_cgEvents.push_back(MakeEvent(0, 10, "below", {}));
    map.m_cgEvents.push_back(MakeEvent(0, 0, "corner", {}));
    ASSERT_EQ(1, map.SetSize(10, 10));
    EXPECT_EQ(4u, map.m_cgEvents.size());  // not yet
    // Saving edits the map in memory before it is written: events outside go and the start moves
    // to the nearest cell inside, from (15, 12) to (9, 9). Pointers to events should not be kept
    // across a save.
    ASSERT_TRUE(SaveRecordFile(map, Path()));
    ASSERT_EQ(2u, map.m_cgEvents.size());
    EXPECT_EQ("in", map.m_cgEvents[0].m_strName);
    EXPECT_EQ("corner", map.m_cgEvents[1].m_strName);
    EXPECT_EQ(9, map.m_nStartX);
    EXPECT_EQ(9, map.m_nStartY);
    cWorldMap read;
    ASSERT_EQ(eLoadResult::Loaded, read.Load(Path()));
    EXPECT_TRUE(read.IsEqual(map));
}

// Cells, start positions and events of a file are checked as it is read.
TEST_F(WorldMapTest, IndexesFromTheFileAreChecked)
{
    sMap m = NewMap();
    m.grid[0] = -1;
    // Cell 31 is in the first row but beyond the width of 20, and it is checked like the others.
    // Cells 33 and 34 are (1, 1) and (2, 1), as a row takes 32 cells.
    m.grid[31] = 10;  // ten chips: 0 .. 9
    m.grid[33] = 0x7FFFFFFF;
    m.grid[34] = 9;
    m.head[4] = -5;   // start x
    m.head[5] = 100;  // start y
    // Only (19, 14), the last cell, is on the map. The other events are dropped, whereas a start
    // position outside is moved to the nearest edge, as every map needs one.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {19, 14}, {20, 0}, {0x80000000, 3}}) {
        sEvent e;
        e.x = x;
        e.y = y;
        m.events.push_back(e);
    }
    cWorldMap map;
    ASSERT_EQ(eLoadResult::Loaded, LoadBytes(map, MapBytes(m)));
    EXPECT_EQ(0, map.m_nnGrid[0]);
    EXPECT_EQ(0, map.m_nnGrid[31]);
    EXPECT_EQ(0, map.ChipAt(1, 1));
    EXPECT_EQ(9, map.ChipAt(2, 1));
    EXPECT_EQ(0, map.m_nStartX);
    EXPECT_EQ(14, map.m_nStartY);
    ASSERT_EQ(1u, map.m_cgEvents.size());
    EXPECT_EQ(19, map.m_cgEvents[0].m_nX);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(1u, lines.size());
    // One line stands for all three bad cells and quotes the first in grid order. The dropped
    // events and the moved start position add no line of their own.
    EXPECT_EQ("データ修正 : " + Path() + " : 3 map cells name no chip of 10 (first -1), read as 0", lines[0]);
}

// A grid that does not match the map's size is refused as damaged, like a
// file cut short: nothing of it is kept and nothing crashes.
TEST_F(WorldMapTest, DamagedFileIsRefusedAndChangesNothing)
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> cases;
    // Changes head values by their index, 0 width, 1 height, 2 pitch, 3 shift, in an otherwise
    // good map. A negative grid size leaves the grid at its 480 cells.
    auto geometry = [&](const char* what, std::initializer_list<std::pair<int, int32_t>> head, int gridSize) {
        sMap m = NewMap();
        for (auto [i, v] : head) m.head[i] = v;
        if (gridSize >= 0) m.grid.assign(static_cast<size_t>(gridSize), 0);
        cases.emplace_back(what, MapBytes(m));
    };
    geometry("grid one short", {}, 479);
    geometry("grid one long", {}, 481);
    geometry("pitch not a power of two", {{2, 30}}, -1);
    // 64 x 15 = 960 agrees with the pitch and shift given, so the file is consistent in itself and
    // must be refused for the needlessly large pitch alone. The next case is built the same way,
    // with 16 x 15 = 240.
    geometry("pitch larger than needed", {{2, 64}, {3, 6}}, 960);
    geometry("pitch below the width", {{2, 16}, {3, 4}}, 240);
    geometry("shift apart from pitch", {{3, 4}}, -1);
    geometry("zero width", {{0, 0}}, -1);
    geometry("negative height", {{1, -15}}, -1);
    geometry("huge width", {{0, 0x7FFFFFFF}, {2, 0}, {3, 31}}, -1);
    {
        sMap m = NewMap();
        std::vector<uint8_t> b = MapBytes(m);
        // Byte 61: version, head count, 8 head values and string count take 4 + 4 + 32 + 4 = 44
        // bytes, and the two strings 17. A longer default title would move it.
        const size_t chipCount = 4 + 4 + 32 + 4 + 4 + 9 + 4;
        // Sets the highest byte of the count, turning 10 into more than a billion; the reader must
        // find that out before it makes room for so many chips.
        b[chipCount + 3] = 0x40;
        cases.emplace_back("chip count beyond the file", b);
        sEvent e;
        e.pages.resize(2);
        m.events.push_back(e);
        b = MapBytes(m);
        // Templates are written last, so the 20 bytes are missing from the page of the default
        // template.
        b.resize(b.size() - 20);
        cases.emplace_back("page cut short", b);
    }
    const std::vector<uint8_t> good = MapBytes(NewMap());
    // Starts with an empty file. Since 7 is no multiple of 4, the cuts fall inside numbers as well
    // as between them.
    for (size_t length = 0; length < good.size(); length += 7) {
        cases.emplace_back("cut at " + std::to_string(length),
                           std::vector<uint8_t>(good.begin(), good.begin() + long(length)));
    }

    for (const auto& [what, bytes] : cases) {
        ASSERT_TRUE(WriteFileBytes(Path(), bytes));
        // The map is filled before loading, so anything that a refused file had already
        // overwritten would show in the comparison.
        cWorldMap map = UnusualMap();
        EXPECT_EQ(eLoadResult::Damaged, LoadRecordFile(map, Path())) << what;
        EXPECT_TRUE(map.IsEqual(UnusualMap())) << what;
    }
    EXPECT_TRUE(m_Platform.m_Closes.empty());
}

TEST_F(WorldMapTest, NextFreeWorldNumberSkipsTakenNumbers)
{
    cWorldMap map;
    map.m_cgEvents.push_back(MakeEvent(0, 0, "a", {{kEventWorld, 1}, {kEventWorld, 2}}));
    map.m_cgEvents.push_back(MakeEvent(1, 0, "b", {{kEventRoad, 3}, {kEventWall, 3}, {kEventWorld, 4}}));
    map.m_cgEvents.push_back(MakeEvent(2, 0, "c", {{kEventWorld, 3}}));
    // World pages hold 1, 2, 4 and 3, so 5 is the first number free.
    EXPECT_EQ(5, map.NextFreeWorldNumber(nullptr));
    EXPECT_EQ(3, map.NextFreeWorldNumber(&map.m_cgEvents[2]));  // its own pages do not count
    map.m_cgEvents.pop_back();
    EXPECT_EQ(3, map.NextFreeWorldNumber(nullptr));  // road and wall pages take no number

    cWorldEvent placed = MakeEvent(5, 5, "new", {{kEventWorld, 1}, {kEventRoad, 0}, {kEventWorld, 0}});
    // One number serves the whole event: both world pages get 3, the first losing its 1, which the
    // map already uses, and the road page keeps 0.
    map.AssignWorldNumbers(placed, nullptr);
    EXPECT_EQ(3, placed.m_cgPages[0].m_nWorldNo);
    EXPECT_EQ(0, placed.m_cgPages[1].m_nWorldNo);
    EXPECT_EQ(3, placed.m_cgPages[2].m_nWorldNo);

    cWorldEvent all = MakeEvent(9, 9, "all", {});
    for (int32_t n = 1; n <= kWorldNumberMax; ++n) {
        all.m_cgPages.push_back(MakeEvent(0, 0, "", {{kEventWorld, n}}).m_cgPages[0]);
    }
    map.m_cgEvents.push_back(all);
    // With every number up to kWorldNumberMax taken the answer is 0, which callers must read as
    // none free.
    EXPECT_EQ(0, map.NextFreeWorldNumber(nullptr));
}

TEST_F(WorldMapTest, EventsByPosition)
{
    cWorldMap map;
    map.m_cgEvents.push_back(MakeEvent(4, 4, "first", {}));
    map.m_cgEvents.push_back(MakeEvent(2, 2, "other", {}));
    map.m_cgEvents.push_back(MakeEvent(4, 4, "second", {}));
    ASSERT_NE(nullptr, map.FindEventAt(4, 4));
    // With two events on one cell, the earlier one in the list is found.
    EXPECT_EQ("first", map.FindEventAt(4, 4)->m_strName);
    EXPECT_FALSE(map.HasEventAt(3, 4));

    cWorldEvent placed = MakeEvent(0, 0, "placed", {{kEventWorld, 1}});
    // Both events on the cell give way to the new one, so three become two. The event passed in is
    // changed too: it takes the position of the cell.
    map.SetEventAt(placed, 4, 4);
    EXPECT_EQ(4, placed.m_nX);
    ASSERT_EQ(2u, map.m_cgEvents.size());
    EXPECT_EQ("placed", map.FindEventAt(4, 4)->m_strName);
    EXPECT_EQ(1, map.FindEventAt(4, 4)->IsEqual(placed));

    // Placing a copy of one of the map's own events: that event stays where
    // it is, and its cell and the target cell hold one event each.
    map.SetEventAt(map.m_cgEvents[0], 4, 4);
    // The argument was an element of the very list the call rewrites, so its contents have to be
    // copied before the target cell is cleared. The copy replaced "placed", which keeps the count
    // at two.
    ASSERT_EQ(2u, map.m_cgEvents.size());
    EXPECT_EQ("other", map.FindEventAt(2, 2)->m_strName);
    EXPECT_EQ("other", map.FindEventAt(4, 4)->m_strName);

    EXPECT_TRUE(map.RemoveEventsAt(4, 4));
    EXPECT_FALSE(map.RemoveEventsAt(4, 4));
    cWorldEvent outsider;
    // An event that is not in the map's list is answered with 0 and removes nothing; so is an
    // index outside the list.
    EXPECT_EQ(0, map.RemoveEvent(&outsider));
    EXPECT_EQ(0, map.EraseEventAt(5));
    EXPECT_EQ(0, map.EraseEventAt(-1));
}

}  // namespace
