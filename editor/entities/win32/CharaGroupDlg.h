#pragma once
// The character group information window "キャラのグループ情報" (dialog
// 271): one push-like check box per group number 0 to 59, set for the
// groups the characters placed on the stage belong to. Its stage commands
// and the space key go to the stage editor window.

#include <functional>

#include "controls/win32/CtrlEntry.h"
#include "editor/entities/EntitiesIds.h"

class cStage;


class cCharaGroupDlg : public cDialog {
public:
    // Placed at x, y; hStageEditor receives the forwarded commands and keys.
    cCharaGroupDlg(cWindow* pParent, cApp* pApp, int32_t x, int32_t y, HWND hStageEditor);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The boxes set from the stage's characters.
    void Refresh(const cStage& stage);

    // Told the window's place and size when it goes (the editor keeps it).
    std::function<void(int32_t x, int32_t y, int32_t width, int32_t height)> m_OnPlaced;

private:
    HWND m_hStageEditor;
    uint8_t m_Marks[60] = {};
    cCtrlEntryVector<cCtrlCheck<unsigned char>> m_Boxes;
};
