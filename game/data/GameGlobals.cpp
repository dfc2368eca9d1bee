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
DDSURFACEDATA DigitSurfaces[kDigitSurfaceCount];
DDSURFACEDEF SurfaceDefs[kSurfaceCount];
DDSURFACEDEF DigitSurfaceDefs[kDigitSurfaceCount];

namespace {

// The two tables are written as soon as they exist.
const bool s_bSurfaceDefsWritten = [] {
    InitSurfaceDefs(SurfaceDefs);
    InitDigitSurfaceDefs(DigitSurfaceDefs);
    return true;
}();

}  // namespace

cPalette CommonPalette;
AnimeList AnimeTable;
AnimeList EffectAnimeTable;
cWorldMap WorldMap;
cProjectContext GameContext;
sReadOptions GameReadOptions = kGameFilePolicy.Read;
