#pragma once
// A database with sword types for the sword tests (built apart: the
// database's header and the record headers do not meet in one file).

#include <cstdint>
#include <vector>

class cDatabase;

struct sSwordPosSpec {
    int32_t Direction = 0;  // 0 front, 1 behind, 2 above, 3 below
    int32_t ShiftX = 0;
    int32_t ShiftY = 0;
    int32_t bMirrorX = 0;
    int32_t bMirrorY = 0;
    int32_t Width = 32;
    int32_t Height = 16;
    int32_t SrcX = 0;
    int32_t SrcY = 0;
    int32_t Time = 1;       // 1/10 s
};

// Sword type 0 is the new database's; type 1 has the given positions.
const cDatabase* SwordDatabase(const std::vector<sSwordPosSpec>& positions);
