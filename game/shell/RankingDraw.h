#pragma once
// The rankings on screen: a genre's table as a list of places (the world
// map, the stage select, the view after registering), and the results panel
// of the stage-end screen. Texts in the 16-dot font (font slot 1), the
// headings from the system settings' terms.

#include <cstdint>

#include "game/engine/Draw.h"
#include "game/shell/Ranking.h"

class Font;
class cSystemData;

struct sRankingCanvas {
    DDSURFACEDATA* pDest = nullptr;
    Font* pFont = nullptr;                 // font slot 1
    const cSystemData* pSystem = nullptr;  // terms and the modes' genres
    DDSURFACEDATA* pAccessory = nullptr;   // Accessory.bmp: the new-entry icon
    int32_t GameMode = 0;
};

// The game's canvas: font slot 1 and the game's system settings.
sRankingCanvas GameRankingCanvas(DDSURFACEDATA* pDest, DDSURFACEDATA* pAccessory, Font& font, int32_t gameMode);

// A table at (x, y): "ランキング" with the genre's heading, one row of 16
// dots per place (place number, name, value), the genre-switch hint when the
// mode ranks two or more genres, and the new-entry icon at newPlace (-1
// none). Rows below the screen are left out.
void DrawRankingTable(const sRankingCanvas& canvas, const cRankingTable& table, int32_t x, int32_t y,
                      int32_t genre, int32_t newPlace);
// The table of a genre of the set; nothing when the set has none.
void DrawRankingGenre(const sRankingCanvas& canvas, const cRankingSet& set, int32_t x, int32_t y, int32_t genre,
                      int32_t newPlace);

// The stage-end results: which genres are shown, their values and the
// places they reached (-1 none).
struct sStageResults {
    bool bShown[kRankingGenres] = {};
    int32_t Values[kRankingGenres] = {};
    int32_t Places[kRankingGenres] = {-1, -1, -1, -1, -1};
};
// A genre is shown when the stage ranks it and either the stage is played
// from a file given at start-up or the mode ranks it.
void ChooseShownGenres(sStageResults& results, const cSystemData& system, const int32_t* stageSwitches,
                       int32_t gameMode, bool bStageTestPlay);
void DrawStageResults(const sRankingCanvas& canvas, int32_t x, int32_t y, const sStageResults& results);
