/*
 * Wraps a dialog's child control and carries its text between the CP932 strings of the program and
 * the UTF-16 of Windows. Attach looks up the control's handle and has to come first, since without
 * a handle the methods do nothing or return zero or empty text. The stored position and size are a
 * snapshot that UpdatePos and Resize refresh, whereas HitTest and the style queries ask the window
 * itself.
 */
#include "framework/win32/Ctrl.h"

#include <cstdarg>
#include <vector>

#include "framework/Cp932Text.h"
#include "framework/win32/Window.h"
#include "framework/win32/WideText.h"

std::string ReadWindowText(HWND hWnd, size_t maxBytes)
{
    if (!hWnd) {
        return std::string();
    }
    // Every CP932 byte comes from at least half a UTF-16 unit, so
    // maxBytes + 1 units are enough to fill maxBytes bytes.
    std::vector<wchar_t> wide(maxBytes + 2, L'\0');
    // The size passed includes the terminator, so a limit of 1023 bytes gives a buffer of 1025
    // units and reads at most 1024.
    int length = GetWindowTextW(hWnd, wide.data(), static_cast<int>(wide.size()));
    std::string text = WideToCp932(std::wstring(wide.data(), length > 0 ? static_cast<size_t>(length) : 0));
    CutMbString(text, maxBytes);
    return text;
}

void GetDlgItemString(HWND hDlg, int id, std::string& text, size_t maximum)
{
    constexpr size_t kBuffer = 5120;
    // The caller's maximum is capped at 5119 bytes, so a larger one still yields no more than
    // that.
    size_t limit = maximum < kBuffer - 1 ? maximum : kBuffer - 1;
    text = ReadWindowText(GetDlgItem(hDlg, id), limit);
}

void SetDlgItemString(HWND hDlg, int id, const std::string& text)
{
    SetDlgItemTextW(hDlg, id, Cp932ToWide(text).c_str());
}

// Passes on EnableWindow's result, which is nonzero when the control was disabled before the call,
// not when the call succeeded.
int cCtrl::Enable(bool bEnable)
{
    return m_hWnd ? EnableWindow(m_hWnd, bEnable ? TRUE : FALSE) : 0;
}

void cCtrl::Attach(cWindow* pParent, uint16_t id)
{
    m_pParent = pParent;
    m_hParent = pParent ? pParent->m_hWnd : nullptr;
    m_Id = id;
    m_ToolTip.clear();
    m_hWnd = m_hParent ? GetDlgItem(m_hParent, id) : nullptr;
    UpdatePos();
}

// The client position is taken from the parent's real client origin, which
// the computed frame metrics match only for some styles.
void cCtrl::UpdatePos()
{
    if (!m_hWnd) {
        return;
    }
    RECT rc;
    GetWindowRect(m_hWnd, &rc);
    m_ScreenX = rc.left;
    m_ScreenY = rc.top;
    m_Width = rc.right - rc.left;
    m_Height = rc.bottom - rc.top;
    POINT pt = {rc.left, rc.top};
    if (m_hParent) {
        ScreenToClient(m_hParent, &pt);
    }
    m_X = pt.x;
    m_Y = pt.y;
}

void cCtrl::Resize(int32_t width, int32_t height)
{
    if (!m_hWnd) {
        return;
    }
    // The stored position may be out of date, and SetWindowPos would move the control there, so it
    // is read afresh first.
    UpdatePos();
    SetWindowPos(m_hWnd, nullptr, m_X, m_Y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    m_Width = width;
    m_Height = height;
}

int cCtrl::HitTest(POINT screenPoint) const
{
    RECT rc;
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rc)) {
        return 0;
    }
    // The right and bottom edges count as inside, unlike with PtInRect.
    return screenPoint.x >= rc.left && screenPoint.x <= rc.right && screenPoint.y >= rc.top &&
                   screenPoint.y <= rc.bottom
               ? 1
               : 0;
}

void cCtrl::Show(bool bShow)
{
    if (m_hWnd) {
        ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
    }
}

void cCtrl::RemoveStyle(DWORD bits)
{
    if (m_hWnd) {
        SetWindowLongPtrW(m_hWnd, GWL_STYLE, GetWindowLongPtrW(m_hWnd, GWL_STYLE) & ~static_cast<LONG_PTR>(bits));
    }
}

int cCtrl::HasStyle(DWORD bits) const
{
    // All the bits asked for must be set; one of two is not enough.
    return m_hWnd && (static_cast<DWORD>(GetWindowLongPtrW(m_hWnd, GWL_STYLE)) & bits) == bits ? 1 : 0;
}

// Looks at the control's own style only, so a control in a disabled parent can still count as
// enabled.
int cCtrl::IsEnabled() const
{
    return m_hWnd && !(GetWindowLongPtrW(m_hWnd, GWL_STYLE) & WS_DISABLED) ? 1 : 0;
}

void cCtrl::SetText(const std::string& text)
{
    if (m_hWnd) {
        SetWindowTextW(m_hWnd, Cp932ToWide(text).c_str());
    }
}

void cCtrl::SetTextF(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatStringV(format, args);
    va_end(args);
    CutMbString(text, 1023);
    SetText(text);
}

void cCtrl::GetText(std::string& text) const
{
    text = ReadWindowText(m_hWnd, 1023);
}

void cCtrl::SetString(const std::string& text)
{
    // Goes through the parent and the id instead of m_hWnd, so it reaches whichever control has
    // that id now.
    if (m_hParent) {
        SetDlgItemString(m_hParent, m_Id, text);
    }
}
