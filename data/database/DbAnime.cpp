/*
 * Stores animations and basic animation sets as a record's own fields followed by its vector of
 * children: a set holds patterns, and a pattern holds frames. Read and Write must handle the two
 * parts in the same order. Constructors call Reset, so new records start with usable defaults, and
 * the set's Read then fills in what older versions lacked.
 */
#include "data/database/DbAnime.h"

#include "data/FormatVersions.h"
#include "framework/RecordVector.h"

const cFieldTable& cDbAnimeFrame::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_nCell),
        Num(m_nTime),
        Num(m_bCommand),
    });
    return s_Fields;
}

void cDbAnimeFrame::Reset()
{
    Clear();
    // One tenth of a second, so that a new frame does not start with a time of zero.
    m_nTime = 1;
}

const cFieldTable& cDbAnime::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Str(m_strName),
        Num(m_nSampleNo).From(kVersionAnimeSample),
        Num(m_nSampleKind).From(kVersionAnimeSample),
        Num(m_nSampleCell).From(kVersionAnimeSample),
    });
    return s_Fields;
}

void cDbAnime::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    ReadFreshRecordVector(file, m_cgFrame);
}

void cDbAnime::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    WriteRecordVector(file, m_cgFrame);
}

void cDbAnime::Reset()
{
    Clear();
    // Replaces all earlier frames by a single one with time 1.
    m_cgFrame.assign(1, cDbAnimeFrame());
    m_nSampleKind = kSampleChara;
}

const cFieldTable& cDbAnimeSet::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Str(m_strName),
        Num(m_nInvincibleShift),
        Num(m_nBlockShift),
        Num(m_nFlyingShift).From(kVersionFlyingPatterns),
    });
    return s_Fields;
}

void cDbAnimeSet::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    ReadFreshRecordVector(file, m_cgPattern);
    // Sets before 119 had no flying patterns, sets before 128 had them
    // unnamed.
    if (file.Version() < kVersionFlyingPatterns) {
        // Brings the set to four entries, adding the two flying ones at the end with their
        // defaults.
        m_cgPattern.resize(kPatternCount);
    }
    if (file.Version() < kVersionFlyingPatternNames) {
        // A version 118 file passes both tests, a version 120 file only this one. The resize
        // guarantees that indexes 2 and 3 exist before they are named, whatever count the file
        // held.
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
    // The names must stay in the order of eDbAnimePattern, as they are assigned by index.
    static const char* const kNames[kPatternCount] = {"立ち", "立ち移動", "飛行", "飛行移動"};
    m_cgPattern.assign(kPatternCount, cDbAnime());
    for (int32_t i = 0; i < kPatternCount; ++i) {
        m_cgPattern[i].m_strName = kNames[i];
    }
}
