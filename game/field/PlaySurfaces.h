#pragma once
// The surfaces and fonts the play screen is drawn from, as the game holds
// them: the numbered surface table (row n is surface n of the bitmap file
// table), the per-stage surface vectors of the character bitmaps, sword
// types and effects, the surface lists of pictures and text windows, the
// three font slots and the 8-bit blend table. The game fills it once its
// display is open; every pointer may be null (a test gives what it needs),
// and drawing from a missing surface draws nothing.

#include <cstdint>

#include "game/engine/SurfaceData.h"
#include "game/field/PlayCanvas.h"

class Font;
class cDisplay;

// Rows of the surface table that play draws from, besides those of the
// canvas (PlayCanvas.h).
enum : int32_t {
    kSurfaceBlockCopy = 3,          // pixel-access copy of Block.bmp (2)
    kSurfaceChara = 4,              // Character1.bmp; sheet s at 4 + 2s, mirrored 5 + 2s
    kSurfaceShot = 20,              // Shot.bmp as drawn; 21 mirrored in 16-dot cells
    kSurfaceShotMirrored = 21,
    kSurfaceCharaCopy = 22,         // pixel-access copies of 4 to 21
    kSurfaceItem = 40,              // Item.bmp; 41 its copy
    kSurfaceItemCopy = 41,
    kSurfaceItemMini = 42,          // Item_Mini.bmp: 16 x 16 item icons
    kSurfaceMarkCopy = 44,          // pixel-access copy of Mark.bmp (43)
    kSurfaceStatusWindow = 46,
    kSurfaceBack = 55,              // the eight background layers 55 to 62
    kSurfaceShotSheet = 63,         // the composed shot sheets: 63 as drawn, 64 mirrored
    kSurfaceShotSheetMirrored = 64,
    kSurfaceSightStamp = 66,        // the sight mask is 65
    kSurfaceWorkA = 67,             // 640 x 480 work surfaces of the effects
    kSurfaceWorkB = 68,
    kCharaSheetCount = 8,
    kStageBackCount = 8,
};

// Font slots: 0 the 10-dot font, 1 the 16-dot font, 2 the 32-dot font.
enum : int32_t { kFontSmall = 0, kFontMedium = 1, kFontLarge = 2, kFontSlots = 3 };

struct sPlaySurfaces {
    DDSURFACEDATA* pTable = nullptr;
    DDSURFACEDEF* pDefs = nullptr;          // the table's definitions
    int32_t TableCount = 0;
    DDSurfaceVector* pCharaBmp = nullptr;   // four per dedicated bitmap row but the first
    DDSurfaceDefVector* pCharaBmpDefs = nullptr;
    DDSurfaceVector* pSword = nullptr;      // four per sword type
    DDSurfaceDefVector* pSwordDefs = nullptr;
    DDSurfaceVector* pEffect = nullptr;     // two per effect row but the first
    DDSurfaceDefVector* pEffectDefs = nullptr;
    DDSurfaceList* pPictures = nullptr;     // one per picture object, in the list's order
    DDSurfaceDefList* pPictureDefs = nullptr;
    DDSurfaceList* pTexts = nullptr;        // the message windows of text objects
    DDSurfaceDefList* pTextDefs = nullptr;
    Font* pFonts[kFontSlots] = {};
    const uint8_t* pBlendTable = nullptr;   // 65536 bytes, 8-bit displays
    cDisplay* pDisplay = nullptr;           // the display they are made on

    // Null for a row outside the table.
    DDSURFACEDATA* Row(int32_t n) const
    {
        return pTable && n >= 0 && n < TableCount ? &pTable[n] : nullptr;
    }
    // Null for a position outside the vector.
    static DDSURFACEDATA* At(DDSurfaceVector* pVector, int64_t n)
    {
        return pVector && n >= 0 && n < static_cast<int64_t>(pVector->size()) ? &(*pVector)[static_cast<size_t>(n)]
                                                                               : nullptr;
    }
    Font* FontSlot(int32_t n) const { return n >= 0 && n < kFontSlots ? pFonts[n] : nullptr; }
};
