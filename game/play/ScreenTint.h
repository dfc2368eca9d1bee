#pragma once
// The screen colour change of the command 画面の色を変更: the whole screen
// tinted toward a colour by a strength, ramped over a time, restored, or
// flashed a number of times. Direct3D tints the drawn frame every frame; an
// 8-bit DirectDraw screen changes its palette instead.

#include <cstdint>

#include "game/field/OverlaySetups.h"

struct sScreenTint {
    int32_t bSet = 0;          // a change (not a restore) was started once
    uint8_t Red = 0, Green = 0, Blue = 0;
    int32_t Strength = 0;      // 0 to 100 %
    int32_t bRestore = 0;      // back from the previous change to normal
    int32_t Duration = 0;      // frames
    int32_t bFlash = 0;
    int32_t FlashCount = 0;
    int32_t bActive = 0;
    int32_t FrameCounter = 0;
    int32_t FlashCounter = 0;
    int32_t Level = 255;       // passed to the engine; 255 leaves the screen as it is
    uint8_t PrevRed = 0, PrevGreen = 0, PrevBlue = 0;
    int32_t PrevStrength = 0;
    int32_t PrevLevel = 255;
};
