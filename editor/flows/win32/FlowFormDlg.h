#pragma once
// The window of a flow form: a modal dialog of the form's template whose
// controls are the data-bound controls of the form's table, bound to the
// record's fields. It loads them, runs the form's first update, calls the
// form's rules after every change of a bound control, validates and stores
// on OK, stores nothing on Cancel, and answers the form's requests for
// prompts, sounds, music and the choosers of other parts of the editor.

#include <functional>
#include <map>
#include <memory>

#include "controls/win32/CtrlEntry.h"
#include "editor/flows/FlowForm.h"
#include "editor/stage/win32/EditorImageSet.h"
#include "framework/win32/MusicBank.h"

// What the Windows editor lends the flow dialogs besides the project.
struct sFlowWindows {
    cMusicBank* pMusic = nullptr;            // the editor's music bank (slot 0, player 0)
    cMciSound* pSounds = nullptr;            // the editor's sound set for sound previews
    int32_t SoundIndex = 0;
    const cEditorImages* pImages = nullptr;  // the pictures graphics are drawn from (none: not drawn)
    // The graphic chooser on a graphic kind, placed by a button: true when a
    // cell was clicked.
    std::function<bool(cDialog& owner, cCtrl* pButton, int32_t kind, int32_t& cell)> ChooseGraphic;
    // The character flow page run as a dialog on an item command's flows.
    std::function<INT_PTR(cDialog& owner, sItemFlowEdit& edit)> EditItemFlows;
};

// Everything a flow dialog is opened with.
struct sFlowEditing {
    sFlowEnv Env;
    sFlowWindows Windows;
};

class cFlowFormDlg : public cDialog, public iFormView, public iFlowServices {
public:
    // The dialog of a form's template, placed by the owner control (centred
    // on it) when one is given; the form's services become this dialog's.
    cFlowFormDlg(std::unique_ptr<cFlowForm> pForm, const sFlowWindows& windows, cWindow* pParent, cApp* pApp,
                 cCtrl* pOwnerCtrl);
    ~cFlowFormDlg() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

    // The control of a form's id; null (after the missing-control report)
    // when the form has none.
    cCtrl* FindCtrl(uint16_t id);

    // iFormView
    int32_t Selected(uint16_t id) override;
    int32_t Checked(uint16_t id) override;
    double Typed(uint16_t id) override;
    std::string TextOf(uint16_t id) override;
    int32_t SliderPos(uint16_t id) override;
    void Enable(uint16_t id, bool bEnable) override;
    void Show(uint16_t id, bool bShow) override;
    void SetCheck(uint16_t id, int32_t state) override;
    void SetRange(uint16_t id, double min, double max) override;
    void SetValue(uint16_t id, double value) override;
    void SetItems(uint16_t id, const char* const* items) override;
    void SetItemList(uint16_t id, const std::vector<std::string>* items) override;
    void SetComboMin(uint16_t id, int32_t min) override;
    void SetLabel(uint16_t id, const std::string& text) override;
    void SetCaption(const std::string& text) override;
    void FillPicture(uint16_t id, uint8_t red, uint8_t green, uint8_t blue) override;
    void DrawShotImage(uint16_t id, int32_t n) override;
    void DrawGraphic(uint16_t id, int32_t kind, int32_t number, int32_t shift) override;

    // iFlowServices
    void Beep() override;
    bool PromptName(std::string& name, uint16_t buttonId) override;
    void ShowError(const std::string& text) override;
    bool CheckExpression(const std::string& text) override;
    void PreviewSound(int32_t row) override;
    bool PlayMusic(int32_t row) override;
    std::string MusicFailure() override;
    void StopMusic() override;
    bool ChooseGraphic(int32_t kind, int32_t& cell, uint16_t buttonId) override;
    int32_t EditItemFlows(sItemFlowEdit& edit) override;

private:
    struct sCtrlRef {
        eFormCtrl Kind;
        eFieldType Type;
        size_t Index;
    };
    void AddEntry(const sFormCtrl& spec);
    size_t AddEdit(const sFormCtrl& spec);
    size_t AddCombo(const sFormCtrl& spec);
    size_t AddText(const sFormCtrl& spec);
    const sCtrlRef* Ref(uint16_t id, eFormCtrl kind);
    template <class F>
    void WithEdit(const sCtrlRef& ref, F&& f);
    template <class F>
    void WithCombo(const sCtrlRef& ref, F&& f);
    void EndWith(INT_PTR result);

    sFlowWindows m_Windows;
    const cDatabase* m_pDatabase;
    std::unique_ptr<cFlowForm> m_pForm;
    bool m_bInitialised = false;
    std::map<uint16_t, sCtrlRef> m_Refs;
    std::map<uint16_t, cCtrl*> m_ById;

    cCtrlEntryVector<cCtrlEditVal<int8_t>> m_EditsI8;
    cCtrlEntryVector<cCtrlEditVal<uint8_t>> m_EditsU8;
    cCtrlEntryVector<cCtrlEditVal<int16_t>> m_EditsI16;
    cCtrlEntryVector<cCtrlEditVal<int32_t>> m_EditsI32;
    cCtrlEntryVector<cCtrlEditVal<double>> m_EditsF64;
    cCtrlEntryVector<cCtrlCombo<int8_t>> m_CombosI8;
    cCtrlEntryVector<cCtrlCombo<uint8_t>> m_CombosU8;
    cCtrlEntryVector<cCtrlCombo<int16_t>> m_CombosI16;
    cCtrlEntryVector<cCtrlCombo<int32_t>> m_CombosI32;
    cCtrlEntryVector<cCtrlCheck<uint8_t>> m_ChecksU8;
    cCtrlEntryVector<cCtrlCheck<int32_t>> m_ChecksI32;
    cCtrlEntryVector<cCtrlText> m_Texts;
    cCtrlEntryVector<cCtrlSlider> m_Sliders;
    cCtrlEntryVector<cCtrlButton> m_Buttons;  // the form's buttons and labels
    cCtrlEntryVector<cCtrlBitmap> m_Bitmaps;
};
