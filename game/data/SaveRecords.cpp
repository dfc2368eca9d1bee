#include "game/data/SaveRecords.h"

void cSaveCharaEntry::RegisterFields(int32_t)
{
    ClearFieldTables();
    for (int32_t& value : m_nValues) {
        AddInt(&value);
    }
    AddInt(&m_nBgm);
}

void cSaveCharaEntry::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (!file.Failed()) {
        m_Chara.Read(file);
    }
}

void cSaveCharaEntry::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    m_Chara.Write(file);
}

void cSaveTextEntry::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddInt(&m_nValue);
    AddString(&m_strText);
}

void cSavePairEntry::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddInt(&m_nFirst);
    AddInt(&m_nSecond);
}
