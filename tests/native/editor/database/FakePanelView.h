/*
 * Lets page rules written against iPanelView run in a test without a window. Attach makes one
 * control state for each entry of the panel and loads it from the bound field; the input methods
 * and the rules then change that state, and only Store writes it back. Input triggers no rule by
 * itself, so a test calls the rule after it. The view points into the panel, and the panel's
 * fields into the edited record, so both must outlive the view.
 */
#pragma once
// The controls of a panel as a test holds them: each control runs on the
// portable model its window uses (value edits on cValueEditModel, combo
// boxes on cComboModel over a drop-down of the tests' own, texts on the
// text limits), so the page rules and what Store writes into the fields
// are those of the real page. Load and Store are the dialog's
// UpdateControls and StoreControls.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "controls/ComboModel.h"
#include "controls/ValueEdit.h"
#include "editor/database/Panel.h"
#include "framework/TextLimits.h"
#include "native/controls/FakeComboBox.h"

class cFakePanelView : public iPanelView {
public:
    struct sCtrl {
        // Points into the panel's own list of controls, so the panel must not be rebuilt while the
        // view is attached to it.
        const sPanelCtrl* pSpec = nullptr;
        cValueEditModel Edit;
        std::string Text;  // an edit's or text's item text
        int32_t Check = 0;
        cFakeComboBox Box;
        cComboModel<int32_t> Combo;
        // The combo model works on this 32-bit copy instead of the field, whose type may be
        // narrower. Load fills it and Store carries it back.
        int32_t ComboShadow = 0;
        sTextLimits Limits;
        bool bEnabled = true;
        bool bShown = true;
    };

    explicit cFakePanelView(const cPanel& panel) { Attach(panel); }

    // The controls of the panel, shown from their fields.
    void Attach(const cPanel& panel)
    {
        // Drops the controls of a panel attached earlier, so the view can be reused.
        m_Ctrls.clear();
        for (const sPanelCtrl& spec : panel.Ctrls()) {
            // The combo model is handed the addresses of Box and ComboShadow below. A heap object
            // keeps those addresses when its pointer moves into the map.
            auto c = std::make_unique<sCtrl>();
            c->pSpec = &spec;
            if (spec.Kind == ePanelCtrl::Edit) {
                c->Edit.Setup({TypeCode(spec.Field.Type), spec.Min, spec.Max, spec.Step});
            } else if (spec.Kind == ePanelCtrl::Combo) {
                cCtrlComboInit<int32_t> init;
                init.Set(spec.Id, &c->ComboShadow, spec.pItems, spec.pItemList, spec.Offset, spec.pTable);
                c->Combo.Attach(&c->Box, init);
            } else if (spec.Kind == ePanelCtrl::Text) {
                // The total is one above the character count, so 12 characters give 13. The line
                // limit is the plain 12, and is set only when double-byte characters count as one.
                c->Limits.TotalLimit = spec.MaxChars + 1;
                c->Limits.bDoubleAsOne = spec.bDoubleAsOne;
                c->Limits.LineLimit = spec.bDoubleAsOne ? spec.MaxChars : 0;
                c->Limits.LineCountLimit = 1;
            }
            m_Ctrls[spec.Id] = std::move(c);
        }
        Load();
    }

    void Load()
    {
        for (auto& [id, c] : m_Ctrls) {
            const sPanelCtrl& spec = *c->pSpec;
            switch (spec.Kind) {
            case ePanelCtrl::Edit:
                // When the model has no new text to show, the item text stays as it is.
                if (auto text = c->Edit.SetValue(spec.Field.Get())) {
                    c->Text = *text;
                }
                break;
            case ePanelCtrl::Combo:
                // The copy has to be filled before DataToCtrl, which sets the box from it.
                c->ComboShadow = static_cast<int32_t>(spec.Field.Get());
                c->Combo.DataToCtrl();
                break;
            case ePanelCtrl::Check: c->Check = static_cast<int32_t>(spec.Field.Get()); break;
            case ePanelCtrl::Text: c->Text = *spec.Field.Text(); break;
            default: break;
            }
        }
    }

    void Store()
    {
        for (auto& [id, c] : m_Ctrls) {
            const sPanelCtrl& spec = *c->pSpec;
            switch (spec.Kind) {
            case ePanelCtrl::Edit: spec.Field.Set(c->Edit.Stored(c->Text)); break;
            case ePanelCtrl::Combo:
                // Reloading the copy first means that, should the combo have nothing to write, the
                // field gets its own value back and not an outdated one.
                c->ComboShadow = static_cast<int32_t>(spec.Field.Get());
                c->Combo.CtrlToData();
                spec.Field.Set(c->ComboShadow);
                break;
            case ePanelCtrl::Check: spec.Field.Set(c->Check); break;
            // The text is cut to the read limit here too, independently of the limits applied
            // while typing.
            case ePanelCtrl::Text: *spec.Field.Text() = c->Text.substr(0, TextReadLimit(c->Limits)); break;
            default: break;
            }
        }
    }

    // What a user does.
    void Type(uint16_t id, const std::string& text)
    {
        sCtrl& c = At(id);
        if (c.pSpec->Kind == ePanelCtrl::Edit) {
            c.Text = text;
            // The model may replace what was typed; otherwise the text stands exactly as entered.
            if (auto shown = c.Edit.Change(text)) {
                c.Text = *shown;
            }
        } else {
            c.Text = ApplyTextLimits(c.Limits, c.Text, {text, 0, 0, true}, false, false).Text;
        }
    }
    void Click(uint16_t id) { At(id).Check = At(id).Check ? 0 : 1; }
    void Pick(uint16_t id, int32_t position) { At(id).Box.Pick(position); }

    // What a test reads.
    bool IsEnabled(uint16_t id) { return At(id).bEnabled; }
    bool IsShown(uint16_t id) { return At(id).bShown; }
    const std::string& Shown(uint16_t id) { return At(id).Text; }
    double Min(uint16_t id) { return At(id).Edit.Range().Min; }
    double Max(uint16_t id) { return At(id).Edit.Range().Max; }
    // Reading a label that was never set gives an empty string, since the map adds the entry on
    // the way.
    std::string Label(uint16_t id) { return m_Labels[id]; }
    int32_t ComboPos(uint16_t id) { return At(id).Box.GetCurSel(); }
    const std::vector<std::string>& ComboItems(uint16_t id) { return At(id).Box.m_Items; }

    // iPanelView.
    bool IsChecked(uint16_t id) override { return At(id).Check != 0; }
    int32_t ComboValue(uint16_t id) override { return At(id).Combo.GetData(); }
    // Parses the text now in the control, so it sees input that Store has not yet written.
    double EditValue(uint16_t id) override { return At(id).Edit.ReadText(At(id).Text); }
    std::string Text(uint16_t id) override { return At(id).Text; }
    void Enable(uint16_t id, bool bEnable) override { At(id).bEnabled = bEnable; }
    void Show(uint16_t id, bool bShow) override { At(id).bShown = bShow; }
    void SetCheck(uint16_t id, int32_t state) override { At(id).Check = state; }
    void SetRange(uint16_t id, double min, double max) override
    {
        sCtrl& c = At(id);
        c.Edit.SetRange(min, max);
        // The shown text is read again and set anew once the range has changed, so the control is
        // refreshed under the new limits.
        SetEditValue(id, c.Edit.ReadText(c.Text));
    }
    void SetEditValue(uint16_t id, double value) override
    {
        if (auto text = At(id).Edit.SetValue(value)) {
            At(id).Text = *text;
        }
    }
    // Goes through Type, so a text set by a page rule meets the same limits as one entered by the
    // user.
    void SetText(uint16_t id, const std::string& text) override { Type(id, text); }
    void SetLabel(uint16_t id, const std::string& text) override { m_Labels[id] = text; }

private:
    static int32_t TypeCode(ePanelField type)
    {
        switch (type) {
        case ePanelField::I8: return kValueChar;
        case ePanelField::U8: return kValueUChar;
        case ePanelField::I16: return kValueShort;
        case ePanelField::F64: return kValueDouble;
        // Every other field type is edited as a plain int.
        default: return kValueInt;
        }
    }
    sCtrl& At(uint16_t id)
    {
        auto it = m_Ctrls.find(id);
        if (it == m_Ctrls.end()) {
            ADD_FAILURE() << "no control " << id;
            static sCtrl s_None;
            return s_None;
        }
        return *it->second;
    }

    std::map<uint16_t, std::unique_ptr<sCtrl>> m_Ctrls;
    std::map<uint16_t, std::string> m_Labels;
};
