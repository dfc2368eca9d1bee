#pragma once
// The play scene's canvas on the game's drawing interface: copies from the
// game's numbered surface table onto the back buffer, fills of the back
// buffer. The rest of the canvas (split copies, digit strips, system
// messages, fades) is taken over as the drawing interface offers it.

#include <cstdint>

#include "game/engine/Draw.h"
#include "game/play/PlayCanvas.h"

class cDDPlayCanvas : public cPlayCanvas {
public:
    // The surface table of the game and its number of rows.
    cDDPlayCanvas(DDSURFACEDATA* lpSurfaces, int32_t count) : m_lpSurfaces(lpSurfaces), m_Count(count) {}

    void Blit(int32_t x, int32_t y, int32_t w, int32_t h, int32_t surface, int32_t sx, int32_t sy) override;
    void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour) override;

private:
    // Null for a number outside the table: nothing is drawn.
    DDSURFACEDATA* Surface(int32_t n) const;

    DDSURFACEDATA* m_lpSurfaces;
    int32_t m_Count;
};
