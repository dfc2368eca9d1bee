// The generic prompts and the wait message, answered by a watcher thread.

#include <gtest/gtest.h>

#include "BackLayerDialog.h"
#include "controls/win32/Prompts.h"
#include "framework/win32/App.h"
#include "framework/win32/WideText.h"
#include "support/win32/TestWindows.h"
#include "support/win32/UiHelpers.h"

namespace {

// Runs on the watcher's thread. Setting the text replaces what the edit box held, so the typed
// value does not join the one shown at the start.
void TypeAndPress(HWND hDlg, const std::string& text, int button)
{
    SetDlgItemTextW(hDlg, kPromptEditId, Cp932ToWide(text).c_str());
    ClickButton(hDlg, button);
}

}  // namespace

TEST(PromptWineTest, AValuePromptWritesBackOnlyOnOk)
{
    struct Case {
        const char* typed;
        int button;
        INT_PTR result;
        // Out-of-range input is accepted and brought to the nearest limit of 1 to 100: 999 gives
        // 100 and -5 gives 1. Cancel returns 0 and leaves the starting 7, though 42 was typed.
        int32_t value;
    } cases[] = {{"42", kIdOkButton, IDOK, 42}, {"999", kIdOkButton, IDOK, 100}, {"-5", kIdOkButton, IDOK, 1}, {"42", kIdCancelButton, 0, 7}};
    for (const Case& c : cases) {
        int32_t value = 7;
        std::string shown;
        // The watcher has to exist before the prompt opens, because PromptValue does not return
        // until the dialog is closed and this thread cannot answer it meanwhile.
        cWindowWatcher watcher("ジャンプ力", [&c, &shown](HWND hDlg) {
            Sleep(100);
            shown = TextOf(GetDlgItem(hDlg, kPromptEditId));
            TypeAndPress(hDlg, c.typed, c.button);
        });
        EXPECT_EQ(c.result, PromptValue(nullptr, nullptr, &value, 1, 100, "ジャンプ力", sPromptPlace::At(100, 100)));
        // Joined before shown is read, since the watcher's thread writes it.
        ASSERT_TRUE(watcher.Join());
        EXPECT_EQ("7", shown);
        EXPECT_EQ(c.value, value) << c.typed;
    }
}

// Escape reaches a dialog as IDCANCEL, which no template of ours has: it
// cancels as the prompt's own Cancel button does (it did nothing before).
TEST(PromptWineTest, EscapeCancelsAPromptAsItsCancelButtonDoes)
{
    const auto pressEscape = [](HWND hDlg) {
        Sleep(100);
        HWND hEdit = GetDlgItem(hDlg, kPromptEditId);
        SetWindowTextW(hEdit, L"42");
        // Posted to the queue, not sent, so that the key passes through the dialog's message loop,
        // where Escape is turned into IDCANCEL. A sent message would go straight to the edit box.
        PostMessageW(hEdit, WM_KEYDOWN, VK_ESCAPE, 1);
        PostMessageW(hEdit, WM_KEYUP, VK_ESCAPE, 0xC0000001);
        // Still open: OK ends it, and the test sees the typed value taken.
        if (!WaitUntil([hDlg] { return !IsWindow(hDlg); }, 5000)) {
            ClickButton(hDlg, kIdOkButton);
        }
    };
    int32_t value = 7;
    {
        cWindowWatcher watcher("データ数", pressEscape);
        EXPECT_EQ(0, PromptValue(nullptr, nullptr, &value, 1, 100, "データ数", sPromptPlace::At(100, 100)));
        ASSERT_TRUE(watcher.Join());
    }
    EXPECT_EQ(7, value);
    std::string name = "旧名";
    {
        cWindowWatcher watcher("名前の入力", pressEscape);
        EXPECT_EQ(0, PromptString(nullptr, nullptr, &name, 16, true, "名前の入力", sPromptPlace::At(100, 100)));
        ASSERT_TRUE(watcher.Join());
    }
    EXPECT_EQ("旧名", name);
}

TEST(PromptWineTest, APromptOverAControlIsCentredOnIt)
{
    cTestMainWnd owner;
    SetWindowPos(owner.m_hWnd, nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    cCtrl button;
    // The size is fixed at 200 by 100, so the button's centre lies 100 right of and 50 below its
    // top left corner, the offsets used in the checks below.
    button.m_hWnd = CreateWindowExW(0, L"BUTTON", L"x", WS_CHILD | WS_VISIBLE, 10, 10, 200, 100, owner.m_hWnd,
                                    nullptr, nullptr, nullptr);
    RECT dlg = {};
    RECT dlgClient = {};
    int32_t value = 3;
    cWindowWatcher watcher("回数", [&dlg, &dlgClient](HWND hDlg) {
        Sleep(100);
        GetWindowRect(hDlg, &dlg);
        GetClientRect(hDlg, &dlgClient);
        ClickButton(hDlg, kIdCancelButton);
    });
    PromptValue(&owner, nullptr, &value, 0, 9, "回数", sPromptPlace::By(&button, true));
    ASSERT_TRUE(watcher.Join());
    RECT btn;
    GetWindowRect(button.m_hWnd, &btn);
    // Half of the prompt's client size is taken from the button's centre to get its window corner.
    // With a client width of 300, the left edge is expected at btn.left + 100 - 150, which is 50
    // left of the button.
    EXPECT_EQ(btn.left + 100 - dlgClient.right / 2, dlg.left);
    EXPECT_EQ(btn.top + 50 - dlgClient.bottom / 2, dlg.top);
    EXPECT_EQ(3, value);
}

TEST(PromptWineTest, AStringPromptTakesSixteenJapaneseCharactersAndNoMore)
{
    std::string name = "旧名";
    std::string typed;
    cWindowWatcher watcher("名前の入力", [&typed](HWND hDlg) {
        Sleep(100);
        HWND hEdit = GetDlgItem(hDlg, kPromptEditId);
        for (int i = 0; i < 17; ++i) {
            // Sent as typed characters because an edit control's text limit does not apply to text
            // set by the program. The character takes two bytes in code page 932, so sixteen of
            // them make 32 bytes: the limit counts characters, not bytes.
            SendMessageW(hEdit, WM_CHAR, 0x8868, 1);  // 表
        }
        typed = TextOf(hEdit);
        PauseToLook();
        ClickButton(hDlg, kIdOkButton);
    });
    EXPECT_EQ(IDOK, PromptString(nullptr, nullptr, &name, 16, true, "名前の入力", sPromptPlace::At(200, 200)));
    ASSERT_TRUE(watcher.Join());
    std::string sixteen;
    for (int i = 0; i < 16; ++i) {
        sixteen += "表";
    }
    EXPECT_EQ(sixteen, typed);
    EXPECT_EQ(sixteen, name);

    // The second prompt starts from the sixteen characters just stored, and they must survive a
    // different text followed by Cancel.
    cWindowWatcher cancel("名前の入力", [](HWND hDlg) { TypeAndPress(hDlg, "新しい名前", kIdCancelButton); });
    EXPECT_EQ(0, PromptString(nullptr, nullptr, &name, 16, true, "名前の入力", sPromptPlace::At(200, 200)));
    ASSERT_TRUE(cancel.Join());
    EXPECT_EQ(sixteen, name);
}

TEST(PromptWineTest, TheWaitMessageDisablesTheOtherWindowsWhileItIsOpen)
{
    cApp app;
    cCheckedVector<cStageBack> layers(1);
    // A second open window of the same application, there to be disabled by the wait message and
    // enabled again when it closes.
    cBackLayerDialog other(&app, &layers);
    other.Create(0, true);
    ASSERT_NE(nullptr, other.m_hWnd);
    std::unique_ptr<cMessageWnd> wait;
    ShowProgressWindow(wait, nullptr, &app, "ステージを保存しています…", "お待ちください", sPromptPlace::At(300, 300),
                       true);
    ASSERT_NE(nullptr, wait);
    // Kept apart because closing resets wait to null, and the handle is still needed to check that
    // the window is gone.
    HWND hWait = wait->m_hWnd;
    ASSERT_NE(nullptr, hWait);
    EXPECT_EQ("お待ちください", TextOf(hWait));
    EXPECT_EQ("ステージを保存しています…", TextOf(GetDlgItem(hWait, kMessageTextId)));
    EXPECT_TRUE(GetWindowLongPtrW(other.m_hWnd, GWL_STYLE) & WS_DISABLED);
    // System cursors are shared, so loading one again gives the same handle and the two can be
    // compared directly.
    EXPECT_EQ(LoadCursorW(nullptr, IDC_WAIT), GetCursor());
    PumpFor(100);
    PauseToLook();

    CloseProgressWindow(wait);
    EXPECT_FALSE(IsWindow(hWait));
    EXPECT_EQ(nullptr, wait);
    EXPECT_FALSE(GetWindowLongPtrW(other.m_hWnd, GWL_STYLE) & WS_DISABLED);
    EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), GetCursor());
    // Closing the wait message must leave the other dialog registered with the application.
    EXPECT_TRUE(app.HasDialog(&other));
}
