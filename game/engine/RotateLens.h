#pragma once
// A picture turned about a pivot, and a disc seen through a magnifying lens.

#include <cstdint>

#include "game/engine/PixelRules.h"

// The picture (sx, sy, w, h) of src turned by angle degrees (clockwise on
// the screen) about its pivot (px, py), the pivot landing on (x, y).
bool DDBltRotate(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t px, int32_t py,
                 int32_t angle, DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t flags);
// The lens of radius r and depth d centred on (cx, cy), taking the picture
// around (scx, scy). False when r < 0, d < 0 or the sphere is no deeper
// than d (r = 0), or a lock fails.
bool DDBltLens(DDSURFACEDATA* lpDest, int32_t cx, int32_t cy, int32_t r, int32_t d, DDSURFACEDATA* lpSrc, int32_t scx,
               int32_t scy, int32_t flags);

// The fixed-point factors of the pixel path: trunc(sin * 1024), trunc(cos * 1024).
struct sRotation {
    int32_t S = 0;
    int32_t C = 0;
};
sRotation RotationFactors(int32_t angle);

// A picture's turn: Angle degrees (clockwise on the screen) about its pivot
// (PivotX, PivotY), in picture coordinates; the pivot lands on the place's
// destination point.
struct sPictureTurn {
    int32_t PivotX = 0;
    int32_t PivotY = 0;
    int32_t Angle = 0;
};

// The pixel rules on plain buffers. Keyed pictures leave out source pixels
// equal to transparent.
void RotatePixels(const sPixelPicture& picture, const sPictureTurn& turn, uint32_t transparent);
// The source offset of the lens pixel at row offset i and column offset j.
struct sLensOffset {
    int32_t Row = 0;
    int32_t Column = 0;
};
// e = trunc(sqrt(r * r + d * d)).
int64_t LensSphereRadius(int32_t r, int32_t d);
sLensOffset LensSourceOffset(int32_t i, int32_t j, int32_t d, int64_t e);
// A lens of radius R and depth D centred on (X, Y) of the destination,
// taking the picture around (SrcX, SrcY) of the source.
struct sLens {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t R = 0;
    int32_t D = 0;
    int32_t SrcX = 0;
    int32_t SrcY = 0;
};
// Only source pixels inside the display's width x height are read; those
// equal to transparent are left out.
void LensPixels(sPixelBuffer& dest, const sPixelBuffer& src, const sLens& lens, int32_t displayWidth,
                int32_t displayHeight, uint32_t transparent);
