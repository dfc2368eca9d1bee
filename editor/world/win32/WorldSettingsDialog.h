#pragma once
// The world-map settings dialog "ワールドマップの設定" (dialog 153): the
// map's size, the player's start, the background colour and picture.

#include <windows.h>

#include <cstdint>

#include "editor/database/win32/PanelDialog.h"

class cWorldSettingsDialog : public cPanelDialog {
public:
    cWorldSettingsDialog(cWindow* pParent, cApp* pApp);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

private:
    void Confirm();

    int32_t m_Width = 0;
    int32_t m_Height = 0;
};
