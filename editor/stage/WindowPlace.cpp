#include "editor/stage/WindowPlace.h"

#include <algorithm>

#include "data/FormatVersions.h"
#include "framework/Platform.h"

const cFieldTable& cWindowPlace::Fields() const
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

void cWindowPlace::Reset()
{
    Clear();
    m_bShown = 1;
}

void cWindowPlace::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    int32_t cx = 0;
    int32_t cy = 0;
    if (Platform().FullScreenSize(cx, cy)) {
        m_nX = std::clamp(m_nX, 0, std::max(cx, 0));
        m_nY = std::clamp(m_nY, 0, std::max(cy, 0));
    } else {
        m_nX = std::max(m_nX, 0);
        m_nY = std::max(m_nY, 0);
    }
}
