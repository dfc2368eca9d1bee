// Window size arithmetic, placement in the work area, mouse state and the
// dialog base's decisions.

#include <gtest/gtest.h>

#include "framework/DialogRules.h"
#include "framework/MessageNames.h"
#include "framework/MouseState.h"
#include "framework/WindowLayout.h"

namespace {

// Fixed values in place of the system's own, so the sums hold on every machine. All eight differ,
// so a width taken for a height, or one frame kind for the other, changes a result.
sLayoutMetrics Metrics()
{
    sLayoutMetrics m;
    m.CxVScroll = 17;
    m.CyHScroll = 15;
    m.CyCaption = 19;
    m.CxFrame = 4;
    m.CyFrame = 5;
    m.CxDlgFrame = 3;
    m.CyDlgFrame = 2;
    m.CyMenu = 20;
    return m;
}

}  // namespace

TEST(WindowLayoutTest, BarsAddToTheClientAndTakeFromTheView)
{
    // The toolbar height, then the status bar height. They are set outside the layout object and
    // outlive it, which is why the test puts both back to 0 at its end.
    SetBarMetrics(26, 22);
    cWindowLayout layout;
    sLayoutInit init;
    init.View = {300, 200};
    init.MinView = {100, 50};
    init.MaxView = {600, 400};
    init.Style = kWsCaptionMask | kWsThickFrame;
    init.bMenu = true;
    init.ToolbarRows = 1;
    init.StatusKind = 1;
    init.PageBars = kPageBarH | kPageBarV;
    // The page bars, toolbar and status bar all lie inside the client: the width is 300 + 17 for
    // the vertical bar, the height 200 + 15 + 22 + 26 = 263.
    layout.SetLayout(Metrics(), init);
    EXPECT_EQ(317, layout.m_Client.Width);
    EXPECT_EQ(200 + 15 + 22 + 26, layout.m_Client.Height);
    // The smallest and largest clients grow by the same 17 and 63 as the normal one, so the limits
    // still speak of the view.
    EXPECT_EQ(117, layout.m_MinClient.Width);
    EXPECT_EQ(50 + 63, layout.m_MinClient.Height);
    EXPECT_EQ(617, layout.m_MaxClient.Width);
    EXPECT_EQ(400 + 63, layout.m_MaxClient.Height);
    EXPECT_EQ(300, layout.m_View.Width);
    EXPECT_EQ(200, layout.m_View.Height);
    EXPECT_EQ(0, layout.m_PageX);
    // The page starts below the one toolbar row; the status bar does not move it.
    EXPECT_EQ(26, layout.m_PageY);
    EXPECT_EQ(4, layout.m_Frame.Left);
    EXPECT_EQ(4, layout.m_Frame.Right);
    // Caption, sizing frame and menu stack up at the top, 44 in all, while the bottom has the
    // frame alone. The window is then the client plus both sides: 263 + 44 + 5 = 312 high.
    EXPECT_EQ(19 + 5 + 20, layout.m_Frame.Top);
    EXPECT_EQ(5, layout.m_Frame.Bottom);
    EXPECT_EQ(317 + 8, layout.m_WindowSize.Width);
    EXPECT_EQ(263 + 49, layout.m_WindowSize.Height);

    // A kind-2 status bar takes client room but leaves the view its height.
    sLayoutInit dialog;
    dialog.View = {300, 200};
    // Scroll bars asked for by window style belong to the frame, not the client: they appear in
    // Bottom and Right below, and the client stays 300 wide.
    dialog.Style = kWsDlgFrame | kWsHScroll | kWsVScroll;
    dialog.StatusKind = 2;
    // The same layout object is used again, so SetLayout must replace all that the first call
    // left, such as the menu's 20 in the top frame.
    layout.SetLayout(Metrics(), dialog);
    EXPECT_EQ(222, layout.m_Client.Height);
    // The view covers the whole client here, 200 + 22, where the kind-1 bar above left it at 200.
    EXPECT_EQ(222, layout.m_View.Height);
    EXPECT_EQ(300, layout.m_View.Width);
    EXPECT_EQ(19 + 2, layout.m_Frame.Top);  // WS_DLGFRAME is one of the caption bits
    EXPECT_EQ(2 + 15, layout.m_Frame.Bottom);
    EXPECT_EQ(3 + 17, layout.m_Frame.Right);
    SetBarMetrics(0, 0);
}

TEST(WindowLayoutTest, PlacementStaysInsideTheWorkArea)
{
    sRect32 work{0, 0, 1024, 738};
    sSize window{200, 100};
    // The farthest corner that fits is 1024 - 200 = 824 across and 738 - 100 = 638 down. 824
    // itself stays, 900 is pulled back to it, and negative positions become 0.
    struct Case {
        int32_t x, y, wantX, wantY;
    } cases[] = {
        {100, 100, 100, 100}, {900, 100, 824, 100}, {824, 100, 824, 100}, {823, 100, 823, 100},
        {-20, -5, 0, 0},      {100, 700, 100, 638},
    };
    for (const Case& c : cases) {
        int32_t x = c.x, y = c.y;
        ClampToWorkArea(x, y, window, work);
        EXPECT_EQ(c.wantX, x) << c.x;
        EXPECT_EQ(c.wantY, y) << c.y;
    }
    int32_t x = 0, y = 0;
    // A window wider than the area cannot fit: the right limit alone would give 1024 - 2000 =
    // -976, so the left edge has the last word and the window's left side stays in sight.
    ClampToWorkArea(x, y, {2000, 100}, work);
    EXPECT_EQ(0, x);

    // Centres on the owner without looking at the work area: x = 1000 would run past 1024, and
    // only the ClampToWorkArea call after it brings the window back.
    PlaceByOwner(x, y, 900, 50, {300, 200}, {100, 80}, true);
    EXPECT_EQ(900 + 150 - 50, x);
    EXPECT_EQ(50 + 100 - 40, y);
    ClampToWorkArea(x, y, {110, 110}, work);
    EXPECT_EQ(1024 - 110, x);
    // Without centring the given point is taken as it is and neither size counts.
    PlaceByOwner(x, y, 10, 20, {300, 200}, {100, 80}, false);
    EXPECT_EQ(10, x);
    EXPECT_EQ(20, y);
}

TEST(MouseStateTest, EdgesAreSeenOnceAndPressesAreSharedBetweenWindows)
{
    // The latches are shared by the windows, while each cMouseState keeps its own button state.
    // The first window to read a press takes it from the latch.
    sPressLatches latches;
    cMouseState a, b;
    a.Update(7, true, false, latches);
    EXPECT_TRUE(a.m_bLeft && a.m_bLeftPressed);
    b.Update(7, true, false, latches);
    EXPECT_TRUE(b.m_bLeft);
    EXPECT_FALSE(b.m_bLeftPressed);  // the other window saw the press first
    a.Update(7, true, false, latches);
    EXPECT_FALSE(a.m_bLeftPressed);
    a.Update(7, false, false, latches);
    EXPECT_TRUE(a.m_bLeftReleased);
    a.Update(7, false, false, latches);
    EXPECT_FALSE(a.m_bLeftReleased);
    a.Update(1, false, true, latches);
    EXPECT_TRUE(a.m_bRight);
    EXPECT_FALSE(a.m_bRightPressed);  // only bit 2 updates the edges
}

// A right click on a list of one window while the idle tick reads the
// buttons for another (the stage editor's forced update) between the press
// and the release: the release is still this window's, and the window
// that read the buttons in between sees no release of its own.
TEST(MouseStateTest, AReleaseBelongsToTheWindowThatSawThePress)
{
    sPressLatches shared;
    cMouseState page, editor;
    page.Update(7, false, true, shared);
    editor.Update(7, false, true, shared);
    editor.Update(7, false, false, shared);
    editor.Update(7, false, false, shared);
    // The editor has read the button as up twice by now. The page still gets its release because
    // that depends on the press the page itself saw, not on the shared latches.
    page.Update(7, false, false, shared);
    EXPECT_TRUE(page.m_bRightReleased);
    EXPECT_FALSE(editor.m_bRightReleased);
    page.Update(7, false, false, shared);
    EXPECT_FALSE(page.m_bRightReleased);

    // A window that never saw the button down sees no release.
    cMouseState other;
    page.Update(7, true, false, shared);
    page.Update(7, false, false, shared);
    // Its first reading already finds the button up, so there is no press of its own to end.
    other.Update(7, false, false, shared);
    EXPECT_TRUE(page.m_bLeftReleased);
    EXPECT_FALSE(other.m_bLeftReleased);
}

TEST(MouseStateTest, RightClickNeedsAnArmedReleaseOnTheActiveWindow)
{
    cMouseState mouse;
    // Passed by reference and kept by the caller, so arming lasts from one call to the next.
    bool bArmed = false;
    mouse.m_bRight = 1;
    EXPECT_FALSE(CheckRightClick(true, bArmed, mouse, true));
    EXPECT_FALSE(bArmed);  // a press that began before the window was ready
    mouse.m_bRight = 0;
    mouse.m_bRightReleased = 1;
    // The call that arms the window reports nothing, even with the release flag set; the same
    // state counts as a click from the next call on.
    EXPECT_FALSE(CheckRightClick(true, bArmed, mouse, true));
    EXPECT_TRUE(bArmed);
    EXPECT_TRUE(CheckRightClick(true, bArmed, mouse, true));
    EXPECT_FALSE(CheckRightClick(true, bArmed, mouse, false));
    EXPECT_FALSE(CheckRightClick(false, bArmed, mouse, true));
    mouse.m_bLeft = 1;
    EXPECT_FALSE(CheckRightClick(true, bArmed, mouse, true));
    EXPECT_TRUE(IsInView(0, 0, 10, 10));
    // The view runs from 0 up to but not including its size, so 9 is the last position inside a
    // width of 10.
    EXPECT_FALSE(IsInView(10, 0, 10, 10));
    EXPECT_FALSE(IsInView(0, -1, 10, 10));
}

TEST(DialogRulesTest, NotificationsReachOnlyTheKindsThatTakeThem)
{
    // The route and the command are separate answers, and the kind decides what a code means: 1 is
    // a change and a command for a combo, a change only for a list, and neither for a button.
    struct Case {
        int32_t kind;
        uint32_t code;
        eCtrlRoute route;
        bool bCommand;
    } cases[] = {
        {kCtrlButton, 0, eCtrlRoute::None, true},           {kCtrlButton, 1, eCtrlRoute::None, false},
        {kCtrlValue, kEnUpdate, eCtrlRoute::Change, true},  {kCtrlText, kEnKillFocus, eCtrlRoute::KillFocus, false},
        {kCtrlText, 0x0300, eCtrlRoute::None, false},       {kCtrlCheck, 5, eCtrlRoute::None, true},
        {kCtrlCombo, 1, eCtrlRoute::Change, true},          {kCtrlCombo, 5, eCtrlRoute::None, false},
        {kCtrlList, 1, eCtrlRoute::Change, false},          {kCtrlList, 5, eCtrlRoute::KillFocus, false},
        {kCtrlScroll, kEnUpdate, eCtrlRoute::None, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.route, RouteNotification(c.kind, c.code)) << c.kind << "/" << c.code;
        EXPECT_EQ(c.bCommand, IsControlCommand(c.kind, c.code)) << c.kind << "/" << c.code;
    }
}

// A sheet's Apply comes on for edits only: the focus the sheet gives its
// first control on opening is no edit.
TEST(DialogRulesTest, EditNotifications)
{
    // Only the code is passed, not the kind of control, so one number has to give one answer for
    // buttons, combos, lists and edits alike.
    const struct {
        uint32_t code;
        bool bEdit;
    } cases[] = {
        {0, true},        // BN_CLICKED
        {1, true},        // CBN_SELCHANGE
        {2, true},        // LBN_DBLCLK
        {0x300, true},    // EN_CHANGE
        {0x100, false},   // EN_SETFOCUS
        {kEnKillFocus, false},
        {kEnUpdate, false},
        {3, false},       // CBN_SETFOCUS
        {7, false},       // CBN_DROPDOWN
        {kListKillFocus, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bEdit, IsEditNotification(c.code)) << c.code;
    }
}

TEST(DialogRulesTest, ScrollCodesAndAutoScrolling)
{
    EXPECT_EQ(4, ScrollTarget(kSbLineUp, 5, 0, 100, 10, 0));
    EXPECT_EQ(6, ScrollTarget(kSbLineDown, 5, 0, 100, 10, 0));
    // The target is not held to the range: 5 - 10 gives -5 although the minimum is 0, so limiting
    // it is left to the caller.
    EXPECT_EQ(-5, ScrollTarget(kSbPageUp, 5, 0, 100, 10, 0));
    EXPECT_EQ(15, ScrollTarget(kSbPageDown, 5, 0, 100, 10, 0));
    EXPECT_EQ(42, ScrollTarget(kSbThumbTrack, 5, 0, 100, 10, 42));
    EXPECT_EQ(0, ScrollTarget(kSbTop, 5, 0, 100, 10, 0));
    EXPECT_EQ(100, ScrollTarget(kSbBottom, 5, 0, 100, 10, 0));
    EXPECT_EQ(5, ScrollTarget(8, 5, 0, 100, 10, 42));  // SB_ENDSCROLL

    // The counter carries over from call to call and from the first loop to the second. At 40 each
    // call moves; at 10 only 2 calls of 16 do.
    int32_t counter = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(AutoScrollStep(40, counter));
    }
    int moves = 0;
    for (int i = 0; i < 16; ++i) {
        moves += AutoScrollStep(10, counter);
    }
    EXPECT_EQ(2, moves);
}

TEST(MessageNamesTest, KnownMessagesByNameOthersByNumber)
{
    EXPECT_STREQ("WM_NULL", GetMessageName(0));
    EXPECT_STREQ("WM_PAINT", GetMessageName(0x000F));
    EXPECT_STREQ("WM_KEYDOWN", GetMessageName(0x0100));
    EXPECT_STREQ("WM_USER", GetMessageName(0x0400));
    EXPECT_STREQ("WM_APP", GetMessageName(0x8000));
    // A number without a name comes back as decimal text.
    EXPECT_STREQ("2024", GetMessageName(2024));
}
