#pragma once
// The effect page with its frame dialog "アニメ", and the character and
// screen effect pages with their parameter panel.

#include "data/database/DbEffect.h"
#include "data/database/DbKindEffect.h"
#include "editor/database/DbEffectRules.h"
#include "editor/database/win32/DbPage.h"

class cEffectPage : public cDbTablePage<cDbEffect> {
public:
    cEffectPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp);
    cCtrlList<cDbEffectFrame>& Frames() { return m_Frames.Ctrl; }
    const cCtrlEntry<cCtrlList<cDbEffectFrame>>& FramesEntry() const { return m_Frames; }

protected:
    void AttachOwnLists() override;
    void UpdateCtrls() override;
    bool OnPageCommand(uint16_t id, uint16_t code) override;
    std::vector<cListCtrlBase*> RightClickLists() override { return {&List(), &Frames()}; }
    std::vector<cListCtrlBase*> ChildLists() override { return {&Frames()}; }

private:
    // The frames changed: the effect goes back into its row.
    void CommitFrames(int bChanged);

    cCtrlEntry<cCtrlList<cDbEffectFrame>> m_Frames;
    cDialog* m_pFrameDialog = nullptr;
};

class cEffectFrameDialog : public cPanelDialog {
public:
    // As the record lists construct their child dialogs.
    cEffectFrameDialog(uint16_t templateId, cWindow* pParent, cApp* pApp, cCtrl* pPlace, bool bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    cDbEffectFrame m_None;
};

// The character effect page (with the colour sample of 色変化) and the
// screen effect page.
template <class T>
class cKindEffectPage : public cDbTablePage<T> {
public:
    cKindEffectPage(eDbPage page, cCheckedVector<T>& table, const cEffectKindTable& kinds, cDatabaseSheet& sheet,
                    cWindow* pParent, cApp* pApp);
    void DrawPage(int32_t step) override;

protected:
    void AfterInit() override;
    bool OnPageCommand(uint16_t id, uint16_t code) override;
    void OnTargetLoaded() override { ReloadCurrent(); }
    void AfterMessage() override { DrawPage(0); }
    std::vector<cListCtrlBase*> RightClickLists() override { return {&this->List()}; }

private:
    // The selected record with its stored values, the panel of its type.
    void ReloadCurrent();

    bool m_bColour;
    cKindEffectPanel m_Type;
};

cDbPage* MakeCharaEffectPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp);
cDbPage* MakeScrEffectPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp);
