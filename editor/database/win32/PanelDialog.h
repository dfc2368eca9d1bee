#pragma once
// A dialog or property-sheet page whose data-bound controls come from a
// panel (editor/database/Panel.h): the controls are set up from the panel's
// rows, attached when the window initialises, and reached by id through the
// panel view the page rules use.

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>

#include "controls/win32/CtrlEntry.h"
#include "editor/database/Panel.h"

// The data-bound controls of one panel, one entry vector per class and
// value type.
class cPanelCtrls {
public:
    // Fills the set-up blocks from the panel's rows (before attaching).
    void Build(const cPanel& panel);
    // Attaches every control to its item and lists it with the dialog.
    void Attach(cDialog* pDialog);

    cEditValBase* Edit(uint16_t id);
    cCtrl* Ctrl(uint16_t id);
    cCtrlBitmap* Bitmap(uint16_t id);
    cCtrlText* Text(uint16_t id);

    bool IsChecked(uint16_t id);
    int32_t ComboValue(uint16_t id);
    double EditValue(uint16_t id);
    void SetCheck(uint16_t id, int32_t state);
    void SetRange(uint16_t id, double min, double max);
    void SetEditValue(uint16_t id, double value);
    // A combo's items read again from its list, its value kept selected.
    void ReloadItems(uint16_t id);

private:
    struct sRef {
        ePanelCtrl Kind;
        ePanelField Type;
        size_t Index;
    };
    // Calls f with the typed control of a value edit, combo or check box.
    template <class F> void WithEdit(const sRef& ref, F&& f);
    template <class F> void WithCombo(const sRef& ref, F&& f);
    template <class F> void WithCheck(const sRef& ref, F&& f);
    const sRef* Find(uint16_t id) const;

    cCtrlEntryVector<cCtrlEditVal<int8_t>> m_EditI8;
    cCtrlEntryVector<cCtrlEditVal<uint8_t>> m_EditU8;
    cCtrlEntryVector<cCtrlEditVal<int16_t>> m_EditI16;
    cCtrlEntryVector<cCtrlEditVal<int32_t>> m_EditI32;
    cCtrlEntryVector<cCtrlEditVal<double>> m_EditF64;
    cCtrlEntryVector<cCtrlCombo<int8_t>> m_ComboI8;
    cCtrlEntryVector<cCtrlCombo<uint8_t>> m_ComboU8;
    cCtrlEntryVector<cCtrlCombo<int16_t>> m_ComboI16;
    cCtrlEntryVector<cCtrlCombo<int32_t>> m_ComboI32;
    cCtrlEntryVector<cCtrlCheck<int8_t>> m_CheckI8;
    cCtrlEntryVector<cCtrlCheck<uint8_t>> m_CheckU8;
    cCtrlEntryVector<cCtrlCheck<int32_t>> m_CheckI32;
    cCtrlEntryVector<cCtrlText> m_Texts;
    cCtrlEntryVector<cCtrlButton> m_Buttons;
    cCtrlEntryVector<cCtrlBitmap> m_Bitmaps;
    std::map<uint16_t, sRef> m_Refs;
};

class cPanelDialog : public cDialog, public iPanelView {
public:
    using cDialog::cDialog;
    // The window's own, beside the panel's by id.
    using cWindow::Enable;
    using cWindow::Show;

    // Builds the controls of m_Panel (call once the panel is complete).
    void BuildPanel() { m_PanelCtrls.Build(m_Panel); }
    // Attaches them (in OnInitDialog, after the dialog base).
    void AttachPanel() { m_PanelCtrls.Attach(this); }
    // A dialog's OK stores its controls and ends it with IDOK, its Cancel
    // ends it with 0; true when the command was one of them.
    bool EndOnOkOrCancel(WPARAM wParam);
    // Every control but the record lists writes its field.
    void StoreNonListControls();
    // Hides the dialog base's own picture, as the pages do.
    void HideBasePicture();

    bool IsChecked(uint16_t id) override { return m_PanelCtrls.IsChecked(id); }
    int32_t ComboValue(uint16_t id) override { return m_PanelCtrls.ComboValue(id); }
    double EditValue(uint16_t id) override { return m_PanelCtrls.EditValue(id); }
    std::string Text(uint16_t id) override;
    void Enable(uint16_t id, bool bEnable) override;
    void Show(uint16_t id, bool bShow) override;
    void SetCheck(uint16_t id, int32_t state) override { m_PanelCtrls.SetCheck(id, state); }
    void SetRange(uint16_t id, double min, double max) override { m_PanelCtrls.SetRange(id, min, max); }
    void SetEditValue(uint16_t id, double value) override { m_PanelCtrls.SetEditValue(id, value); }
    void SetText(uint16_t id, const std::string& text) override;
    void SetLabel(uint16_t id, const std::string& text) override;

    cPanel m_Panel;
    cPanelCtrls m_PanelCtrls;
};

// Sends PSM_CHANGED for a page to its sheet (適用 becomes enabled).
void TellSheetChanged(const cWindow& page);
