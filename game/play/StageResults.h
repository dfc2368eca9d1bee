#pragma once
// The rule of a cleared challenge world, applied to the challenge save by
// the game (the play scene's scene decision asks for it through its host).

#include <cstdint>

struct sChallengeWorld {
    int32_t bCleared = 0;
    int32_t BestTotal = 0;
};

// The world's record cleared; a run total above its best becomes the best
// and raises the sum of best scores by the difference; the unlocked world
// count, when it is not above the world, becomes world + 1, at most the
// number of challenge worlds.
void CountChallengeClear(sChallengeWorld& record, int32_t& bestSum, int32_t& unlocked, int32_t world,
                         int32_t runTotal, int32_t worldCount);
