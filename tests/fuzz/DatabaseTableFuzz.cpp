// Arbitrary bytes as one of the database's table files: the first byte picks
// the table, the rest is the file (version stamp, row count, rows).

#include <cstdint>
#include <cstdio>

#include "data/database/Database.h"
#include "framework/DataFile.h"
#include "framework/DataVersion.h"
#include "framework/RecordVector.h"
#include "FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    // The version stamp starts at the second byte. A one-byte input leaves size 0 here, which
    // gives null and ends the run below.
    std::unique_ptr<cDataFile> pFile = OpenFuzzData(data + 1, size - 1);
    if (!pFile) {
        return 0;
    }
    cDataFile& file = *pFile;
    // The database is kept between runs, so Reset must come before the read: otherwise rows from
    // an earlier input could affect this one.
    static cDatabase db;
    db.Reset();
    // The remainder keeps the index inside kDbTables for every byte value.
    switch (kDbTables[data[0] % kDbTableCount]) {
    case eDbTable::AnimeSet: ReadRecordVector(file, db.m_cgAnimeSet); break;
    case eDbTable::Anime: ReadRecordVector(file, db.m_cgAnime); break;
    case eDbTable::BmpCharaExc: ReadRecordVector(file, db.m_cgBmpCharaExc); break;
    case eDbTable::SwordType: ReadRecordVector(file, db.m_cgSwordType); break;
    case eDbTable::Effect: ReadRecordVector(file, db.m_cgEffect); break;
    case eDbTable::CharaEffect: ReadRecordVector(file, db.m_cgCharaEffect); break;
    case eDbTable::ScrEffect: ReadRecordVector(file, db.m_cgScrEffect); break;
    case eDbTable::Picture: ReadRecordVector(file, db.m_cgPicture); break;
    case eDbTable::Sound: ReadRecordVector(file, db.m_cgSound); break;
    default: ReadRecordVector(file, db.m_cgBgm); break;
    }
    // The result of the read is not checked, so this also runs on whatever rows a damaged file
    // left behind.
    db.FixNoneRows();
    return 0;
}
