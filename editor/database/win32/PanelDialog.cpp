/*
 * Turns the rows of a panel into typed controls bound to the fields those rows point at, and lets
 * page rules reach them by id. Build files each row in the vector for its control class and value
 * type and records the place in m_Refs; Attach then ties the entries to the dialog's items. Later
 * calls look up the id with Find, and the With helpers pick the typed control again from the
 * stored type and index. cPanelDialog puts text, enabling, storing and closing on top of this.
 */
#include "editor/database/win32/PanelDialog.h"

#include <prsht.h>

#include "editor/database/DatabaseIds.h"

namespace {

// The field pointer is cast by the type the row declares, with no check at run time, so the row's
// type must match the real field. The bounds and the step are cast too and must fit T.
template <class T>
void AddEdit(cCtrlEntryVector<cCtrlEditVal<T>>& v, const sPanelCtrl& c)
{
    v.emplace_back();
    v.back().Init.Set(c.Id, static_cast<T*>(c.Field.p), static_cast<T>(c.Min), static_cast<T>(c.Max), c.Spin,
                      static_cast<T>(c.Step));
}

template <class T>
void AddCombo(cCtrlEntryVector<cCtrlCombo<T>>& v, const sPanelCtrl& c)
{
    v.emplace_back();
    v.back().Init.Set(c.Id, static_cast<T*>(c.Field.p), c.pItems, c.pItemList, c.Offset, nullptr);
}

template <class T>
void AddCheck(cCtrlEntryVector<cCtrlCheck<T>>& v, const sPanelCtrl& c)
{
    v.emplace_back();
    v.back().Init.Set(c.Id, static_cast<T*>(c.Field.p));
}

}  // namespace

void cPanelCtrls::Build(const cPanel& panel)
{
    // Only the lookup is emptied here; entries are appended to the vectors, so a dialog builds its
    // panel once.
    m_Refs.clear();
    for (const sPanelCtrl& c : panel.Ctrls()) {
        sRef ref{c.Kind, c.Field.Type, 0};
        switch (c.Kind) {
        case ePanelCtrl::Edit:
            // The index is the vector's size before the entry is added: with two I8 edits present,
            // the third gets index 2. The default branch must name the same vector as the default
            // in WithEdit, since the index counts within that vector. Combos and check boxes
            // follow the same rule.
            switch (c.Field.Type) {
            case ePanelField::I8: ref.Index = m_EditI8.size(); AddEdit(m_EditI8, c); break;
            case ePanelField::U8: ref.Index = m_EditU8.size(); AddEdit(m_EditU8, c); break;
            case ePanelField::I16: ref.Index = m_EditI16.size(); AddEdit(m_EditI16, c); break;
            case ePanelField::F64: ref.Index = m_EditF64.size(); AddEdit(m_EditF64, c); break;
            default: ref.Index = m_EditI32.size(); AddEdit(m_EditI32, c); break;
            }
            break;
        case ePanelCtrl::Combo:
            switch (c.Field.Type) {
            case ePanelField::I8: ref.Index = m_ComboI8.size(); AddCombo(m_ComboI8, c); break;
            case ePanelField::U8: ref.Index = m_ComboU8.size(); AddCombo(m_ComboU8, c); break;
            case ePanelField::I16: ref.Index = m_ComboI16.size(); AddCombo(m_ComboI16, c); break;
            default:
                ref.Index = m_ComboI32.size();
                AddCombo(m_ComboI32, c);
                // The I32 combo alone takes a table from its row, set on the entry AddCombo has
                // just appended.
                m_ComboI32.back().Init.pTable = c.pTable;
                break;
            }
            break;
        case ePanelCtrl::Check:
            switch (c.Field.Type) {
            case ePanelField::I8: ref.Index = m_CheckI8.size(); AddCheck(m_CheckI8, c); break;
            case ePanelField::U8: ref.Index = m_CheckU8.size(); AddCheck(m_CheckU8, c); break;
            default: ref.Index = m_CheckI32.size(); AddCheck(m_CheckI32, c); break;
            }
            break;
        case ePanelCtrl::Text:
            ref.Index = m_Texts.size();
            m_Texts.emplace_back();
            m_Texts.back().Init.Set(c.Id, c.Field.Text(), c.MaxChars, c.bDoubleAsOne);
            break;
        case ePanelCtrl::Picture:
            ref.Index = m_Bitmaps.size();
            m_Bitmaps.emplace_back();
            m_Bitmaps.back().Init.Set(c.Id, c.Width, c.Height);
            break;
        // A kind without a case of its own is filed as a button, and Ctrl falls back to the same
        // vector.
        default:
            ref.Index = m_Buttons.size();
            m_Buttons.emplace_back();
            m_Buttons.back().Init.Set(c.Id);
            break;
        }
        // An id that occurs twice refers to the later row.
        m_Refs[c.Id] = ref;
    }
}

// Needs Build to have run, as it walks the vectors and attaches nothing while they are empty.
// Controls are attached by class and type, not in the order of the panel's rows.
void cPanelCtrls::Attach(cDialog* pDialog)
{
    AttachEditVals(pDialog, m_EditI8);
    AttachEditVals(pDialog, m_EditU8);
    AttachEditVals(pDialog, m_EditI16);
    AttachEditVals(pDialog, m_EditI32);
    AttachEditVals(pDialog, m_EditF64);
    AttachCombos(pDialog, m_ComboI8);
    AttachCombos(pDialog, m_ComboU8);
    AttachCombos(pDialog, m_ComboI16);
    AttachCombos(pDialog, m_ComboI32);
    AttachChecks(pDialog, m_CheckI8);
    AttachChecks(pDialog, m_CheckU8);
    AttachChecks(pDialog, m_CheckI32);
    AttachTexts(pDialog, m_Texts);
    AttachButtons(pDialog, m_Buttons);
    AttachBitmaps(pDialog, m_Bitmaps);
}

// An id that is not in the panel is reported and gives null. Callers then return a neutral value
// or do nothing, so a wrong id shows up as a report and not as a crash.
const cPanelCtrls::sRef* cPanelCtrls::Find(uint16_t id) const
{
    auto it = m_Refs.find(id);
    if (it == m_Refs.end()) {
        ReportMissingCtrl(id);
        return nullptr;
    }
    return &it->second;
}

// f is called with a different control class in each case, so callers pass a generic lambda whose
// body must compile for every value type listed.
template <class F>
void cPanelCtrls::WithEdit(const sRef& ref, F&& f)
{
    switch (ref.Type) {
    case ePanelField::I8: f(m_EditI8[ref.Index].Ctrl); break;
    case ePanelField::U8: f(m_EditU8[ref.Index].Ctrl); break;
    case ePanelField::I16: f(m_EditI16[ref.Index].Ctrl); break;
    case ePanelField::F64: f(m_EditF64[ref.Index].Ctrl); break;
    default: f(m_EditI32[ref.Index].Ctrl); break;
    }
}

template <class F>
void cPanelCtrls::WithCombo(const sRef& ref, F&& f)
{
    switch (ref.Type) {
    case ePanelField::I8: f(m_ComboI8[ref.Index].Ctrl); break;
    case ePanelField::U8: f(m_ComboU8[ref.Index].Ctrl); break;
    case ePanelField::I16: f(m_ComboI16[ref.Index].Ctrl); break;
    default: f(m_ComboI32[ref.Index].Ctrl); break;
    }
}

template <class F>
void cPanelCtrls::WithCheck(const sRef& ref, F&& f)
{
    switch (ref.Type) {
    case ePanelField::I8: f(m_CheckI8[ref.Index].Ctrl); break;
    case ePanelField::U8: f(m_CheckU8[ref.Index].Ctrl); break;
    default: f(m_CheckI32[ref.Index].Ctrl); break;
    }
}

// Works for every kind of control. The lambdas take the control by reference, so the address
// returned is that of the stored entry and not of a copy.
cCtrl* cPanelCtrls::Ctrl(uint16_t id)
{
    const sRef* pRef = Find(id);
    if (!pRef) {
        return nullptr;
    }
    cCtrl* pCtrl = nullptr;
    switch (pRef->Kind) {
    case ePanelCtrl::Edit: WithEdit(*pRef, [&](auto& c) { pCtrl = &c; }); break;
    case ePanelCtrl::Combo: WithCombo(*pRef, [&](auto& c) { pCtrl = &c; }); break;
    case ePanelCtrl::Check: WithCheck(*pRef, [&](auto& c) { pCtrl = &c; }); break;
    case ePanelCtrl::Text: pCtrl = &m_Texts[pRef->Index].Ctrl; break;
    case ePanelCtrl::Picture: pCtrl = &m_Bitmaps[pRef->Index].Ctrl; break;
    default: pCtrl = &m_Buttons[pRef->Index].Ctrl; break;
    }
    return pCtrl;
}

// An id of another kind gives null without a report; only an unknown id is reported. The other
// typed lookups below do the same.
cEditValBase* cPanelCtrls::Edit(uint16_t id)
{
    const sRef* pRef = Find(id);
    cEditValBase* pEdit = nullptr;
    if (pRef && pRef->Kind == ePanelCtrl::Edit) {
        WithEdit(*pRef, [&](auto& c) { pEdit = &c; });
    }
    return pEdit;
}

cCtrlBitmap* cPanelCtrls::Bitmap(uint16_t id)
{
    const sRef* pRef = Find(id);
    return pRef && pRef->Kind == ePanelCtrl::Picture ? &m_Bitmaps[pRef->Index].Ctrl : nullptr;
}

cCtrlText* cPanelCtrls::Text(uint16_t id)
{
    const sRef* pRef = Find(id);
    return pRef && pRef->Kind == ePanelCtrl::Text ? &m_Texts[pRef->Index].Ctrl : nullptr;
}

bool cPanelCtrls::IsChecked(uint16_t id)
{
    const sRef* pRef = Find(id);
    bool bChecked = false;
    if (pRef && pRef->Kind == ePanelCtrl::Check) {
        // Any state other than 0 counts as checked.
        WithCheck(*pRef, [&](auto& c) { bChecked = c.GetCheck() != 0; });
    }
    return bChecked;
}

int32_t cPanelCtrls::ComboValue(uint16_t id)
{
    const sRef* pRef = Find(id);
    // A missing combo gives -1, which a caller cannot tell from an item whose data is -1.
    int32_t value = -1;
    if (pRef && pRef->Kind == ePanelCtrl::Combo) {
        WithCombo(*pRef, [&](auto& c) { value = static_cast<int32_t>(c.GetData()); });
    }
    return value;
}

double cPanelCtrls::EditValue(uint16_t id)
{
    const sRef* pRef = Find(id);
    double value = 0;
    if (pRef && pRef->Kind == ePanelCtrl::Edit) {
        // Reads what the edit shows now, which may differ from the bound field until the controls
        // are stored. Every integer type used here fits a double exactly.
        WithEdit(*pRef, [&](auto& c) { value = static_cast<double>(c.ReadText()); });
    }
    return value;
}

void cPanelCtrls::SetCheck(uint16_t id, int32_t state)
{
    const sRef* pRef = Find(id);
    if (pRef && pRef->Kind == ePanelCtrl::Check) {
        WithCheck(*pRef, [&](auto& c) { c.SetCheck(state); });
    }
}

// The edit shows what it holds again, within the new range.
void cPanelCtrls::SetRange(uint16_t id, double min, double max)
{
    const sRef* pRef = Find(id);
    if (pRef && pRef->Kind == ePanelCtrl::Edit) {
        WithEdit(*pRef, [&](auto& c) {
            using T = std::remove_reference_t<decltype(*c.m_pValue)>;
            // Read before the range changes and set again after it: with 50 shown and a new range
            // of 0 to 20, SetValue gets 50 when the new limits already hold. For integer edits the
            // limits lose their fraction, so 9.9 becomes 9.
            const T shown = c.ReadText();
            c.SetRange(static_cast<T>(min), static_cast<T>(max));
            c.SetValue(shown);
        });
    }
}

void cPanelCtrls::SetEditValue(uint16_t id, double value)
{
    const sRef* pRef = Find(id);
    if (pRef && pRef->Kind == ePanelCtrl::Edit) {
        WithEdit(*pRef, [&](auto& c) {
            using T = std::remove_reference_t<decltype(*c.m_pValue)>;
            // An integer edit drops the fraction: 2.9 is set as 2.
            c.SetValue(static_cast<T>(value));
        });
    }
}

void cPanelCtrls::ReloadItems(uint16_t id)
{
    const sRef* pRef = Find(id);
    if (pRef && pRef->Kind == ePanelCtrl::Combo) {
        WithCombo(*pRef, [](auto& c) { c.ReloadItems(); });
    }
}

bool cPanelDialog::EndOnOkOrCancel(WPARAM wParam)
{
    // BN_CLICKED is 0, so other notifications from a control with one of these ids do not close
    // the dialog.
    if (HIWORD(wParam) != BN_CLICKED) {
        return false;
    }
    if (LOWORD(wParam) == kIdOkButton) {
        // Stored before End, while the controls are still there to be read. Cancel skips this step
        // and ends with 0, which callers tell apart from IDOK.
        StoreControls();
        End(IDOK);
        return true;
    }
    if (LOWORD(wParam) == kIdCancelButton) {
        End(0);
        return true;
    }
    return false;
}

void cPanelDialog::StoreNonListControls()
{
    for (cCtrl* pCtrl : m_Ctrls) {
        // Record lists are left out because they commit on their own: a table page calls this
        // first and then CommitCurrent on its list, so the row receives the fields just written.
        if (pCtrl->m_Kind != kCtrlList) {
            pCtrl->CtrlToData();
        }
    }
}

void cPanelDialog::HideBasePicture()
{
    // A template without this item is left as it is.
    if (HWND hPicture = GetDlgItem(m_hWnd, kIdDbBasePicture)) {
        ShowWindow(hPicture, SW_HIDE);
    }
}

std::string cPanelDialog::Text(uint16_t id)
{
    // Stays empty when the id is unknown or not a text control, so a caller cannot tell that from
    // an empty edit.
    std::string text;
    if (cCtrlText* pText = m_PanelCtrls.Text(id)) {
        pText->GetText(text);
    }
    return text;
}

void cPanelDialog::Enable(uint16_t id, bool bEnable)
{
    // Takes a control of any kind, whereas Text and SetText act on text controls alone.
    if (cCtrl* pCtrl = m_PanelCtrls.Ctrl(id)) {
        pCtrl->Enable(bEnable);
    }
}

void cPanelDialog::Show(uint16_t id, bool bShow)
{
    if (cCtrl* pCtrl = m_PanelCtrls.Ctrl(id)) {
        pCtrl->Show(bShow);
    }
}

void cPanelDialog::SetText(uint16_t id, const std::string& text)
{
    if (cCtrlText* pText = m_PanelCtrls.Text(id)) {
        pText->SetText(text);
    }
}

void cPanelDialog::SetLabel(uint16_t id, const std::string& text)
{
    // Labels are reached through the window and not through the panel, so they need no row there.
    // Before the window exists the call does nothing.
    if (m_hWnd) {
        SetDlgItemString(m_hWnd, id, text);
    }
}

void TellSheetChanged(const cWindow& page)
{
    // Both handles are needed: a dialog outside a property sheet has no one to tell, and the sheet
    // identifies the changed page by its window.
    if (page.m_hSheet && page.m_hWnd) {
        SendMessageW(page.m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(page.m_hWnd), 0);
    }
}
