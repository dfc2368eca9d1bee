// Frame timing, the frame-skip counter, numbered file names and the
// animation counter's frame lists.

#include <gtest/gtest.h>

#include "framework/AnimeCounter.h"
#include "framework/FrameTiming.h"
#include "game/engine/GameHelpers.h"

namespace {

// Feeds the timing, naming and animation helpers fixed inputs and checks their answers. Time is
// simulated: the timing object calls TestClock, which returns g_Now, so a test moves the clock by
// assigning to it. The other tests build their own objects and share nothing.
uint32_t g_Now = 0;
uint32_t TestClock()
{
    return g_Now;
}

TEST(ElapsedTest, CountsFromTheStartMarkAcrossTheWrap)
{
    cFrameTiming timing(TestClock);
    g_Now = 0xFFFFFFF0u;
    timing.MarkTime();
    g_Now = 0x10;
    // 16 ticks up to the wrap and 16 after it make 0x20, as unsigned subtraction gives.
    EXPECT_EQ(0x20u, GetElapsedMs(timing));
}

TEST(FrameSkipTest, EveryNthCallAfterAReset)
{
    cFrameSkip skip;
    EXPECT_EQ(0, skip.CountFrameSkip(eFrameSkip::Count, 3));
    EXPECT_EQ(0, skip.CountFrameSkip(eFrameSkip::Count, 3));
    EXPECT_EQ(1, skip.CountFrameSkip(eFrameSkip::Count, 3));
    // AtZero only looks and doesn't count: after the third call the count is 0 again, after the
    // fourth it is 1.
    EXPECT_EQ(1, skip.CountFrameSkip(eFrameSkip::AtZero, 3)) << "back at 0";
    EXPECT_EQ(0, skip.CountFrameSkip(eFrameSkip::Count, 3));
    EXPECT_EQ(0, skip.CountFrameSkip(eFrameSkip::AtZero, 3));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(1, skip.CountFrameSkip(eFrameSkip::Count, 0)) << "n = 0: every call";
    }
    EXPECT_EQ(0, skip.CountFrameSkip(eFrameSkip::Reset, 5));
}

TEST(NumberedNameTest, InsertsTheDigitsBeforeTheExtension)
{
    std::string out;
    EXPECT_EQ(1, MakeNumberedName(out, "user_data\\rpl4\\name.rpl4_533", 0, 7));
    EXPECT_EQ("user_data\\rpl4\\name_07.rpl4_533", out);
    // Only the last dot starts the extension.
    EXPECT_EQ(1, MakeNumberedName(out, "a.b.c", 1, 2));
    EXPECT_EQ("a.b_12.c", out);
    // The dot belongs to the folder, so it starts no extension.
    EXPECT_EQ(0, MakeNumberedName(out, "folder.x\\name", 1, 2));
    EXPECT_EQ("folder.x\\name", out) << "no extension: the plain copy";
    EXPECT_EQ(0, MakeNumberedName(out, "name.rpl", 10, 2)) << "not a single digit";
    EXPECT_EQ(0, MakeNumberedName(out, "name." + std::string(32, 'e'), 1, 2)) << "longer than its 32-byte buffer";
    // The name alone is 259 characters; three more would pass the limit.
    EXPECT_EQ(0, MakeNumberedName(out, std::string(256, 'n') + ".ab", 1, 2)) << "past a 260-byte path";
    EXPECT_EQ(std::string(256, 'n') + ".ab", out);
}

// Three frames and a terminator: four frames each.
TEST(AnimeFrameListTest, EachArrayEndsWithItsFirstNegativeValue)
{
    const int32_t walk[] = {1, 5, 0, 2, 5, 0x101, 3, 5, 0, -2, 0, 0};
    const int32_t hold[] = {-1, 0, 0};
    // A null pointer ends the table, and the same array may appear twice.
    const int32_t* const lists[] = {walk, walk, hold, nullptr};
    cAnimeCounter counter;
    counter.SetTable(lists);
    ASSERT_EQ(3u, counter.Table().size());
    ASSERT_EQ(4u, counter.Table()[0].size());
    EXPECT_EQ(1, counter.Table()[0][1].Lock) << "the low byte of the third int";
    EXPECT_EQ(-2, counter.Table()[1][3].Value);
    ASSERT_EQ(1u, counter.Table()[2].size());
}

TEST(AnimeFrameListTest, ChangingToTheCurrentAnimationKeepsItRunning)
{
    const int32_t locked[] = {1, 2, 1, 2, 2, 1, -2, 0, 0};
    const int32_t other[] = {9, 2, 0, -1, 0, 0};
    const int32_t* const lists[] = {locked, other, nullptr};
    cAnimeCounter counter;
    counter.SetTable(lists);
    // The first frame lasts two steps, so the second Step moves to frame 1.
    counter.Step();
    counter.Step();
    ASSERT_EQ(1, counter.Frame());
    EXPECT_EQ(1, counter.ChangeAnime(0, false));
    EXPECT_EQ(1, counter.Frame()) << "frame and count kept";
    EXPECT_EQ(0, counter.ChangeAnime(1, false)) << "the current frame is locked";
    // The true argument overrides the lock and starts at frame 0.
    EXPECT_EQ(1, counter.ChangeAnime(1, true));
    EXPECT_EQ(1, counter.Anime());
    EXPECT_EQ(0, counter.Frame());
}

}  // namespace
