#pragma once
// The play screen's view of the game's surface tables.

#include "game/data/GameSurfaces.h"
#include "game/field/PlaySurfaces.h"

// Points the surface table and the per-stage surface sets of s at those of
// surfaces; the fonts and the blend table are left as they are.
void LinkGameSurfaces(sPlaySurfaces& s, cGameSurfaces& surfaces);
