#pragma once
// The quads of the Direct3D effects: corners half a pixel up and left, so
// that texel centres land on pixel centres.

#include <cstdint>

#include "game/engine/Draw.h"

// The picture (sx, sy, w, h) of src drawn at (x, y), texture coordinates
// from the source's texture size.
sQuad PictureQuad(int32_t x, int32_t y, int32_t w, int32_t h, const DDSURFACEDATA& src, int32_t sx, int32_t sy);
// The whole surface covered, texture coordinates spanning its picture.
sQuad SurfaceQuad(const DDSURFACEDATA& surface);
