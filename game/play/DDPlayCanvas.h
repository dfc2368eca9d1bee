#pragma once
// The play scene's canvas on the game's drawing interface: copies from the
// play surfaces onto the back buffer, split copies, digit strips, the
// system prompts of the system settings in the 16-dot font, graphics at
// full and half size, frames, fills and the fades of the working palette.

#include <cstdint>

#include "game/engine/Draw.h"
#include "game/field/PlayCanvas.h"
#include "game/engine/Primitives.h"
#include "game/field/PlaySurfaces.h"

class cDatabase;
class cSystemData;

class cDDPlayCanvas : public cPlayCanvas {
public:
    // The surfaces drawn from, the database of the graphics, the system
    // settings whose terms the prompts show, and the fade's step per frame.
    cDDPlayCanvas(const sPlaySurfaces& surfaces, const cDatabase& database, const cSystemData& system,
                  double fadeSpeed)
        : m_Surfaces(surfaces), m_Database(database), m_System(system), m_FadeSpeed(fadeSpeed)
    {
    }

    void Blit(int32_t x, int32_t y, const sSurfaceCell& cell) override;
    void BlitSplit(int32_t x, int32_t y, const sSurfaceCell& cell, const sSplit& split) override;
    void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour) override;
    void DrawFrame(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour) override;
    void DrawNumber(int32_t x, int32_t y, const sSurfaceCell& digit, int32_t minDigits, int32_t value) override;
    void DrawSystemMessage(int32_t x, int32_t y, int32_t first, int32_t count, int32_t bCursor) override;
    void DrawCentredMessage(int32_t cx, int32_t y, int32_t message) override;
    int32_t CenterTextX(int32_t cx, int32_t first, int32_t count, int32_t bCursor) override;
    void DrawGraphic(int32_t x, int32_t y, int32_t kind, int32_t number, int32_t frame) override;
    void DrawGraphicHalf(int32_t x, int32_t y, int32_t kind, int32_t number, int32_t frame) override;
    bool FadeIn() override;
    bool FadeOut() override;

private:
    const sPlaySurfaces& m_Surfaces;
    const cDatabase& m_Database;
    const cSystemData& m_System;
    double m_FadeSpeed;
    // Where this canvas's own fades stand.
    sFadeAngles m_Fades;
};
