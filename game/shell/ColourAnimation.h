#pragma once
// The colours every drawing scene animates: in Direct3D the blend pairs by
// which characters with a colour number are drawn (pulsing white, black,
// red, green, blue, yellow, two purples and a four-colour cycle), in 8-bit
// DirectDraw the cycling palette entries 208-239. Also the 8-bit palette
// variant the player chooses in the options.

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/engine/DrawTypes.h"

class cDisplay;

constexpr int32_t kAnimatedColourCount = 10;  // entry 0: no colour
constexpr int32_t kStagePaletteCount = 24;     // colour options 0-23

class cColourAnimation {
public:
    // One step: speed is the system settings' invincibility speed; the
    // palette cycling runs only with colourCycling on an 8-bit display.
    void Step(cDisplay& display, int32_t speed, bool bColourCycling);
    // The blend pair of a character's colour number (1-9); entry 0 for
    // another number.
    const sBltColorPair& Pair(int32_t colour) const;

    // The Direct3D steps alone: values and table.
    void StepValues(int32_t speed);
    int32_t Value(int32_t channel) const { return m_Values[static_cast<size_t>(channel)]; }
    int32_t Phase() const { return m_Phase; }

private:
    void BuildTable();
    void CyclePalette(cDisplay& display);

    std::array<sBltColorPair, kAnimatedColourCount> m_Table = {};
    std::array<int32_t, 9> m_Values = {};
    std::array<int32_t, 9> m_Falling = {};
    int32_t m_Phase = 0;
    int32_t m_CycleCounter = 0;
};

// One step of a value bouncing between 0 and 255: true when it has turned
// back up at 0 (a cycle completed).
bool BounceValue(int32_t& value, int32_t& falling, int32_t speed);

// The 8-bit palette variant n (DirectDraw at 8 bits only; true at once
// otherwise): its blend table bmp\hbt\hbtNN.dat read into blendTable
// (kBlendTableSize bytes), then the project palette
// with entries 16-207 rotated by n x 16 (n below 12) or filled with the
// 16-entry block at (n - 11) x 16 (n of 12 or more). An option outside
// 0-23 is taken as 0.
bool LoadStagePalette(cDisplay& display, int32_t n, const char* paletteFile, uint8_t* blendTable);
