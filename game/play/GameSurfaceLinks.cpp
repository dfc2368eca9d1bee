/*
 * Points the play screen's surface view at the game's own tables without copying a surface.
 */
#include "game/play/GameSurfaceLinks.h"

void LinkGameSurfaces(sPlaySurfaces& s, cGameSurfaces& surfaces)
{
    s.pTable = surfaces.m_Surfaces;
    s.pDefs = surfaces.m_SurfaceDefs;
    s.TableCount = kSurfaceCount;
    // The sets are linked by address, so refilling them needs no new link, but surfaces must
    // outlive s.
    s.pCharaBmp = &surfaces.m_CharaBmpSurfaces;
    s.pCharaBmpDefs = &surfaces.m_CharaBmpSurfaceDefs;
    s.pSword = &surfaces.m_SwordSurfaces;
    s.pSwordDefs = &surfaces.m_SwordSurfaceDefs;
    s.pEffect = &surfaces.m_EffectSurfaces;
    s.pEffectDefs = &surfaces.m_EffectSurfaceDefs;
    s.pPictures = &surfaces.m_PlaySurfaces;
    s.pPictureDefs = &surfaces.m_PlaySurfaceDefs;
    s.pTexts = &surfaces.m_TextSurfaces;
    s.pTextDefs = &surfaces.m_TextSurfaceDefs;
}
