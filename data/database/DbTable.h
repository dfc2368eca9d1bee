#pragma once
// The ten tables of the project's database, in their load and save order,
// which is also the order of their files in the path table. Stored records
// name a row of a table by its zero-based index.

#include <cstdint>

enum class eDbTable : int32_t {
    AnimeSet,
    Anime,
    BmpCharaExc,
    SwordType,
    Effect,
    CharaEffect,
    ScrEffect,
    Picture,
    Sound,
    Bgm,
};
constexpr int32_t kDbTableCount = 10;

constexpr int32_t DbTableIndex(eDbTable table) { return static_cast<int32_t>(table); }
