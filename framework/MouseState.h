#pragma once
// Mouse state of a window, updated from the live buttons. The just-pressed
// latches are shared by every window of the process: a press is new to the
// first window that reads it. The buttons as the previous update saw them,
// which give the just-released edges, are each window's own: a release
// belongs to the window that saw the button down, whatever other windows
// read in between (the editor's idle tick reads the buttons for the stage
// editor many times between a press and its release on another window).

#include <cstdint>

constexpr uint32_t kMouseButtons = 1;   // left/right down
constexpr uint32_t kMousePressed = 2;   // just-pressed edges
constexpr uint32_t kMouseReleased = 4;  // just-released edges

struct sPressLatches {
    bool bLeft = false;
    bool bRight = false;
};

// The latches shared by all windows of the process.
sPressLatches& SharedPressLatches();

class cMouseState {
public:
    void Update(uint32_t flags, bool bLeftNow, bool bRightNow, sPressLatches& latches);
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
    // The buttons at this window's previous update.
    bool m_bLeftWasDown = false;
    bool m_bRightWasDown = false;
};

// A right click completed on a window: armed once the right button has been
// seen up, it fires when the right button has just been released with the
// left button up and the window active. bArmed is updated.
bool CheckRightClick(bool bReady, bool& bArmed, const cMouseState& mouse, bool bActive);

// True when (x, y) lies inside a view of that size.
bool IsInView(int32_t x, int32_t y, int32_t width, int32_t height);
