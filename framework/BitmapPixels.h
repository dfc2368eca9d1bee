#pragma once
// Pixel work on loaded pictures: mirrored cells and transparency masks.

#include <cstdint>

#include "framework/PixelImage.h"

// Mirrors every cell in place. With a cell width and a cell height each cell
// is mirrored left to right and top to bottom; with only a width every column
// strip is mirrored left to right; with only a height every row strip top to
// bottom. A cell cut off by the picture's edge is mirrored within what is left
// of it.
void MirrorCells(const sPixelView& view, int32_t cellWidth, int32_t cellHeight);

// The values of 8-bit masks, black and white in every surface's colour
// table (BuildSurfaceColorTable) whatever the project's palette holds: a
// mask drawn with SRCAND clears where the picture is opaque and keeps
// where it is transparent.
constexpr int32_t kMaskOpaqueIndex = 0;
constexpr int32_t kMaskTransparentIndex = 255;

// 8-bit mask: kMaskTransparentIndex where the picture has the transparent
// index, the opaque index elsewhere. The mask has the picture's size and depth.
void BuildMask8(const sPixelView& image, const sPixelView& mask, int32_t transparentIndex, int32_t opaqueIndex);

// 24-bit mask: white where the picture has the transparent colour (blue,
// green, red), black elsewhere.
void BuildMask24(const sPixelView& image, const sPixelView& mask, const uint8_t bgr[3]);

// Turns the transparent colour of a 24-bit picture black, so that a masked
// blit (AND with the mask, then OR with the picture) leaves the background.
void BlackOutColor24(const sPixelView& image, const uint8_t bgr[3]);
