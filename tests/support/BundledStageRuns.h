#pragma once
// Runs through the bundled project's two world stages made by the keys
// alone, frame by frame from the first frame of play: the right arrow held
// all the time, the jump button (button 1, Z) held for the first frames of
// each step and let go for the rest. A jump held for 20 frames rises some
// 107 dots.
//
// The first stage (some 600 frames): the hero walks a second, then hops
// all the way: over the pit and the spike, into the acorn once, taking
// coins, the heart and the star, to the goal flag. The second (some 850
// frames): it takes the plank's coins and a 「?」 block's, is carried by the
// belts, jumps the pit, the magic fence and the spikes, is hit four times
// (by acorns and frogs), takes both hearts and reaches the goal flag.

#include <cstddef>
#include <cstdint>
#include <iterator>

struct sRunStep {
    int32_t HoldFrames;     // the jump button held
    int32_t ReleaseFrames;  // then let go
    int32_t Times;          // the step done so many times over
};

struct sStageRun {
    const char* Stage;  // the stage file in the project
    const sRunStep* Steps;
    size_t StepCount;
};

inline constexpr sRunStep kFirstStageSteps[] = {
    {0, 58, 1},
    {20, 34, 12},
};
inline constexpr sRunStep kSecondStageSteps[] = {
    {0, 8, 1},
    {20, 34, 70},
};
inline constexpr sStageRun kBundledStageRuns[] = {
    {"data\\stg4\\World1-1.stg4_533", kFirstStageSteps, std::size(kFirstStageSteps)},
    {"data\\stg4\\World1-2.stg4_533", kSecondStageSteps, std::size(kSecondStageSteps)},
};

constexpr uint16_t kRunDirection = 2;  // right
constexpr uint16_t kRunJumpButton = 1;

// The jump button's state in a frame of the run (frames after the run's
// end: not held).
inline bool RunJumpHeld(const sStageRun& run, int32_t frame)
{
    int32_t start = 0;
    for (size_t i = 0; i < run.StepCount; ++i) {
        const sRunStep& step = run.Steps[i];
        const int32_t period = step.HoldFrames + step.ReleaseFrames;
        if (frame < start + period * step.Times) {
            return (frame - start) % period < step.HoldFrames;
        }
        start += period * step.Times;
    }
    return false;
}
