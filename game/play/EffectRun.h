#pragma once
// A running character or screen effect: a copy of a prepared run of the
// CharaEffect or ScrEffect table (effect number 0: none). The effects'
// preparation, clock and drawing are built with the play screen's drawing;
// characters and the play scene only start and hold a run.

#include <cstdint>

class cEffectRun {
public:
    // Starts the effect of that row (0 clears the run), its run type (0
    // normal, 1 reversed, 2 back and forth) and loop switch.
    void Start(int32_t effectNo, int32_t runType, int32_t bLoop);
    void Clear() { *this = cEffectRun(); }
    bool IsRunning() const { return m_EffectNo != 0; }

    int16_t m_EffectNo = 0;
    const void* m_pDefinition = nullptr;  // the table row the run was prepared from
    int32_t m_RunType = 0;
    int32_t m_bLoop = 0;
    int32_t m_bReversed = 0;
    double m_Value[2] = {0.0, 0.0};       // start/end and current, or current and auxiliary
    double m_Step = 0.0;
    int32_t m_Counter = 0;
    int32_t m_Phase = 0;
};
