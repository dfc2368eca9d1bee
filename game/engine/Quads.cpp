/*
 * Builds the textured quads that the Direct3D drawing paths hand to a backend, from integer
 * picture places and surface sizes.
 */
#include "game/engine/Quads.h"

// Corners run top-left, bottom-left, top-right, bottom-right, the same order DrawRotatedQuad
// fills.
sQuad RectQuad(const sQuadRect& target, const sQuadRect& texture)
{
    const sQuadRect& t = target;
    const sQuadRect& u = texture;
    sQuad q;
    q.Corner[0] = {t.X0, t.Y0, u.X0, u.Y0};
    q.Corner[1] = {t.X0, t.Y1, u.X0, u.Y1};
    q.Corner[2] = {t.X1, t.Y0, u.X1, u.Y0};
    q.Corner[3] = {t.X1, t.Y1, u.X1, u.Y1};
    return q;
}

namespace {

float Ratio(int32_t value, int32_t size)
{
    // A texture size of zero or less gives coordinate 0 instead of a division by zero.
    return size > 0 ? static_cast<float>(value) / static_cast<float>(size) : 0.0f;
}

}  // namespace

sQuad PictureQuad(const sPicturePlace& place, const DDSURFACEDATA& src)
{
    const auto [x, y, w, h, sx, sy] = place;
    return RectQuad({x - 0.5f, y - 0.5f, x + w - 0.5f, y + h - 0.5f},
                    {Ratio(sx, src.nTexWidth), Ratio(sy, src.nTexHeight), Ratio(sx + w, src.nTexWidth),
                     Ratio(sy + h, src.nTexHeight)});
}

sQuad SurfaceQuad(const DDSURFACEDATA& surface)
{
    const int32_t w = surface.nWidth;
    const int32_t h = surface.nHeight;
    // A picture 640 wide in a texture 1024 wide ends at 640 / 1024 = 0.625.
    return RectQuad({-0.5f, -0.5f, w - 0.5f, h - 0.5f},
                    {0.0f, 0.0f, Ratio(w, surface.nTexWidth), Ratio(h, surface.nTexHeight)});
}
