/*
 * Binds a record list and a set of field controls to one shared edit target, m_Layer. Picking or
 * appending a line refills the fields through ShowLayer; a change in a field runs the other way,
 * through CommitFields into the list's working copy. The flags m_bReady and m_bShowing keep text
 * that the code itself writes from being taken as such a change.
 */
#include "BackLayerDialog.h"

#include <commctrl.h>

#include "framework/FormatString.h"

namespace {

void LayerText(std::string& text, int32_t, const cStageBack& layer)
{
    FormatString(text, "%s 色番号%d", layer.m_Picture.c_str(), static_cast<int>(layer.m_ColorNo));
}

}  // namespace

cBackLayerDialog::cBackLayerDialog(cApp* pApp, cCheckedVector<cStageBack>* pLayers)
    : cDialog(kBackLayerTemplate, nullptr, 0, pApp)
{
    m_List.Init.Set(kLayerListId, pLayers, &m_Working, &m_Layer, LayerText,
                    {.bExtended = true, .bNumbered = true, .MaxCount = 8, .bEndLine = true});
    m_Ints.resize(1);
    m_Ints[0].Init.Set(kColorEditId, &m_Layer.m_ColorNo, 16, 207, kColorSpinId, 1);
    m_Doubles.resize(1);
    m_Doubles[0].Init.Set(kSpeedEditId, &m_Layer.m_SpeedX, -10.0, 10.0, kSpeedSpinId, 0.1);
    m_Sliders.resize(1);
    m_Sliders[0].Init.Set(kAutoSliderId, &m_Layer.m_bAutoScrollX, 0, 1, 1, 1, kAutoBuddyId);
    m_Texts.resize(1);
    m_Texts[0].Init.Set(kPictureEditId, &m_Layer.m_Picture, 32, false);
}

void cBackLayerDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachList(this, m_List);
    AttachEditVals(this, m_Ints);
    AttachEditVals(this, m_Doubles);
    AttachSliders(this, m_Sliders);
    AttachTexts(this, m_Texts);
    List().SetCurIndex(0, true);
    UpdateControls();
    m_bReady = true;
}

void cBackLayerDialog::CommitFields()
{
    // The fields must reach m_Layer first, because CommitCurrent then takes the record from there;
    // the list is skipped in this loop.
    for (cCtrl* pCtrl : m_Ctrls) {
        if (pCtrl->m_Kind != kCtrlList) {
            pCtrl->CtrlToData();
        }
    }
    List().CommitCurrent();
}

void cBackLayerDialog::ShowLayer()
{
    // Writing an edit's text sends EN_CHANGE at once, so without the flag OnCommand would commit
    // while some fields still show the previous layer.
    m_bShowing = true;
    UpdateControlsExcept(&m_List.Ctrl);
    m_bShowing = false;
}

void cBackLayerDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    const uint16_t code = HIWORD(wParam);
    if (id == kLayerListId && code == LBN_SELCHANGE) {
        List().ReadSelection();
        ShowLayer();
    } else if (m_bReady && !m_bShowing && code == EN_CHANGE && id != kAutoBuddyId) {
        // The slider's buddy is left out of this branch because the slider's moves are committed
        // in OnMessage.
        CommitFields();
    } else if (code == BN_CLICKED && id == kAppendButtonId) {
        if (List().Append()) {
            ShowLayer();
        }
    } else if (code == BN_CLICKED && id == kIdOkButton) {
        CommitFields();
        StoreControls();
        End(IDOK);
    } else if (code == BN_CLICKED && id == kIdCancelButton) {
        End(0);
    }
    SyncLists();
}

INT_PTR cBackLayerDialog::OnMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR result = cDialog::OnMessage(hWnd, msg, wParam, lParam);
    // A trackbar reports its moves by WM_HSCROLL with its own window in lParam, not by WM_COMMAND.
    if (msg == WM_HSCROLL && m_bReady && reinterpret_cast<HWND>(lParam) == Item(kAutoSliderId)) {
        CommitFields();
        SyncLists();
    }
    return result;
}
