#pragma once
// The devices the input record reads: the keyboard's asynchronous key state
// and the joysticks of the multimedia interface. The game reads the real
// ones (win32/); tests give their own.

#include <cstdint>

struct sJoyState {
    uint32_t X = 32768;
    uint32_t Y = 32768;
    uint32_t Buttons = 0;
};

class cInputDevices {
public:
    virtual ~cInputDevices() = default;
    // True while the key (a virtual-key code) is down.
    virtual bool IsKeyDown(int32_t vk) = 0;
    // Reads joystick j; false when it cannot be read (absent, unplugged).
    virtual bool ReadJoystick(int32_t j, sJoyState& state) = 0;
};
