#pragma once
// A picture blurred by a box filter, and a picture drawn as a mosaic of
// square blocks. Both read only the source and write only the destination,
// on locked pixels in every back end.

#include <cstdint>
#include <optional>

#include "game/engine/PixelRules.h"

// Box blur with half sizes nx (columns) and ny (rows); the window of a
// pixel reaches one pixel further up and left than down and right. An
// 8-bit display draws nothing (error-log line).
bool DDBlur(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t nx, int32_t ny,
            DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t flags);
// Blocks of n x n pixels.
bool DDMosaic(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t n, DDSURFACEDATA* lpSrc,
              int32_t sx, int32_t sy, int32_t flags);

// The pixel rules on plain buffers.
void BlurPixels(const sPixelRules& rules, const sPixelPicture& picture, int32_t nx, int32_t ny);
void MosaicPixels(const sPixelRules& rules, const sPixelPicture& picture, int32_t n);
