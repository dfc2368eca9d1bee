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
    std::unique_ptr<cDataFile> pFile = OpenFuzzData(data + 1, size - 1);
    if (!pFile) {
        return 0;
    }
    cDataFile& file = *pFile;
    static cDatabase db;
    db.Reset();
    switch (data[0] % kDbTableCount) {
    case kDbAnimeSet: ReadRecordVector(file, db.m_cgAnimeSet); break;
    case kDbAnime: ReadRecordVector(file, db.m_cgAnime); break;
    case kDbBmpCharaExc: ReadRecordVector(file, db.m_cgBmpCharaExc); break;
    case kDbSwordType: ReadRecordVector(file, db.m_cgSwordType); break;
    case kDbEffect: ReadRecordVector(file, db.m_cgEffect); break;
    case kDbCharaEffect: ReadRecordVector(file, db.m_cgCharaEffect); break;
    case kDbScrEffect: ReadRecordVector(file, db.m_cgScrEffect); break;
    case kDbPicture: ReadRecordVector(file, db.m_cgPicture); break;
    case kDbSound: ReadRecordVector(file, db.m_cgSound); break;
    default: ReadRecordVector(file, db.m_cgBgm); break;
    }
    db.FixNoneRows();
    return 0;
}
