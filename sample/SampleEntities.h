#pragma once
// The blocks, characters and items of the sample's common palette, with the
// characters' flows and the items' effects:
//   the hero walks with the arrow keys, jumps with Z (longer while held) and
//   throws stars with X;
//   the acorn walks, turning at walls and ledges;
//   the frog waits, turns to the hero, jumps forward and spits a seed at it;
//   a heart heals, a coin and a star score, the flag clears the stage.

#include "data/project/Palette.h"
#include "data/vocabulary/CommandKinds.h"

// Entries in the order of SampleIds.h: blocks, characters and items each at
// the index of their number, entry 0 empty.
cPalette SampleCommonPalette();

// The characters of the heavy stage (HeavyStage.h): the hero, which also
// runs screen effects 1 to screenEffects (if any) in turn, each for tenthsEach
// tenths of a second, again and again; and enemy n of the many.
cEdChara HeavyHero(int32_t screenEffects, int16_t tenthsEach);
cEdChara HeavyEnemy(int32_t n);

// Triggers the sample uses (positions in the trigger list).
enum eSampleTrigger : uint8_t {
    kTriggerAlways = 0,       // 常時
    kTriggerSideBlock = 10,   // 自分の左右にブロックが当たった時
    kTriggerBeforeStage = 18, // ステージ開始前
};
