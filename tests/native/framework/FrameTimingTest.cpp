/*
 * Tests frame pacing and the frame counter against a clock that moves only when a test changes
 * g_Now, so each result is exact to the millisecond. The second half tests the snapshot stack,
 * where the mode given to Push picks a zeroed or copied level and the mode given to Pop decides
 * what becomes of the level below.
 */
#include <gtest/gtest.h>

#include "framework/FrameTiming.h"
#include "framework/SnapshotStack.h"

namespace {

uint32_t g_Now = 0;
uint32_t FakeClock()
{
    return g_Now;
}

class FrameTimingTest : public testing::Test {
protected:
    // m_Timing is constructed before SetUp runs, so during its construction g_Now still holds what
    // the previous test left.
    void SetUp() override { g_Now = 1000; }
    cFrameTiming m_Timing{FakeClock};
};

TEST_F(FrameTimingTest, MarkTimeStoresTheClock)
{
    g_Now = 123456;
    m_Timing.MarkTime();
    EXPECT_EQ(123456u, m_Timing.StartMark());
}

TEST_F(FrameTimingTest, CountFpsReportsTheLastFullSecond)
{
    // 60 calls a second, 16 or 17 ms apart.
    int32_t result = -1;
    for (int i = 0; i < 60; ++i) {
        result = m_Timing.CountFps();
        EXPECT_EQ(0, result);
        // Twenty steps of 16 and forty of 17 add up to exactly 1000 ms, which puts the last of the
        // 60 calls at 1983.
        g_Now += (i % 3 == 0) ? 16 : 17;
    }
    // 1000 ms after the window start: the window of 60 calls ends.
    g_Now = 2000;
    EXPECT_EQ(60, m_Timing.CountFps());
    for (int i = 0; i < 30; ++i) {
        g_Now += 10;
        EXPECT_EQ(60, m_Timing.CountFps());
    }
    g_Now = 3000;
    // The call that closes a window is counted in neither window: the one at 2000 is left out
    // here, so the result is 30 and not 31.
    EXPECT_EQ(30, m_Timing.CountFps());
}

TEST_F(FrameTimingTest, WaitFramePacesAt1000OverFps)
{
    int32_t frames = 0;
    uint32_t lastTrue = 0;
    for (uint32_t t = 0; t < 1000; ++t) {
        g_Now = 1000 + t;
        if (m_Timing.WaitFrame(60)) {
            if (frames > 0) {
                // 1000 / 60 is cut to 16 whole milliseconds, so polling every millisecond runs a
                // frame at each multiple of 16.
                EXPECT_EQ(16u, g_Now - lastTrue);
            }
            lastTrue = g_Now;
            ++frames;
        }
    }
    EXPECT_EQ(63, frames);  // 0, 16, ..., 992
}

TEST_F(FrameTimingTest, LateFrameBuildsNoDebt)
{
    EXPECT_TRUE(m_Timing.WaitFrame(60));
    g_Now += 100;  // a long frame
    // The next frame is due 16 ms after this late one, at 1116, and not at 1032 as the old
    // schedule would have it. Otherwise the missed frames would run in a burst.
    EXPECT_TRUE(m_Timing.WaitFrame(60));
    EXPECT_FALSE(m_Timing.WaitFrame(60));
    g_Now += 15;
    EXPECT_FALSE(m_Timing.WaitFrame(60));
    g_Now += 1;
    EXPECT_TRUE(m_Timing.WaitFrame(60));
}

TEST_F(FrameTimingTest, ZeroFpsAlwaysRuns)
{
    // The clock stands still here, so no interval can have passed between calls. A rate of 0 also
    // has no 1000 / fps and needs its own path.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(m_Timing.WaitFrame(0));
    }
}

TEST_F(FrameTimingTest, PacingSurvivesTheClockWrap)
{
    g_Now = 0xFFFFFFF8u;
    EXPECT_TRUE(m_Timing.WaitFrame(60));  // next due at 8 after the wrap
    g_Now = 0xFFFFFFFFu;
    // A plain comparison of now with the due time 8 would wrongly run the frame here, as
    // 0xFFFFFFFF is the larger number.
    EXPECT_FALSE(m_Timing.WaitFrame(60));
    g_Now = 7;
    EXPECT_FALSE(m_Timing.WaitFrame(60));
    g_Now = 8;
    EXPECT_TRUE(m_Timing.WaitFrame(60));

    g_Now = 0xFFFFFF00u;
    cFrameTiming fps(FakeClock);
    fps.CountFps();
    // 256 ms lead up to the wrap and 0x2E8 = 744 follow it.
    g_Now = 0x000002E8u;  // 1000 ms later, across the wrap
    EXPECT_EQ(1, fps.CountFps());
}

using cStack = cSnapshotStack<>;

void SetTop(cStack& stack, int32_t a, int32_t b)
{
    stack.Top()->m_Value[0] = a;
    stack.Top()->m_Value[1] = b;
}

TEST(SnapshotStackTest, PushAndPopModes)
{
    cStack stack;
    EXPECT_EQ(nullptr, stack.Top());
    stack.Push(1);  // nothing to copy yet
    ASSERT_NE(nullptr, stack.Top());
    EXPECT_EQ(nullptr, stack.Below());
    SetTop(stack, 3, 4);

    // Mode 0 starts from zeros instead of copying the 3 and 4 below.
    stack.Push(0);
    EXPECT_EQ(0, stack.Top()->m_Value[0]);
    EXPECT_EQ(3, stack.Below()->m_Value[0]);
    SetTop(stack, 7, 8);
    stack.Pop(1);  // the level below returns as it was
    EXPECT_EQ(1u, stack.Depth());
    EXPECT_EQ(3, stack.Top()->m_Value[0]);
    EXPECT_EQ(nullptr, stack.Below());

    stack.Push(1);  // a copy that the next change can be undone from
    EXPECT_EQ(3, stack.Top()->m_Value[0]);
    EXPECT_EQ(4, stack.Top()->m_Value[1]);
    SetTop(stack, 5, 6);
    stack.Pop(2);  // keeps the change
    EXPECT_EQ(5, stack.Top()->m_Value[0]);
    EXPECT_EQ(6, stack.Top()->m_Value[1]);

    stack.Push(1);
    // Mode 0 drops the copy and also zeroes the level below, which held 5 and 6.
    stack.Pop(0);
    EXPECT_EQ(0, stack.Top()->m_Value[0]);
    EXPECT_EQ(0, stack.Top()->m_Value[1]);
}

TEST(SnapshotStackTest, PopOfTheLastLevelChangesNothing)
{
    cStack stack;
    stack.Pop(0);
    EXPECT_EQ(0u, stack.Depth());
    stack.Push(0);
    SetTop(stack, 9, 9);
    // With a single level there is nothing to return to, so no mode may remove or zero it.
    for (int32_t mode = 0; mode < 3; ++mode) {
        stack.Pop(mode);
        ASSERT_EQ(1u, stack.Depth());
        EXPECT_EQ(9, stack.Top()->m_Value[0]);
    }
}

TEST(SnapshotStackTest, BelowFollowsTheGrowingStack)
{
    cStack stack;
    for (int32_t i = 0; i < 100; ++i) {
        stack.Push(0);
        SetTop(stack, i, 0);
        if (i > 0) {
            // Below() is asked again after each Push; a pointer kept from before the levels moved
            // in memory could be stale.
            EXPECT_EQ(i - 1, stack.Below()->m_Value[0]);
        }
    }
}

}  // namespace
