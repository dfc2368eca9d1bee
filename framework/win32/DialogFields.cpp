// The fields of a dialog held while its record list's end line is current.

#include "framework/win32/Dialog.h"

namespace {

// Labels and frames take no input: they are never held.
bool TakesInput(HWND hChild)
{
    wchar_t name[16] = {};
    GetClassNameW(hChild, name, 16);
    const LONG style = GetWindowLongW(hChild, GWL_STYLE);
    return lstrcmpiW(name, L"Static") != 0 &&
           !(lstrcmpiW(name, L"Button") == 0 && (style & BS_TYPEMASK) == BS_GROUPBOX);
}

}  // namespace

void cDialog::HoldFields(bool bHold, const cCtrl& list, bool (*bKeep)(uint16_t id))
{
    if (bHold == AreFieldsHeld()) {
        return;
    }
    if (!bHold) {
        ReleaseFields();
        return;
    }
    for (HWND hChild = GetWindow(m_hWnd, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        const auto id = static_cast<uint16_t>(GetDlgCtrlID(hChild));
        if (hChild != list.m_hWnd && !bKeep(id) && TakesInput(hChild)) {
            m_HeldFields.emplace_back(hChild, IsWindowEnabled(hChild) != FALSE);
            EnableWindow(hChild, FALSE);
        }
    }
}

void cDialog::ReleaseFields()
{
    for (const auto& [hField, bEnabled] : m_HeldFields) {
        EnableWindow(hField, bEnabled);
    }
    m_HeldFields.clear();
}
