#pragma once
// Frame timing of the idle loops: a start mark, a frames-per-second count
// and frame pacing, over a millisecond clock that wraps at 32 bits.

#include <cstdint>

using FrameClock = uint32_t (*)();
using FrameSleep = void (*)(uint32_t ms);

class cFrameTiming {
public:
    // The clock defaults to the monotonic millisecond clock, the sleep to
    // the thread's own sleep.
    explicit cFrameTiming(FrameClock clock = nullptr, FrameSleep sleep = nullptr);

    uint32_t Now() const { return m_Clock(); }

    void MarkTime() { m_StartMark = Now(); }
    uint32_t StartMark() const { return m_StartMark; }

    // Calls counted in the last complete 1000 ms window; 0 during the first.
    int32_t CountFps();
    // True when the next frame may run; then the following one is due
    // 1000 / fps ms later (a late frame builds up no debt). Always true for
    // fps 0 or less.
    bool WaitFrame(int32_t fps, uint32_t* pMsLeft = nullptr);
    // Returns when WaitFrame lets the next frame run. The thread sleeps
    // until a millisecond before the frame is due and only then watches the
    // clock, so that the frame starts on its millisecond without keeping a
    // processor busy while it waits.
    void PaceFrame(int32_t fps);

private:
    FrameClock m_Clock;
    FrameSleep m_Sleep;
    uint32_t m_StartMark = 0;

    bool m_bFpsStarted = false;
    uint32_t m_FpsWindowStart = 0;
    int32_t m_FpsCount = 0;
    int32_t m_FpsLast = 0;

    bool m_bPaceStarted = false;
    uint32_t m_NextFrame = 0;
};

// The process's frame timing, used by the programs' idle loops.
cFrameTiming& FrameTiming();
void MarkTime();
int32_t CountFps();
bool WaitFrame(int32_t fps);
void PaceFrame(int32_t fps);
