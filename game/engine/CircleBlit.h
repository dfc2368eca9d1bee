#pragma once
// A disc of a picture copied line by line, or in bands of several lines,
// with the ordinary copies: the circle effects and the hero's circle of
// sight.

#include <cstdint>
#include <vector>

#include "game/engine/Draw.h"

// One band of the disc: its row offset from both centres, its height, and
// its source columns [Start, Start + Width).
struct sCircleBand {
    int32_t Row = 0;
    int32_t Height = 0;
    int32_t Start = 0;
    int32_t Width = 0;
};

// The bands of a disc of radius r around source column cx (source columns
// limited to [max(0, cx - halfW), min(cx + halfW, srcWidth)), row offsets to
// [-halfH, halfH)), bands of step lines; none when r or step is not
// positive. Degenerate bands (width 0 or less) are kept: the copies draw
// nothing for them.
std::vector<sCircleBand> CircleBands(int32_t halfW, int32_t halfH, int32_t r, int32_t step, int32_t cx,
                                     int32_t srcWidth);

// Copies the disc of radius r centred on the source point (cx, cy) to the
// destination point (x, y). The result has no meaning for the callers.
int DDBltCircle(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t halfW, int32_t halfH, int32_t r, int32_t step,
                DDSURFACEDATA* lpSrc, int32_t cx, int32_t cy, int32_t flags);
