#pragma once
// The sword type page with its list of sword positions, each edited in the
// dialog "ソードの位置".

#include "data/database/DbSword.h"
#include "editor/database/DbFileRules.h"
#include "editor/database/win32/DbPage.h"

class cSwordTypePage : public cDbTablePage<cDbSwordType> {
public:
    cSwordTypePage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp);
    cCtrlList<cDbSwordPos>& Positions() { return m_Positions.Ctrl; }
    const cCtrlEntry<cCtrlList<cDbSwordPos>>& PositionsEntry() const { return m_Positions; }

protected:
    void AttachOwnLists() override;
    void UpdateCtrls() override;
    bool OnPageCommand(uint16_t id, uint16_t code) override;
    std::vector<cListCtrlBase*> RightClickLists() override { return {&List(), &Positions()}; }
    std::vector<cListCtrlBase*> ChildLists() override { return {&Positions()}; }

private:
    void CommitPositions(int bChanged);

    cCtrlEntry<cCtrlList<cDbSwordPos>> m_Positions;
    cDialog* m_pPosDialog = nullptr;
};

class cSwordPosDialog : public cPanelDialog {
public:
    // As the record lists construct their child dialogs.
    cSwordPosDialog(uint16_t templateId, cWindow* pParent, cApp* pApp, cCtrl* pPlace, bool bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    cDbSwordPos m_None;
};
