#include "game/engine/Quads.h"

namespace {

sQuad RectQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1)
{
    sQuad q;
    q.Corner[0] = {x0, y0, u0, v0};
    q.Corner[1] = {x0, y1, u0, v1};
    q.Corner[2] = {x1, y0, u1, v0};
    q.Corner[3] = {x1, y1, u1, v1};
    return q;
}

float Ratio(int32_t value, int32_t size)
{
    return size > 0 ? static_cast<float>(value) / static_cast<float>(size) : 0.0f;
}

}  // namespace

sQuad PictureQuad(int32_t x, int32_t y, int32_t w, int32_t h, const DDSURFACEDATA& src, int32_t sx, int32_t sy)
{
    return RectQuad(x - 0.5f, y - 0.5f, x + w - 0.5f, y + h - 0.5f, Ratio(sx, src.nTexWidth), Ratio(sy, src.nTexHeight),
                    Ratio(sx + w, src.nTexWidth), Ratio(sy + h, src.nTexHeight));
}

sQuad SurfaceQuad(const DDSURFACEDATA& surface)
{
    const int32_t w = surface.nWidth;
    const int32_t h = surface.nHeight;
    return RectQuad(-0.5f, -0.5f, w - 0.5f, h - 0.5f, 0.0f, 0.0f, Ratio(w, surface.nTexWidth),
                    Ratio(h, surface.nTexHeight));
}
