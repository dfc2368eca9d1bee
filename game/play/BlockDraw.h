#pragma once
// Drawing one cell of the block layer: its picture, then its mark when the
// block shows it in the game.

#include <cstdint>

class cDatabase;
class cEdBlock;
struct DDSURFACEDATA;
struct sPlaySurfaces;

// Cell n of a sheet of 32 x 32 cells numbered down columns of 15.
inline int32_t SheetCellX(int32_t n) { return (n / 15) * 32; }
inline int32_t SheetCellY(int32_t n) { return (n % 15) * 32; }

void DrawBlockCell(const sPlaySurfaces& surfaces, const cDatabase& database, DDSURFACEDATA* lpTarget,
                   const cEdBlock& block, int32_t x, int32_t y);
