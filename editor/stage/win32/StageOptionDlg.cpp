/*
 * Lets the user edit the undo depth and the wheel direction as copies held by the dialog. The
 * constructor takes the copies from the document and binds them to the controls, and the OK button
 * stores the controls and applies both values together. Cancel ends the dialog without touching
 * the document.
 */
#include "editor/stage/win32/StageOptionDlg.h"

#include "editor/stage/StageSetup.h"

namespace {

constexpr int32_t kMaxUndoDepth = 9;

}  // namespace

const char* const WheelDirNames[] = {"水平方向", "垂直方向", ""};

cStageOptionDlg::cStageOptionDlg(cWindow* pParent, const sEditorParts& parts)
    : cDialog(kStageOptionTemplate, pParent, 0, &parts.App), m_Parts(parts)
{
    const sStageDocument& doc = m_Parts.Doc();
    m_Depth = doc.Stage.m_UndoDepth;
    m_WheelDirection = doc.Current.m_WheelDirection;
    m_Edits.resize(1);
    m_Edits[0].Init.Set(kIdOptionDepth, &m_Depth, 0, kMaxUndoDepth, kIdOptionDepthSpin, 1);
    m_Combos.resize(1);
    m_Combos[0].Init.Set(kIdOptionWheel, &m_WheelDirection, WheelDirNames, nullptr, 0, nullptr);
}

void cStageOptionDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    ShowWindow(GetDlgItem(m_hWnd, kIdOptionHeader), SW_HIDE);
    AttachEditVals(this, m_Edits);
    AttachCombos(this, m_Combos);
    UpdateControls();
    m_bReady = true;
}

void cStageOptionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    // Change notices from the edit field and the combo box stop here.
    if (HIWORD(wParam) != BN_CLICKED) {
        return;
    }
    switch (LOWORD(wParam)) {
    case kIdOkButton:
        // The values must be stored first, because ApplyStageOptions is given the members, not the
        // controls.
        StoreControls();
        ApplyStageOptions(m_Parts.Doc(), m_Depth, m_WheelDirection, m_Parts.Files);
        End(IDOK);
        break;
    case kIdCancelButton:
        End(0);
        break;
    default:
        break;
    }
}
