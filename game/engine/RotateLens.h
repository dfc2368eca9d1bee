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

// The pixel rules on plain buffers.
void RotatePixels(sPixelBuffer& dest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t px, int32_t py,
                  int32_t angle, const sPixelBuffer& src, int32_t sx, int32_t sy, bool bKeyed, uint32_t transparent);
// The source offset of the lens pixel at row offset i and column offset j.
struct sLensOffset {
    int32_t Row = 0;
    int32_t Column = 0;
};
// e = trunc(sqrt(r * r + d * d)).
int64_t LensSphereRadius(int32_t r, int32_t d);
sLensOffset LensSourceOffset(int32_t i, int32_t j, int32_t d, int64_t e);
void LensPixels(sPixelBuffer& dest, int32_t cx, int32_t cy, int32_t r, int32_t d, const sPixelBuffer& src,
                int32_t scx, int32_t scy, int32_t displayWidth, int32_t displayHeight, uint32_t transparent);
