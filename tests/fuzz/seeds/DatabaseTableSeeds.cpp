// Each database table of a new database, in every layout its writer has
// had; the first byte picks the table (see DatabaseTableFuzz.cpp).

#include <iterator>

#include "data/database/Database.h"
#include "seeds/SeedFiles.h"

namespace {

// The first byte that picks a table: its place in the table order.
int Pick(eDbTable table)
{
    for (size_t i = 0; i < std::size(kDbTables); ++i) {
        if (kDbTables[i] == table) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

}  // namespace

void WriteDatabaseTableSeeds(cSeedSink& sink)
{
    const cDatabase db;
    AddEveryLayout(sink, TableFileKind("AnimeSet", db.m_cgAnimeSet, Pick(eDbTable::AnimeSet)));
    AddEveryLayout(sink, TableFileKind("Anime", db.m_cgAnime, Pick(eDbTable::Anime)));
    AddEveryLayout(sink, TableFileKind("BmpCharaExc", db.m_cgBmpCharaExc, Pick(eDbTable::BmpCharaExc)));
    AddEveryLayout(sink, TableFileKind("SwordType", db.m_cgSwordType, Pick(eDbTable::SwordType)));
    AddEveryLayout(sink, TableFileKind("Effect", db.m_cgEffect, Pick(eDbTable::Effect)));
    AddEveryLayout(sink, TableFileKind("CharaEffect", db.m_cgCharaEffect, Pick(eDbTable::CharaEffect)));
    AddEveryLayout(sink, TableFileKind("ScrEffect", db.m_cgScrEffect, Pick(eDbTable::ScrEffect)));
    AddEveryLayout(sink, TableFileKind("Picture", db.m_cgPicture, Pick(eDbTable::Picture)));
    AddEveryLayout(sink, TableFileKind("Sound", db.m_cgSound, Pick(eDbTable::Sound)));
    AddEveryLayout(sink, TableFileKind("Bgm", db.m_cgBgm, Pick(eDbTable::Bgm)));
}
