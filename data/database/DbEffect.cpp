#include "data/database/DbEffect.h"

#include "data/database/DbChildVector.h"
#include "data/database/DbFileRows.h"

void cDbEffectFrame::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddInt(&m_nCell);
    AddInt(&m_nTime);
}

void cDbEffectFrame::Reset()
{
    Clear();
    m_nTime = 1;
}

void cDbEffect::RegisterFields(int32_t version)
{
    ClearFieldTables();
    AddString(&m_strName);
    if (version >= 151) {
        AddInt(&m_bNameIsFile);
    }
    AddString(&m_strPath);
    AddInt(&m_nWidth);
    AddInt(&m_nHeight);
    AddInt(&m_bEnlarge);
}

void cDbEffect::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    ReadChildVector(file, m_cgFrame);
    FixNameIsFile(m_bNameIsFile);
}

void cDbEffect::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    WriteRecordVector(file, m_cgFrame);
}

void cDbEffect::Reset()
{
    Clear();
    m_nWidth = 32;
    m_nHeight = 32;
    m_bEnlarge = 0;
}
