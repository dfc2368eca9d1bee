#pragma once
// The ways a first player takes through the bundled project's story stages:
// the right arrow held, and at places along the way a jump (the jump button
// held for a while, running on) or a stop to throw stars. A move starts
// once the hero's left edge has come so far right and the move before it is
// done, a jump once he is down again; the places are in stage dots, a
// column of 32 and dots into it.

#include <cstddef>
#include <cstdint>
#include <iterator>

enum class eRouteMove : uint8_t {
    Jump,   // the jump button held for the frames, the right arrow too
    Throw,  // standing, the star's button pressed for the first frames
};

struct sRouteStep {
    int32_t From;  // the hero's left edge, stage dots
    eRouteMove Move;
    int32_t Frames;
    int32_t Times = 1;  // the move made so many times over
};

struct sStoryRoute {
    const char* StageFile;  // the stage's file name in data\stg4
    const sRouteStep* Steps;
    size_t StepCount;
};

constexpr int32_t Dots(int32_t column, int32_t dots = 0) { return column * 32 + dots; }

// はじまりの草原: the pit, the coins over the ground, up onto the plank
// and its coins, down past the heart and over the spike, over the frog, a
// jump for the star, the goal.
inline constexpr sRouteStep kMeadowRoute[] = {
    {Dots(8, 24), eRouteMove::Jump, 20},   // over the pit
    {Dots(13, 9), eRouteMove::Jump, 10},   // the coins over the ground
    {Dots(15, 10), eRouteMove::Jump, 10},
    {Dots(17, 26), eRouteMove::Jump, 30},  // the last of them, and on up onto the plank
    {Dots(32, 1), eRouteMove::Jump, 20},   // off it onto the ground, then over the spike
    {Dots(36, 28), eRouteMove::Jump, 20},  // over the frog
    {Dots(42, 26), eRouteMove::Jump, 20},  // the star
};

// ほしくずの丘: up onto the plank and its coins, on over the two 「?」
// blocks (each gives a coin to the hero standing on it), down to the belt and
// stars at the acorn there, a run-up and the jump over the pit, the spring
// up to the ledge with the star, off it onto the magic fence and stars at the
// frog on the pillar ahead, up onto the pillar and over the acorn behind it,
// the coins over the belt, the jump over the spikes, stars at the frog
// behind them, the goal.
inline constexpr sRouteStep kHillRoute[] = {
    {Dots(7, 16), eRouteMove::Jump, 30},       // onto the plank
    {Dots(15, 5), eRouteMove::Jump, 4},        // from the first 「?」 block onto the second
    {Dots(18, 14), eRouteMove::Throw, 12, 3},  // at the acorn on the belt
    {Dots(31, 28), eRouteMove::Jump, 30},      // over the pit
    {Dots(45, 10), eRouteMove::Throw, 12, 8},  // on the fence: at the frog
    {Dots(48, 24), eRouteMove::Jump, 20},      // onto the pillar
    {Dots(53, 4), eRouteMove::Jump, 20},       // over the acorn on the belt
    {Dots(55, 20), eRouteMove::Jump, 12},      // the coins over the belt
    {Dots(58, 4), eRouteMove::Jump, 12},
    {Dots(64, 12), eRouteMove::Jump, 30},      // over the spikes
    {Dots(70, 0), eRouteMove::Throw, 12, 5},   // at the frog behind them
};

inline constexpr sStoryRoute kStoryRoutes[] = {
    {"World1-1.stg4_533", kMeadowRoute, std::size(kMeadowRoute)},
    {"World1-2.stg4_533", kHillRoute, std::size(kHillRoute)},
};
