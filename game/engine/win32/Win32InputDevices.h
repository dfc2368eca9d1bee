#pragma once
// The real keyboard (GetAsyncKeyState) and joysticks (joyGetPosEx).

#include "game/engine/InputDevices.h"

class cWin32InputDevices : public cInputDevices {
public:
    bool IsKeyDown(int32_t vk) override;
    bool ReadJoystick(int32_t j, sJoyState& state) override;
};
