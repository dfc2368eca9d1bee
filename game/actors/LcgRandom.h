#pragma once
// The one random generator of play: a linear congruential generator,
// state = state x 214013 + 2531011 (mod 2^32), each value (state >> 16) &
// 0x7FFF. The running stage owns one; stage set-up seeds it (from the clock,
// or from a replay), and every random value of flows, commands, shots and
// effects is drawn from it in the order they run, so a replay repeats them.

#include <cstdint>

class cLcgRandom {
public:
    void Seed(uint32_t seed) { m_State = seed; }
    // 0 to 32767.
    int32_t Next()
    {
        m_State = m_State * 214013u + 2531011u;
        return static_cast<int32_t>((m_State >> 16) & 0x7FFF);
    }
    uint32_t State() const { return m_State; }

private:
    uint32_t m_State = 1;
};
