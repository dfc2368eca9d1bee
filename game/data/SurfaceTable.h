#pragma once
// The game's fixed surfaces: what each of the 69 numbered surfaces is made
// from (the bitmap file table), the definitions of the three digit strips,
// and the rows that are second copies of other rows.

#include <cstdint>

#include "game/engine/SurfaceData.h"

constexpr int32_t kSurfaceCount = 69;
constexpr int32_t kDigitSurfaceCount = 3;

// Rows the scenes give a file of their own before they load them.
constexpr int32_t kSurfaceWorldBack = 54;      // the world map's background picture
constexpr int32_t kSurfaceStageBack = 55;      // the first of the eight stage backgrounds
constexpr int32_t kStageBackSurfaceCount = 8;

// Writes the 69 rows of the bitmap file table.
void InitSurfaceDefs(DDSURFACEDEF (&defs)[kSurfaceCount]);
// Three rows without a file, drawn with the colour key.
void InitDigitSurfaceDefs(DDSURFACEDEF (&defs)[kDigitSurfaceCount]);

// The row a copy row stands for (it is drawn through that row in Direct3D
// mode), or -1 for a row that is no copy.
int32_t LinkedSurfaceRow(int32_t row);
// Gives every copy row its linked surface (Direct3D only).
void LinkSurfaceCopies(DDSURFACEDATA (&surfaces)[kSurfaceCount]);
