#include "data/database/DbAnime.h"

#include "data/database/DbChildVector.h"
#include "framework/DataVersion.h"

void cDbAnimeFrame::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddInt(&m_nCell);
    AddInt(&m_nTime);
    AddInt(&m_bCommand);
}

void cDbAnimeFrame::Reset()
{
    Clear();
    m_nTime = 1;
}

void cDbAnime::RegisterFields(int32_t version)
{
    ClearFieldTables();
    AddString(&m_strName);
    if (version >= 55) {
        AddShort(&m_nSampleNo);
        AddByte(&m_nSampleKind);
        AddShort(&m_nSampleCell);
    }
}

void cDbAnime::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    ReadChildVector(file, m_cgFrame);
}

void cDbAnime::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    WriteRecordVector(file, m_cgFrame);
}

void cDbAnime::Reset()
{
    Clear();
    m_cgFrame.assign(1, cDbAnimeFrame());
    m_nSampleKind = kSampleChara;
}

void cDbAnimeSet::RegisterFields(int32_t version)
{
    ClearFieldTables();
    AddString(&m_strName);
    AddInt(&m_nInvincibleShift);
    AddInt(&m_nBlockShift);
    if (version >= 119) {
        AddInt(&m_nFlyingShift);
    }
}

void cDbAnimeSet::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    ReadChildVector(file, m_cgPattern);
    // Sets before 119 had no flying patterns, sets before 128 had them
    // unnamed.
    if (ReadDataVersion < 119) {
        m_cgPattern.resize(kPatternCount);
    }
    if (ReadDataVersion < 128) {
        m_cgPattern.resize(kPatternCount);
        m_cgPattern[kPatternFly].m_strName = "飛行";
        m_cgPattern[kPatternFlyMove].m_strName = "飛行移動";
    }
}

void cDbAnimeSet::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    WriteRecordVector(file, m_cgPattern);
}

void cDbAnimeSet::Reset()
{
    Clear();
    m_nInvincibleShift = 4;
    m_nBlockShift = 8;
    m_nFlyingShift = 0;
    static const char* const kNames[kPatternCount] = {"立ち", "立ち移動", "飛行", "飛行移動"};
    m_cgPattern.assign(kPatternCount, cDbAnime());
    for (int32_t i = 0; i < kPatternCount; ++i) {
        m_cgPattern[i].m_strName = kNames[i];
    }
}
