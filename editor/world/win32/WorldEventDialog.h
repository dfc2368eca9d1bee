#pragma once
// The event dialog "イベント" (dialog 161): one world-map event with its
// pages, edited in a working copy that OK writes back (with an undo
// snapshot of the map).

#include <windows.h>

#include <string>
#include <vector>

#include "controls/EditContext.h"
#include "controls/win32/CtrlEntry.h"
#include "data/project/WorldMapRecords.h"
#include "editor/database/win32/PanelDialog.h"

class cWorldMapEditor;

class cWorldEventDialog : public cPanelDialog {
public:
    // On an event of the map (the pen, the pop-up menu).
    cWorldEventDialog(cWorldMapEditor* pEditor, cWorldEvent& event, bool bNew);
    // On a template, as the event palette's list opens it (the palette is
    // the parent).
    cWorldEventDialog(uint16_t templateId, cWindow* pParent, sEditContext* pContext, cApp* pApp, cCtrl* pPlace,
                      bool bCentre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

private:
    void Setup(cWorldEvent* pEvent);
    void Confirm();
    void RenameVariable();
    cRecordListModel<cWorldEventEntry>& Pages() { return m_Pages.Ctrl.List(); }

    cWorldMapEditor& m_Editor;
    cWorldEvent* m_pEvent = nullptr;
    cWorldEvent m_Working;
    cCheckedVector<cWorldEventEntry> m_PageCopy;
    cWorldEventEntry m_Page;
    cCtrlEntry<cCtrlList<cWorldEventEntry>> m_Pages;
    std::vector<std::string> m_Graphics;
    std::vector<std::string> m_Variables;
};
