#pragma once
// Mouse state of a window, updated from the live buttons. The previous
// button states and the just-pressed latches are shared by every window.

#include <cstdint>

constexpr uint32_t kMouseButtons = 1;   // left/right down
constexpr uint32_t kMousePressed = 2;   // just-pressed edges
constexpr uint32_t kMouseReleased = 4;  // just-released edges

struct sMouseHistory {
    bool bLeftWasDown = false;
    bool bRightWasDown = false;
    bool bLeftLatch = false;
    bool bRightLatch = false;
};

// The history shared by all windows of the process.
sMouseHistory& SharedMouseHistory();

class cMouseState {
public:
    void Update(uint32_t flags, bool bLeftNow, bool bRightNow, sMouseHistory& history);
    // A message handled without looking at the buttons: no edge is seen on
    // it (one seen before belongs to the message it was seen on).
    void ClearEdges() { m_bLeftPressed = m_bRightPressed = m_bLeftReleased = m_bRightReleased = 0; }

    int32_t m_X = 0;
    int32_t m_Y = 0;
    int32_t m_bLeft = 0;
    int32_t m_bRight = 0;
    int32_t m_bLeftPressed = 0;
    int32_t m_bRightPressed = 0;
    int32_t m_bLeftReleased = 0;
    int32_t m_bRightReleased = 0;
};

// A right click completed on a window: armed once the right button has been
// seen up, it fires when the right button has just been released with the
// left button up and the window active. bArmed is updated.
bool CheckRightClick(bool bReady, bool& bArmed, const cMouseState& mouse, bool bActive);

// True when (x, y) lies inside a view of that size.
bool IsInView(int32_t x, int32_t y, int32_t width, int32_t height);
