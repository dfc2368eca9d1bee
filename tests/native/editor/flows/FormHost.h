#pragma once
// The tests' dialog for the rules of a flow form: each control kept in the
// portable model its window control uses (combo binding, value edit, text
// limits), loaded from the record as a dialog loads it, driven by picks,
// typing and clicks that notify the rules as the window's notifications
// would, stored on OK. It also stands in for the program's services.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../controls/FakeComboBox.h"
#include "controls/ComboModel.h"
#include "controls/ValueEdit.h"
#include "editor/flows/FlowForm.h"

// The program's side as the tests see it: what was asked and what it
// answers.
class cFakeFlowServices : public iFlowServices {
public:
    void Beep() override { ++m_Beeps; }
    bool PromptName(std::string& name, uint16_t buttonId) override
    {
        m_Prompts.push_back(buttonId);
        if (m_bPromptOk) {
            name = m_Answer;
        }
        return m_bPromptOk;
    }
    void ShowError(const std::string& text) override { m_Errors.push_back(text); }
    bool CheckExpression(const std::string& text) override;
    void PreviewSound(int32_t row) override { m_Sounds.push_back(row); }
    bool PlayMusic(int32_t row) override
    {
        m_Music.push_back(row);
        return m_bMusicOk;
    }
    void StopMusic() override { ++m_Stops; }
    bool ChooseGraphic(int32_t kind, int32_t& cell, uint16_t) override
    {
        m_ChosenKinds.push_back(kind);
        cell = m_Cell;
        return m_Cell >= 0;
    }
    int32_t EditItemFlows(sItemFlowEdit& edit) override
    {
        m_FlowEdits.push_back(edit);
        return 1;
    }

    int m_Beeps = 0;
    bool m_bPromptOk = true;
    std::string m_Answer = "新しい名前";
    std::vector<uint16_t> m_Prompts;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_CheckedCodes;
    std::vector<int32_t> m_Sounds;
    bool m_bMusicOk = true;
    std::vector<int32_t> m_Music;
    int m_Stops = 0;
    int32_t m_Cell = -1;
    std::vector<int32_t> m_ChosenKinds;
    std::vector<sItemFlowEdit> m_FlowEdits;
};

class cFormHost : public iFormView {
public:
    // Loads every control from the record and runs the form's first update,
    // as a dialog's initialisation does.
    explicit cFormHost(cFlowForm& form);

    // The user picks item position of a combo, types into an edit or text,
    // clicks a check box or button, moves a slider.
    void Pick(uint16_t id, int32_t position);
    void Type(uint16_t id, const std::string& text);
    void Click(uint16_t id);
    void Slide(uint16_t id, int32_t position);
    // OK: true when the controls were stored and the dialog ends.
    bool Ok();
    void Cancel();

    bool IsEnabled(uint16_t id) const { return State(id).bEnabled; }
    bool IsShown(uint16_t id) const { return State(id).bShown; }
    std::string EditText(uint16_t id) const { return State(id).Text; }
    double EditMin(uint16_t id) const { return State(id).Edit.Range().Min; }
    double EditMax(uint16_t id) const { return State(id).Edit.Range().Max; }
    const std::vector<std::string>& Items(uint16_t id) const { return State(id).Box.m_Items; }
    std::string SelectedText(uint16_t id) const { return State(id).Box.Selected(); }
    int32_t Check(uint16_t id) const { return State(id).CheckState; }
    std::string Label(uint16_t id) const { return State(id).Text; }
    const std::string& Caption() const { return m_Caption; }
    const std::vector<std::string>& Drawn() const { return m_Drawn; }

    // iFormView
    int32_t Selected(uint16_t id) override;
    int32_t Checked(uint16_t id) override { return State(id).CheckState; }
    double Typed(uint16_t id) override;
    std::string TextOf(uint16_t id) override { return State(id).Text; }
    int32_t SliderPos(uint16_t id) override { return State(id).SliderPos; }
    void Enable(uint16_t id, bool bEnable) override { State(id).bEnabled = bEnable; }
    void Show(uint16_t id, bool bShow) override { State(id).bShown = bShow; }
    void SetCheck(uint16_t id, int32_t state) override { State(id).CheckState = state; }
    void SetRange(uint16_t id, double min, double max) override;
    void SetValue(uint16_t id, double value) override;
    void SetItems(uint16_t id, const char* const* items) override { State(id).Combo.SetItems(items); }
    void SetItemList(uint16_t id, const std::vector<std::string>* items) override
    {
        State(id).Combo.SetItemVector(items);
    }
    void SetComboMin(uint16_t id, int32_t min) override;
    void SetLabel(uint16_t id, const std::string& text) override { State(id).Text = text; }
    void SetCaption(const std::string& text) override { m_Caption = text; }
    void FillPicture(uint16_t id, uint8_t red, uint8_t green, uint8_t blue) override;
    void DrawShotImage(uint16_t id, int32_t n) override;
    void DrawGraphic(uint16_t id, int32_t kind, int32_t number, int32_t shift) override;

private:
    struct sState {
        const sFormCtrl* pSpec = nullptr;
        bool bEnabled = true;
        bool bShown = true;
        cFakeComboBox Box;
        cComboModel<int32_t> Combo;
        int32_t ComboValue = 0;  // what the binding holds for the field
        cValueEditModel Edit;
        std::string Text;        // an edit's or text's text, a label's caption
        int32_t CheckState = 0;
        int32_t SliderPos = 0;
    };
    sState& State(uint16_t id);
    const sState& State(uint16_t id) const;
    void Notify(uint16_t id, uint32_t code);
    void Store();

    cFlowForm& m_Form;
    std::map<uint16_t, std::unique_ptr<sState>> m_States;
    bool m_bInitialised = false;
    std::string m_Caption;
    std::vector<std::string> m_Drawn;
};
