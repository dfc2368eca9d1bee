/*
 * Asks for a range of data, a target and an operation, and carries them out on the stage's own
 * lists or on the palette's. The constructor derives the limits of the input from the list's size,
 * and OK stores the controls in m_Request before the operation runs on it. RunPaletteDataMove puts
 * the layer's inheritance before the dialog and the repair of references after it.
 */
#include "editor/entities/win32/DataMoveDlg.h"

#include "editor/entities/DataEdit.h"

namespace {

const char* const kMoveOperations[] = {"移動", "コピー＆挿入", "削除", ""};

// Any layer other than blocks and characters counts as items.
int32_t ListSize(sStageDocument& doc, bool bStage, int32_t layer)
{
    switch (layer) {
    case kLayerBlock:
        return static_cast<int32_t>((bStage ? doc.Stage.m_PaletteBlocks : doc.Palette.m_BlockList).size());
    case kLayerChara:
        return static_cast<int32_t>((bStage ? doc.Stage.m_PaletteCharas : doc.Palette.m_CharaList).size());
    default:
        return static_cast<int32_t>((bStage ? doc.Stage.m_PaletteItems : doc.Palette.m_ItemList).size());
    }
}

}  // namespace

cDataMoveDlg::cDataMoveDlg(cWindow* pParent, cApp* pApp, sStageDocument& doc, cProjectContext& context, bool bStage,
                           int32_t layer, int32_t x, int32_t y)
    : cDialog(kDataMoveTemplate, pParent, 1, pApp, x, y), m_Doc(doc), m_Context(context), m_bStage(bStage),
      m_Layer(layer), m_Count(ListSize(doc, bStage, layer))
{
    // Entry 0 cannot be chosen: a list of 10 allows 1 to 9. With no entry or just one the limit
    // stays at 1, so that the range is never upside down.
    const int last = m_Count - 1 < 1 ? 1 : m_Count - 1;
    m_Edits.resize(3);
    m_Edits[0].Init.Set(kIdMoveFirst, &m_Request.First, 1, last, kIdMoveFirstSpin, 1);
    m_Edits[1].Init.Set(kIdMoveLast, &m_Request.Last, 1, last, kIdMoveLastSpin, 1);
    // The target may lie one past the last entry, 10 for a list of 10, so data can also go to the
    // end.
    m_Edits[2].Init.Set(kIdMoveTarget, &m_Request.Target, 1, m_Count < 1 ? 1 : m_Count, kIdMoveTargetSpin, 1);
    m_Combos.resize(1);
    m_Combos[0].Init.Set(kIdMoveOperation, &m_Request.Operation, kMoveOperations, nullptr, 0, nullptr);
}

void cDataMoveDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    if (HWND hHeader = GetDlgItem(m_hWnd, kIdMoveHeader)) {
        ShowWindow(hHeader, SW_HIDE);
    }
    AttachEditVals(this, m_Edits);
    AttachCombos(this, m_Combos);
    UpdateControls();
    ApplyEnabling();
    m_bReady = true;
}

void cDataMoveDlg::ApplyEnabling()
{
    const int32_t operation = m_Combos[0].Ctrl.GetData();
    if (operation == kDataMove || operation == kDataCopyInsert) {
        EnableCtrlById(m_Edits, kIdMoveTarget, true);
    } else if (operation == kDataDelete) {
        // A deletion has no target. An operation other than these three leaves the field as it is.
        EnableCtrlById(m_Edits, kIdMoveTarget, false);
    }
}

void cDataMoveDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    if (id == kIdOkButton) {
        // The request is filled from the controls here, so this has to come before the operation
        // reads it.
        StoreControls();
        ::RunDataMove(m_Doc, m_Context, m_Layer, m_bStage, m_Request);
        End(IDOK);
    } else if (id == kIdCancelButton) {
        End(0);
    } else if (m_bReady) {
        // Commands that arrive while the dialog is still being set up are passed over, as the
        // combo may not be attached yet.
        ApplyEnabling();
    }
}

INT_PTR RunDataMove(cWindow* pParent, cApp* pApp, sStageDocument& doc, cProjectContext& context, bool bStage,
                    int32_t layer, int32_t x, int32_t y)
{
    cDataMoveDlg dialog(pParent, pApp, doc, context, bStage, layer, x, y);
    return dialog.DoModal(kRunDisableOthers);
}

INT_PTR RunPaletteDataMove(cWindow* pParent, cApp* pApp, sStageDocument& doc, cProjectContext& context, bool bStage,
                           int32_t layer, int32_t x, int32_t y)
{
    ApplyLayerInheritance(doc, context, layer);
    const INT_PTR result = RunDataMove(pParent, pApp, doc, context, bStage, layer, x, y);
    // Runs after Cancel as well, since the result is not tested and the inheritance was applied
    // before the dialog opened.
    FixPaletteReferences(doc, context);
    return result;
}
