#pragma once
// Small lookups of play between the loaded project data and the live stage
// objects.

#include <cstdint>

class cEdChara;

// Placement offset of copy n of a character: n x step + offset (signed
// 16-bit values), negated when placed facing right (direction 1) and the
// record mirrors that axis.
double CalcOffsetX(const cEdChara& record, int32_t n, int32_t direction);
double CalcOffsetY(const cEdChara& record, int32_t n, int32_t direction);

// Direction codes of movements, shots and summons.
enum : int32_t {
    kDirFront = 0, kDirBack = 1, kDirCodeLeft = 2, kDirCodeRight = 3, kDirFrontY = 4, kDirBackY = 5,
    kDirCodeUp = 6, kDirCodeDown = 7, kDirUpLeft = 8, kDirDownLeft = 9, kDirUpRight = 10, kDirDownRight = 11,
    kDirInput = 12,
};
// The direction code an input direction (0 none, 1 left ... 8 down-right)
// stands for; 0 follows the facing. An input direction outside 0 to 8 (9,
// "any direction", included) is taken as none.
int32_t MapTargetKind(int32_t inputDir, int32_t bFacingRight);
