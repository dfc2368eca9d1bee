#include "data/database/DbFileRows.h"

#include "framework/DataVersion.h"

void FixNameIsFile(int32_t& bNameIsFile)
{
    if (ReadDataVersion < 153) {
        bNameIsFile = 0;
    }
}

void cDbBmpCharaExc::RegisterFields(int32_t version)
{
    ClearFieldTables();
    AddString(&m_strName);
    if (version >= 152) {
        AddInt(&m_bNameIsFile);
    }
    AddString(&m_strPath);
    if (version >= 172) {
        AddInt(&m_bGiant);
        AddInt(&m_nGiantSize);
    }
}

void cDbBmpCharaExc::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    FixNameIsFile(m_bNameIsFile);
}

void cDbBmpCharaExc::Reset()
{
    Clear();
    m_nGiantSize = 2;
}

void cDbFileRow::RegisterFields(int32_t version)
{
    ClearFieldTables();
    AddString(&m_strName);
    if (version >= 151) {
        AddInt(&m_bNameIsFile);
    }
    AddString(&m_strPath);
}

void cDbFileRow::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    FixNameIsFile(m_bNameIsFile);
}
