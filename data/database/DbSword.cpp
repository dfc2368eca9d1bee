/*
 * Loads, saves and resets sword types, each a row of fields followed by its list of positions.
 * Read and Write must handle these two parts in the same order, or the positions would be read
 * from the wrong place in the file.
 */
#include "data/database/DbSword.h"

#include "data/database/DbFileRows.h"
#include "data/FormatVersions.h"
#include "framework/RecordVector.h"

const char* const SwordDirectionNames[5] = {"前", "後", "上", "下", ""};

const cFieldTable& cDbSwordPos::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_nShiftX),
        Num(m_nShiftY),
        Num(m_bMirrorX).From(kVersionSwordMirror),
        Num(m_bMirrorY).From(kVersionSwordMirror),
        Num(m_nDirection),
        Num(m_nSrcX),
        Num(m_nSrcY),
        Num(m_nWidth),
        Num(m_nHeight),
        Num(m_nTime),
    });
    return s_Fields;
}

void cDbSwordPos::Reset()
{
    Clear();
    // A new position mirrors in x but not in y.
    m_bMirrorX = 1;
}

const cFieldTable& cDbSwordType::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Str(m_strName),
        Num(m_bNameIsFile).From(kVersionNameIsFile),
        Str(m_strLeftBmp),
        Str(m_strRightBmp),
    });
    return s_Fields;
}

void cDbSwordType::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    ReadFreshRecordVector(file, m_cgPos);
    FixNameIsFile(file, m_bNameIsFile);
}

void cDbSwordType::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    WriteRecordVector(file, m_cgPos);
}

void cDbSwordType::Reset()
{
    Clear();
    // Replaces the whole list, so positions from earlier use of the row are dropped.
    m_cgPos.assign(1, cDbSwordPos());
    // cDbSwordPos::Reset gives no display time of its own, so it is set here.
    m_cgPos[0].m_nTime = 1;
}
