#pragma once
// The animation tables play steps through (cAnimeCounter), built once at
// start-up from the Anime and Effect rows of the database: one animation per
// row, one step per frame with its time in game frames, then an end step.

#include <cstdint>

#include "data/database/DbAnime.h"
#include "data/database/DbEffect.h"
#include "framework/AnimeCounter.h"

// Every row but the first ends with the end step (kAnimeEnd).
// Game frames per tenth of a second of a frame's display time.
constexpr int32_t kFramesPerTenth = 6;

// Row 0 (なし) loops with every step locked and no time; the other rows
// lock their steps from the first frame that runs a command on.
void BuildAnimeTable(const cCheckedVector<cDbAnime>& rows, AnimeList& table);
// Row 0 as above; the other rows never lock (effect frames run no commands).
void BuildEffectAnimeTable(const cCheckedVector<cDbEffect>& rows, AnimeList& table);
