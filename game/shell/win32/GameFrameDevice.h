#pragma once
// The steps around a frame on the real display: DirectDraw's lost-surface
// recovery, the player's input, and presentation (Direct3D's Present, or
// DirectDraw's flip or copy to the window).

#include <windows.h>

#include "game/shell/SceneManager.h"

class cGameFrameDevice : public iFrameDevice {
public:
    bool RestoreSurfaces() override;
    void PollInput() override;
    void PresentFrame() override;
};

// Where a DirectDraw window shows the back buffer: the client area in
// screen coordinates (kept up to date by the main window).
void SetPresentRect(const RECT& rect);
// WM_PAINT of a DirectDraw window: the back buffer into the client area.
void PaintBackBuffer(HWND hWnd);
