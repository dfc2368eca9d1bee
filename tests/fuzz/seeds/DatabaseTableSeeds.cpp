// Each database table of a new database, in every layout its writer has
// had; the first byte picks the table (see DatabaseTableFuzz.cpp).

#include "data/database/Database.h"
#include "seeds/SeedFiles.h"

void WriteDatabaseTableSeeds(cSeedSink& sink)
{
    const cDatabase db;
    AddEveryLayout(sink, TableFileKind("AnimeSet", db.m_cgAnimeSet, kDbAnimeSet));
    AddEveryLayout(sink, TableFileKind("Anime", db.m_cgAnime, kDbAnime));
    AddEveryLayout(sink, TableFileKind("BmpCharaExc", db.m_cgBmpCharaExc, kDbBmpCharaExc));
    AddEveryLayout(sink, TableFileKind("SwordType", db.m_cgSwordType, kDbSwordType));
    AddEveryLayout(sink, TableFileKind("Effect", db.m_cgEffect, kDbEffect));
    AddEveryLayout(sink, TableFileKind("CharaEffect", db.m_cgCharaEffect, kDbCharaEffect));
    AddEveryLayout(sink, TableFileKind("ScrEffect", db.m_cgScrEffect, kDbScrEffect));
    AddEveryLayout(sink, TableFileKind("Picture", db.m_cgPicture, kDbPicture));
    AddEveryLayout(sink, TableFileKind("Sound", db.m_cgSound, kDbSound));
    AddEveryLayout(sink, TableFileKind("Bgm", db.m_cgBgm, kDbBgm));
}
