#pragma once
// The display mode the game opens, decided at start-up from System.ini, the
// project's bitmap depth and the desktop; and how DirectDraw presents it.

#include <cstdint>

struct sDisplayRequest {
    int32_t bDirect3D = 0;
    int32_t WindowMode = 0;  // System.ini: 0 full screen
    int32_t Bpp = 0;         // System.ini: 0 chosen here
    int32_t VSync = 0;       // System.ini: 2 or more chosen here
    int32_t BitmapDepth = 0;  // the project's bitmaps: 0 256 colours, 1 24 bits
    int32_t DesktopBpp = 0;
    bool bVistaOrLater = true;
};

enum class eDisplayCheck {
    Ok,
    WindowDepthMismatch,  // a 16- or 32-bit window on a desktop of another depth
    Invalid               // any other depth the mode does not allow
};

struct sDisplayMode {
    int32_t bWindowed = 0;
    int32_t Bpp = 0;
    int32_t VSync = 0;
    eDisplayCheck Check = eDisplayCheck::Ok;
};

sDisplayMode ChooseDisplayMode(const sDisplayRequest& request);

// The message of a refused mode (empty for Ok).
const char* DisplayCheckMessage(eDisplayCheck check);

// DirectDraw presentation: 1 copies the back buffer, 0 flips. A window
// always copies; full screen flips only with vertical sync on a monitor at
// the frame rate or faster.
int32_t ChooseNoFlip(int32_t bWindowed, int32_t vsync, int32_t monitorHz, int32_t frameRate);
