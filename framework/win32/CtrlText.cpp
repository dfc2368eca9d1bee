/*
 * Keeps a multi-line edit within its limits on lines and characters as the text changes.
 * UpdateControl and SetText put a CP932 string into the UTF-16 window. OnChange reads the window
 * back, passes it with the last accepted text to ApplyTextLimits and writes the answer back, and
 * CtrlToData copies the window's text into the bound string. m_Previous carries the accepted text
 * from one change to the next, m_bSetting marks text put in by code, and m_bBusy keeps OnChange
 * from entering itself.
 */
#include "framework/win32/CtrlText.h"

#include <algorithm>

#include "framework/win32/WideText.h"

namespace {

// Edit positions are UTF-16 units; the limits work on CP932 bytes.
int32_t WideToBytePos(const std::wstring& wide, DWORD pos)
{
    // Counts the CP932 bytes of the units before pos: after one double-byte character and an "a",
    // position 2 becomes 3. A position past the end counts as the end.
    size_t units = std::min<size_t>(pos, wide.size());
    return static_cast<int32_t>(WideToCp932(wide.substr(0, units)).size());
}

DWORD ByteToWidePos(const std::string& text, int32_t pos)
{
    size_t bytes = std::min<size_t>(static_cast<size_t>(std::max(0, pos)), text.size());
    return static_cast<DWORD>(Cp932ToWide(text.substr(0, bytes)).size());
}

}  // namespace

void cCtrlTextInit::Set(uint16_t id, std::string* pBound, int32_t maximum, bool bDoubleByte)
{
    Id = id;
    pText = pBound;
    // A maximum of 10 gives a total of 11. The line limit is 10 with bDoubleByte, else 0, which
    // Create turns into 1024.
    TotalLimit = maximum + 1;
    LineLimit = bDoubleByte ? maximum : 0;
    LineCountLimit = 1;
    bDoubleAsOne = bDoubleByte;
}

void cCtrlText::Create(cWindow* pParent, const cCtrlTextInit& init)
{
    cCtrl::Attach(pParent, init.Id);
    m_pText = init.pText;
    m_Limits.TotalLimit = init.TotalLimit ? init.TotalLimit : 4096;
    m_Limits.bDoubleAsOne = init.bDoubleAsOne;
    m_Limits.LineLimit = init.LineLimit ? init.LineLimit : 1024;
    m_Limits.LineCountLimit = init.LineCountLimit ? init.LineCountLimit : 32;
    std::copy(std::begin(init.Extra), std::end(init.Extra), m_Extra);
    m_Previous = m_pText ? *m_pText : std::string();
    m_bBusy = false;
    UpdateControl();
    // The first text also goes through the limits, as set text rather than typing.
    m_bSetting = true;
    OnChange();
    m_bSetting = false;
}

void cCtrlText::UpdateControl()
{
    if (m_hParent && m_pText) {
        // The old flag is put back rather than cleared, so a call made while text is being set
        // leaves the caller's mark standing.
        bool bSetting = m_bSetting;
        m_bSetting = true;
        m_Previous = *m_pText;
        SetDlgItemString(m_hParent, m_Id, *m_pText);
        m_bSetting = bSetting;
    }
}

cCtrlText& cCtrlText::SetText(const std::string& text)
{
    bool bSetting = m_bSetting;
    m_bSetting = true;
    m_Previous = text;
    SetDlgItemString(m_hParent, m_Id, text);
    OnChange();
    m_bSetting = bSetting;
    return *this;
}

void cCtrlText::GetText(std::string& text) const
{
    text = m_hWnd ? ReadWindowText(m_hWnd, TextReadLimit(m_Limits)) : std::string();
}

void cCtrlText::CtrlToData()
{
    if (m_pText && m_hWnd) {
        *m_pText = ReadWindowText(m_hWnd, TextReadLimit(m_Limits));
    }
}

void cCtrlText::OnChange()
{
    if (m_bBusy || !m_hWnd) {
        return;
    }
    m_bBusy = true;
    std::wstring wide(static_cast<size_t>(GetWindowTextLengthW(m_hWnd)) + 1, L'\0');
    wide.resize(static_cast<size_t>(std::max(0, GetWindowTextW(m_hWnd, wide.data(), static_cast<int>(wide.size())))));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));

    sTextEdit current;
    current.Text = WideToCp932(wide);  // cut to the read limit by the rules
    // The rules count bytes, so the selection is converted too; the saved copies keep it as it was
    // before the limits.
    current.SelStart = m_SavedSelStart = WideToBytePos(wide, start);
    current.SelEnd = m_SavedSelEnd = WideToBytePos(wide, end);
    bool bBackspace = (GetKeyState(VK_BACK) & 0x8000) != 0;
    sTextEdit result = ApplyTextLimits(m_Limits, m_Previous, current, m_bSetting, bBackspace);

    std::wstring wideResult = Cp932ToWide(result.Text);
    // Setting a window's text moves the caret to the start, so text that passed unchanged is not
    // written again.
    if (wideResult != wide) {
        SetWindowTextW(m_hWnd, wideResult.c_str());
    }
    if (result.bSetSelection) {
        SendMessageW(m_hWnd, EM_SETSEL, ByteToWidePos(result.Text, result.SelStart),
                     ByteToWidePos(result.Text, result.SelEnd));
    }
    m_Previous = result.Text;
    m_bBusy = false;
}
