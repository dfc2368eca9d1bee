#include "data/database/DbSword.h"

#include "data/database/DbChildVector.h"
#include "data/database/DbFileRows.h"

const char* const SwordDirectionNames[5] = {"前", "後", "上", "下", ""};

void cDbSwordPos::RegisterFields(int32_t version)
{
    ClearFieldTables();
    AddInt(&m_nShiftX);
    AddInt(&m_nShiftY);
    if (version >= 138) {
        AddInt(&m_bMirrorX);
        AddInt(&m_bMirrorY);
    }
    AddInt(&m_nDirection);
    AddInt(&m_nSrcX);
    AddInt(&m_nSrcY);
    AddInt(&m_nWidth);
    AddInt(&m_nHeight);
    AddInt(&m_nTime);
}

void cDbSwordPos::Reset()
{
    Clear();
    m_bMirrorX = 1;
}

void cDbSwordType::RegisterFields(int32_t version)
{
    ClearFieldTables();
    AddString(&m_strName);
    if (version >= 151) {
        AddInt(&m_bNameIsFile);
    }
    AddString(&m_strLeftBmp);
    AddString(&m_strRightBmp);
}

void cDbSwordType::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    ReadChildVector(file, m_cgPos);
    FixNameIsFile(m_bNameIsFile);
}

void cDbSwordType::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    WriteRecordVector(file, m_cgPos);
}

void cDbSwordType::Reset()
{
    Clear();
    m_cgPos.assign(1, cDbSwordPos());
    m_cgPos[0].m_nTime = 1;
}
