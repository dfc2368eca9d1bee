#pragma once
// The ten tables of the database, in their one order: the order they are
// loaded and saved in, the order of their paths in ProjectPaths, and the
// numbering records use when they check a row number against a table.

#include <cstdint>

#include "data/files/ProjectPaths.h"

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

// Every table, in order.
constexpr eDbTable kDbTables[kDbTableCount] = {
    eDbTable::AnimeSet, eDbTable::Anime,       eDbTable::BmpCharaExc, eDbTable::SwordType, eDbTable::Effect,
    eDbTable::CharaEffect, eDbTable::ScrEffect, eDbTable::Picture,     eDbTable::Sound,     eDbTable::Bgm,
};

constexpr int32_t DbTableIndex(eDbTable table)
{
    return static_cast<int32_t>(table);
}

// data\ path of a table's file and its default\ twin.
inline const char* DatabaseDataPath(eDbTable table) { return ProjectPaths[kPathDatabase + 2 * DbTableIndex(table)]; }
inline const char* DatabaseDefaultPath(eDbTable table)
{
    return ProjectPaths[kPathDatabase + 2 * DbTableIndex(table) + 1];
}
