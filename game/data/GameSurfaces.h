#pragma once
// The game's surface tables: the 69 numbered surfaces with the bitmap file
// table they are made from, and the surfaces made while the game runs, each
// with its definitions. The game session owns one; a test builds its own.
// Construction only writes the file table: the surfaces are made once the
// display is open, and released by their owner before it closes.

#include <cstdint>

#include "game/data/SurfaceTable.h"
#include "game/engine/SurfaceData.h"

class cGameSurfaces {
public:
    cGameSurfaces() { InitSurfaceDefs(m_SurfaceDefs); }
    cGameSurfaces(const cGameSurfaces&) = delete;
    cGameSurfaces& operator=(const cGameSurfaces&) = delete;

    // Row n of the fixed surfaces; null outside the table.
    DDSURFACEDATA* Row(int32_t row) { return row >= 0 && row < kSurfaceCount ? &m_Surfaces[row] : nullptr; }

    // The fixed surfaces, row i made from m_SurfaceDefs row i.
    DDSURFACEDATA m_Surfaces[kSurfaceCount];
    DDSURFACEDEF m_SurfaceDefs[kSurfaceCount];

    DDSurfaceVector m_CharaBmpSurfaces;  // four per character bitmap row but the first
    DDSurfaceDefVector m_CharaBmpSurfaceDefs;
    DDSurfaceVector m_SwordSurfaces;  // four per sword type
    DDSurfaceDefVector m_SwordSurfaceDefs;
    DDSurfaceVector m_EffectSurfaces;  // two per effect row but the first
    DDSurfaceDefVector m_EffectSurfaceDefs;
    DDSurfaceVector m_SceneSurfaces;  // work surfaces of the menu scenes
    DDSurfaceDefVector m_SceneSurfaceDefs;
    DDSurfaceList m_PlaySurfaces;  // pictures shown during play
    DDSurfaceDefList m_PlaySurfaceDefs;
    DDSurfaceList m_TextSurfaces;  // text objects
    DDSurfaceDefList m_TextSurfaceDefs;
};
