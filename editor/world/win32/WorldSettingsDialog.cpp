/*
 * Edits the world map's settings in a dialog and applies them on OK. The constructor binds the
 * panel to the document's map, while the size is edited in separate members and reaches the map
 * through SetSize. Confirm stores the controls, resizes the map, loads the background picture and
 * then has the editor lay itself out again. The colour swatch is redrawn as messages arrive, so it
 * follows the number being typed.
 */
#include "editor/world/win32/WorldSettingsDialog.h"

#include "editor/world/WorldMapRules.h"
#include "editor/world/win32/WorldMapEditor.h"
#include "framework/GdiPalette.h"
#include "framework/MessageBoxes.h"
#include "framework/PathText.h"
#include "framework/win32/FileDialogs.h"

cWorldSettingsDialog::cWorldSettingsDialog(cWorldMapEditor* pEditor)
    : cPanelDialog(kWorldSettingsTemplate, pEditor, 1, &pEditor->Parts().App, pEditor, true),
      m_Map(pEditor->Doc().m_Map),
      m_Images(pEditor->Parts().Images),
      m_Width(m_Map.m_nWidth),
      m_Height(m_Map.m_nHeight)
{
    BuildWorldSettingsPanel(m_Panel, m_Map, m_Width, m_Height);
    BuildPanel();
}

void cWorldSettingsDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cPanelDialog::OnInitDialog(wParam, lParam);
    AttachPanel();
    UpdateControls();
    m_bReady = true;
    Draw();
}

void cWorldSettingsDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cPanelDialog::OnCommand(wParam, lParam);
    if (HIWORD(wParam) != BN_CLICKED) {
        return;
    }
    switch (LOWORD(wParam)) {
    case kIdOkButton:
        Confirm();
        break;
    case kIdCancelButton:
        // Leaves without StoreControls, SetSize or a picture load.
        End(0);
        break;
    case kIdSettingsBrowse: {
        std::string path;
        // The text changes only if a file was chosen and its path could be made relative. The
        // picture is not loaded until Confirm.
        if (ChooseOpenFile(m_hWnd, path, 260, FileFilter("BitmapFile ( *.bmp )", "*.bmp"), "bmp\\",
                           "背景画像の選択", "bmp", false, nullptr) &&
            MakeRelativePath(path)) {
            SetText(kIdSettingsBackPicture, path);
        }
        break;
    }
    default:
        break;
    }
}

// The controls into the map, the map to its new size, and the picture
// named loaded as the editor's background.
void cWorldSettingsDialog::Confirm()
{
    // Must come first, as the size and picture name used below are those just typed.
    StoreControls();
    m_Map.SetSize(m_Width, m_Height);
    const std::string& name = m_Map.m_strBackPicture;
    if (!name.empty()) {
        cGdiSurface& back = m_Images[kImageWorldBack];
        // A failed load shows its message, if it has one, and the dialog still closes with IDOK.
        // An empty name skips loading and leaves the current image alone.
        if (!back.LoadBmp(EditorImageRequest(kImageWorldBack, name)) && !back.LoadError().empty()) {
            ErrorBox(back.LoadError());
        }
    }
    if (m_pParentWnd && m_pParentWnd->m_hWnd) {
        // Makes the editor handle its size again now that the map's dimensions may have changed.
        SendMessageW(m_pParentWnd->m_hWnd, WM_SIZE, 0, 0);
    }
    End(IDOK);
}

INT_PTR cWorldSettingsDialog::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR result = cPanelDialog::DlgProc(hWnd, msg, wParam, lParam);
    // The base call may have ended the dialog, so the window is checked again before drawing.
    if (m_bReady && m_hWnd && msg != WM_DESTROY && msg != WM_NCDESTROY) {
        Draw();
    }
    return result;
}

// The swatch of the colour number typed.
void cWorldSettingsDialog::Draw()
{
    cCtrlBitmap* pSwatch = m_bReady ? m_PanelCtrls.Bitmap(kIdSettingsSwatch) : nullptr;
    if (!pSwatch || !pSwatch->m_Surface.Dc()) {
        return;
    }
    // The mask keeps the index within 0 to 255 whatever is typed: 300 shows entry 44.
    const sPaletteEntry& entry = GdiPalette().Entries[static_cast<int32_t>(EditValue(kIdSettingsColour)) & 0xFF];
    pSwatch->m_Surface.FillRGB(entry.Red, entry.Green, entry.Blue);
    pSwatch->Present();
}
