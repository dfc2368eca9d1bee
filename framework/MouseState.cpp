#include "framework/MouseState.h"

sMouseHistory& SharedMouseHistory()
{
    static sMouseHistory s_History;
    return s_History;
}

void cMouseState::Update(uint32_t flags, bool bLeftNow, bool bRightNow, sMouseHistory& history)
{
    if (flags & kMouseButtons) {
        m_bLeft = bLeftNow;
        m_bRight = bRightNow;
    }
    if (flags & kMousePressed) {
        m_bLeftPressed = bLeftNow && !history.bLeftLatch;
        m_bRightPressed = bRightNow && !history.bRightLatch;
        history.bLeftLatch = bLeftNow;
        history.bRightLatch = bRightNow;
    }
    if (flags & kMouseReleased) {
        m_bLeftReleased = history.bLeftWasDown && !bLeftNow;
        m_bRightReleased = history.bRightWasDown && !bRightNow;
    }
    history.bLeftWasDown = bLeftNow;
    history.bRightWasDown = bRightNow;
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
        return false;
    }
    return !mouse.m_bLeft && mouse.m_bRightReleased && bActive;
}

bool IsInView(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return x >= 0 && y >= 0 && x < width && y < height;
}
