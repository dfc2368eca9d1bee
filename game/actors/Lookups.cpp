/*
 * Works out placement offsets for copies of a character and direction codes for inputs, from the
 * arguments alone.
 */
#include "game/actors/Lookups.h"

#include "data/records/EdChara.h"

double CalcOffsetX(const cEdChara& record, int32_t n, int32_t direction)
{
    // The product is taken in 64 bits. Copy 3 with step 10 and offset 5 gives 35, or -35 when
    // mirrored.
    double value = static_cast<double>(static_cast<int64_t>(n) * record.m_OffsetXPerClone + record.m_OffsetX);
    if (direction == 1 && record.m_FlipOffsetX) {
        value = -value;
    }
    return value;
}

double CalcOffsetY(const cEdChara& record, int32_t n, int32_t direction)
{
    double value = static_cast<double>(static_cast<int64_t>(n) * record.m_OffsetYPerClone + record.m_OffsetY);
    if (direction == 1 && record.m_FlipOffsetY) {
        value = -value;
    }
    return value;
}

int32_t MapTargetKind(int32_t inputDir, int32_t bFacingRight)
{
    static const int32_t kinds[9] = {kDirCodeLeft, kDirCodeLeft, kDirCodeRight, kDirCodeUp, kDirCodeDown,
                                     kDirUpLeft, kDirDownLeft, kDirUpRight, kDirDownRight};
    // Inputs outside 1 to 8 follow the facing, so entry 0 of the table is not read.
    if (inputDir <= 0 || inputDir > 8) {
        return bFacingRight ? kDirCodeRight : kDirCodeLeft;
    }
    return kinds[inputDir];
}
