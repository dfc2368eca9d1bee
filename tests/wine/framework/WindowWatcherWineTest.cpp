// The helpers that answer and find the tests' windows, on a loaded machine:
// a dialog that comes up late is still answered, a look without a wait
// sees a window that is there, and a watcher that stopped halfway does
// not leave its dialog waiting for ever.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "framework/win32/App.h"
#include "support/win32/UiHelpers.h"
#include "TestDialog.h"

namespace {

constexpr const char* kCaption = "テストダイアログ";

// Closes a dialog nobody answered (not by a button), so a failing test
// does not hang.
VOID CALLBACK GiveUp(HWND hDlg, UINT, UINT_PTR, DWORD)
{
    KillTimer(hDlg, 1);
    PostMessageW(hDlg, WM_CLOSE, 0, 0);
}

constexpr UINT kGiveUpMs = 60000;

}  // namespace

// As on a loaded machine, where Wine took longer than any fixed wait of
// the watcher to bring the dialog up: it is answered all the same.
TEST(WindowWatcherWineTest, ADialogThatComesUpLateIsStillAnswered)
{
    constexpr DWORD kLateMs = 6000;
    cApp app;
    cTestDialog dialog(&app);
    dialog.m_OnInit = [](cTestDialog& d) {
        Sleep(kLateMs);
        SetTimer(d.m_hWnd, 1, kGiveUpMs, &GiveUp);
    };
    cWindowWatcher watcher(kCaption, [](HWND hDlg) { ClickButton(hDlg, kIdOkButton); });
    EXPECT_EQ(IDOK, dialog.DoModal(0));
    EXPECT_TRUE(watcher.Join());
}

TEST(WindowWatcherWineTest, ALookWithoutAWaitSeesTheWindowThatIsThere)
{
    HWND hWnd = CreateWindowExW(0, L"STATIC", L"テストの窓", WS_POPUP | WS_VISIBLE, 0, 0, 80, 40, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(nullptr, hWnd);
    EXPECT_EQ(hWnd, WaitForWindow("テストの窓", 0));
    EXPECT_EQ(nullptr, WaitForWindow("ほかの窓", 0));
    DestroyWindow(hWnd);
}

// A watcher's script that stopped before its last answer (a failed
// assertion) has the dialog it left up cancelled.
TEST(WindowWatcherWineTest, TheDialogsLeftUpAreCancelled)
{
    cApp app;
    cTestDialog dialog(&app);
    dialog.m_OnInit = [](cTestDialog& d) { SetTimer(d.m_hWnd, 1, kGiveUpMs, &GiveUp); };
    std::atomic<bool> bEnded{false};
    std::thread watcher([&] { CancelDialogsUntil(bEnded); });
    EXPECT_EQ(0, dialog.DoModal(0));
    bEnded = true;
    watcher.join();
    EXPECT_NE(dialog.m_Commands.end(), std::find(dialog.m_Commands.begin(), dialog.m_Commands.end(), kIdCancelButton));
}
