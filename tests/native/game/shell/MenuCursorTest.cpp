// The menus' cursor: a grid that wraps, a list that scrolls and pages
// without wrapping, levels pushed and popped, and the cursor's sound.

#include <gtest/gtest.h>

#include "game/shell/MenuCursor.h"

namespace {

enum : uint16_t { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

TEST(MenuCursorTest, AGridWrapsRound)
{
    cMenuCursor cursor;
    cursor.Reset();
    cursor.Level().Row = 4;
    cursor.MoveGrid(kDown, {.X = 192, .Y = 240, .StepY = 32, .Rows = 5});
    EXPECT_EQ(0, cursor.Row());
    EXPECT_EQ(240, cursor.Level().Y);
    cursor.MoveGrid(kUp, {.X = 192, .Y = 240, .StepY = 32, .Rows = 5});
    EXPECT_EQ(4, cursor.Row());
    EXPECT_EQ(192, cursor.Level().X);
    EXPECT_EQ(368, cursor.Level().Y);
    // A row left outside by the caller comes back without a key.
    cursor.Level().Row = 9;
    cursor.MoveGrid(0, {.X = 0, .Y = 0, .StepY = 16, .Rows = 5});
    EXPECT_EQ(0, cursor.Row());
    // Both axes in one frame.
    cursor.MoveGrid(kLeft | kDown, {.X = 10, .Y = 20, .StepX = 100, .StepY = 16, .Columns = 3, .Rows = 5});
    EXPECT_EQ(2, cursor.Column());
    EXPECT_EQ(1, cursor.Row());
    EXPECT_EQ(210, cursor.Level().X);
    // A negative size moves nothing.
    cursor.MoveGrid(kDown, {.X = 0, .Y = 0, .StepY = 16, .Columns = -1, .Rows = 5});
    EXPECT_EQ(1, cursor.Row());
}

TEST(MenuCursorTest, AListScrollsAndPagesWithoutWrapping)
{
    cMenuCursor cursor;
    cursor.Reset();
    sMenuList list;
    list.Origin = 160;
    list.Pitch = 16;
    list.Fixed = 152;
    list.Visible = 10;
    list.Count = 99;
    list.bPaging = true;
    int32_t top = 0;
    cursor.MoveList(kLeft, top, list);
    EXPECT_EQ(0, cursor.Row());
    cursor.MoveList(kRight, top, list);
    EXPECT_EQ(9, top);
    EXPECT_EQ(9, cursor.Row());
    EXPECT_EQ(160, cursor.Level().Y);
    EXPECT_EQ(152, cursor.Level().X);
    top = 89;
    cursor.Level().Row = 90;
    cursor.MoveList(kRight, top, list);
    EXPECT_EQ(98, cursor.Row());
    EXPECT_EQ(89, top);
    cursor.MoveList(kDown, top, list);
    EXPECT_EQ(98, cursor.Row());

    // A list shorter than its window.
    list.Visible = 3;
    list.Count = 3;
    top = 0;
    cursor.Level().Row = 2;
    cursor.MoveList(kDown, top, list);
    EXPECT_EQ(2, cursor.Row());
    EXPECT_EQ(0, top);
    // Scrolling down past the window moves the top.
    list.Count = 20;
    cursor.MoveList(kDown, top, list);
    EXPECT_EQ(3, cursor.Row());
    EXPECT_EQ(1, top);
    EXPECT_EQ(192, cursor.Level().Y);
}

TEST(MenuCursorTest, ASubMenuGivesTheMenuItsPlaceBack)
{
    cMenuCursor cursor;
    cursor.Reset();
    cursor.Level().Row = 3;
    cursor.Push(0);
    EXPECT_EQ(0, cursor.Row());
    cursor.Level().Row = 7;
    cursor.Pop(1);
    EXPECT_EQ(3, cursor.Row());
    cursor.Pop(1);  // one level: nothing
    EXPECT_EQ(1u, cursor.Depth());
    EXPECT_EQ(3, cursor.Row());
    cursor.Push(0);
    cursor.Push(0);
    cursor.Reset();
    EXPECT_EQ(1u, cursor.Depth());
    EXPECT_EQ(0, cursor.Row());
}

TEST(MenuCursorTest, TheCursorSoundFollowsTheAxesAsked)
{
    EXPECT_EQ(0, CursorSoundCount(kLeft, 2));
    EXPECT_EQ(1, CursorSoundCount(kUp, 2));
    EXPECT_EQ(1, CursorSoundCount(kRight, 1));
    EXPECT_EQ(2, CursorSoundCount(kLeft | kDown, 3));
    EXPECT_EQ(0, CursorSoundCount(0, 3));
}

}  // namespace
