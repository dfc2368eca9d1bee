/*
 * Centres a window by halving the room left over on each axis.
 */
#include "game/engine/win32/GameWindow.h"

#include "framework/win32/Window.h"

void CenterWindow(cWindow& window)
{
    RECT own = {};
    RECT desktop = {};
    if (!window.m_hWnd || !GetWindowRect(window.m_hWnd, &own) || !GetWindowRect(GetDesktopWindow(), &desktop)) {
        return;
    }
    // With the desktop's left edge at 0 and its right at 1920, a window from 100 to 900 goes to
    // (100 + 1920 - 900) / 2 = 560.
    window.Move((own.left + desktop.right - own.right) / 2, (own.top + desktop.bottom - own.bottom) / 2);
}
