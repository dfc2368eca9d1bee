/*
 * Step advances one of two animations. Under Direct3D nine bouncing values feed a table of blend
 * pairs, which Pair hands out; on an 8-bit DirectDraw display small ranges of the work palette
 * rotate and are sent to the screen. LoadStagePalette prepares the source palette and copies it
 * over the work palette, so calling it also puts the cycled entries back to their starting order.
 */
#include "game/shell/ColourAnimation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "game/engine/BlendTable.h"
#include "game/engine/Draw.h"
#include "game/engine/Primitives.h"

namespace {

constexpr int32_t kCycleFirst = 208;
constexpr int32_t kCycleRanges = 8;
constexpr int32_t kCycleRangeSize = 4;
constexpr int32_t kCycleEvery = 6;
constexpr int32_t kVariantFirst = 16;
constexpr int32_t kVariantLast = 207;
constexpr int32_t kVariantBlock = 16;

// Clamping keeps a channel from spilling into its neighbour's byte; alpha is full.
uint32_t Argb(int32_t r, int32_t g, int32_t b)
{
    auto c = [](int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    return 0xFF000000u | c(r) << 16 | c(g) << 8 | c(b);
}

}  // namespace

// A step that would reach a limit is taken back and only turns the direction, so the value stays
// the same for that step. With speed 100 from 0 it goes 100, 200, 200 (turn), 100, 100 (turn,
// true), 200.
bool BounceValue(int32_t& value, int32_t& falling, int32_t speed)
{
    if (!falling) {
        value += speed;
        if (value >= 255) {
            value -= speed;
            falling = 1;
        }
        return false;
    }
    value -= speed;
    if (value <= 0) {
        value += speed;
        falling = 0;
        return true;
    }
    return false;
}

// Entry 0 is not written here and keeps its default, which is what Pair returns for a number out
// of range.
void cColourAnimation::BuildTable()
{
    const std::array<int32_t, 9>& c = m_Values;
    m_Table[1] = {Argb(c[0], c[0], c[0]), eTextureOp::Add};
    m_Table[2] = {Argb(c[1], c[1], c[1]), eTextureOp::Subtract};
    m_Table[3] = {Argb(c[2], 0, 0), eTextureOp::Add};
    m_Table[4] = {Argb(0, c[3], 0), eTextureOp::Add};
    m_Table[5] = {Argb(0, 0, c[4]), eTextureOp::Add};
    m_Table[6] = {Argb(c[5], c[5], 0), eTextureOp::Add};
    m_Table[7] = {Argb(c[6], 0, c[6] >> 2), eTextureOp::Add};
    m_Table[8] = {Argb(c[7] >> 2, 0, c[7]), eTextureOp::Add};
    const int32_t v = c[8];
    const uint32_t four[4] = {Argb(v, 0, 0), Argb(0, v, 0), Argb(0, 0, v), Argb(v, v, 0)};
    m_Table[9] = {four[m_Phase & 3], eTextureOp::Add};
}

void cColourAnimation::StepValues(int32_t speed)
{
    // The table is built before the values move, so the pairs show the values as the previous step
    // left them.
    BuildTable();
    for (size_t i = 0; i < m_Values.size(); ++i) {
        const bool bCycle = BounceValue(m_Values[i], m_Falling[i], speed);
        // Only the ninth value drives the phase: the four-colour entry changes colour when its
        // brightness turns at the bottom, where the change shows least.
        if (i == 8 && bCycle) {
            m_Phase = (m_Phase + 1) & 3;
        }
    }
}

void cColourAnimation::CyclePalette(cDisplay& display)
{
    // Five calls out of six end here.
    if (++m_CycleCounter < kCycleEvery) {
        return;
    }
    m_CycleCounter = 0;
    for (int32_t r = 0; r < kCycleRanges; ++r) {
        // Range 0 is 208-211 and range 7 is 236-239; each turns by one entry within itself.
        const int32_t first = kCycleFirst + r * kCycleRangeSize;
        sPalEntry* work = DDWorkPalette(display);
        RotatePaletteRange(display, work, first, first + kCycleRangeSize - 1, 1, ePaletteTurn::Down, work);
    }
    DDSetDisplayPalette(display, kCycleFirst, kCycleRanges * kCycleRangeSize, DDWorkPalette(display) + kCycleFirst);
}

void cColourAnimation::Step(cDisplay& display, int32_t speed, bool bColourCycling)
{
    if (DDIsDirect3D(display)) {
        StepValues(speed);
    } else if (bColourCycling && DDBitsPerPixel(display) == 8) {
        CyclePalette(display);
    }
}

const sBltColorPair& cColourAnimation::Pair(int32_t colour) const
{
    if (colour < 0 || colour >= kAnimatedColourCount) {
        colour = 0;
    }
    return m_Table[static_cast<size_t>(colour)];
}

bool LoadStagePalette(cDisplay& display, int32_t n, const char* paletteFile, uint8_t* blendTable)
{
    // Other displays need no palette, so this counts as success and blendTable stays unwritten.
    if (DDIsDirect3D(display) || DDBitsPerPixel(display) != 8) {
        return true;
    }
    if (n < 0 || n >= kStagePaletteCount) {
        n = 0;
    }
    char file[32];
    std::snprintf(file, sizeof file, "bmp\\hbt\\hbt%02d.dat", static_cast<int>(n));
    if (!ReadBlendTable(display, blendTable, file)) {
        ErrorBoxF("%s の読み込みに失敗！", file);
        return false;
    }
    if (!DDLoadPaletteFromFile(display, DDSrcPalette(display), paletteFile)) {
        ErrorLog("DDLoadPaletteFromFile失敗");
        return false;
    }
    // Variant 3 turns the range by 48 entries; variant 0 turns it by none.
    if (n < 12) {
        RotatePaletteRange(display, DDSrcPalette(display), kVariantFirst, kVariantLast, n * kVariantBlock,
                           ePaletteTurn::Down, DDSrcPalette(display));
    } else {
        // Variant 12 takes entries 16-31, variant 23 entries 192-207.
        const sPalEntry* block = DDSrcPalette(display) + (n - 11) * kVariantBlock;
        // The loop also writes over the block it takes from, and std::copy must not get a target
        // that begins at its source, so the colours are set aside first.
        sPalEntry copy[kVariantBlock];
        std::copy(block, block + kVariantBlock, copy);
        for (int32_t first = kVariantFirst; first <= kVariantLast; first += kVariantBlock) {
            std::copy(copy, copy + kVariantBlock, DDSrcPalette(display) + first);
        }
    }
    std::memcpy(DDWorkPalette(display), DDSrcPalette(display), sizeof(sPalEntry) * 256);
    DDSetDisplayPalette(display, 0, 255, DDWorkPalette(display));
    return true;
}
