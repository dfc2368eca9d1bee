/*
 * Wraps the standard steady clock and thread sleep; the clock's epoch is unspecified, so only
 * differences between readings mean anything.
 */
#include "framework/SteadyClock.h"

#include <chrono>
#include <thread>

uint64_t SteadyMilliseconds()
{
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SleepMilliseconds(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
