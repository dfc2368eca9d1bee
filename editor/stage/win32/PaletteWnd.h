#pragma once
// A palette window of the stage editor (dialog 103): the entries of one
// palette list (a layer of the common or the stage palette) as a grid of
// 32 x 32 pictures, eight to a row. A left click makes an entry the pen;
// its toolbar picks the mouse tool and what a right click does (open the
// entry in its data editor, or the pop-up menu of list edits); its menu
// changes the number of entries and moves ranges. The window never owns
// the list: the selection, the pen and the clipboard are the current
// stage holder's (editor/stage/PaletteEdit.h).

#include <windows.h>

#include <cstdint>
#include <functional>

#include "editor/stage/PaletteEdit.h"
#include "editor/stage/PaletteIds.h"
#include "editor/stage/win32/EditorParts.h"
#include "framework/win32/Dialog.h"

class cStageEditor;

class cPaletteWnd : public cDialog {
public:
    // Placed at its saved place, else right of the stage editor; a stage
    // palette without a saved place goes under pAbove (the common palette
    // of its layer).
    cPaletteWnd(cStageEditor* pEditor, sPaletteList list, const cPaletteWnd* pAbove);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

    // The height fitted to the list, the scroll range to its rows.
    void Refresh();
    // The tool and right-click buttons checked as the edit state has them.
    void UpdateButtons();
    sPaletteList List() const { return m_List; }
    // The window's height as it will be shown (for the stage palette
    // placed under it).
    int32_t WindowHeight() const { return m_Layout.m_WindowSize.Height; }

private:
    sPaletteTarget Target();
    int32_t Count();
    int32_t CellAtCursor() const;
    void FitHeight();
    void OnSize();
    void OnLeftDown();
    void OnRightDown();
    void OnRightClick(LPARAM lParam);
    void OpenEntry(int32_t index);
    void OnPopupCommand(uint16_t id);
    void ChangeCount();
    void MoveData();
    // A change of the list (edit says whether it changed anything), with
    // the stage following it (AfterPaletteEdit), as one action.
    void EditList(const char* name, bool bSelect, const std::function<bool()>& edit);
    void ShowEdit();
    void ForwardToEditor(UINT msg, WPARAM wParam);

    const sEditorParts& m_Parts;
    cStageEditor* m_pEditor;
    sPaletteList m_List;
    int32_t m_TopRow = 0;
    int32_t m_MaxViewHeight = 0;
    HWND m_hView = nullptr;
    HMENU m_hPopupMenu = nullptr;  // menu 179
    HMENU m_hPopup = nullptr;      // its first sub-menu
};
