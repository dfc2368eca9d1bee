#pragma once
// The picture of the game's window held while a box or a dialog stands over
// it. Direct3D shows the window's picture only when a frame is presented,
// and the game presents none while it waits for a box or a dialog: what the
// box uncovers is painted from this copy, taken before the box opened, until
// the next frame is presented.

#include <windows.h>

#include <mutex>

class cHeldFrame {
public:
    cHeldFrame() = default;
    ~cHeldFrame() { Drop(); }
    cHeldFrame(const cHeldFrame&) = delete;
    cHeldFrame& operator=(const cHeldFrame&) = delete;

    // Copies the window's client area as the screen shows it, unless a copy
    // is held already (a box that follows a dialog keeps the picture from
    // before the dialog).
    void Hold(HWND hWnd);
    // Paints the held copy on the window's device context; false when none
    // is held.
    bool Paint(HDC hdc);
    void Drop();
    bool IsHeld();

private:
    std::mutex m_Lock;
    HBITMAP m_hBitmap = nullptr;
    int m_Width = 0;
    int m_Height = 0;
};
