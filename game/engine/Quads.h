#pragma once
// The quads of the Direct3D effects: corners half a pixel up and left, so
// that texel centres land on pixel centres.

#include <cstdint>

#include "game/engine/Draw.h"

// The top-left (X0, Y0) and bottom-right (X1, Y1) corners of a quad's
// rectangle on the target or on its texture.
struct sQuadRect {
    float X0 = 0;
    float Y0 = 0;
    float X1 = 0;
    float Y1 = 0;
};
// The rectangle's quad with its texture rectangle.
sQuad RectQuad(const sQuadRect& target, const sQuadRect& texture);
// The picture of src drawn at its place, texture coordinates from the
// source's texture size.
sQuad PictureQuad(const sPicturePlace& place, const DDSURFACEDATA& src);
// The whole surface covered, texture coordinates spanning its picture.
sQuad SurfaceQuad(const DDSURFACEDATA& surface);
