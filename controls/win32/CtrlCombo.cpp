/*
 * Carries the list calls of the combo binding to the real drop-down list as window messages.
 */
#include "controls/win32/CtrlCombo.h"

#include "framework/win32/WideText.h"

void cComboBoxView::ResetContent()
{
    SendMessageW(m_hWnd, CB_RESETCONTENT, 0, 0);
}

void cComboBoxView::AddString(const std::string& text)
{
    // SendMessageW returns only after the message is handled, so the temporary wide string lives
    // long enough.
    SendMessageW(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Cp932ToWide(text).c_str()));
}

int32_t cComboBoxView::GetCount() const
{
    return m_hWnd ? static_cast<int32_t>(SendMessageW(m_hWnd, CB_GETCOUNT, 0, 0)) : 0;
}

int32_t cComboBoxView::GetCurSel() const
{
    return m_hWnd ? static_cast<int32_t>(SendMessageW(m_hWnd, CB_GETCURSEL, 0, 0)) : -1;
}

void cComboBoxView::SetCurSel(int32_t position)
{
    SendMessageW(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}
