#include "data/project/WorldMapRecords.h"

#include "framework/DataVersion.h"
#include "framework/RecordVector.h"

void cWorldInfo::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddInt(&m_nReserved);
    AddInt(&m_bImpassable);
    AddInt(&m_nGraphicNo);
    AddString(&m_strReserved);
    AddString(&m_strDescription);
}

void cWorldEventEntry::RegisterFields(int32_t version)
{
    ClearFieldTables();
    AddInt(&m_nType);
    AddInt(&m_nGraphic);
    AddInt(&m_nWorldNo);
    AddInt(&m_bPassUncleared);
    AddInt(&m_bPlayAfterClear);
    AddInt(&m_nGameClear);
    AddInt(&m_nCondWorld);
    AddInt(&m_nCondVar);
    AddInt(&m_nCondValue);
    AddInt(&m_nCondCompare);
    if (version >= 209) AddInt(&m_nTotalScore);
    AddString(&m_strWorldName);
    AddString(&m_strStartStage);
}

void cWorldEventEntry::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (ReadDataVersion <= 208) {
        m_nTotalScore = 0;
    }
}

void cWorldEvent::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddInt(&m_nX);
    AddInt(&m_nY);
    AddString(&m_strName);
}

void cWorldEvent::Reset()
{
    Clear();
    m_cgPages.assign(1, cWorldEventEntry());
}

void cWorldEvent::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (file.Failed()) {
        return;
    }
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
