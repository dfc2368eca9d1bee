// Dialogs, property sheets and the application's message pre-translation,
// driven through real windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

#include "TestDialog.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "framework/DialogRules.h"
#include "framework/win32/App.h"
#include "framework/win32/PropSheet.h"
#include "framework/win32/WideText.h"

namespace {

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    for (const std::string& t : texts) {
        if (t == text) {
            return true;
        }
    }
    return false;
}

bool IsDisabled(HWND hWnd)
{
    return (GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_DISABLED) != 0;
}

bool HasCommand(const cTestDialog& dialog, int id)
{
    return std::find(dialog.m_Commands.begin(), dialog.m_Commands.end(), id) != dialog.m_Commands.end();
}

MSG KeyMessage(HWND hWnd, WPARAM key)
{
    MSG msg = {};
    msg.hwnd = hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    msg.lParam = 1;
    return msg;
}

// The pixels of a window's client area as its own drawing left them that
// are not light.
int ShownDarkPixels(HWND hWnd)
{
    RECT rc = {};
    GetClientRect(hWnd, &rc);
    HDC hDC = GetDC(hWnd);
    int dark = 0;
    for (int y = 0; y < rc.bottom; ++y) {
        for (int x = 0; x < rc.right; ++x) {
            const COLORREF p = GetPixel(hDC, x, y);
            dark += GetRValue(p) + GetGValue(p) + GetBValue(p) < 3 * 128 ? 1 : 0;
        }
    }
    ReleaseDC(hWnd, hDC);
    return dark;
}

// Runs every message the loop would run, then one more (the loop's
// pre-translation acts on the next message that arrives).
void RunLoop(cApp& app)
{
    for (int i = 0; i < 5; ++i) {
        PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
        int exitCode = 0;
        PumpMessages(&app, exitCode);
        Sleep(10);
    }
}

}  // namespace

TEST(DialogWineTest, AModalDialogShowsItsJapaneseTextsAndEndsWithOk)
{
    cApp app;
    cTestDialog dialog(&app);
    std::vector<std::string> texts;
    cWindowWatcher watcher("テストダイアログ", [&texts](HWND hDlg) {
        texts = StaticTexts(hDlg);
        PauseToLook();
        ClickButton(hDlg, kIdOkButton);
    });
    EXPECT_EQ(IDOK, dialog.DoModal(0));
    ASSERT_TRUE(watcher.Join());
    EXPECT_TRUE(Contains(texts, "日本語の表示：データが存在しません！"));
    EXPECT_EQ(nullptr, dialog.m_hWnd);
    EXPECT_FALSE(app.HasDialog(&dialog));  // modal dialogs are not registered
}

namespace {

class cKeyCtrl : public cCtrl {
public:
    void OnKeyDown(WPARAM key, LPARAM, int32_t hookState) override { m_Keys.push_back({key, hookState}); }
    std::vector<std::pair<WPARAM, int32_t>> m_Keys;
};

}  // namespace

TEST(DialogWineTest, OnlyAModalDialogHandsKeysToItsControls)
{
    cApp app;
    cKeyCtrl modalCtrl;
    cTestDialog modal(&app);
    modal.m_OnInit = [&modalCtrl](cTestDialog& d) {
        d.AddCtrl(&modalCtrl);
        PostMessageW(d.m_hWnd, WM_KEYDOWN, 'Q', 1);
        PostMessageW(d.m_hWnd, WM_CLOSE, 0, 0);
    };
    EXPECT_EQ(0, modal.DoModal(0));
    EXPECT_EQ((std::vector<std::pair<WPARAM, int32_t>>{{'Q', 0}}), modalCtrl.m_Keys);

    cKeyCtrl modelessCtrl;
    cTestDialog modeless(&app);
    modeless.m_OnInit = [&modelessCtrl](cTestDialog& d) { d.AddCtrl(&modelessCtrl); };
    modeless.Create(0, true);
    SendMessageW(modeless.m_hWnd, WM_KEYDOWN, 'Q', 1);
    EXPECT_TRUE(modelessCtrl.m_Keys.empty());
}

TEST(DialogWineTest, TheMessageLoopRunsIdleWorkAndEndsOnQuit)
{
    cApp app;
    int idles = 0;
    auto idle = [&idles] {
        if (++idles == 3) {
            PostQuitMessage(7);
        }
        return true;
    };
    EXPECT_EQ(7, RunMessageLoop(&app, idle));
    EXPECT_EQ(3, idles);
    int exitCode = 0;
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    EXPECT_TRUE(PumpMessages(&app, exitCode));
}

TEST(DialogWineTest, ModelessRunsRegisterReopenAndClose)
{
    cApp app;
    cTestDialog dialog(&app);
    dialog.Create(0, true);
    HWND hFirst = dialog.m_hWnd;
    ASSERT_NE(nullptr, hFirst);
    EXPECT_TRUE(app.HasDialog(&dialog));
    EXPECT_EQ(0, dialog.DoModal(0));  // already open: nothing shown

    dialog.Create(0, true);
    EXPECT_NE(nullptr, dialog.m_hWnd);
    EXPECT_NE(hFirst, dialog.m_hWnd);
    EXPECT_FALSE(IsWindow(hFirst));
    EXPECT_EQ(2, dialog.m_Inits);

    HWND hSecond = dialog.m_hWnd;
    dialog.CloseModeless();
    EXPECT_FALSE(IsWindow(hSecond));
    EXPECT_EQ(nullptr, dialog.m_hWnd);
    EXPECT_FALSE(app.HasDialog(&dialog));
}

TEST(DialogWineTest, AModalRunCanHideAndDisableEveryRegisteredWindow)
{
    cApp app;
    cTestDialog modeless(&app);
    modeless.Create(0, true);
    cTestDialog page(&app, kTestPage1Template);
    std::unique_ptr<cPropSheet> pSheet = std::make_unique<cPropSheet>(0, nullptr, &app);
    pSheet->AddPage(&page);
    ASSERT_NE(nullptr, pSheet->Create());
    pSheet->Register(&pSheet);

    struct sSeen {
        bool bVisible, bDisabled, bSheetVisible, bSheetDisabled;
    } seen = {};
    cTestDialog modal(&app);
    HWND hModeless = modeless.m_hWnd;
    HWND hSheet = pSheet->m_hWnd;
    modal.m_OnInit = [&](cTestDialog& d) {
        seen = {IsWindowVisible(hModeless) != 0, IsDisabled(hModeless), IsWindowVisible(hSheet) != 0,
                IsDisabled(hSheet)};
        PostMessageW(d.m_hWnd, WM_CLOSE, 0, 0);
    };
    EXPECT_EQ(0, modal.DoModal(kRunHideOthers | kRunDisableOthers));
    EXPECT_FALSE(seen.bVisible);
    EXPECT_TRUE(seen.bDisabled);
    EXPECT_FALSE(seen.bSheetVisible);
    EXPECT_TRUE(seen.bSheetDisabled);
    EXPECT_TRUE(IsWindowVisible(hModeless));
    EXPECT_FALSE(IsDisabled(hModeless));
    EXPECT_TRUE(IsWindowVisible(hSheet));
    EXPECT_FALSE(IsDisabled(hSheet));
}

TEST(DialogWineTest, APropertySheetRunsModelessAndGoesAfterItsOkButton)
{
    cApp app;
    cTestDialog first(&app, kTestPage1Template);
    cTestDialog second(&app, kTestPage2Template);
    std::unique_ptr<cPropSheet> pSheet = std::make_unique<cPropSheet>(0, nullptr, &app);
    pSheet->SetCaption("環境設定");
    pSheet->AddPage(&first);
    pSheet->AddPage(&second);
    HWND hSheet = pSheet->Create();
    ASSERT_NE(nullptr, hSheet);
    pSheet->Register(&pSheet);
    EXPECT_TRUE(app.HasSheet(pSheet.get()));
    EXPECT_EQ(0, GetWindowLongPtrW(hSheet, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
    EXPECT_EQ(hSheet, first.m_hSheet);
    EXPECT_EQ(kWindowKindPage, first.m_Kind);
    EXPECT_TRUE(first.m_bModeless);
    EXPECT_TRUE(Contains(StaticTexts(first.m_hWnd), "ページ１"));
    EXPECT_EQ("環境設定", TextOf(hSheet).substr(0, std::string("環境設定").size()));
    EXPECT_EQ(0, pSheet->GetCurPage());
    pSheet->SetCurPage(1);
    EXPECT_EQ(1, pSheet->GetCurPage());
    PumpFor(100);
    PauseToLook();

    SendMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    RunLoop(app);
    EXPECT_EQ(nullptr, pSheet.get());
    EXPECT_FALSE(IsWindow(hSheet));
}

// The platform sizes a sheet in its own font's measure; pages set in a
// larger font get the room their templates ask for all the same, and the
// sheet's buttons stay below them.
TEST(DialogWineTest, APropertySheetGivesEveryPageTheRoomOfItsTemplate)
{
    cApp app;
    cTestDialog first(&app, kTestPage1Template);
    cTestDialog tall(&app, kTestTallPageTemplate);
    cPropSheet sheet(0, nullptr, &app);
    sheet.AddPage(&first);
    sheet.AddPage(&tall);
    HWND hSheet = sheet.Create();
    ASSERT_NE(nullptr, hSheet);
    sheet.SetCurPage(1);
    PumpFor(100);
    RECT page = {};
    GetClientRect(tall.m_hWnd, &page);
    RECT foot = {};
    GetWindowRect(GetDlgItem(tall.m_hWnd, kTestFootTextId), &foot);
    MapWindowPoints(nullptr, tall.m_hWnd, reinterpret_cast<POINT*>(&foot), 2);
    EXPECT_LE(foot.right, page.right);
    EXPECT_LE(foot.bottom, page.bottom);
    RECT pageInSheet = {};
    RECT ok = {};
    GetWindowRect(tall.m_hWnd, &pageInSheet);
    GetWindowRect(GetDlgItem(hSheet, IDOK), &ok);
    EXPECT_GE(ok.top, pageInSheet.bottom);
    sheet.Destroy();
}

// Where a window lies in the sheet's client area.
RECT RectInSheet(HWND hSheet, HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    MapWindowPoints(nullptr, hSheet, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// A sheet fitted to each page: the small page's sheet is much smaller than
// the tall page's template, every page's controls and the buttons stay
// inside it, and turning back to the small page shrinks it again.
TEST(DialogWineTest, ASheetFittedToEachPageTakesTheSizeOfThePageShown)
{
    cApp app;
    cTestDialog first(&app, kTestPage1Template);
    cTestDialog tall(&app, kTestTallPageTemplate);
    cPropSheet sheet(0, nullptr, &app);
    sheet.AddPage(&first);
    sheet.AddPage(&tall);
    sheet.FitEachPage();
    HWND hSheet = sheet.Create();
    ASSERT_NE(nullptr, hSheet);
    PumpFor(100);
    auto expectWhole = [&](cTestDialog& page, int lastId) {
        RECT client = {};
        GetClientRect(hSheet, &client);
        const RECT last = RectInSheet(hSheet, GetDlgItem(page.m_hWnd, lastId));
        const RECT inSheet = RectInSheet(hSheet, page.m_hWnd);
        EXPECT_LE(last.right, inSheet.right);
        EXPECT_LE(last.bottom, inSheet.bottom);
        for (int id : {IDOK, IDCANCEL}) {
            const RECT button = RectInSheet(hSheet, GetDlgItem(hSheet, id));
            EXPECT_GE(button.top, inSheet.bottom) << id;
            EXPECT_LE(button.bottom, client.bottom) << id;
            EXPECT_LE(button.right, client.right) << id;
            EXPECT_GE(button.left, 0) << id;
        }
        RECT window = {};
        GetWindowRect(hSheet, &window);
        return SIZE{window.right - window.left, window.bottom - window.top};
    };
    const SIZE small = expectWhole(first, kTestEditId);
    SaveScreenshot("sheet_fitted_small");
    sheet.SetCurPage(1);
    PumpFor(100);
    const SIZE large = expectWhole(tall, kTestFootTextId);
    SaveScreenshot("sheet_fitted_tall");
    EXPECT_GT(large.cy, small.cy + 100);
    sheet.SetCurPage(0);
    PumpFor(100);
    const SIZE again = expectWhole(first, kTestEditId);
    EXPECT_EQ(small.cx, again.cx);
    EXPECT_EQ(small.cy, again.cy);
    sheet.Destroy();
}

// Names written only of underscores show in a list box and an edit box of
// a dialog in the Japanese system face (whose stand-in here draws "_" at
// its dialog size as a hairline between two rows of pixels).
TEST(DialogWineTest, UnderscoresShowInTheListsAndEditBoxesOfADialog)
{
    cApp app;
    cTestDialog dialog(&app, kTestNamesTemplate);
    dialog.m_OnInit = [](cTestDialog& d) {
        SendMessageW(d.Item(kTestListId), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"________"));
        SetWindowTextW(d.Item(kTestEditId), L"________");
    };
    dialog.Create(0, true);
    ASSERT_NE(nullptr, dialog.m_hWnd);
    PumpFor(100);
    SendMessageW(dialog.Item(kTestEditId), EM_SETSEL, 0, 0);
    SaveScreenshot("dialog_underscores");
    EXPECT_GT(DarkPixels(dialog.Item(kTestListId)), 0);
    EXPECT_GT(DarkPixels(dialog.Item(kTestEditId)), 0);
    dialog.CloseModeless();
}

TEST(DialogWineTest, AcceleratorsGoToTheCurrentPageOrTheFocusedControl)
{
    cApp app;
    cTestDialog first(&app, kTestPage1Template);
    cTestDialog second(&app, kTestPage2Template);
    first.m_OnInit = [](cTestDialog& d) { d.AddAccelerators(d.m_hWnd, kTestAccelerators); };
    std::unique_ptr<cPropSheet> pSheet = std::make_unique<cPropSheet>(0, nullptr, &app);
    pSheet->AddPage(&first);
    pSheet->AddPage(&second);
    HWND hSheet = pSheet->Create();
    ASSERT_NE(nullptr, hSheet);
    pSheet->Register(&pSheet);
    SetActiveWindow(hSheet);
    ASSERT_EQ(hSheet, GetActiveWindow());

    MSG msg = KeyMessage(first.Item(kTestEditId), VK_F5);
    EXPECT_EQ(1, app.PreTranslate(&msg));
    EXPECT_TRUE(HasCommand(first, kTestF5Command));
    pSheet->SetCurPage(1);
    first.m_Commands.clear();
    msg = KeyMessage(second.m_hWnd, VK_F5);
    app.PreTranslate(&msg);
    EXPECT_FALSE(HasCommand(first, kTestF5Command));
    EXPECT_FALSE(HasCommand(second, kTestF5Command));
    pSheet->Destroy();

    // An entry bound to a control fires only while that control has the focus.
    cTestDialog dialog(&app);
    dialog.m_OnInit = [](cTestDialog& d) { d.AddAccelerators(d.Item(kTestEditId), kTestAccelerators); };
    dialog.Create(0, true);
    SetActiveWindow(dialog.m_hWnd);
    SetFocus(dialog.Item(kIdOkButton));
    msg = KeyMessage(dialog.Item(kIdOkButton), VK_F5);
    app.PreTranslate(&msg);  // taken by the dialog's own navigation, not as F5
    EXPECT_FALSE(HasCommand(dialog, kTestF5Command));
    SetFocus(dialog.Item(kTestEditId));
    msg = KeyMessage(dialog.Item(kTestEditId), VK_F5);
    EXPECT_EQ(1, app.PreTranslate(&msg));
    EXPECT_TRUE(HasCommand(dialog, kTestF5Command));
}

namespace {

class cPagedDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        sLayoutInit layout;
        layout.View = {200, 100};
        layout.PageBars = kPageBarH | kPageBarV;
        m_Dialog.SetLayout(layout);
        m_Dialog.Create(0, true);
        ASSERT_NE(nullptr, m_Dialog.m_hWnd);
        m_Dialog.m_HBar.SetRange(0, 100, 10);
        m_Dialog.m_VBar.SetRange(0, 100, 10);
        m_Dialog.m_HBar.SetPos(20);
        m_Dialog.m_VBar.SetPos(20);
        SetActiveWindow(m_Dialog.m_hWnd);
    }
    void Key(WPARAM key)
    {
        SendMessageW(m_Dialog.m_hWnd, WM_KEYDOWN, key, 0);
        PumpFor(20);
    }
    int32_t H() const { return m_Dialog.m_HBar.GetPos(); }
    int32_t V() const { return m_Dialog.m_VBar.GetPos(); }

    cApp m_App;
    cTestDialog m_Dialog{&m_App};
};

}  // namespace

TEST_F(cPagedDialogTest, PageBarsSitBesideTheViewAndScrollByKeys)
{
    RECT client, bar;
    GetClientRect(m_Dialog.m_hWnd, &client);
    EXPECT_EQ(200 + GetSystemMetrics(SM_CXVSCROLL), client.right);
    EXPECT_EQ(100 + GetSystemMetrics(SM_CYHSCROLL), client.bottom);
    GetWindowRect(m_Dialog.m_HBar.m_hWnd, &bar);
    MapWindowPoints(nullptr, m_Dialog.m_hWnd, reinterpret_cast<POINT*>(&bar), 2);
    EXPECT_EQ(0, bar.left);
    EXPECT_EQ(100, bar.top);
    EXPECT_EQ(200, bar.right);
    GetWindowRect(m_Dialog.m_VBar.m_hWnd, &bar);
    MapWindowPoints(nullptr, m_Dialog.m_hWnd, reinterpret_cast<POINT*>(&bar), 2);
    EXPECT_EQ(200, bar.left);
    EXPECT_EQ(100, bar.bottom);

    Key(VK_NEXT);
    EXPECT_EQ(30, V());
    Key(VK_PRIOR);
    EXPECT_EQ(20, V());
    Key(VK_DOWN);
    EXPECT_EQ(21, V());
    Key(VK_END);
    EXPECT_EQ(30, H());
    Key(VK_HOME);
    Key(VK_LEFT);
    EXPECT_EQ(19, H());
    EXPECT_GT(m_Dialog.m_Draws, 0);

    SendMessageW(m_Dialog.m_hWnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 42),
                 reinterpret_cast<LPARAM>(m_Dialog.m_VBar.m_hWnd));
    EXPECT_EQ(42, V());
    int draws = m_Dialog.m_Draws;
    SendMessageW(m_Dialog.m_hWnd, WM_VSCROLL, SB_ENDSCROLL, reinterpret_cast<LPARAM>(m_Dialog.m_VBar.m_hWnd));
    EXPECT_EQ(42, V());
    EXPECT_EQ(draws, m_Dialog.m_Draws);
}

TEST_F(cPagedDialogTest, TheKeyboardHookCopiesKeysToTheActiveDialog)
{
    ASSERT_EQ(m_Dialog.m_hWnd, GetActiveWindow());
    // An arrow key from an edit box reaches the dialog as a navigation key.
    HookProc(HC_ACTION, VK_DOWN, 1);
    PumpFor(20);
    EXPECT_EQ(21, V());
    // Page Down is copied as an ordinary key; Tab is never copied.
    m_Dialog.m_Keys.clear();
    HookProc(HC_ACTION, VK_NEXT, 1);
    HookProc(HC_ACTION, VK_TAB, 1);
    PumpFor(20);
    EXPECT_EQ(31, V());
    EXPECT_EQ(std::vector<WPARAM>{VK_NEXT}, m_Dialog.m_Keys);
    // In a modeless dialog keys pressed with Control are left to accelerators.
    m_Dialog.m_Keys.clear();
    HookProc(HC_ACTION, VK_CONTROL, 1);
    HookProc(HC_ACTION, 'A', 1);
    HookProc(HC_ACTION, VK_CONTROL, static_cast<LPARAM>(0xC0000001u));
    HookProc(HC_ACTION, 'B', 1);
    PumpFor(20);
    EXPECT_EQ(std::vector<WPARAM>{'B'}, m_Dialog.m_Keys);
    EXPECT_EQ(0, HookControlHeld());
}

TEST_F(cPagedDialogTest, RealKeysInAnEditBoxAlsoScrollThePage)
{
    SetForegroundWindow(m_Dialog.m_hWnd);
    SetFocus(m_Dialog.Item(kTestEditId));
    keybd_event(VK_NEXT, 0, 0, 0);
    keybd_event(VK_NEXT, 0, KEYEVENTF_KEYUP, 0);
    PumpFor(200);
    EXPECT_EQ(30, V());
}

TEST_F(cPagedDialogTest, DraggingOutsideTheViewScrollsByDistance)
{
    // The real pointer stays off the dialog: over its view it would stand in
    // for the positions set below as soon as a scroll redraws.
    RECT frame;
    GetWindowRect(m_Dialog.m_hWnd, &frame);
    SetCursorPos(frame.right + 40, frame.bottom + 40);
    int32_t x = -1;
    int32_t y = -1;
    m_Dialog.m_Mouse.m_X = -40;
    m_Dialog.m_Mouse.m_Y = 50;
    for (int i = 0; i < 3; ++i) {
        m_Dialog.AutoScroll(x, y);
    }
    EXPECT_EQ(17, x);
    EXPECT_EQ(-1, y);
    m_Dialog.m_Mouse.m_X = 50;
    m_Dialog.m_Mouse.m_Y = 110;  // 11 pixels below the view
    for (int i = 0; i < 16; ++i) {
        m_Dialog.AutoScroll(x, y);
    }
    EXPECT_EQ(22, y);
}

TEST(TextEditWineTest, TypingObeysTheLineAndLineCountLimits)
{
    cApp app;
    cTestDialog dialog(&app);
    dialog.m_bWithText = true;
    dialog.m_TextInit.LineLimit = 8;
    dialog.m_TextInit.LineCountLimit = 3;
    dialog.Create(0, true);
    HWND hEdit = dialog.Item(kTestEditId);
    ASSERT_NE(nullptr, hEdit);
    for (int i = 0; i < 9; ++i) {
        SendMessageW(hEdit, WM_CHAR, 'a', 1);
    }
    EXPECT_EQ("aaaaaaaa\r\na", TextOf(hEdit));
    SendMessageW(hEdit, WM_CHAR, '\r', 1);
    SendMessageW(hEdit, WM_CHAR, 'b', 1);
    EXPECT_EQ("aaaaaaaa\r\na\r\nb", TextOf(hEdit));
    DWORD start = 0, end = 0;
    SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SendMessageW(hEdit, WM_CHAR, '\r', 1);  // a fourth line is refused
    EXPECT_EQ("aaaaaaaa\r\na\r\nb", TextOf(hEdit));
    DWORD start2 = 0, end2 = 0;
    SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start2), reinterpret_cast<LPARAM>(&end2));
    EXPECT_EQ(start, start2);
    EXPECT_EQ(end, end2);

    constexpr uint16_t kNoSuchControl = 4321;
    SendMessageW(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(kNoSuchControl, EN_UPDATE), 0);
    ClickButton(dialog.m_hWnd, kIdOkButton);
    PumpFor(20);
    EXPECT_EQ("aaaaaaaa\r\na\r\nb", dialog.m_Text);
}

TEST(TextEditWineTest, ProgramTextIsReadBackWithinTheLimitsWhateverItsLength)
{
    cApp app;
    cTestDialog dialog(&app);
    dialog.m_bWithText = true;
    dialog.m_TextInit.bDoubleAsOne = true;
    dialog.m_TextInit.LineLimit = 100000;
    dialog.m_TextInit.LineCountLimit = 100;
    dialog.m_Text.clear();
    for (int i = 0; i < 5000; ++i) {
        dialog.m_Text += "表";  // 10000 bytes, over the 8191 that are read
    }
    dialog.Create(0, true);
    dialog.StoreControls();
    EXPECT_EQ(8190u, dialog.m_Text.size());
    std::string item;
    GetDlgItemString(dialog.m_hWnd, kTestEditId, item, 100000);
    EXPECT_EQ(5118u, item.size());
    GetDlgItemString(dialog.m_hWnd, kTestEditId, item, 9);
    EXPECT_EQ(8u, item.size());
}

// A record list of a dialog stops drawing while a command of the dialog is
// handled and draws again once it has been, also when the dialog's own
// handling leaves its lists alone: an edit box telling the dialog that it
// took the focus leaves the list's lines on the screen.
TEST(DialogWineTest, AListDrawsAgainOnceACommandHasBeenHandled)
{
    cApp app;
    cTestDialog dialog(&app, kTestNamesTemplate);
    cCtrl list(kCtrlList);
    dialog.m_OnInit = [&list](cTestDialog& d) {
        list.Attach(&d, kTestListId);
        d.AddCtrl(&list);
        SendMessageW(d.Item(kTestListId), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"■■■■■■■■"));
    };
    dialog.Create(0, true);
    ASSERT_NE(nullptr, dialog.m_hWnd);
    HWND hEdit = dialog.Item(kTestEditId);
    SendMessageW(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(kTestEditId, EN_SETFOCUS), reinterpret_cast<LPARAM>(hEdit));
    InvalidateRect(list.m_hWnd, nullptr, TRUE);
    UpdateWindow(list.m_hWnd);
    EXPECT_GT(ShownDarkPixels(list.m_hWnd), 0);
    dialog.CloseModeless();
}

// Return typed into a multi-line edit that wants it is a line break: the
// keyboard hook leaves it to the edit, so the modal dialog neither ends
// nor hears of it, and OK then stores the text with the break.
TEST(TextEditWineTest, ReturnInAMultiLineEditBreaksTheLineAndTheDialogStays)
{
    cApp app;
    cTestDialog dialog(&app);
    dialog.m_bWithText = true;
    dialog.m_TextInit.LineLimit = 40;
    dialog.m_TextInit.LineCountLimit = 5;
    std::atomic<bool> bStayed{false};
    cWindowWatcher watcher("テストダイアログ", [&bStayed](HWND hDlg) {
        HWND hEdit = GetDlgItem(hDlg, kTestEditId);
        SetForegroundWindow(hDlg);
        SendMessageW(hDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hEdit), TRUE);
        for (BYTE key : {BYTE{'A'}, BYTE{VK_RETURN}, BYTE{'B'}}) {
            keybd_event(key, 0, 0, 0);
            keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
        }
        // A copy of Return that ends the dialog is handled before B.
        WaitUntil([&] { return !IsWindow(hDlg) || TextOf(hEdit) == "a\r\nb"; }, 5000);
        bStayed = IsWindow(hDlg) != FALSE;
        ClickButton(hDlg, kIdOkButton);
    });
    EXPECT_EQ(IDOK, dialog.DoModal(0));
    ASSERT_TRUE(watcher.Join());
    EXPECT_TRUE(bStayed) << "Return ended the dialog";
    EXPECT_EQ("a\r\nb", dialog.m_Text);
    EXPECT_EQ(dialog.m_Keys.end(), std::find(dialog.m_Keys.begin(), dialog.m_Keys.end(), WPARAM{VK_RETURN}));
}

// A wait window that disabled the others while it was up: when it goes, the
// window it came from is active again and enabled, so its keys work at once.
TEST(ModelessActivationTest, AClosedWindowThatDisabledTheOthersHandsTheActivationBack)
{
    cApp app;
    cTestDialog owner(&app);
    owner.Create(0, true);
    ASSERT_NE(nullptr, owner.m_hWnd);
    SetActiveWindow(owner.m_hWnd);
    for (bool bDestructor : {false, true}) {
        auto pWait = std::make_unique<cTestDialog>(kTestDialogTemplate, &owner, 0, &app);
        pWait->Create(kRunDisableOthers, true);
        ASSERT_NE(nullptr, pWait->m_hWnd);
        EXPECT_TRUE(IsDisabled(owner.m_hWnd));
        EXPECT_EQ(pWait->m_hWnd, GetActiveWindow());
        if (bDestructor) {
            pWait.reset();
        } else {
            pWait->CloseModeless();
        }
        EXPECT_FALSE(IsDisabled(owner.m_hWnd)) << bDestructor;
        EXPECT_EQ(owner.m_hWnd, GetActiveWindow()) << bDestructor;
    }
}
