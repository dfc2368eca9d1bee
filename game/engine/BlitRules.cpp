#include "game/engine/BlitRules.h"

#include <algorithm>

sBltFastClip ClipBltFast(int32_t dx, int32_t dy, int32_t w, int32_t h, int32_t sx, int32_t sy, int32_t srcWidth,
                         int32_t srcHeight, int32_t destWidth, int32_t destHeight)
{
    sBltFastClip c;
    c.Source.Left = std::max(sx, 0);
    c.Source.Top = std::max(sy, 0);
    c.Source.Right = std::min(sx + w, srcWidth);
    c.Source.Bottom = std::min(sy + h, srcHeight);
    if (dx < 0) {
        c.Source.Left -= dx;
        dx = 0;
    }
    if (dx + (c.Source.Right - c.Source.Left) > destWidth) {
        c.Source.Right = c.Source.Left + destWidth - dx;
    }
    if (dy < 0) {
        c.Source.Top -= dy;
        dy = 0;
    }
    if (dy + (c.Source.Bottom - c.Source.Top) > destHeight) {
        c.Source.Bottom = c.Source.Top + destHeight - dy;
    }
    c.DestX = dx;
    c.DestY = dy;
    return c;
}

bool ClipBltStretch(int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                    int32_t srcWidth, int32_t srcHeight, int32_t destWidth, int32_t destHeight, sBltStretchClip& clip)
{
    if (dw <= 0 || dh <= 0) {
        return false;
    }
    sBltRect& d = clip.Dest;
    sBltRect& s = clip.Source;
    d = {dx, dy, dx + dw, dy + dh};
    s = {sx, sy, sx + sw, sy + sh};
    const double qx = static_cast<double>(sw) / dw;
    const double qy = static_cast<double>(sh) / dh;
    s.Left = std::max(s.Left, 0);
    s.Top = std::max(s.Top, 0);
    s.Right = std::min(s.Right, srcWidth);
    s.Bottom = std::min(s.Bottom, srcHeight);
    if (d.Left < 0) {
        s.Left += static_cast<int32_t>(qx * -d.Left);
        d.Left = 0;
    }
    if (d.Right > destWidth) {
        s.Right -= static_cast<int32_t>(qx * (d.Right - destWidth));
        d.Right = destWidth;
    }
    if (d.Top < 0) {
        s.Top += static_cast<int32_t>(qy * -d.Top);
        d.Top = 0;
    }
    if (d.Bottom > destHeight) {
        s.Bottom -= static_cast<int32_t>(qy * (d.Bottom - destHeight));
        d.Bottom = destHeight;
    }
    return !d.IsEmpty() && !s.IsEmpty();
}

sBltRect ClipFill(int32_t x, int32_t y, int32_t w, int32_t h, int32_t width, int32_t height)
{
    sBltRect r{std::max(x, 0), std::max(y, 0), std::min(x + w, width), std::min(y + h, height)};
    return r;
}

namespace {

void PutPixel(sPixelBuffer& dest, int32_t x, int32_t y, uint32_t pixel, const sSoftBltOptions& o)
{
    if (o.bKey && pixel == o.KeyValue) {
        return;
    }
    if (o.pDisplay && o.pSurface) {
        pixel = SurfaceToDisplay16(pixel, *o.pSurface, *o.pDisplay);
    }
    dest.Set(x, y, pixel);
}

}  // namespace

void SoftwareStretch(sPixelBuffer& dest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, const sPixelBuffer& src,
                     int32_t sx, int32_t sy, int32_t sw, int32_t sh, const sSoftBltOptions& options)
{
    if (dw <= 0 || dh <= 0 || src.BytesPerPixel != dest.BytesPerPixel) {
        return;
    }
    if (dw == sw && dh == sh) {
        for (int32_t i = 0; i < dh; ++i) {
            for (int32_t j = 0; j < dw; ++j) {
                if (dest.Contains(dx + j, dy + i) && src.Contains(sx + j, sy + i)) {
                    PutPixel(dest, dx + j, dy + i, src.Get(sx + j, sy + i), options);
                }
            }
        }
        return;
    }
    const float rx = static_cast<float>(sw) / static_cast<float>(dw);
    const float ry = static_cast<float>(sh) / static_cast<float>(dh);
    for (int32_t i = 0; i < dh; ++i) {
        const int32_t srcY = sy + static_cast<int32_t>(static_cast<float>(i) * ry);
        for (int32_t j = 0; j < dw; ++j) {
            const int32_t t = static_cast<int32_t>(static_cast<float>(j) * rx);
            int32_t c;
            if (sw >= 0) {
                if (t < 0 || t >= sw) {
                    continue;
                }
                c = t;
            } else {
                if (!(sw < t && t <= 0)) {
                    continue;
                }
                c = t - 1;
            }
            if (dest.Contains(dx + j, dy + i) && src.Contains(sx + c, srcY)) {
                PutPixel(dest, dx + j, dy + i, src.Get(sx + c, srcY), options);
            }
        }
    }
}

void SoftwareFill(sPixelBuffer& dest, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour)
{
    const sBltRect r = ClipFill(x, y, w, h, dest.Width, dest.Height);
    for (int32_t yy = r.Top; yy < r.Bottom; ++yy) {
        for (int32_t xx = r.Left; xx < r.Right; ++xx) {
            dest.Set(xx, yy, colour);
        }
    }
}
