#pragma once
// The whole play screen as commands change it: the screen effect, the
// screen colour change, and the hero's sight pictures.

#include <cstdint>

#include "game/field/OverlaySetups.h"

class iStageScreen {
public:
    virtual ~iStageScreen() = default;

    virtual void StartScreenEffect(int32_t effectNo, int32_t runType, int32_t bLoop) = 0;
    // The screen colour change with the command's parameters.
    virtual void SetScreenTint(const int32_t (&params)[kTintParamCount]) = 0;
    // The sight pictures made again after the hero's sight range changed;
    // their size.
    virtual void MakeSightSurface() = 0;
    virtual int32_t SightWidth() const = 0;
    virtual int32_t SightHeight() const = 0;
};
