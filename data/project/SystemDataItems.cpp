#include "data/project/SystemDataItems.h"

#include "data/project/SystemDataLists.h"
#include "framework/DataVersion.h"

cSysMenuItem::cSysMenuItem()
{
    Clear();
    m_bEnabled = 1;
}

void cSysMenuItem::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddInt(&m_bEnabled);
    AddString(&m_strText);
}

cSysStatusItem::cSysStatusItem()
{
    Clear();
}

void cSysStatusItem::RegisterFields(int32_t version)
{
    ClearFieldTables();
    AddInt(&m_bShow);
    AddInt(&m_bSymbol);
    AddString(&m_strText);
    AddInt(&m_nDigits);
    if (version >= 204) {
        AddInt(&m_bShowValue);
    }
}

void cSysStatusItem::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (ReadDataVersion < 204) {
        m_bShowValue = 1;
    }
}

cSysRankingSet::cSysRankingSet() : m_bbGenres(kRankingGenreCount, 0)
{
    Clear();
}

void cSysRankingSet::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddInt(&m_bRanking);
}

void cSysRankingSet::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (!file.Failed()) {
        ReadByteList(file, m_bbGenres);
    }
}

void cSysRankingSet::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    WriteByteList(file, m_bbGenres);
}

int cSysRankingSet::IsEqual(const cSysRankingSet& other) const
{
    return cRecordBase::IsEqual(other) && m_bbGenres == other.m_bbGenres ? 1 : 0;
}

cIniKey::cIniKey()
{
    Clear();
}

void cIniKey::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddInt(&m_nKind);
    AddString(&m_strKey);
    AddInt(&m_nDefault);
    AddString(&m_strDefault);
}

void cIniKey::SetInt(const std::string& key, int32_t value)
{
    m_strKey = key;
    m_nKind = kInteger;
    m_nDefault = value;
}

void cIniKey::SetString(const std::string& key, const std::string& text)
{
    m_strKey = key;
    m_nKind = kText;
    m_strDefault = text;
}
