/*
 * Empties surface records in place and keeps the texture list, which holds plain pointers and does
 * not own the surfaces behind them.
 */
#include "game/engine/SurfaceData.h"

#include <algorithm>
#include <cstring>

void SetSurfaceText(char (&field)[260], const char* text)
{
    // The whole field is cleared first and at most 259 bytes are copied, so the last byte stays
    // the terminator; null text leaves the field empty.
    std::memset(field, 0, sizeof field);
    if (text) {
        std::strncpy(field, text, sizeof field - 1);
    }
}

void EmptySurfaceRecord(DDSURFACEDATA& sd)
{
    sd.lpDT = nullptr;
    sd.lpDD = nullptr;
    SetSurfaceText(sd.szSurfaceType, "");
    sd.nWidth = sd.nHeight = 0;
    sd.nTexWidth = sd.nTexHeight = 0;
    SetSurfaceText(sd.szFileName, "");
    sd.bSystemMemory = 0;
    sd.nMirrorCellWidth = sd.nMirrorCellHeight = 0;
    sd.lpAlias = nullptr;
}

void cTextureList::Add(int32_t id, DDSURFACEDATA* pSurface)
{
    m_Entries.push_back({id, pSurface});
}

void cTextureList::RemoveId(int32_t id)
{
    // Duplicates of the id go too, the rest keep their order, and an unknown id changes nothing.
    m_Entries.erase(std::remove_if(m_Entries.begin(), m_Entries.end(), [id](const sEntry& e) { return e.Id == id; }),
                    m_Entries.end());
}

bool cTextureList::Contains(const DDSURFACEDATA* pSurface) const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(), [pSurface](const sEntry& e) { return e.pSurface == pSurface; });
}
