/*
 * Implements the small records that make up the lists of the system settings. Each constructor
 * clears the record, and the field table drives its reading and writing; genre flags lie outside
 * that table and are stored right behind their record.
 */
#include "data/project/SystemDataItems.h"

#include "data/FormatVersions.h"
#include "data/project/SystemDataLists.h"

cSysMenuItem::cSysMenuItem()
{
    Clear();
    m_bEnabled = 1;
}

const cFieldTable& cSysMenuItem::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_bEnabled),
        Str(m_strText),
    });
    return s_Fields;
}

cSysStatusItem::cSysStatusItem()
{
    Clear();
}

const cFieldTable& cSysStatusItem::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_bShow),
        Num(m_bSymbol),
        Str(m_strText),
        Num(m_nDigits),
        Num(m_bShowValue).From(kVersionStatusShowValue),
    });
    return s_Fields;
}

void cSysStatusItem::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    // Older files have no such field, so the value is shown for them.
    if (file.Version() < kVersionStatusShowValue) {
        m_bShowValue = 1;
    }
}

cSysRankingSet::cSysRankingSet() : m_bbGenres(kRankingGenreCount, 0)
{
    Clear();
}

const cFieldTable& cSysRankingSet::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_bRanking),
    });
    return s_Fields;
}

void cSysRankingSet::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    // Skips the genres after a failed record, leaving the flags as they are.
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
    // The genres need their own comparison because Fields doesn't list them.
    return cRecordBase::IsEqual(other) && m_bbGenres == other.m_bbGenres ? 1 : 0;
}

cIniKey::cIniKey()
{
    Clear();
}

const cFieldTable& cIniKey::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_nKind),
        Str(m_strKey),
        Num(m_nDefault),
        Str(m_strDefault),
    });
    return s_Fields;
}

// Sets the kind and the number and leaves m_strDefault alone. The kind tells which default counts,
// since both are stored.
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
