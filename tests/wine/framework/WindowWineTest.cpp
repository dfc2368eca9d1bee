// Top windows: layout with toolbar, status bar and page bars, toolbar
// tooltips, non-reentrant commands, placement and message traces.

#include <gtest/gtest.h>

#include "TestDialog.h"
#include "support/win32/TestWindows.h"
#include "support/win32/UiHelpers.h"
#include "framework/Log.h"
#include "framework/win32/App.h"
#include "framework/win32/WideText.h"
#include "support/TestFiles.h"

TEST(WindowWineTest, TheClientAreaHoldsToolbarStatusBarAndPageBarsAroundTheView)
{
    // Fixed bar heights, 26 for the toolbar and 22 for the status bar, keep the sums below
    // independent of the system's look. They are set back to 0 at the end because they outlast the
    // window.
    SetBarMetrics(26, 22);
    cTopWnd window;
    sLayoutInit layout;
    layout.View = {300, 200};
    layout.MinView = {100, 100};
    layout.MaxView = {800, 600};
    layout.Style = WS_OVERLAPPEDWINDOW;
    layout.ToolbarRows = 1;
    layout.StatusKind = 1;
    layout.PageBars = kPageBarH | kPageBarV;
    window.SetLayout(layout);
    ASSERT_NE(nullptr, window.CreateTop("ステージエディター", 40, 40));
    ShowWindow(window.m_hWnd, SW_SHOW);
    int32_t v = GetSystemMetrics(SM_CXVSCROLL);
    int32_t h = GetSystemMetrics(SM_CYHSCROLL);
    RECT client;
    ASSERT_TRUE(window.GetClientRect(client));
    EXPECT_EQ(300 + v, client.right);
    // The view's 200 plus the horizontal page bar, the status bar and the toolbar: 248 + h. The
    // vertical page bar adds only to the width.
    EXPECT_EQ(200 + h + 22 + 26, client.bottom);
    EXPECT_EQ(300, window.m_Layout.m_View.Width);
    EXPECT_EQ(200, window.m_Layout.m_View.Height);
    EXPECT_EQ(26, window.m_Layout.m_PageY);
    ASSERT_NE(nullptr, window.m_hToolBar);
    ASSERT_NE(nullptr, window.m_hStatusBar);

    sToolButton buttons[] = {{STD_FILENEW, 2001, TBSTATE_ENABLED, BTNS_BUTTON, "新規作成"},
                             {0, 0, 0, BTNS_SEP, nullptr},
                             {STD_FILEOPEN, 2002, TBSTATE_ENABLED, BTNS_BUTTON, "開く"}};
    window.AddToolButtons(buttons, 3);
    EXPECT_EQ(3, SendMessageW(window.m_hToolBar, TB_BUTTONCOUNT, 0, 0));
    ASSERT_NE(nullptr, window.m_hToolTip);
    // Three buttons but two tools: the separator, which has no text, gets no tooltip.
    EXPECT_EQ(2, SendMessageW(window.m_hToolTip, TTM_GETTOOLCOUNT, 0, 0));
    wchar_t tip[64] = {};
    TOOLINFOW info = {};
    info.cbSize = sizeof info;
    info.hwnd = window.m_hToolBar;
    // The tool's id is the button's position with the separator counted (0, 1, 2), not its command
    // 2002.
    info.uId = 2;
    info.lpszText = tip;
    SendMessageW(window.m_hToolTip, TTM_GETTEXTW, 64, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ("開く", WideToCp932(tip));
    PumpFor(100);
    PauseToLook();
    DestroyWindow(window.m_hWnd);
    EXPECT_EQ(nullptr, window.m_hWnd);
    SetBarMetrics(0, 0);
}

TEST(WindowWineTest, ACommandArrivingDuringAnotherIsDropped)
{
    cTestMainWnd window;
    window.m_OnCommand = [&window](int id) {
        if (id == 1) {
            // SendMessageW to a window of the same thread runs its procedure at once, so command 2
            // arrives while 1 is still being handled. Command 3, sent after 1 has returned, shows
            // that the block is lifted again.
            SendMessageW(window.m_hWnd, WM_COMMAND, 2, 0);
        }
    };
    SendMessageW(window.m_hWnd, WM_COMMAND, 1, 0);
    SendMessageW(window.m_hWnd, WM_COMMAND, 3, 0);
    EXPECT_EQ((std::vector<int>{1, 3}), window.m_Commands);
}

TEST(WindowWineTest, ADialogCentredOnAnOwnerStaysInsideTheWorkArea)
{
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    cTestMainWnd owner;
    // The owner starts 100 pixels before the right edge, so a dialog centred on it would stick out
    // there and has to be pushed back until its right side meets the edge.
    SetWindowPos(owner.m_hWnd, nullptr, work.right - 100, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    cApp app;
    cTestDialog dialog(200, nullptr, 0, &app, &owner, true);
    dialog.Create(0, true);
    ASSERT_NE(nullptr, dialog.m_hWnd);
    RECT rc;
    GetWindowRect(dialog.m_hWnd, &rc);
    EXPECT_EQ(work.right, rc.right);
    EXPECT_GT(rc.top, 20);  // centred vertically on the owner

    SetWindowPos(owner.m_hWnd, nullptr, -300, -300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Moving the owner does not move the dialog, so the placement is run again. The expected 0, 0
    // assumes a work area that begins at the screen's origin.
    dialog.Place();
    GetWindowRect(dialog.m_hWnd, &rc);
    EXPECT_EQ(0, rc.left);
    EXPECT_EQ(0, rc.top);
    dialog.CloseModeless();
}

TEST(WindowWineTest, TheTraceNamesMessagesOrGivesTheirNumber)
{
    cTempDir dir;
    std::string path = dir.File("EC_Test.txt");
    SetErrorLog(true, path);
    cTestMainWnd window;
    window.m_Name = "trace";
    window.m_bTrace = true;
    // The words pack to 1 * 65536 + 5 = 65541 and 2 * 65536 + 7 = 131079; the trace prints each
    // sum and then its high word before its low word.
    SendMessageW(window.m_hWnd, 2024, MAKEWPARAM(5, 1), MAKELPARAM(7, 2));
    SendMessageW(window.m_hWnd, WM_NULL, 0, 0);
    window.m_bTrace = false;
    SetErrorLog(false, "");
    std::vector<std::string> lines = ReadLines(path);
    bool bNumber = false;
    bool bName = false;
    // The window may trace other messages as well, so the two lines are searched for instead of
    // comparing the whole log.
    for (const std::string& line : lines) {
        bNumber |= line.find("trace | msg:2024 | wp:65541(1,5) | lp:131079(2,7)") != std::string::npos;
        bName |= line.find("trace | msg:WM_NULL | wp:0(0,0) | lp:0(0,0)") != std::string::npos;
    }
    EXPECT_TRUE(bNumber);
    EXPECT_TRUE(bName);
}
