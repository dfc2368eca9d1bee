#pragma once
// The display the game draws on: the system surfaces, the palettes, the
// backend that draws, the display facts, the screen copy of the fades, the
// fonts made on it and the box behind its messages. One object per display;
// the game's session owns it, a test builds its own. The opener (DDInit, a
// software or recording backend's Open) installs its backend and writes its
// facts; the DD functions reach it through the surfaces made on it or as
// their first argument.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/engine/DrawTypes.h"
#include "game/engine/GfxReport.h"
#include "game/engine/PixelFormat.h"
#include "game/engine/SurfaceData.h"

class cDrawBackend;
class Font;

// A platform's own part of an open display (the Windows device objects).
class cDisplayDevice {
public:
    virtual ~cDisplayDevice() = default;
};

class cDisplay {
public:
    cDisplay();
    ~cDisplay();
    cDisplay(const cDisplay&) = delete;
    cDisplay& operator=(const cDisplay&) = delete;

    // The back buffer, and in Direct3D the virtual back buffer and the work
    // texture.
    DDSURFACEDATA m_BackBuffer;
    DDSURFACEDATA m_VirBackBuffer;
    DDSURFACEDATA m_WorkSD;
    // The project palette as loaded, and the palette currently shown.
    sPalEntry m_SrcPalette[256] = {};
    sPalEntry m_WorkPalette[256] = {};
    // The backend while the display is open, or null.
    cDrawBackend* m_pBackend = nullptr;
    // The facts the opening backend writes.
    sDisplayInfo m_Info;
    // DirectDraw: the display-sized system-memory copy the fades compose from.
    DDSURFACEDATA m_ScreenCopy;
    // The fonts made on the display, in creation order.
    std::vector<Font*> m_Fonts;
    // The box behind the display's messages (null: the platform's box).
    tGfxBoxHandler m_BoxHandler = nullptr;
    // The Windows device's own state, made by DDInit's first open.
    std::unique_ptr<cDisplayDevice> m_pDevice;
};
