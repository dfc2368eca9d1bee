#pragma once
// Mosaics whose blocks take their average colour, in 32-bit pixels: the
// work of the screen mosaic in every DirectDraw and 32-bit Direct3D display.

#include <algorithm>
#include <cstdint>

#include "game/engine/PixelBuffer.h"

// A span [Lo, Hi) of picture columns or rows.
struct sSpan {
    int32_t Lo = 0;
    int32_t Hi = 0;
};

// The columns (or rows) of the block at b, n wide, that lie inside the
// picture of size size and inside a buffer of size limit read from offset.
inline sSpan BlockSpan(int32_t b, int32_t n, int32_t size, int32_t offset, int32_t limit)
{
    return {std::max({b, 0, -offset}), std::min({b + n, size, limit - offset})};
}

// The picture (Sx, Sy, W, H) of Src drawn at (X, Y) of Dest in blocks of
// N x N pixels; with bKeyed, source pixels equal to Transparent are left out.
struct sMosaicJob {
    sPixelBuffer& Dest;
    int32_t X, Y, W, H, N;
    const sPixelBuffer& Src;
    int32_t Sx, Sy;
    bool bKeyed;
    uint32_t Transparent;
};

// Each block becomes the average of its source pixels' colour bytes over
// the destination's fourth byte. Keyed blocks leave transparent pixels out
// of the average, and a block stays untouched when none is counted or its
// average is the transparent colour. Blocks are drawn row of blocks by row
// of blocks, left to right, each read whole before it is written, so a
// picture drawn onto itself reads what that order leaves.
void MosaicAverages32(const sMosaicJob& job);
