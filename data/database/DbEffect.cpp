/*
 * Stores effect rows as their own fields followed by their frames, with Read and Write keeping the
 * same order.
 */
#include "data/database/DbEffect.h"

#include "data/database/DbFileRows.h"
#include "data/FormatVersions.h"
#include "framework/RecordVector.h"

const cFieldTable& cDbEffectFrame::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_nCell),
        Num(m_nTime),
    });
    return s_Fields;
}

void cDbEffectFrame::Reset()
{
    Clear();
    m_nTime = 1;
}

const cFieldTable& cDbEffect::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Str(m_strName),
        Num(m_bNameIsFile).From(kVersionNameIsFile),
        Str(m_strPath),
        Num(m_nWidth),
        Num(m_nHeight),
        Num(m_bEnlarge),
    });
    return s_Fields;
}

void cDbEffect::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    ReadFreshRecordVector(file, m_cgFrame);
    // Has to follow the field read, which would otherwise overwrite the corrected flag. Versions
    // 151 and 152 store the flag, but it counts only from 153.
    FixNameIsFile(file, m_bNameIsFile);
}

void cDbEffect::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    WriteRecordVector(file, m_cgFrame);
}

// Unlike cDbAnime, no first frame is added, so code using frame 0 must allow for an empty vector.
void cDbEffect::Reset()
{
    Clear();
    m_nWidth = 32;
    m_nHeight = 32;
    m_bEnlarge = 0;
}
