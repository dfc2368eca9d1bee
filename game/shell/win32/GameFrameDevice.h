#pragma once
// The steps around a frame on the real display: DirectDraw's lost-surface
// recovery, the player's input, and presentation (Direct3D's Present, or
// DirectDraw's flip or copy to the window).

#include <windows.h>

#include <mutex>

#include "game/shell/SceneManager.h"

class cGameProgram;

// Where a DirectDraw window shows the back buffer: the client area in
// screen coordinates, kept up to date by the window thread and read by the
// thread that presents.
class cPresentRect {
public:
    void Set(const RECT& rect);
    RECT Get() const;

private:
    mutable std::mutex m_Lock;
    RECT m_Rect = {};
};

class cGameFrameDevice : public iFrameDevice {
public:
    explicit cGameFrameDevice(cGameProgram& program) : m_Program(program) {}

    bool RestoreSurfaces() override;
    void PollInput() override;
    void PresentFrame() override;

private:
    cGameProgram& m_Program;
};

// WM_PAINT of the game window: DirectDraw's back buffer into the client
// area; in Direct3D the picture held while a box or dialog is up.
void PaintBackBuffer(cGameProgram& program, HWND hWnd);
