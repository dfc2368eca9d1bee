#pragma once
// The base of the game's scenes as the play scene needs it: a state machine
// whose first state fades in and whose last state leaves. The game shell's
// scene manager drives it once per frame.

#include <cstdint>

class cScene {
public:
    virtual ~cScene() = default;
    // One frame: enters on the first call (state -1), then runs the state.
    virtual int Frame() = 0;
    virtual void Enter() {}
    virtual int FadeIn() { return 0; }
    virtual int Leave() { return 0; }

    int StartFadeIn() { return FadeIn(); }
    int StartLeave() { return Leave(); }

    int32_t m_State = -1;     // -1 until entered
    int32_t m_SubState = 0;   // step within a state
};
