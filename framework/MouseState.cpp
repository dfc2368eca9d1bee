/*
 * Derives press and release edges by comparing the live buttons with remembered ones: shared
 * latches for presses, the window's own record for releases.
 */
#include "framework/MouseState.h"

sPressLatches& SharedPressLatches()
{
    static sPressLatches s_Latches;
    return s_Latches;
}

void cMouseState::Update(uint32_t flags, bool bLeftNow, bool bRightNow, sPressLatches& latches)
{
    if (flags & kMouseButtons) {
        m_bLeft = bLeftNow;
        m_bRight = bRightNow;
    }
    // The latches follow the buttons only when presses are asked for, so other updates leave a new
    // press to be found.
    if (flags & kMousePressed) {
        m_bLeftPressed = bLeftNow && !latches.bLeft;
        m_bRightPressed = bRightNow && !latches.bRight;
        latches.bLeft = bLeftNow;
        latches.bRight = bRightNow;
    }
    if (flags & kMouseReleased) {
        m_bLeftReleased = m_bLeftWasDown && !bLeftNow;
        m_bRightReleased = m_bRightWasDown && !bRightNow;
    }
    // Recorded whatever the flags, so a release is measured against the latest update.
    m_bLeftWasDown = bLeftNow;
    m_bRightWasDown = bRightNow;
}

bool CheckRightClick(bool bReady, bool& bArmed, const cMouseState& mouse, bool bActive)
{
    if (!bReady) {
        return false;
    }
    if (!bArmed) {
        if (!mouse.m_bRight) {
            bArmed = true;
        }
        // The call that arms never fires, so a button held from before has to come up first.
        return false;
    }
    return !mouse.m_bLeft && mouse.m_bRightReleased && bActive;
}

bool IsInView(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return x >= 0 && y >= 0 && x < width && y < height;
}
