/*
 * Checks how a cAnimeCounter walks a table of animations, each a list of frames made of a value, a
 * duration in steps and a lock. Special values in place of a frame's value loop, hold, jump or end
 * the animation. Each test hands over a table if it needs one, advances with Step and compares the
 * values returned, then reads the position from Frame, Anime and Count. The tests on the report
 * log's fixture also look at whether a bad index was reported.
 */
#include <gtest/gtest.h>

#include "support/ReportLogFixture.h"
#include "support/IndexErrorGuard.h"
#include "framework/AnimeCounter.h"

namespace {

// Collects what Step returns; the value shown before the first step is not among them.
std::vector<int32_t> Steps(cAnimeCounter& counter, int n)
{
    std::vector<int32_t> values;
    for (int i = 0; i < n; ++i) {
        values.push_back(counter.Step());
    }
    return values;
}

std::vector<int32_t> Repeat(int32_t value, int n)
{
    return std::vector<int32_t>(static_cast<size_t>(n), value);
}

std::vector<int32_t> Join(std::vector<int32_t> a, const std::vector<int32_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using AnimeCounterIndexTest = cReportLogTest;

TEST(AnimeCounterTest, LoopShowsEachFrameForItsDuration)
{
    cAnimeCounter counter;
    counter.SetTable(AnimeList{AnimeFrameList{{5, 10, 0}, {6, 10, 0}, {kAnimeLoop, 0, 0}}});
    EXPECT_EQ(5, counter.GetValue());
    // the value before the first step counts as the first of frame 0's ten
    EXPECT_EQ(Join(Join(Repeat(5, 9), Repeat(6, 10)), Repeat(5, 10)), Steps(counter, 29));
    // Step 30 ends the second showing of 5 after its full ten steps, where the first pass gave
    // only nine.
    EXPECT_EQ(6, counter.Step());
}

TEST(AnimeCounterTest, HoldKeepsTheLastFrame)
{
    cAnimeCounter counter;
    counter.SetTable(AnimeList{AnimeFrameList{{5, 10, 0}, {kAnimeHold, 0, 0}}});
    // The hold entry is never entered: the counter stays on frame 0, well past its ten steps.
    EXPECT_EQ(Repeat(5, 35), Steps(counter, 35));
    EXPECT_EQ(0, counter.Frame());
}

TEST(AnimeCounterTest, JumpSwitchesToTheAnimationInTheDuration)
{
    cAnimeCounter counter;
    counter.SetTable(AnimeList{AnimeFrameList{{5, 10, 1}, {kAnimeJump, 2, 0}}, AnimeFrameList{{1, 1, 0}},
                               AnimeFrameList{{7, 3, 0}, {8, 3, 0}}});
    Steps(counter, 9);
    EXPECT_EQ(7, counter.Step());  // forced, though frame 0 is locked
    EXPECT_EQ(2, counter.Anime());
    EXPECT_EQ(0, counter.Frame());
    EXPECT_EQ(0, counter.Count());
    // The jump's own step counts as the first of the three for value 7, so two more follow before
    // 8.
    EXPECT_EQ((std::vector<int32_t>{7, 7, 8}), Steps(counter, 3));
}

// A character's overlay animation is stepped once more after it answered
// its end (and may be skipped to its end before it is first shown): the
// steps stay at the end frame, never past the list.
TEST_F(AnimeCounterIndexTest, AnEndedAnimationStaysAtItsEnd)
{
    cAnimeCounter counter;
    counter.SetTable(AnimeList{AnimeFrameList{{5, 2, 0}, {kAnimeEnd, 0, 0}}});
    // The value before the first step uses up one of the two steps, so the second step already
    // reaches the end entry.
    EXPECT_EQ((std::vector<int32_t>{5, kAnimeEnd, kAnimeEnd, kAnimeEnd}), Steps(counter, 4));
    EXPECT_EQ(1, counter.Frame());
    EXPECT_EQ(kAnimeEnd, counter.GetValue());
    EXPECT_TRUE(m_Platform.m_Closes.empty());
    EXPECT_TRUE(ReportLines().empty());
}

TEST(AnimeCounterTest, LockedFrameRefusesUnforcedChanges)
{
    cAnimeCounter counter;
    counter.SetTable(AnimeList{AnimeFrameList{{5, 2, 1}, {6, 2, 0}, {kAnimeLoop, 0, 0}}, AnimeFrameList{{9, 1, 0}}});
    // The answer 0 means refused: frame 0 is locked and the change is not forced. Two steps later
    // frame 1, which has no lock, lets the same call through.
    EXPECT_EQ(0, counter.SetAnime(1, false));
    EXPECT_EQ(5, counter.GetValue());
    Steps(counter, 2);
    EXPECT_EQ(6, counter.GetValue());
    EXPECT_EQ(1, counter.SetAnime(1, false));
    EXPECT_EQ(9, counter.GetValue());
    EXPECT_EQ(1, counter.SetAnime(0, true));
    EXPECT_EQ(1, counter.SetAnime(0, true));  // restarts even the current animation
    EXPECT_EQ(0, counter.Frame());
}

TEST(AnimeCounterTest, EmptyTableGivesZero)
{
    cAnimeCounter counter;
    EXPECT_EQ(0, counter.Step());
    EXPECT_EQ(0, counter.GetValue());
    counter.SetTable(AnimeList{AnimeFrameList{}});
    EXPECT_EQ(0, counter.Step());
    // An animation without frames has no lock to refuse the change.
    EXPECT_EQ(1, counter.SetAnime(0, false));
}

TEST_F(AnimeCounterIndexTest, JumpToAMissingAnimationReportsAndShowsAnimationZero)
{
    const cExpectedIndexErrors expected;
    cAnimeCounter counter;
    counter.SetTable(AnimeList{AnimeFrameList{{5, 1, 0}, {kAnimeJump, 4, 0}}});
    EXPECT_EQ(5, counter.Step());
    // The number asked for is kept as 4 although the value 5 comes from animation 0.
    EXPECT_EQ(4, counter.Anime());
    ASSERT_FALSE(m_Platform.m_Closes.empty());
    EXPECT_FALSE(m_Platform.m_Closes.front());  // WM_CLOSE posted
    ASSERT_FALSE(ReportLines().empty());
    // The line has to start with the index 4 and the table's size 1.
    EXPECT_EQ(0u, ReportLines().front().rfind("err V[4] ( 1 , ", 0));
}

}  // namespace
