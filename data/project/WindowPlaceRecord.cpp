/*
 * Names the stored fields of a window placement, two of which exist only from a certain file
 * version on.
 */
#include "data/project/WindowPlaceRecord.h"

#include "data/FormatVersions.h"

const cFieldTable& cWindowPlaceRecord::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_bValid).From(kVersionWindowPlaceValid),
        Num(m_nX),
        Num(m_nY),
        Num(m_nWidth),
        Num(m_nHeight),
        Num(m_bShown).From(kVersionWindowPlaceShown),
    });
    return s_Fields;
}
