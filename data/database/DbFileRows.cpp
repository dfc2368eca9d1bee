/*
 * Lists the stored fields of the rows that name a file and settles their name flag after loading.
 * Each Read lets the base class load the row first and calls FixNameIsFile last, since loading
 * afterwards would overwrite the corrected flag.
 */
#include "data/database/DbFileRows.h"

#include "data/FormatVersions.h"

void FixNameIsFile(const cDataFile& file, int32_t& bNameIsFile)
{
    if (file.Version() < kVersionNameIsFileTrusted) {
        bNameIsFile = 0;
    }
}

const cFieldTable& cDbBmpCharaExc::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Str(m_strName),
        Num(m_bNameIsFile).From(kVersionCharaBmpNameIsFile),
        Str(m_strPath),
        Num(m_bGiant).From(kVersionGiantBitmaps),
        Num(m_nGiantSize).From(kVersionGiantBitmaps),
    });
    return s_Fields;
}

void cDbBmpCharaExc::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    FixNameIsFile(file, m_bNameIsFile);
}

void cDbBmpCharaExc::Reset()
{
    Clear();
    // The smallest side in the 2..10 range, so a new row holds a valid size even while m_bGiant is
    // off.
    m_nGiantSize = 2;
}

const cFieldTable& cDbFileRow::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Str(m_strName),
        Num(m_bNameIsFile).From(kVersionNameIsFile),
        Str(m_strPath),
    });
    return s_Fields;
}

void cDbFileRow::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    FixNameIsFile(file, m_bNameIsFile);
}
