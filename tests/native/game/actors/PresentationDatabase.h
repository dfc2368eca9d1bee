#pragma once
// A database with effects, pictures and animations for the presentation
// command tests (built apart: the database's header and the record headers
// do not meet in one file).

#include <cstdint>
#include <vector>

class cDatabase;

struct sEffectSpec {
    int32_t Width = 32;
    int32_t Height = 32;
    std::vector<int32_t> FrameTimes;  // 1/10 s each
};

// Effect rows 1 on are the given ones; animation row 1 has two frames of
// 1/10 s; picture row 1 names a file that does not exist.
const cDatabase* PresentationDatabase(const std::vector<sEffectSpec>& effects);
