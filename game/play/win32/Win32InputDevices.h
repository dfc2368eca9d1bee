#pragma once
// The real keyboard (GetAsyncKeyState) and joysticks (joyGetPosEx).

#include "game/play/InputDevices.h"

class cWin32InputDevices : public cInputDevices {
public:
    bool IsKeyDown(int32_t vk) override;
    bool ReadJoystick(int32_t j, sJoyState& state) override;
};
