/*
 * Connects value edits, their up-downs and sliders to Windows messages, while the model decides
 * which text is shown. EditValProc filters typed characters and input-method results; the change
 * that follows reaches OnChange, which writes the model's answer back. Leaving the field runs
 * ShowStored, which remembers the replaced text for CorrectionText, and an up-down step arrives in
 * OnNotify. Writing to the item causes another change notification, so m_bBusy marks the control's
 * own writes and stops them from being treated as typing.
 */
#include "controls/win32/CtrlEditVal.h"

#include <commctrl.h>
#include <imm.h>

#include "framework/win32/WideText.h"

namespace {

// The characters an input-method result types into the edit.
std::string CompositionResult(HWND hWnd)
{
    std::string typed;
    HIMC hImc = ImmGetContext(hWnd);
    if (!hImc) {
        return typed;
    }
    // The first call only asks for the size, which comes in bytes: three characters of two bytes
    // each give 6, and so a string of length 3.
    LONG bytes = ImmGetCompositionStringW(hImc, GCS_RESULTSTR, nullptr, 0);
    if (bytes > 0) {
        std::wstring result(static_cast<size_t>(bytes) / sizeof(wchar_t), L'\0');
        ImmGetCompositionStringW(hImc, GCS_RESULTSTR, result.data(), static_cast<DWORD>(bytes));
        std::string cp932 = WideToCp932(result);
        if (cp932.size() > 1024) {
            cp932.resize(1024);
        }
        typed = FullWidthToAscii(cp932);
    }
    ImmReleaseContext(hWnd, hImc);
    return typed;
}

// Whether the window is a push button (OK, Apply, a dialog's own buttons).
bool IsPushButton(HWND hWnd)
{
    wchar_t className[16] = {};
    if (!hWnd || !GetClassNameW(hWnd, className, 16) || lstrcmpiW(className, L"Button") != 0) {
        return false;
    }
    // Check boxes, radio buttons and group boxes share the Button class, so the style has to tell
    // them apart.
    const LONG_PTR type = GetWindowLongPtrW(hWnd, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

}  // namespace

void cCtrlSpin::Attach(cWindow* pParent, uint16_t id, HWND hBuddy, double min, double max)
{
    cCtrl::Attach(pParent, id);
    m_hBuddy = hBuddy;
    SetRange(min, max);
}

void cCtrlSpin::SetRange(double min, double max)
{
    m_bSigned = min < 0;
    if (m_hWnd) {
        // The up-down takes whole numbers, so fractional bounds are cut here. The edit's real
        // limits are those in the model.
        SendMessageW(m_hWnd, UDM_SETRANGE32, static_cast<WPARAM>(static_cast<int32_t>(min)),
                     static_cast<LPARAM>(static_cast<int32_t>(max)));
    }
}

cEditValBase::~cEditValBase()
{
    m_Subclass.Remove(m_hWnd, this);
}

void cEditValBase::AttachEdit(cWindow* pParent, uint16_t id, const sValueEditRange& range, uint16_t spinId)
{
    cCtrl::Attach(pParent, id);
    // ES_NUMBER would refuse the minus and the decimal point.
    RemoveStyle(ES_NUMBER);  // the window procedure filters instead
    m_Model.Setup(range);
    m_bBusy = false;
    if (spinId) {
        m_Spin.Attach(pParent, spinId, m_hWnd, range.Min, range.Max);
        m_Spin.RemoveStyle(UDS_SETBUDDYINT);
    }
    m_Subclass.Install(m_hWnd, this, &cEditValBase::EditValProc);
}

// The text on show is not rewritten; the new range takes effect at the next change, step, store or
// loss of focus.
void cEditValBase::SetRangeOf(double min, double max)
{
    m_Model.SetRange(min, max);
    if (m_Spin.m_hWnd) {
        m_Spin.SetRange(min, max);
    }
}

std::string cEditValBase::ItemText() const
{
    return ReadWindowText(m_hWnd, 1024);
}

void cEditValBase::Show(const std::optional<std::string>& text)
{
    if (!m_hWnd) {
        return;
    }
    if (text) {
        // The old state is put back rather than cleared, because OnChange and ShowStored call this
        // while already busy.
        bool bBusy = m_bBusy;
        m_bBusy = true;
        // Equal text is not written again, which spares the caret and a needless change
        // notification.
        if (ItemText() != *text) {
            SetWindowTextW(m_hWnd, Cp932ToWide(*text).c_str());
        }
        m_bBusy = bBusy;
    }
}

int cEditValBase::Enable(bool bEnable)
{
    m_Spin.Enable(bEnable);
    return cCtrl::Enable(bEnable);
}

void cEditValBase::OnChange()
{
    std::string text = ItemText();
    // Read even when busy, so the model's state matches the text on show. If 250 is typed where
    // 100 is the maximum, writing "100" re-enters here, reads 100 and returns.
    m_Model.ReadText(text);
    if (m_bBusy) {
        return;  // caused by the control's own rewrite
    }
    m_bBusy = true;
    DWORD start = 0;
    DWORD end = 0;
    // Setting the text moves the caret to the front, so the selection is saved and put back around
    // it.
    SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    Show(m_Model.Change(text));
    SendMessageW(m_hWnd, EM_SETSEL, start, end);
    m_bBusy = false;
}

bool cEditValBase::ShowStored()
{
    if (m_bBusy) {
        return false;
    }
    m_bBusy = true;
    const std::string before = ItemText();
    Show(m_Model.KillFocus(before));
    m_bBusy = false;
    // Any change of text counts, even plain rounding: with a step of 0.1, "1.26" turning into
    // "1.3" returns true.
    if (ItemText() == before) {
        return false;
    }
    m_TypedBeforeCorrection = before;
    return true;
}

// Takes the corrected value from the item as it is now, so call it before the text changes again.
std::string cEditValBase::CorrectionText(const std::string& field) const
{
    return m_Model.CorrectionText(field, m_TypedBeforeCorrection, ItemText());
}

// ShowStored comes first in the condition so that the text is corrected wherever the focus goes;
// only the flag depends on the button.
void cEditValBase::OnKillFocus()
{
    // The focus has already moved on: to a button, the correction would
    // go by with the press that follows.
    if (ShowStored() && IsPushButton(GetFocus())) {
        m_bCorrectedUnseen = true;
    }
}

bool cEditValBase::ShowUnseenCorrection()
{
    const bool bFocused = m_hWnd && GetFocus() == m_hWnd;
    bool bUnseen = m_bCorrectedUnseen;
    // Cleared on every call, so one correction holds the caller up once at most.
    m_bCorrectedUnseen = false;
    if (bFocused) {
        // A field that still has the focus, as when Enter presses the default button, has not been
        // corrected yet. ShowStored must stand on the left to run even if the flag was set.
        bUnseen = ShowStored() || bUnseen;
    }
    // A hidden field cannot take the focus, so its correction is passed over and false is
    // returned.
    if (bUnseen && IsWindowVisible(m_hWnd)) {
        SetFocus(m_hWnd);
        SendMessageW(m_hWnd, EM_SETSEL, 0, -1);
        return true;
    }
    return false;
}

int cEditValBase::OnNotify(WPARAM wParam, LPARAM lParam)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (!m_Spin.m_hWnd || !pHeader || LOWORD(wParam) != m_Spin.m_Id || pHeader->code != UDN_DELTAPOS) {
        return 0;
    }
    // Only the code checked above makes lParam an NMUPDOWN, so the cast has to wait until here.
    const NMUPDOWN* pUpDown = reinterpret_cast<const NMUPDOWN*>(lParam);
    Show(m_Model.Spin(ItemText(), pUpDown->iDelta));
    return 1;
}

LRESULT CALLBACK cEditValBase::EditValProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* pEdit = static_cast<cEditValBase*>(GetPropW(hWnd, kEditValProperty));
    if (!pEdit || !pEdit->m_Subclass.IsInstalled()) {
        return DefWindowProcW(hWnd, msg, wParam, lParam);
    }
    WNDPROC prev = pEdit->m_Subclass.Previous();
    switch (msg) {
    case WM_DESTROY:
        pEdit->m_Subclass.Remove(hWnd, pEdit);
        break;
    case WM_CHAR:
        if (!IsValueEditChar(static_cast<uint32_t>(wParam))) {
            return 0;
        }
        break;
    case WM_IME_COMPOSITION:
        if (lParam & GCS_RESULTSTR) {
            // Each character goes through the WM_CHAR filter as if typed. Returning 0 afterwards
            // keeps the edit from inserting the full-width text as well.
            for (char c : CompositionResult(hWnd)) {
                SendMessageW(hWnd, WM_CHAR, static_cast<WPARAM>(c), 1);
            }
            return 0;
        }
        break;
    default:
        break;
    }
    return CallWindowProcW(prev, hWnd, msg, wParam, lParam);
}

void cCtrlSlider::Attach(cWindow* pParent, const Init& init)
{
    cCtrl::Attach(pParent, init.Id);
    m_pValue = init.pValue;
    m_Min = init.Min;
    m_Max = init.Max;
    m_PageSize = init.PageSize;
    m_LineSize = init.LineSize;
    int32_t value = m_pValue ? *m_pValue : m_Min;
    if (m_hWnd) {
        // Both bounds are packed into one LPARAM, 16 bits each, so they must fit in that size.
        SendMessageW(m_hWnd, TBM_SETRANGE, TRUE, MAKELPARAM(m_Min, m_Max));
        SendMessageW(m_hWnd, TBM_SETPAGESIZE, 0, m_PageSize);
        SendMessageW(m_hWnd, TBM_SETLINESIZE, 0, m_LineSize);
        SendMessageW(m_hWnd, TBM_SETPOS, TRUE, value);
    }
    if (init.BuddyId) {
        cCtrlEditValInit<int32_t> buddy;
        // The buddy gets no spin of its own and a step of 1, hence no decimals. It is given the
        // value separately below because its Attach shows nothing when no value is bound.
        buddy.Set(init.BuddyId, m_pValue, m_Min, m_Max, 0, 1);
        m_Buddy.Attach(pParent, buddy);
        m_Buddy.SetValue(value);
    }
    SetPos(value);
}

void cCtrlSlider::SetPos(int32_t value)
{
    if (m_hWnd) {
        SendMessageW(m_hWnd, TBM_SETPOS, TRUE, value);
    }
    if (m_Buddy.m_hWnd) {
        m_Buddy.SetValue(value);
    }
}

int32_t cCtrlSlider::GetPos() const
{
    return m_hWnd ? static_cast<int32_t>(SendMessageW(m_hWnd, TBM_GETPOS, 0, 0)) : 0;
}

int cCtrlSlider::Enable(bool bEnable)
{
    m_Buddy.Enable(bEnable);
    return cCtrl::Enable(bEnable);
}

void cCtrlSlider::DataToCtrl()
{
    if (m_pValue) {
        SetPos(*m_pValue);
    }
}

void cCtrlSlider::CtrlToData()
{
    // Without a window GetPos returns 0, which must not overwrite the bound value.
    if (m_pValue && m_hWnd) {
        *m_pValue = GetPos();
    }
}

int cCtrlSlider::OnScroll(int32_t, LPARAM lParam)
{
    // lParam names the bar that scrolled, so other bars in the dialog are ignored. The bound value
    // waits for CtrlToData.
    if (m_hWnd && reinterpret_cast<HWND>(lParam) == m_hWnd && m_Buddy.m_hWnd) {
        m_Buddy.SetValue(GetPos());
    }
    return 0;
}
