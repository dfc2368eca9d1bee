#pragma once
// A graphic reference (kind, number, column) turned into the surfaces it is
// drawn from and the cell's top-left, and the 16 x 16 icons of graphics.
//
// Graphic kinds and their sheets (n the graphic number):
//   0 block      Block.bmp (2, copy 3), cell (n / 15 x 32, n % 15 x 32)
//   1 character  Character(s+1).bmp for s = n / 15: 4 + 2s as drawn, 5 + 2s
//                mirrored, copies 22 + 2s and 23 + 2s; row n % 15, 32-dot frames
//   2 item       Item.bmp (40, copy 41): two 32-dot frames per item
//   3 shot       the composed shot sheets (63, mirrored 64): cells of 32
//   4 dedicated  four surfaces per row n of the dedicated bitmaps from
//                4n - 4: 16 frames of 32 per row, or 16 / m frames of 32m
//                for a giant bitmap of size m

#include <cstdint>

#include "game/engine/DrawTypes.h"
#include "game/engine/SurfaceData.h"

class cActor;
class cDatabase;
struct sPlaySurfaces;

enum : int32_t { kGraphicBlock = 0, kGraphicChara = 1, kGraphicItem = 2, kGraphicShot = 3, kGraphicBitmap = 4 };
// Resolve modes: a stage object (its facing picks the picture), an item,
// any other a plain lookup.
enum : int32_t { kResolvePlain = 0, kResolveObject = 1, kResolveItem = 2 };

// A graphic reference: the kind, the graphic number and, for characters
// and dedicated bitmaps, the frame column.
struct sGraphicRef {
    int32_t Kind = kGraphicBlock;
    int32_t Number = 0;
    int32_t Column = 0;
};

class cImageSrc {
public:
    // Fills the record from the surfaces and the database: the graphic as
    // the mode resolves it, for a stage object its facing and the frame of
    // its animation added to the column.
    void Resolve(const sPlaySurfaces& surfaces, const cDatabase& database, int32_t mode, const sGraphicRef& graphic,
                 const cActor* pActor, int32_t frame);

    DDSURFACEDATA* m_pPicture = nullptr;     // as drawn for the current facing
    DDSURFACEDATA* m_pCopy = nullptr;        // its pixel-access copy
    DDSURFACEDATA* m_pOther = nullptr;       // the opposite facing
    DDSURFACEDATA* m_pOtherCopy = nullptr;
    int32_t m_bBlend = 0;                    // drawn with the blend pair (Direct3D)
    sBltColorPair m_Blend;
    int32_t m_bSized = 0;                    // a giant dedicated bitmap
    uint8_t m_Scale = 1;                     // its size multiple
    int32_t m_X = 0;
    int32_t m_Y = 0;
};

// The size multiple of a giant dedicated bitmap, kept in 1 to 16 (16 / m
// frames per row).
int32_t GiantBitmapScale(int32_t size);

// A 16 x 16 icon of a graphic, colour-keyed.
void DrawIcon16(const sPlaySurfaces& surfaces, const cDatabase& database, DDSURFACEDATA* lpTarget, int32_t x,
                int32_t y, const sGraphicRef& graphic);
