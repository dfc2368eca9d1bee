/*
 * Lists the stored fields of the stage's small records and sets their starting values. Each table
 * is built on the first call and returned again for later objects of the class. From, Until and
 * Only limit a field to certain file versions, so one table serves old and new files.
 */
#include "data/stage/StageRecords.h"

#include "data/FormatVersions.h"

const cFieldTable& cAutoVanish::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_bLeft),
        Num(m_bRight).From(kVersionAutoVanishEdges),
        Num(m_bTop).From(kVersionAutoVanishEdges),
        Num(m_bBottom).From(kVersionAutoVanishEdges),
        Num(m_Left),
        Num(m_Right),
        Num(m_Top),
        Num(m_Bottom),
    });
    return s_Fields;
}

void cAutoVanish::SetAll(int32_t bEnabled, int32_t distance)
{
    m_bLeft = m_bRight = m_bTop = m_bBottom = bEnabled;
    m_Left = m_Right = m_Top = m_Bottom = distance;
}

const cFieldTable& cStageBack::Fields() const
{
    // m_OldValues is listed twice because its place moved: before kVersionBackScroll it precedes
    // the speeds, in that version it follows the scroll flags, and no version takes both.
    static const cFieldTable s_Fields(*this, {
        Num(m_bShowAtStart).From(kVersionBackShowAtStart),
        Num(m_bUseColor),
        Num(m_ColorNo),
        Num(m_bFrontOfChara),
        NumEach(m_OldValues).Until(kVersionBackScroll - 1),
        Num(m_SpeedX).From(kVersionBackScroll),
        Num(m_SpeedY).From(kVersionBackScroll),
        Num(m_bAutoScrollX).From(kVersionBackScroll),
        Num(m_bAutoScrollY).From(kVersionBackScroll),
        NumEach(m_OldValues).Only(kVersionBackScroll),
        NumEach(m_Extra).From(kVersionBackShowAtStart),
        Str(m_Picture),
    });
    return s_Fields;
}

void cStageBack::Reset()
{
    // Clear comes first so that the defaults below stand.
    Clear();
    m_OldValues[0] = m_OldValues[1] = 0;
    m_bShowAtStart = 1;
    m_ColorNo = 16;
    m_SpeedX = 0.1;
    m_SpeedY = 0.1;
}

const cFieldTable& cNameRecord::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Str(m_Name),
    });
    return s_Fields;
}
