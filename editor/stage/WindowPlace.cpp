#include "editor/stage/WindowPlace.h"

#include <algorithm>

#include "framework/DataVersion.h"
#include "framework/Platform.h"

void cWindowPlace::RegisterFields(int32_t version)
{
    ClearFieldTables();
    if (version >= 72) AddInt(&m_bValid);
    AddInt(&m_nX);
    AddInt(&m_nY);
    AddInt(&m_nWidth);
    AddInt(&m_nHeight);
    if (version >= 122) AddInt(&m_bShown);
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
