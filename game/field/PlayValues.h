#pragma once
// Play-wide values of the running stage, set by stage set-up and read by
// every object in every sub-step; the score, lives and scroll settings are
// also changed during play by commands.

#include <cstdint>

struct sPlayValues {
    int32_t N = 1;            // sub-steps per frame
    double F = 1.0;           // the same as a double
    double Gravity = 0.0;     // g: added to vy once per sub-step
    double SpeedCap = 0.0;    // largest speed per sub-step, in dots
    double F2 = 1.0;          // divisor of speeds given in hundredths of a dot per frame
    int32_t K1 = 0;           // with g, the vertical speed below which a walker's push has no vertical part
    double K2 = 0.0;          // jump damping of player-controlled characters
    int32_t ScoreTotal = 0;   // 0 to 999999
    int32_t Lives = 0;        // 999999: unlimited
    int32_t ScrollType[2] = {0, 0};       // x, y: 0 follows the hero, 1 auto-scroll
    int32_t AutoScrollSpeed[2] = {0, 0};  // x, y: tenths of a dot per frame
};

constexpr int32_t kMaxScore = 999999;
constexpr int32_t kUnlimitedLives = 999999;
