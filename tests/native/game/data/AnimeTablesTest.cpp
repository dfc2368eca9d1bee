/*
 * Checks how rows of timed frames become the step lists that a counter plays. The tests build rows
 * from sFrame triples, run a table builder and compare value, duration and lock of the steps,
 * which Steps flattens so that a whole row compares at once. Row 0 is treated apart: its steps are
 * locked, have no duration and end in -2, while later rows end in -4. The last test drives a
 * counter through a built table.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "game/data/AnimeTables.h"

namespace {

struct sFrame {
    int32_t Cell;
    int32_t Time;
    int32_t bCommand;
};

// A row of the Anime or the Effect table (effect frames run no commands).
template <class Row>
Row RowOf(const std::vector<sFrame>& frames)
{
    Row row;
    row.m_cgFrame.resize(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        row.m_cgFrame[i].m_nCell = frames[i].Cell;
        row.m_cgFrame[i].m_nTime = frames[i].Time;
        // The branch is discarded at compile time for effect rows, so their frame type needs no
        // m_bCommand.
        if constexpr (std::is_same_v<Row, cDbAnime>) {
            row.m_cgFrame[i].m_bCommand = frames[i].bCommand;
        }
    }
    return row;
}

cDbAnime AnimeRow(const std::vector<sFrame>& frames) { return RowOf<cDbAnime>(frames); }
cDbEffect EffectRow(const std::vector<sFrame>& frames) { return RowOf<cDbEffect>(frames); }

std::vector<std::vector<int32_t>> Steps(const AnimeFrameList& steps)
{
    std::vector<std::vector<int32_t>> out;
    for (const sAnimeFrame& s : steps) {
        out.push_back({s.Value, s.Duration, s.Lock});
    }
    return out;
}

using Table = std::vector<std::vector<int32_t>>;

TEST(AnimeTablesTest, RowZeroLoopsLockedWithoutTime)
{
    cCheckedVector<cDbAnime> rows;
    rows.push_back(AnimeRow({{5, 3, 0}, {6, 9, 1}, {7, 1, 0}}));
    rows.push_back(AnimeRow({}));
    AnimeList table;
    BuildAnimeTable(rows, table);
    ASSERT_EQ(2u, table.size());
    // The times 3, 9 and 1 all become 0, and the first step is locked although only the second
    // frame runs a command.
    EXPECT_EQ((Table{{5, 0, 1}, {6, 0, 1}, {7, 0, 1}, {-2, 0, 1}}), Steps(table[0]));
    // A row without frames is its end step alone.
    EXPECT_EQ((Table{{-4, 0, 0}}), Steps(table[1]));
}

TEST(AnimeTablesTest, StepsLockFromTheFirstFrameThatRunsACommand)
{
    struct Case {
        const char* szCase;
        std::vector<int32_t> Commands;
        std::vector<int32_t> Locks;
    };
    const Case cases[] = {
        {"third frame", {0, 0, 1, 0, 0}, {0, 0, 1, 1, 1}},
        {"first frame", {1, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
        {"no frame", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szCase);
        std::vector<sFrame> frames;
        for (int32_t i = 0; i < 5; ++i) {
            frames.push_back({i, 2, c.Commands[static_cast<size_t>(i)]});
        }
        // The one default row takes index 0, so the row under test becomes row 1 and escapes the
        // special treatment of row 0.
        cCheckedVector<cDbAnime> rows(1);
        rows.push_back(AnimeRow(frames));
        AnimeList table;
        BuildAnimeTable(rows, table);
        Table expected;
        for (int32_t i = 0; i < 5; ++i) {
            expected.push_back({i, 12, c.Locks[static_cast<size_t>(i)]});
        }
        // The end step stays unlocked even when the frames before it are locked.
        expected.push_back({-4, 0, 0});
        EXPECT_EQ(expected, Steps(table[1]));
    }
}

TEST(AnimeTablesTest, DisplayTimesBecomeGameFrames)
{
    cCheckedVector<cDbAnime> rows(1);
    // A time is multiplied by 6: 1 gives 6 and 9999 gives 59994, while the third product would not
    // fit in int32_t.
    rows.push_back(AnimeRow({{0, 1, 0}, {0, 9999, 0}, {0, 0x7FFFFFFF, 0}}));
    AnimeList table;
    BuildAnimeTable(rows, table);
    EXPECT_EQ(6, table[1][0].Duration);
    EXPECT_EQ(59994, table[1][1].Duration);
    // No editor gives such a time; it is held at the largest step.
    EXPECT_EQ(0x7FFFFFFF, table[1][2].Duration);
}

TEST(AnimeTablesTest, EffectRowsNeverLockButTheFirst)
{
    cCheckedVector<cDbEffect> rows;
    rows.push_back(EffectRow({{1, 4, 0}, {2, 4, 0}}));
    rows.push_back(EffectRow({{3, 2, 0}, {4, 5, 0}}));
    AnimeList table;
    BuildEffectAnimeTable(rows, table);
    ASSERT_EQ(2u, table.size());
    EXPECT_EQ((Table{{1, 0, 1}, {2, 0, 1}, {-2, 0, 1}}), Steps(table[0]));
    EXPECT_EQ((Table{{3, 12, 0}, {4, 30, 0}, {-4, 0, 0}}), Steps(table[1]));
}

// The table a counter steps through: row 1 plays its frames for their
// times and then reports the end.
TEST(AnimeTablesTest, ACounterPlaysARowToItsEnd)
{
    cCheckedVector<cDbAnime> rows(1);
    rows.push_back(AnimeRow({{8, 1, 0}, {9, 1, 0}}));
    AnimeList table;
    BuildAnimeTable(rows, table);
    cAnimeCounter counter;
    counter.SetTable(table);
    ASSERT_EQ(1, counter.SetAnime(1, true));
    std::vector<int32_t> values;
    // Each frame lasts 1 * 6 = 6 game frames, yet after SetAnime the twelve calls give 8 five
    // times, 9 six times and then the end mark.
    for (int32_t i = 0; i < 12; ++i) {
        values.push_back(counter.Step());
    }
    EXPECT_EQ((std::vector<int32_t>{8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9, kAnimeEnd}), values);
}

}  // namespace
