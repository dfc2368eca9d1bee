/*
 * Gives the game's project data and surface arrays their storage, and fills the surface
 * definitions during static initialization.
 */
#include "game/data/GameGlobals.h"

DDSurfaceVector CharaBmpSurfaces;
DDSurfaceDefVector CharaBmpSurfaceDefs;
DDSurfaceVector SwordSurfaces;
DDSurfaceDefVector SwordSurfaceDefs;
DDSurfaceVector EffectSurfaces;
DDSurfaceDefVector EffectSurfaceDefs;
DDSurfaceVector SceneSurfaces;
DDSurfaceDefVector SceneSurfaceDefs;
DDSurfaceList PlaySurfaces;
DDSurfaceDefList PlaySurfaceDefs;
DDSurfaceList TextSurfaces;
DDSurfaceDefList TextSurfaceDefs;

DDSURFACEDATA Surfaces[kSurfaceCount];
DDSURFACEDEF SurfaceDefs[kSurfaceCount];

namespace {

// The table is written as soon as it exists.
const bool s_bSurfaceDefsWritten = [] {
    // Objects in one source file are initialized in order of definition, so this must stay below
    // SurfaceDefs.
    InitSurfaceDefs(SurfaceDefs);
    return true;
}();

}  // namespace

cPalette CommonPalette;
AnimeList AnimeTable;
AnimeList EffectAnimeTable;
cWorldMap WorldMap;
cProjectContext GameContext;
sReadOptions GameReadOptions = kGameFilePolicy.Read;
