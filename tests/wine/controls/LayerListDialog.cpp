/*
 * Shows layer records in a list and opens a child dialog to insert or edit one. The child works on
 * its own copy, m_Layer, and copies it back through m_pRecord on OK, so Cancel leaves the record
 * as it was. In the plain route the child asks its parent for the current record; in the owner
 * route, used with explicit ids, an edit context carries the record. The end code of each child is
 * appended to m_Results.
 */
#include "LayerListDialog.h"

#include "controls/ListCommandsIds.h"
#include "framework/FormatString.h"

namespace {

void LayerListText(std::string& text, int32_t, const cStageBack& layer)
{
    FormatString(text, "%s 色番号%d", layer.m_Picture.c_str(), static_cast<int>(layer.m_ColorNo));
}

}  // namespace

cLayerDialog::cLayerDialog(uint16_t templateId, cWindow* pParent, cApp* pApp, cCtrl* pPlace, bool bCentre)
    : cDialog(templateId, pParent, 0, pApp, pPlace, bCentre)
{
    // With another kind of parent, or none, the cast gives null and m_pRecord stays null: the
    // dialog then edits a default layer that OK writes nowhere.
    if (auto* pOwner = dynamic_cast<cLayerListDialog*>(pParent)) {
        m_pRecord = pOwner->List().List().CurrentRecord();
    }
    Bind();
}

cLayerDialog::cLayerDialog(uint16_t templateId, cWindow* pParent, sEditContext* pContext, cApp* pApp,
                           cCtrl* pPlace, bool bCentre)
    : cDialog(templateId, pParent, 0, pApp, pPlace, bCentre), m_Context(*pContext)
{
    // The cast is unchecked, so the context must hold a cStageBack. m_Context is a copy and is
    // passed on to the owner for the test to look at.
    m_pRecord = static_cast<cStageBack*>(m_Context.pRecord);
    if (auto* pOwner = dynamic_cast<cLayerListDialog*>(pParent)) {
        pOwner->m_LastContext = m_Context;
    }
    Bind();
}

void cLayerDialog::Bind()
{
    if (m_pRecord) {
        m_Layer = *m_pRecord;
    }
    m_Ints.resize(1);
    // The entries get addresses inside m_Layer, not inside the record, so typed values reach the
    // record only through the copy made on OK.
    m_Ints[0].Init.Set(kLayerColorId, &m_Layer.m_ColorNo, 16, 207, 0, 1);
    m_Texts.resize(1);
    m_Texts[0].Init.Set(kLayerPictureId, &m_Layer.m_Picture, 32, false);
}

void cLayerDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachEditVals(this, m_Ints);
    AttachTexts(this, m_Texts);
    UpdateControls();
}

void cLayerDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (HIWORD(wParam) != BN_CLICKED) {
        return;
    }
    if (LOWORD(wParam) == kIdOkButton) {
        // Has to come before the copy below: it brings the controls' contents into m_Layer, and
        // without it the record would get the values from before the edit.
        StoreControls();
        if (m_pRecord) {
            *m_pRecord = m_Layer;
        }
        End(IDOK);
    } else if (LOWORD(wParam) == kIdCancelButton) {
        End(0);
    }
}

cLayerListDialog::cLayerListDialog(cApp* pApp, cCheckedVector<cStageBack>* pLayers, bool bExplicitIds,
                                   int32_t hideMode)
    : cDialog(kLayerListTemplate, nullptr, 0, pApp), m_bExplicitIds(bExplicitIds), m_HideMode(hideMode)
{
    m_List.Init.Set(kLayersId, pLayers, &m_Working, nullptr, LayerListText,
                    {.bExtended = true, .bNumbered = true, .MaxCount = 8, .bEndLine = true});
}

void cLayerListDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachList(this, m_List);
    if (m_bExplicitIds) {
        List().SetAccelIds(kListAccelDelete1, {kListCut1, kListCopy1, kListPaste1, 0, 0, 0, kListDelete1});
        List().SetMenuIds(kListPopupDelete1, {kListMenuCut1, kListMenuCopy1, kListMenuPaste1, 0, 0, 0, kListMenuDelete1});
    } else {
        List().SetupCommands(kListAccelDelete1, kListPopupDelete1, kCmdModeDelete, 1);
    }
    List().List().SetCurIndex(0, true);
    UpdateControls();
    m_bReady = true;
}

void cLayerListDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    const uint16_t code = HIWORD(wParam);
    // The menu handler is tried only when the accelerator handler declines, so one message does
    // not run an operation twice.
    if (!List().OnAccelCommand(wParam)) {
        List().OnMenuCommand(wParam);
    }
    if (id == kLayersId && code == LBN_SELCHANGE) {
        List().List().ReadSelection();
    } else if (id == kInsertButtonId && code == BN_CLICKED) {
        m_Results.push_back(List().InsertByDialog<cLayerDialog>(m_pChild, kLayerDialogTemplate, m_pApp, m_HideMode, true));
    } else if ((id == kEditButtonId && code == BN_CLICKED) || (id == kLayersId && code == LBN_DBLCLK)) {
        m_Results.push_back(m_bExplicitIds ? List().OwnerEditByDialog<cLayerDialog>(m_pChild, kLayerDialogTemplate, 0,
                                                                                    m_pApp, m_HideMode, true, nullptr)
                                           : List().EditByDialog<cLayerDialog>(m_pChild, kLayerDialogTemplate, m_pApp,
                                                                               m_HideMode, true));
    } else if (id == kListMenuInsert1 && m_bExplicitIds) {
        // Limited to explicit ids, where the list's own insert is off; otherwise the list has
        // already been offered this id above.
        m_Results.push_back(List().OwnerInsertByDialog<cLayerDialog>(m_pChild, kLayerDialogTemplate, 0, m_pApp,
                                                                     m_HideMode, true, nullptr, false));
    } else if (id == kIdOkButton && code == BN_CLICKED) {
        StoreControls();
        End(IDOK);
    }
    SyncLists();
}
