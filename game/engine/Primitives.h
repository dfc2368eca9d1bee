#pragma once
// Small drawing operations on top of the copies: frames, framed pictures,
// numbers from a digit strip, the strip effects (wave, split, turn in depth,
// burst), the palette operations and the whole-screen fades.

#include <cstdint>

#include "game/engine/Draw.h"

// A frame of thickness pixels inside (x, y, w, h): top, bottom, left, right.
void DDDrawFrame(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h, int32_t thickness, uint32_t colour);
// The source's top-left w x h area at (x, y), framed outside.
void DDBltFrame(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, DDSURFACEDATA* lpSrc,
                int32_t thickness, uint32_t colour);

// A picture shown opaque as the backdrop of a place (a rectangle of the
// destination), its top-left corner at (x, y): the picture is drawn once,
// and what of the place it leaves uncovered (beside a picture smaller than
// the place, or moved off it) is filled with the palette colour, so that
// nothing of an earlier frame stays there.
void DDBltBackdrop(DDSURFACEDATA* lpDest, const sDrawRect& place, DDSURFACEDATA* lpPicture, int32_t x, int32_t y,
                   uint32_t colour);

// A digit strip: digit d is the picture (X + W * d, Y, W, H) of Surface.
struct sDigitStrip {
    DDSURFACEDATA* Surface = nullptr;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t W = 0;
    int32_t H = 0;
};
// A value of at least 0 in decimal; fewer than minDigits digits leave an
// empty space before them (halved when centred). A negative value draws
// nothing.
void DrawNumber(DDSURFACEDATA* lpDest, int32_t x, int32_t y, const sDigitStrip& strip, int32_t flags, int32_t value,
                int32_t minDigits, bool bCentre);

// The picture cut into strips (columns or rows) shifted along a sine.
void DDBltWave(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t cycles, double amplitude,
               int32_t phase, int32_t strip, DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t flags,
               bool bColumns);
// Odd strips shifted one way by offset, even strips the other.
void DDBltSplit(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, int32_t strip, int32_t offset,
                DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t flags, bool bColumns);
// A picture turning in depth: front picture (srcA) and back picture (srcB).
struct sTurnPictures {
    DDSURFACEDATA* FrontSurface = nullptr;
    int32_t FrontX = 0;
    int32_t FrontY = 0;
    DDSURFACEDATA* BackSurface = nullptr;
    int32_t BackX = 0;
    int32_t BackY = 0;
    int32_t W = 0;
    int32_t H = 0;
};
void DDBltRotateDepth(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, const sTurnPictures& pictures,
                      int32_t flags, int32_t step, int32_t axis);
// The four quarters moved apart diagonally by distance.
void DDBltBurst(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, DDSURFACEDATA* lpSrc, int32_t sx,
                int32_t sy, int32_t distance, int32_t flags);

// Palettes of 256 entries; out and in may be one array. The range is cut to
// 0-255.
void BlendPaletteRange(sPalEntry* out, int32_t first, int32_t last, int32_t level, uint8_t red, uint8_t green,
                       uint8_t blue, const sPalEntry* in);
// Which way a palette range turns: Up moves every entry count places to a
// higher number (the last count wrap to the range's start), Down to a lower
// one (the first count wrap to its end).
enum class ePaletteTurn : int32_t { Up = 0, Down = 1 };
// 8- and 16-bit displays only; the count is cut to the size of the range.
void RotatePaletteRange(const cDisplay& display, sPalEntry* out, int32_t first, int32_t last, int32_t count,
                        ePaletteTurn direction, const sPalEntry* in);

// Where the fades stand, one angle per direction and display kind: 90 is the
// untouched picture, 0 the plain colour. Their owner keeps them for as long
// as the fades run on one screen.
struct sFadeAngles {
    double OutDirect3D = 90.0;
    double OutDirectDraw = 90.0;
    double InDirect3D = 0.0;
    double InDirectDraw = 0.0;
};

// One step of a whole-screen fade toward or from the colour (Direct3D:
// black); true once the fade has completed, after which the next call
// starts a new fade. Finish draws the end state at once.
struct sFadeSettings {
    // The palette shown (DirectDraw 8-bit: entries First..Last are blended
    // into it) and the palette as loaded.
    sPalEntry* pWork = nullptr;
    const sPalEntry* pSource = nullptr;
    double Step = 0.0;  // degrees a call
    int32_t First = 0;
    int32_t Last = 255;
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    bool bFinish = false;
};
// The fade of every scene: the whole display palette from the palette as
// loaded, to and from black, by step degrees a frame.
sFadeSettings SceneFade(cDisplay& display, double step);
bool DDFadeOut(cDisplay& display, sFadeAngles& angles, const sFadeSettings& fade);
bool DDFadeIn(cDisplay& display, sFadeAngles& angles, const sFadeSettings& fade);
// The same with the settings one by one.
bool DDFadeOut(cDisplay& display, sFadeAngles& angles, sPalEntry* work, int32_t first, int32_t last, uint8_t red,
               uint8_t green, uint8_t blue, double step, const sPalEntry* source, bool bFinish);
bool DDFadeIn(cDisplay& display, sFadeAngles& angles, sPalEntry* work, int32_t first, int32_t last, uint8_t red,
              uint8_t green, uint8_t blue, double step, const sPalEntry* source, bool bFinish);
