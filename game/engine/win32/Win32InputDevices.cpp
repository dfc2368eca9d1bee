/*
 * Answers each query straight from Win32 and keeps no state between calls.
 */
#include "game/engine/win32/Win32InputDevices.h"

#include <windows.h>
#include <mmsystem.h>

bool cWin32InputDevices::IsKeyDown(int32_t vk)
{
    // The top bit means the key is down now; the low bit is masked off.
    return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

bool cWin32InputDevices::ReadJoystick(int32_t j, sJoyState& state)
{
    JOYINFOEX info = {};
    info.dwSize = sizeof(info);
    info.dwFlags = JOY_RETURNX | JOY_RETURNY | JOY_RETURNBUTTONS;
    // On failure, such as an unplugged stick, state keeps its old values.
    if (joyGetPosEx(static_cast<UINT>(JOYSTICKID1 + j), &info) != JOYERR_NOERROR) {
        return false;
    }
    state.X = info.dwXpos;
    state.Y = info.dwYpos;
    state.Buttons = info.dwButtons;
    return true;
}
