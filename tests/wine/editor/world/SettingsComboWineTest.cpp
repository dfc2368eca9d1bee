// The project options sheet made here from the editor's own templates: on
// each of its pages every item of every combo box reads whole in the box,
// measured with the font the box was given against the room its closed box
// shows the chosen item in.

#include <windows.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/project/PrjOption.h"
#include "editor/world/win32/PrjOptionSheet.h"
#include "framework/win32/App.h"
#include "support/win32/UiHelpers.h"

namespace {

// "id 1255 "ステージパレット": needs 96, has 88" for each item of the combo
// box that does not fit the room the closed box shows it in.
std::vector<std::string> ClippedItems(HWND hCombo)
{
    std::vector<std::string> clipped;
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(hCombo, &info)) {
        clipped.push_back("id " + std::to_string(GetDlgCtrlID(hCombo)) + ": no combo box");
        return clipped;
    }
    // The box draws the item a pixel in from the left of that room.
    const LONG room = info.rcItem.right - info.rcItem.left - 2;
    HDC hdc = GetDC(hCombo);
    HGDIOBJ hOld = SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessageW(hCombo, WM_GETFONT, 0, 0)));
    const LRESULT count = SendMessageW(hCombo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring text(static_cast<size_t>(SendMessageW(hCombo, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
        text.resize(static_cast<size_t>(SendMessageW(hCombo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
        SIZE size = {};
        GetTextExtentPoint32W(hdc, text.c_str(), static_cast<int>(text.size()), &size);
        if (size.cx > room) {
            clipped.push_back("id " + std::to_string(GetDlgCtrlID(hCombo)) + " \"" + WideToUtf8(text) +
                              "\": needs " + std::to_string(size.cx) + ", has " + std::to_string(room));
        }
    }
    SelectObject(hdc, hOld);
    ReleaseDC(hCombo, hdc);
    return clipped;
}

std::vector<std::string> ClippedComboItems(HWND hPage)
{
    std::vector<std::string> clipped;
    for (HWND hChild = GetWindow(hPage, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        wchar_t className[32] = {};
        GetClassNameW(hChild, className, 32);
        if (lstrcmpiW(className, L"ComboBox") == 0) {
            const std::vector<std::string> found = ClippedItems(hChild);
            clipped.insert(clipped.end(), found.begin(), found.end());
        }
    }
    return clipped;
}

TEST(SettingsComboWineTest, EveryComboItemOfTheProjectOptionsReadsWhole)
{
    cApp app;
    cPrjOption option;
    std::unique_ptr<cPropSheet> holder;
    cPrjOptionSheet* pSheet = OpenPrjOptionSheet(holder, nullptr, &app, nullptr, option, "PrjOption.dat");
    ASSERT_TRUE(pSheet);
    HWND hSheet = pSheet->m_hWnd;
    ASSERT_TRUE(hSheet);
    for (int page = 0; page < 2; ++page) {
        SendMessageW(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(page), 0);
        HWND hPage = reinterpret_cast<HWND>(SendMessageW(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        ASSERT_TRUE(hPage) << page;
        const std::vector<std::string> clipped = ClippedComboItems(hPage);
        EXPECT_TRUE(clipped.empty()) << "page " << page << ":\n" << JoinLines(clipped);
    }
    holder.reset();
}

}  // namespace
