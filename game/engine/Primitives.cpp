/*
 * Builds compound drawing effects out of plain copies, stretches and fills, and computes changed
 * palettes. The drawing functions only work out rectangles and pass them to DDBlt, DDBltStretch or
 * DDFillRect, so they never touch pixel memory themselves. The palette functions work on arrays of
 * 256 entries and write their result to the caller's array without showing it. Nothing is
 * remembered between calls; an animation comes from the caller changing the phase, step, offset or
 * distance.
 */
#include "game/engine/Primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

// Entries first..last of a 256-entry palette, cut to it; false when empty.
bool PaletteRange(int32_t& first, int32_t& last)
{
    first = std::max(first, 0);
    last = std::min(last, 255);
    return first <= last;
}

}  // namespace

void DDDrawFrame(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h, int32_t thickness, uint32_t colour)
{
    // The bars span the full width and height, so the corners are filled twice. A 100 x 50 frame
    // at (0, 0) with thickness 2 has bars at y 0 and 48 and at x 0 and 98.
    DDFillRect(lpSD, x, y, w, thickness, colour);
    DDFillRect(lpSD, x, y + h - thickness, w, thickness, colour);
    DDFillRect(lpSD, x, y, thickness, h, colour);
    DDFillRect(lpSD, x + w - thickness, y, thickness, h, colour);
}

void DDBltFrame(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, DDSURFACEDATA* lpSrc,
                int32_t thickness, uint32_t colour)
{
    DDBlt(lpDest, x, y, w, h, lpSrc, 0, 0, kBltAll);
    // The frame grows by the thickness on every side so its inner edge meets the picture: 100 x 50
    // at (10, 10) with thickness 2 is framed by (8, 8, 104, 54).
    DDDrawFrame(lpDest, x - thickness, y - thickness, w + 2 * thickness, h + 2 * thickness, thickness, colour);
}

void DDBltBackdrop(DDSURFACEDATA* lpDest, const sDrawRect& place, DDSURFACEDATA* lpPicture, int32_t x, int32_t y,
                   uint32_t colour)
{
    // A copy is resolved just to read the picture's size; DDBlt below still receives the pointer
    // as passed.
    DDSURFACEDATA* picture = lpPicture;
    DDResolveAlias(picture);
    const int32_t right = place.X + place.W;
    const int32_t bottom = place.Y + place.H;
    const int32_t shownLeft = std::max(place.X, x);
    const int32_t shownTop = std::max(place.Y, y);
    // A null picture gets an empty shown area, which leads to the plain fill below and never
    // reaches DDBlt.
    const int32_t shownRight = picture ? std::min(right, x + picture->nWidth) : shownLeft;
    const int32_t shownBottom = picture ? std::min(bottom, y + picture->nHeight) : shownTop;
    if (shownLeft >= shownRight || shownTop >= shownBottom) {
        DDFillRect(lpDest, place.X, place.Y, place.W, place.H, colour);
        return;
    }
    // Above and below the picture across the place, then beside it.
    const sDrawRect uncovered[4] = {{place.X, place.Y, place.W, shownTop - place.Y},
                                    {place.X, shownBottom, place.W, bottom - shownBottom},
                                    {place.X, shownTop, shownLeft - place.X, shownBottom - shownTop},
                                    {shownRight, shownTop, right - shownRight, shownBottom - shownTop}};
    // The four areas do not overlap. For a 640 x 480 place at (0, 0) and a 320 x 200 picture at
    // (100, 50) they are 640 x 50 above, 640 x 230 below, 100 x 200 left and 220 x 200 right.
    // Sides the picture reaches or passes come out empty and are skipped.
    for (const sDrawRect& r : uncovered) {
        if (r.W > 0 && r.H > 0) {
            DDFillRect(lpDest, r.X, r.Y, r.W, r.H, colour);
        }
    }
    // The source offset skips what lies outside the place: a picture at x -30 in a place starting
    // at 0 is read from its column 30.
    DDBlt(lpDest, shownLeft, shownTop, shownRight - shownLeft, shownBottom - shownTop, lpPicture, shownLeft - x,
          shownTop - y, kBltAll);
}

void DrawNumber(DDSURFACEDATA* lpDest, int32_t x, int32_t y, const sDigitStrip& strip, int32_t flags, int32_t value,
                int32_t minDigits, bool bCentre)
{
    if (value < 0) {
        return;
    }
    // Ten digits are enough for the largest int32_t, 2147483647.
    int32_t digits[10];
    int32_t n = 0;
    int32_t v = value;
    // The body runs before the test so that 0 still yields one digit. Digits are stored lowest
    // first, which is why the drawing loop counts down.
    do {
        digits[n++] = v % 10;
        v /= 10;
    } while (v > 0);
    if (n < minDigits) {
        // For 42 with minDigits 5 and digits 8 wide, three are missing: the start moves 24 pixels,
        // or 12 when centred.
        const int32_t space = (minDigits - n) * strip.W;
        x += bCentre ? space / 2 : space;
    }
    for (int32_t k = n - 1; k >= 0; --k) {
        DDBlt(lpDest, x, y, strip.W, strip.H, strip.Surface, strip.X + strip.W * digits[k], strip.Y, flags);
        x += strip.W;
    }
}

void DDBltWave(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t cycles, double amplitude,
               int32_t phase, int32_t strip, DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t flags,
               bool bColumns)
{
    const int32_t length = bColumns ? w : h;
    if (strip <= 0 || length <= 0) {
        return;
    }
    // The angle covers 360 degrees over the whole length, and cycles multiplies it later: length
    // 200 with strips of 10 adds 18 degrees a strip. The phase is multiplied too, so with 2 cycles
    // a phase of 90 moves the wave by 180 degrees.
    const double growth = 360.0 / length * strip;
    double angle = 0.0;
    for (int32_t k = 0; k * strip < length; ++k) {
        angle += growth;
        // The last strip is cut to what remains: length 25 in strips of 10 gives 10, 10 and 5.
        const int32_t size = std::min(strip, length - k * strip);
        // The cast drops the fraction toward zero, so strips near the zero crossings do not move.
        const int32_t shift = static_cast<int32_t>(amplitude * std::sin((phase + angle) * cycles * kRadiansPerDegree));
        if (bColumns) {
            DDBlt(lpDest, x + k * strip, y + shift, size, h, lpSrc, sx + k * strip, sy, flags);
        } else {
            DDBlt(lpDest, x + shift, y + k * strip, w, size, lpSrc, sx, sy + k * strip, flags);
        }
    }
}

void DDBltSplit(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t strip, int32_t offset,
                DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t flags, bool bColumns)
{
    // Strip 0 means an unsplit picture, and returning here also keeps the division below from
    // dividing by zero.
    if (strip == 0) {
        DDBlt(lpDest, x, y, w, h, lpSrc, sx, sy, flags);
        return;
    }
    const int32_t n = (bColumns ? w : h) / strip;
    // Odd strips first, moved back by the offset; then even strips forward.
    for (int32_t parity = 1; parity >= 0; --parity) {
        const int32_t shift = parity ? -offset : offset;
        for (int32_t k = parity; k < n; k += 2) {
            if (bColumns) {
                DDBlt(lpDest, x + k * strip, y + shift, strip, h, lpSrc, sx + k * strip, sy, flags);
            } else {
                DDBlt(lpDest, x + shift, y + k * strip, w, strip, lpSrc, sx, sy + k * strip, flags);
            }
        }
    }
}

void DDBltRotateDepth(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, const sTurnPictures& pictures,
                      int32_t flags, int32_t step, int32_t axis)
{
    if (axis != 0 && axis != 1) {
        return;
    }
    const int32_t size = axis == 0 ? w : h;
    const int32_t half = size >> 1;
    // A size below 2 would make half 0 and the divisions below invalid.
    if (half < 1) {
        return;
    }
    // Each half of the size is a quarter turn, in which the picture narrows or widens by one pixel
    // a side per step. With size 100, step 0 shows the front at full width, step 30 the front 40
    // wide, step 50 the back 2 wide and step 100 the back at full width. The front returns at step
    // 150, and step 200 equals step 0.
    const int32_t q = step / half;
    const int32_t r = step % half;
    const int32_t inset = q % 2 == 0 ? r : half - r - 1;
    const bool bBack = ((step + half) / size) % 2 != 0;
    DDSURFACEDATA* src = bBack ? pictures.BackSurface : pictures.FrontSurface;
    const int32_t sx = bBack ? pictures.BackX : pictures.FrontX;
    const int32_t sy = bBack ? pictures.BackY : pictures.FrontY;
    if (axis == 0) {
        DDBltStretch(lpDest, x + inset, y, w - 2 * inset, h, src, sx, sy, pictures.W, pictures.H, flags);
    } else {
        DDBltStretch(lpDest, x, y + inset, w, h - 2 * inset, src, sx, sy, pictures.W, pictures.H, flags);
    }
}

void DDBltBurst(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, DDSURFACEDATA* lpSrc, int32_t sx,
                int32_t sy, int32_t distance, int32_t flags)
{
    const int32_t hw = w >> 1;
    const int32_t hh = h >> 1;
    // A 100 x 60 picture at (200, 100) with distance 10 puts its 50 x 30 quarters at (190, 90),
    // (260, 90), (190, 140) and (260, 140).
    DDBlt(lpDest, x - distance, y - distance, hw, hh, lpSrc, sx, sy, flags);
    DDBlt(lpDest, x + hw + distance, y - distance, hw, hh, lpSrc, sx + hw, sy, flags);
    DDBlt(lpDest, x - distance, y + hh + distance, hw, hh, lpSrc, sx, sy + hh, flags);
    DDBlt(lpDest, x + hw + distance, y + hh + distance, hw, hh, lpSrc, sx + hw, sy + hh, flags);
}

void BlendPaletteRange(sPalEntry* out, int32_t first, int32_t last, int32_t level, uint8_t red, uint8_t green,
                       uint8_t blue, const sPalEntry* in)
{
    if (!PaletteRange(first, last)) {
        return;
    }
    // Level is the weight of the old colour out of 256: 256 keeps it, 0 gives the target, and 128
    // takes 200 toward 0 to 100. Levels outside 0-256 can leave the byte range and wrap in the
    // cast.
    auto mix = [level](int32_t c, int32_t t) { return static_cast<uint8_t>((c * level + t * (256 - level)) >> 8); };
    for (int32_t i = first; i <= last; ++i) {
        const sPalEntry e = in[i];
        // Entries outside the range are not written, so a separate out array keeps its old ones.
        // The final 1 is the platform's PC_RESERVED flag.
        out[i] = {mix(e.Red, red), mix(e.Green, green), mix(e.Blue, blue), 1};
    }
}

void RotatePaletteRange(const cDisplay& display, sPalEntry* out, int32_t first, int32_t last, int32_t count,
                        ePaletteTurn direction, const sPalEntry* in)
{
    const int32_t bits = DDBitsPerPixel(display);
    if (bits != 8 && bits != 16) {
        return;
    }
    // The whole palette is copied before the range is checked, so out is complete even when
    // nothing turns. At other depths the return above leaves out untouched.
    if (out != in) {
        std::copy(in, in + 256, out);
    }
    if (!PaletteRange(first, last) || (direction != ePaletteTurn::Up && direction != ePaletteTurn::Down)) {
        return;
    }
    const int32_t size = last - first + 1;
    // A negative count turns nothing, and a count of the full size brings each entry back to its
    // place.
    count = std::clamp(count, 0, size);
    sPalEntry* range = out + first;
    if (direction == ePaletteTurn::Up) {
        // std::rotate brings its middle argument to the front. For range 10-14 and count 2, Up
        // moves entry 13 to 10 and entry 10 to 12, while Down moves entry 12 to 10 and entry 10 to
        // 13.
        std::rotate(range, range + size - count, range + size);
    } else {
        std::rotate(range, range + count, range + size);
    }
}
