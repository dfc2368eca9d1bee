#pragma once
// A stage that loads play as far as a stage is loaded in practice, for the
// play benchmarks and the frame-rate check of the programs: 300 flying
// enemies over a screen and a half, each with its flow of moves and shots
// (some 500 shots in flight), and a hero that runs every screen effect in
// turn. Nothing on it hurts, so it plays on without input.

#include <cstdint>

#include "data/database/Database.h"
#include "data/database/DbKindEffect.h"
#include "data/stage/Stage.h"
#include "framework/CheckedVector.h"

constexpr int32_t kHeavyEnemies = 300;
// Each screen effect runs this many tenths of a second before the next.
constexpr int16_t kHeavyEffectTenths = 8;

// data\stg4\Heavy.stg4_533
extern const char* const kHeavyStage;

// Its cells are made whole, inheriting from no palette. Without
// bScreenEffects the hero runs none.
cStage HeavyStage(bool bScreenEffects = true);

// The database the heavy stage is played with: the sample's tables, with
// the screen-effect table below.
cDatabase HeavyDatabase();

// The screen-effect table the heavy stage runs: after the no-effect row,
// row n of kind n with the kind's default parameters, for every kind.
cCheckedVector<cDbScrEffect> EveryScreenEffect();
