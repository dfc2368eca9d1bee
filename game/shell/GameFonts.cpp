#include "game/shell/GameFonts.h"

#include <cstdio>

#include "data/project/SystemData.h"
#include "data/database/Database.h"
#include "game/data/GameSurfaces.h"

namespace {

constexpr int32_t kTextColour = 15;        // the fixed line colour white
constexpr int32_t kFrameColour = 240;      // menu frames
constexpr int32_t kWindowPicture = 45;     // bmp\Window.bmp
constexpr int32_t kSymbolPictures = 50;    // bmp\Symbol.bmp

// The 10-, 16- and 32-dot fonts: a half-width glyph is half as wide as it
// is high, and every character, half- or full-width, takes a cell as wide
// as a full-width glyph (the line height), as the game's layouts count.
struct sFontSize {
    int32_t CharWidth;
    int32_t CharHeight;
};
constexpr sFontSize kSizes[kFontSlotCount] = {{5, 10}, {8, 16}, {16, 32}};

}  // namespace

sGameFonts::sGameFonts()
{
    InitDigitSurfaceDefs(DigitDefs);
}

DDSURFACEDATA& sGameFonts::DigitStrip(int32_t k)
{
    if (!bDigitsDrawn[k]) {
        bDigitsDrawn[k] = true;
        DrawDigitStrip(&DigitStrips[k], Slots[k]);
    }
    return DigitStrips[k];
}

void InitFontDefs(FONTDEF (&defs)[kFontSlotCount], const cSystemData& system)
{
    const int32_t face = system.m_nFont >= 0 && system.m_nFont < kSysFontCount ? system.m_nFont : 0;
    for (int32_t i = 0; i < kFontSlotCount; ++i) {
        FONTDEF& d = defs[i];
        d = FONTDEF();
        std::snprintf(d.szFace, sizeof d.szFace, "%s", SysFontNames[face]);
        d.nCharWidth = kSizes[i].CharWidth;
        d.nCharHeight = kSizes[i].CharHeight;
        d.nCellWidth = kSizes[i].CharHeight;
        d.nLineHeight = kSizes[i].CharHeight;
        d.nColor = kTextColour;
        d.nBoxPicture = kWindowPicture;
        d.nFrameThickness = 1;
        d.nFrameColor = kFrameColour;
        d.nLetterPictures = i == 1 ? kSymbolPictures : -1;
    }
}

bool CreateGameFonts(cDisplay& display, sGameFonts& fonts, const cSystemData& system)
{
    InitFontDefs(fonts.Defs, system);
    if (!CreateFonts(display, fonts.Slots, fonts.Defs, kFontSlotCount)) {
        return false;
    }
    fonts.Slots[1].m_bHasLetterPictures = system.m_bSymbols ? 1 : 0;
    fonts.Slots[1].m_bCenterInCell = system.m_bEvenSpacing ? 1 : 0;
    for (bool& bDrawn : fonts.bDigitsDrawn) {
        bDrawn = false;
    }
    return CreateDigitSurfaces(display, fonts.DigitStrips, fonts.DigitDefs, kDigitSurfaceCount, fonts.Defs) != 0;
}

void ReleaseGameFonts(sGameFonts& fonts)
{
    for (Font& font : fonts.Slots) {
        font.Release();
    }
    for (DDSURFACEDATA& strip : fonts.DigitStrips) {
        DDReleaseSurface(&strip);
    }
}
