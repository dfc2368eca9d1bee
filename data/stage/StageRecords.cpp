#include "data/stage/StageRecords.h"

void cAutoVanish::RegisterFields(int32_t version)
{
    ClearFieldTables();
    AddInt(&m_bLeft);
    if (version >= 125) {
        AddInt(&m_bRight);
        AddInt(&m_bTop);
        AddInt(&m_bBottom);
    }
    AddInt(&m_Left);
    AddInt(&m_Right);
    AddInt(&m_Top);
    AddInt(&m_Bottom);
}

void cAutoVanish::SetAll(int32_t bEnabled, int32_t distance)
{
    m_bLeft = m_bRight = m_bTop = m_bBottom = bEnabled;
    m_Left = m_Right = m_Top = m_Bottom = distance;
}

void cStageBack::RegisterFields(int32_t version)
{
    ClearFieldTables();
    if (version >= 62) {
        AddInt(&m_bShowAtStart);
    }
    AddInt(&m_bUseColor);
    AddInt(&m_ColorNo);
    AddInt(&m_bFrontOfChara);
    if (version <= 60) {
        AddInt(&m_OldValues[0]);
        AddInt(&m_OldValues[1]);
    } else {
        AddDouble(&m_SpeedX);
        AddDouble(&m_SpeedY);
        AddInt(&m_bAutoScrollX);
        AddInt(&m_bAutoScrollY);
        if (version == 61) {
            AddInt(&m_OldValues[0]);
            AddInt(&m_OldValues[1]);
        } else {
            AddDouble(&m_Extra[0]);
            AddDouble(&m_Extra[1]);
        }
    }
    AddString(&m_Picture);
}

void cStageBack::Reset()
{
    Clear();
    m_OldValues[0] = m_OldValues[1] = 0;
    m_bShowAtStart = 1;
    m_ColorNo = 16;
    m_SpeedX = 0.1;
    m_SpeedY = 0.1;
}

void cNameRecord::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddString(&m_Name);
}
