/*
 * Counts frames per second and paces frames over a replaceable millisecond clock. Counting and
 * pacing keep separate state, each started by its own first call, and the free functions share one
 * process-wide instance.
 */
#include "framework/FrameTiming.h"

#include "framework/SteadyClock.h"

#include <thread>

namespace {

uint32_t SteadyClockNow()
{
    return static_cast<uint32_t>(SteadyMilliseconds());
}

}  // namespace

cFrameTiming::cFrameTiming(FrameClock clock, FrameSleep sleep)
    : m_Clock(clock ? clock : SteadyClockNow), m_Sleep(sleep ? sleep : SleepMilliseconds)
{
}

int32_t cFrameTiming::CountFps()
{
    uint32_t now = Now();
    if (!m_bFpsStarted) {
        m_bFpsStarted = true;
        m_FpsWindowStart = now;
    }
    // The unsigned difference stays right across the clock's wrap: from 0xFFFFFF00 to 0x00000100
    // is 512 ms.
    if (now - m_FpsWindowStart < 1000) {
        ++m_FpsCount;
        return m_FpsLast;
    }
    m_FpsLast = m_FpsCount;
    m_FpsWindowStart = now;
    m_FpsCount = 0;
    return m_FpsLast;
}

bool cFrameTiming::WaitFrame(int32_t fps, uint32_t* pMsLeft)
{
    uint32_t now = Now();
    if (!m_bPaceStarted) {
        m_bPaceStarted = true;
        m_NextFrame = now;
    }
    if (fps <= 0) {
        return true;
    }
    // Compared as a signed distance so that pacing survives the clock's wrap.
    if (static_cast<int32_t>(now - m_NextFrame) < 0) {
        if (pMsLeft) {
            *pMsLeft = m_NextFrame - now;
        }
        return false;
    }
    // Counted from now, not from the missed due time, so lateness is not made up. The division
    // drops the fraction: 60 fps gives 16 ms.
    m_NextFrame = now + static_cast<uint32_t>(1000 / fps);
    return true;
}

void cFrameTiming::PaceFrame(int32_t fps)
{
    uint32_t msLeft = 0;
    while (!WaitFrame(fps, &msLeft)) {
        if (msLeft > 1) {
            // Stops one millisecond short; the rest is spent yielding until WaitFrame agrees.
            m_Sleep(msLeft - 1);
        } else {
            std::this_thread::yield();
        }
    }
}

cFrameTiming& FrameTiming()
{
    static cFrameTiming s_Timing;
    return s_Timing;
}

void MarkTime()
{
    FrameTiming().MarkTime();
}

int32_t CountFps()
{
    return FrameTiming().CountFps();
}

bool WaitFrame(int32_t fps)
{
    return FrameTiming().WaitFrame(fps);
}

void PaceFrame(int32_t fps)
{
    FrameTiming().PaceFrame(fps);
}
