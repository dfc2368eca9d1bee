#pragma once
// A run through the bundled project's first stage made by the keys alone,
// frame by frame from the first frame of play: the right arrow held all the
// time, the jump button (button 1, Z) held for the first frames of each
// step and let go for the rest. On the way the hero lands on the planks
// over the pit, runs into the acorns twice, takes coins and the heart, and
// reaches the goal flag (some 600 frames). A jump held for 20 frames rises
// some 107 dots, over the stairs of bricks and the spikes.

#include <cstdint>

struct sRunStep {
    int32_t HoldFrames;     // the jump button held
    int32_t ReleaseFrames;  // then let go
    int32_t Times;          // the step done so many times over
};

inline constexpr sRunStep kFirstStageRun[] = {
    {20, 34, 3},
    {20, 138, 1},  // no jump at the second acorn: it runs into the hero
    {20, 34, 18},
};

constexpr uint16_t kRunDirection = 2;  // right
constexpr uint16_t kRunJumpButton = 1;

// The jump button's state in a frame of the run (frames after the run's
// end: not held).
inline bool RunJumpHeld(int32_t frame)
{
    int32_t start = 0;
    for (const sRunStep& step : kFirstStageRun) {
        const int32_t period = step.HoldFrames + step.ReleaseFrames;
        if (frame < start + period * step.Times) {
            return (frame - start) % period < step.HoldFrames;
        }
        start += period * step.Times;
    }
    return false;
}
