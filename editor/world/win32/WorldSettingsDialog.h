#pragma once
// The world-map settings dialog "ワールドマップの設定" (dialog 153): the
// map's size, the player's start, the background colour and picture.

#include <windows.h>

#include <cstdint>

#include "data/project/WorldMap.h"
#include "editor/database/win32/PanelDialog.h"
#include "editor/stage/win32/EditorImageSet.h"

class cWorldMapEditor;

class cWorldSettingsDialog : public cPanelDialog {
public:
    // On the map the editor edits; its background picture is loaded into
    // the editor's images.
    explicit cWorldSettingsDialog(cWorldMapEditor* pEditor);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

private:
    void Confirm();

    cWorldMap& m_Map;
    cEditorImages& m_Images;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
};
