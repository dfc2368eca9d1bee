#include "framework/win32/SheetFit.h"

#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>

namespace {

// A template's width and height in dialog units (the extended layout starts
// with version 1 and 0xFFFF).
SIZE TemplateUnits(const DLGTEMPLATE* pTemplate)
{
    const auto* pWords = reinterpret_cast<const WORD*>(pTemplate);
    const bool bExtended = pWords[0] == 1 && pWords[1] == 0xFFFF;
    const WORD* pSize = bExtended ? pWords + 11 : pWords + 7;
    return {static_cast<short>(pSize[0]), static_cast<short>(pSize[1])};
}

// The room the sheet's tab gives a page, in the sheet's client coordinates.
RECT PageRoom(HWND hSheet, HWND hTab)
{
    RECT room = {};
    GetClientRect(hTab, &room);
    SendMessageW(hTab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&room));
    MapWindowPoints(hTab, hSheet, reinterpret_cast<POINT*>(&room), 2);
    return room;
}

bool IsPageWindow(HWND hWnd)
{
    wchar_t className[16] = {};
    GetClassNameW(hWnd, className, 16);
    return wcscmp(className, L"#32770") == 0;
}

void Grow(HWND hWnd, int dx, int dy)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    SetWindowPos(hWnd, nullptr, 0, 0, rc.right - rc.left + dx, rc.bottom - rc.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Move(HWND hSheet, HWND hWnd, int dx, int dy)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    MapWindowPoints(nullptr, hSheet, reinterpret_cast<POINT*>(&rc), 2);
    SetWindowPos(hWnd, nullptr, rc.left + dx, rc.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Gives the pages dx more width and dy more height (either may be
// negative): the sheet and its tab grow or shrink, the pages fill the tab's
// room and the buttons under it move along.
void ResizeRoom(HWND hSheet, HWND hTab, int dx, int dy)
{
    if (dx == 0 && dy == 0) {
        return;
    }
    Grow(hSheet, dx, dy);
    Grow(hTab, dx, dy);
    const RECT grown = PageRoom(hSheet, hTab);
    for (HWND hChild = GetWindow(hSheet, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        if (hChild == hTab) {
            continue;
        }
        if (IsPageWindow(hChild)) {
            SetWindowPos(hChild, nullptr, grown.left, grown.top, grown.right - grown.left, grown.bottom - grown.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            Move(hSheet, hChild, dx, dy);  // the buttons under the tab
        }
    }
    // A window system may give the grown sheet its new area later than
    // the buttons drew themselves there.
    RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The least change of width that keeps the tabs' labels and the buttons
// under the tab inside the sheet, with the tab's own margin left of them.
int LeastWidthChange(HWND hSheet, HWND hTab)
{
    RECT tab = {};
    GetWindowRect(hTab, &tab);
    MapWindowPoints(nullptr, hSheet, reinterpret_cast<POINT*>(&tab), 2);
    const int margin = static_cast<int>(tab.left);
    int least = INT32_MIN;
    const int tabs = static_cast<int>(SendMessageW(hTab, TCM_GETITEMCOUNT, 0, 0));
    RECT label = {};
    if (tabs > 0 &&
        SendMessageW(hTab, TCM_GETITEMRECT, static_cast<WPARAM>(tabs - 1), reinterpret_cast<LPARAM>(&label))) {
        least = std::max(least, static_cast<int>(label.right) + margin - static_cast<int>(tab.right - tab.left));
    }
    for (HWND hChild = GetWindow(hSheet, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        // The style: the sheet itself may not show yet.
        if (hChild == hTab || IsPageWindow(hChild) || (GetWindowLongPtrW(hChild, GWL_STYLE) & WS_VISIBLE) == 0) {
            continue;
        }
        RECT button = {};
        GetWindowRect(hChild, &button);
        MapWindowPoints(nullptr, hSheet, reinterpret_cast<POINT*>(&button), 2);
        least = std::max(least, margin - static_cast<int>(button.left));
    }
    return least;
}

}  // namespace

void FitSheetToPages(HWND hSheet, const std::vector<const DLGTEMPLATE*>& pages)
{
    HWND hTab = reinterpret_cast<HWND>(SendMessageW(hSheet, PSM_GETTABCONTROL, 0, 0));
    HWND hPage = reinterpret_cast<HWND>(SendMessageW(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    if (!hTab || !hPage) {
        return;
    }
    RECT units = {0, 0, 4, 8};
    MapDialogRect(hPage, &units);
    int width = 0;
    int height = 0;
    for (const DLGTEMPLATE* pTemplate : pages) {
        const SIZE size = TemplateUnits(pTemplate);
        width = std::max(width, MulDiv(size.cx, units.right, 4));
        height = std::max(height, MulDiv(size.cy, units.bottom, 8));
    }
    const RECT room = PageRoom(hSheet, hTab);
    ResizeRoom(hSheet, hTab, std::max(0, width - static_cast<int>(room.right - room.left)),
               std::max(0, height - static_cast<int>(room.bottom - room.top)));
}

void FitSheetToPageControls(HWND hSheet, HWND hPage)
{
    HWND hTab = reinterpret_cast<HWND>(SendMessageW(hSheet, PSM_GETTABCONTROL, 0, 0));
    if (!hTab || !hPage) {
        return;
    }
    RECT used = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (HWND hChild = GetWindow(hPage, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        RECT rc = {};
        GetWindowRect(hChild, &rc);
        MapWindowPoints(nullptr, hPage, reinterpret_cast<POINT*>(&rc), 2);
        used = {std::min(used.left, rc.left), std::min(used.top, rc.top), std::max(used.right, rc.right),
                std::max(used.bottom, rc.bottom)};
    }
    if (used.right < used.left) {
        return;  // no controls
    }
    // The margins right and below as wide as those left and above.
    const RECT room = PageRoom(hSheet, hTab);
    const int dx = std::max(static_cast<int>(used.right + std::max(0L, used.left) - (room.right - room.left)),
                            LeastWidthChange(hSheet, hTab));
    const int dy = static_cast<int>(used.bottom + std::max(0L, used.top) - (room.bottom - room.top));
    ResizeRoom(hSheet, hTab, dx, dy);
}

std::vector<const DLGTEMPLATE*> DialogTemplates(HINSTANCE hInstance, const std::vector<uint16_t>& ids)
{
    std::vector<const DLGTEMPLATE*> templates;
    for (uint16_t id : ids) {
        HRSRC hInfo = FindResourceW(hInstance, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5) /* RT_DIALOG */);
        HGLOBAL hData = hInfo ? LoadResource(hInstance, hInfo) : nullptr;
        if (const void* pData = hData ? LockResource(hData) : nullptr) {
            templates.push_back(static_cast<const DLGTEMPLATE*>(pData));
        }
    }
    return templates;
}
