#pragma once
// Monotonic milliseconds for portable code. <chrono> holds a non-CP932 text
// literal, so it is only included by SteadyClock.cpp, which is compiled
// with the UTF-8 execution character set.

#include <cstdint>

uint64_t SteadyMilliseconds();
void SleepMilliseconds(uint32_t ms);
