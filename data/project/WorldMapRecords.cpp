/*
 * Describes how map chips, events and event pages are stored and compared. An event reads and
 * writes its own record first and its pages as a list behind it, and each page in turn handles its
 * own fields. Pages from files older than the total-score field get a fixed value for it.
 */
#include "data/project/WorldMapRecords.h"

#include "data/FormatVersions.h"
#include "framework/RecordVector.h"

const cFieldTable& cWorldInfo::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_nReserved),
        Num(m_bImpassable),
        Num(m_nGraphicNo),
        Str(m_strReserved),
        Str(m_strDescription),
    });
    return s_Fields;
}

const cFieldTable& cWorldEventEntry::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_nType),
        Num(m_nGraphic),
        Num(m_nWorldNo),
        Num(m_bPassUncleared),
        Num(m_bPlayAfterClear),
        Num(m_nGameClear),
        Num(m_nCondWorld),
        Num(m_nCondVar),
        Num(m_nCondValue),
        Num(m_nCondCompare),
        Num(m_nTotalScore).From(kVersionEventTotalScore),
        Str(m_strWorldName),
        Str(m_strStartStage),
    });
    return s_Fields;
}

void cWorldEventEntry::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    // The table stores this field only from that version on, so for older files it is set here and
    // does not depend on what the page held before.
    if (file.Version() < kVersionEventTotalScore) {
        m_nTotalScore = 0;
    }
}

const cFieldTable& cWorldEvent::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_nX),
        Num(m_nY),
        Str(m_strName),
    });
    return s_Fields;
}

void cWorldEvent::Reset()
{
    Clear();
    // The constructor comes through here, so a new event already has one page.
    m_cgPages.assign(1, cWorldEventEntry());
}

void cWorldEvent::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (file.Failed()) {
        return;
    }
    // The old pages are dropped only once the event's own record was read without failure.
    m_cgPages.clear();
    ReadRecordVector(file, m_cgPages);
}

void cWorldEvent::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    WriteRecordVector(file, m_cgPages);
}

int cWorldEvent::IsEqual(const cWorldEvent& other) const
{
    // Equal page counts are settled first, so the loop can index both lists with i.
    if (!cRecordBase::IsEqual(other) || m_cgPages.size() != other.m_cgPages.size()) {
        return 0;
    }
    for (size_t i = 0; i < m_cgPages.size(); ++i) {
        if (!m_cgPages[i].IsEqual(other.m_cgPages[i])) {
            return 0;
        }
    }
    return 1;
}
