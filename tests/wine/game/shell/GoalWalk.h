#pragma once
// A stage of the bundled game played to its goal by key presses and by
// what the screen shows, as a careful player plays it.

#include "PlayerKeys.h"

// The stage played to its end: a short step to the right at a time, each
// from a standstill after a look ahead. An enemy ahead is met by what the
// look shows of it: stars while it stands level with the hero within a
// star's reach, until it is gone; a wait while it is in the air, until it
// lands (one that stays up there stands on something higher and is left
// alone); short steps towards one farther off. A pit or the spike close
// ahead is taken with a running jump (jump held, right held). Each step
// waits for the hero to stand still, so a slow look can't make it miss a
// jump; a miss is tried again by "リトライ" and counted. False when the
// results did not show in time.
bool PlayToTheGoal(cWalk& walk, int timeoutMs, int& misses);
