/*
 * Gives each save entry the table of its stored fields and, for the status entry, reads and writes
 * the nested character record straight after them.
 */
#include "game/data/SaveRecords.h"

const cFieldTable& cSaveCharaEntry::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        NumEach(m_nValues),
        Num(m_nBgm),
    });
    return s_Fields;
}

void cSaveCharaEntry::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    // After a failure the character record would be read from a position that means nothing.
    if (!file.Failed()) {
        m_Chara.Read(file);
    }
}

void cSaveCharaEntry::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    m_Chara.Write(file);
}

const cFieldTable& cSaveTextEntry::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_nValue),
        Str(m_strText),
    });
    return s_Fields;
}

const cFieldTable& cSavePairEntry::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_nFirst),
        Num(m_nSecond),
    });
    return s_Fields;
}
