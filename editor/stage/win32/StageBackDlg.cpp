/*
 * Edits one background layer through m_Work. The constructor copies the layer and ties the
 * controls to fields of the copy, OnInitDialog attaches and fills them, and OK stores them and
 * writes the copy back. Cancel just ends the dialog. The preview is owner-drawn from the number
 * now in the colour box, so it can run ahead of m_Work.
 */
#include "editor/stage/win32/StageBackDlg.h"

#include "editor/stage/StageBackRules.h"
#include "editor/stage/win32/NewStageDlg.h"
#include "editor/stage/win32/StageSettingSheet.h"
#include "framework/GdiPalette.h"

namespace {

constexpr int32_t kBackPathLimit = 259;
constexpr int32_t kPreviewSize = 32;
// What a colour-filled layer does not use.
const uint16_t kPictureItems[] = {kIdBackPicture, kIdBackBrowse, kIdBackSpeedX,
                                  kIdBackSpeedY,  kIdBackAutoX,  kIdBackAutoY};

}  // namespace

cStageBackDlg::cStageBackDlg(uint16_t templateId, cWindow* pParent, cApp* pApp, cCtrl* pPlace, bool bCentre)
    : cDialog(templateId, pParent, 0, pApp, pPlace, bCentre)
{
    // With another kind of parent, or a page without a current layer, m_pLayer stays null: the
    // dialog then edits a default layer and OK writes nothing back.
    if (auto* pPage = dynamic_cast<cStageBasicPage*>(pParent)) {
        m_pLayer = pPage->CurrentBackLayer();
    }
    if (m_pLayer) {
        m_Work = *m_pLayer;
    }
    m_Checks.resize(5);
    // The controls point into m_Work, not into the layer, so the page's list is untouched until
    // OK.
    m_Checks[0].Init.Set(kIdBackShown, &m_Work.m_bShowAtStart);
    m_Checks[1].Init.Set(kIdBackUseColour, &m_Work.m_bUseColor);
    m_Checks[2].Init.Set(kIdBackFront, &m_Work.m_bFrontOfChara);
    m_Checks[3].Init.Set(kIdBackAutoX, &m_Work.m_bAutoScrollX);
    m_Checks[4].Init.Set(kIdBackAutoY, &m_Work.m_bAutoScrollY);
    m_Ints.resize(1);
    m_Ints[0].Init.Set(kIdBackColour, &m_Work.m_ColorNo, kMinBackColour, kMaxBackColour, kIdBackColourSpin, 1);
    m_Reals.resize(2);
    m_Reals[0].Init.Set(kIdBackSpeedX, &m_Work.m_SpeedX, -640.0, 640.0, kIdBackSpeedXSpin, 0.01);
    m_Reals[1].Init.Set(kIdBackSpeedY, &m_Work.m_SpeedY, -480.0, 480.0, kIdBackSpeedYSpin, 0.01);
    m_Texts.resize(1);
    m_Texts[0].Init.Set(kIdBackPicture, &m_Work.m_Picture, kBackPathLimit, false);
}

void cStageBackDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachChecks(this, m_Checks);
    AttachEditVals(this, m_Ints);
    AttachEditVals(this, m_Reals);
    AttachTexts(this, m_Texts);
    // Only after the attaching, as the values go to the attached controls.
    UpdateControls();
    if (HWND hPreview = GetDlgItem(m_hWnd, kIdBackPreview)) {
        SetWindowPos(hPreview, nullptr, 0, 0, kPreviewSize, kPreviewSize, SWP_NOMOVE | SWP_NOZORDER);
    }
    // Filling the edit boxes already sends WM_COMMAND; the flag keeps OnCommand from acting on
    // those early notices.
    m_bReady = true;
    UpdateEnabling();
}

void cStageBackDlg::UpdateEnabling()
{
    // Asks the check box itself, so the enabling follows a click before anything is stored.
    const bool bColour = IsDlgButtonChecked(m_hWnd, kIdBackUseColour) == BST_CHECKED;
    EnableWindow(GetDlgItem(m_hWnd, kIdBackColour), bColour);
    for (uint16_t id : kPictureItems) {
        EnableWindow(GetDlgItem(m_hWnd, id), !bColour);
    }
}

void cStageBackDlg::Browse()
{
    ChooseRelativeFile(m_hWnd, m_Texts[0].Ctrl,
                       {"BitmapFile ( *.bmp )", "*.bmp", "bmp\\back\\", "ビットマップの選択", "bmp"});
}

void cStageBackDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (!m_bReady) {
        return;
    }
    const uint16_t id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (id) {
        case kIdBackBrowse:
            Browse();
            break;
        case kIdOkButton:
            // Brings the controls' values into m_Work, which is copied to the layer next; the
            // other order would write back old values.
            StoreControls();
            if (m_pLayer) {
                *m_pLayer = m_Work;
            }
            End(IDOK);
            return;
        case kIdCancelButton:
            End(0);
            return;
        default:
            break;
        }
    }
    UpdateEnabling();
}

void cStageBackDlg::DrawPreview(const DRAWITEMSTRUCT& item)
{
    int32_t colour = m_Work.m_ColorNo;
    // Before the box is attached, the stored number is drawn instead.
    if (!m_Ints.empty() && m_Ints[0].Ctrl.m_hWnd) {
        colour = m_Ints[0].Ctrl.ReadText();
    }
    // The mask keeps any typed number within 256 entries: 300 gives entry 44, and -1 gives 255.
    const sPaletteEntry& entry = GdiPalette().Entries[static_cast<size_t>(colour) & 0xFF];
    HBRUSH hBrush = CreateSolidBrush(RGB(entry.Red, entry.Green, entry.Blue));
    FillRect(item.hDC, &item.rcItem, hBrush);
    DeleteObject(hBrush);
}

// The preview follows the colour number after every message.
INT_PTR cStageBackDlg::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DRAWITEM && wParam == kIdBackPreview) {
        DrawPreview(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    const INT_PTR result = cDialog::DlgProc(hWnd, msg, wParam, lParam);
    // The handle is tested after the base has run, as the command may have ended the dialog.
    if (m_bReady && m_hWnd && msg == WM_COMMAND) {
        InvalidateRect(GetDlgItem(m_hWnd, kIdBackPreview), nullptr, FALSE);
    }
    return result;
}
