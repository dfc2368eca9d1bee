#include "framework/win32/MessageBoxes.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cwchar>
#include <string>

#include "framework/Platform.h"
#include "framework/win32/ControlFont.h"
#include "framework/win32/WideText.h"

namespace {

std::atomic<cDisplayMessageBox*> g_pDisplayBox{nullptr};

// The width a box needs to show its caption: the caption's text in the
// caption font, beside the icon and the three buttons a window manager puts
// in a title bar, within the frame. A window manager that centres the title
// over the whole bar needs the buttons' room on both sides of it.
int32_t CaptionWidth(HWND hBox)
{
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        return 0;
    }
    std::wstring caption(static_cast<size_t>(GetWindowTextLengthW(hBox)) + 1, L'\0');
    caption.resize(static_cast<size_t>(std::max(0, GetWindowTextW(hBox, caption.data(), static_cast<int>(caption.size())))));
    HFONT hFont = CreateFontIndirectW(&metrics.lfCaptionFont);
    HDC hdc = GetDC(hBox);
    if (!hFont || !hdc) {
        if (hFont) {
            DeleteObject(hFont);
        }
        return 0;
    }
    HGDIOBJ hOld = SelectObject(hdc, hFont);
    SIZE size = {};
    GetTextExtentPoint32W(hdc, caption.c_str(), static_cast<int>(caption.size()), &size);
    SelectObject(hdc, hOld);
    ReleaseDC(hBox, hdc);
    DeleteObject(hFont);
    constexpr int32_t kMargin = 24;
    return size.cx + 6 * GetSystemMetrics(SM_CXSIZE) + 2 * GetSystemMetrics(SM_CXFRAME) + kMargin;
}

// A box with a short text is made wide enough for its caption, its
// contents kept in the middle.
void WidenToCaption(HWND hBox)
{
    RECT box = {};
    GetWindowRect(hBox, &box);
    const int32_t width = box.right - box.left;
    const int32_t needed = CaptionWidth(hBox);
    if (needed <= width) {
        return;
    }
    const int32_t shift = (needed - width) / 2;
    for (HWND hChild = GetWindow(hBox, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        RECT rc = {};
        GetWindowRect(hChild, &rc);
        POINT at = {rc.left, rc.top};
        ScreenToClient(hBox, &at);
        SetWindowPos(hChild, nullptr, at.x + shift, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetWindowPos(hBox, nullptr, box.left - shift, box.top, needed, box.bottom - box.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Widens the next box this thread shows, once it has laid itself out, and
// gives its texts a font that shows their "_".
thread_local HHOOK t_hBoxHook = nullptr;

LRESULT CALLBACK BoxHook(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPRETSTRUCT* pCall = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && pCall && pCall->message == WM_INITDIALOG) {
        WCHAR name[16] = {};
        if (GetClassNameW(pCall->hwnd, name, 16) && std::wcscmp(name, L"#32770") == 0) {
            UnhookWindowsHookEx(t_hBoxHook);
            t_hBoxHook = nullptr;
            ShowUnderscoresInBox(pCall->hwnd);
            WidenToCaption(pCall->hwnd);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

cDisplayMessageBox* SetDisplayMessageBox(cDisplayMessageBox* pShow)
{
    return g_pDisplayBox.exchange(pShow);
}

int MessageBoxSafe(HWND owner, const std::string& text, const std::string& caption, UINT style)
{
    if (cDisplayMessageBox* pShow = g_pDisplayBox) {
        return pShow->Show(owner, text, caption, style);
    }
    return MessageBoxDirect(owner, text, caption, style);
}

int MessageBoxDirect(HWND owner, const std::string& text, const std::string& caption, UINT style)
{
    const bool bHooked = !t_hBoxHook;
    if (bHooked) {
        t_hBoxHook = SetWindowsHookExW(WH_CALLWNDPROCRET, &BoxHook, nullptr, GetCurrentThreadId());
    }
    const int result = MessageBoxW(owner, Cp932ToWide(text).c_str(), Cp932ToWide(caption).c_str(), style);
    if (bHooked && t_hBoxHook) {
        UnhookWindowsHookEx(t_hBoxHook);
        t_hBoxHook = nullptr;
    }
    return result;
}

int MessageBoxActive(const std::string& text, const std::string& caption, UINT style)
{
    return MessageBoxSafe(GetActiveWindow(), text, caption, style);
}

int ErrorBoxOwnerF(HWND owner, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatBoxTextV(format, args);
    va_end(args);
    return MessageBoxSafe(owner, text, kErrorCaption, MB_OK);
}

bool ConfirmExit(HWND owner)
{
    return MessageBoxSafe(owner, "終了しますか？\n", "終了確認", MB_YESNO) == IDYES;
}

void OutOfResources()
{
    DebugBoxF("システムリソース不足です！");
    MessageBeep(MB_OK);
    Platform().CloseMainWindow(false);
}

void SetWaitCursor()
{
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

void SetArrowCursor()
{
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}
