#pragma once
// The game's three fonts (10, 16 and 32 dots high) and their definitions,
// in the project's typeface; their message boxes are Window.bmp framed in
// the menu colour, the 16-dot font can draw letters as the pictures of
// Symbol.bmp.

#include <cstdint>

#include "game/data/SurfaceTable.h"
#include "game/engine/Font.h"
#include "game/engine/SurfaceData.h"

class cSystemData;

constexpr int32_t kFontSlotCount = 3;

// The fonts with their definitions, and the digit strips drawn from them.
// A strip's digits are drawn when it is first asked for: the first text a
// display draws can take seconds (Direct3D under Wine), which the start
// does not wait for.
struct sGameFonts {
    sGameFonts();
    // Digit strip k (0-2), drawn with font slot k if it was not yet.
    DDSURFACEDATA& DigitStrip(int32_t k);

    Font Slots[kFontSlotCount];
    FONTDEF Defs[kFontSlotCount];
    DDSURFACEDATA DigitStrips[kDigitSurfaceCount];
    DDSURFACEDEF DigitDefs[kDigitSurfaceCount];
    // Which strips hold their digits (a lost one is drawn again).
    bool bDigitsDrawn[kDigitSurfaceCount] = {};
};

// The definitions with the face chosen by the system settings (the first
// face of the table for an index outside it).
void InitFontDefs(FONTDEF (&defs)[kFontSlotCount], const cSystemData& system);

// Creates the three fonts and their digit strips (blank until first asked
// for) on the open display; false when either creation failed.
bool CreateGameFonts(cDisplay& display, sGameFonts& fonts, const cSystemData& system);
// Releases the fonts and the digit strips.
void ReleaseGameFonts(sGameFonts& fonts);
