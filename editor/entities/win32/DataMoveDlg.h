#pragma once
// The data move dialog "データの移動" (dialog 138): a range of entries of
// a palette list moved, copied before another entry, or deleted.

#include "controls/win32/CtrlEntry.h"
#include "editor/entities/DataMove.h"
#include "editor/entities/EntitiesIds.h"


class cDataMoveDlg : public cDialog {
public:
    // The list of the layer (0 block, 1 character, 2 item) of the stage
    // palette (bStage) or the common palette; placed at x, y.
    cDataMoveDlg(cWindow* pParent, cApp* pApp, sStageDocument& doc, cProjectContext& context, bool bStage,
                 int32_t layer, int32_t x, int32_t y);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    sDataMoveRequest m_Request;

private:
    void ApplyEnabling();

    sStageDocument& m_Doc;
    cProjectContext& m_Context;
    bool m_bStage;
    int32_t m_Layer;
    int32_t m_Count;
    cCtrlEntryVector<cCtrlEditVal<int>> m_Edits;
    cCtrlEntryVector<cCtrlCombo<int>> m_Combos;
};

// Runs the dialog modally with the other windows disabled; IDOK after the
// operation, 0 after Cancel or the close box.
INT_PTR RunDataMove(cWindow* pParent, cApp* pApp, sStageDocument& doc, cProjectContext& context, bool bStage,
                    int32_t layer, int32_t x, int32_t y);

// The palette window's "データの移動" on its list: the layer's inheritance
// applied again, the dialog run at x, y, then the references of the stage
// and the common palette fixed. The dialog's end code.
INT_PTR RunPaletteDataMove(cWindow* pParent, cApp* pApp, sStageDocument& doc, cProjectContext& context, bool bStage,
                           int32_t layer, int32_t x, int32_t y);
