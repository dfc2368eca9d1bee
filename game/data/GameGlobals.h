#pragma once
// The game's process-wide objects that hold its project data and its fixed
// surfaces. They are defined together in GameGlobals.cpp, in this order, so
// they are constructed in it before the program's entry point runs and
// destroyed in the reverse order after it returns. Their constructors only
// set initial states: the start-up fills them (GameDataLoad.h). The system
// settings (SystemData) and the database (Database()) are the program's
// objects of data/, shared with the editor's build.

#include "data/database/Database.h"
#include "data/project/Palette.h"
#include "data/project/ProjectContext.h"
#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"
#include "data/stage/Stage.h"
#include "framework/AnimeCounter.h"
#include "game/data/SurfaceTable.h"
#include "game/engine/SurfaceData.h"

// Surfaces made while the game runs, each with its definitions.
extern DDSurfaceVector CharaBmpSurfaces;  // four per character bitmap row but the first
extern DDSurfaceDefVector CharaBmpSurfaceDefs;
extern DDSurfaceVector SwordSurfaces;  // four per sword type
extern DDSurfaceDefVector SwordSurfaceDefs;
extern DDSurfaceVector EffectSurfaces;  // two per effect row but the first
extern DDSurfaceDefVector EffectSurfaceDefs;
extern DDSurfaceVector SceneSurfaces;  // work surfaces of the menu scenes
extern DDSurfaceDefVector SceneSurfaceDefs;
extern DDSurfaceList PlaySurfaces;  // pictures shown during play
extern DDSurfaceDefList PlaySurfaceDefs;
extern DDSurfaceList TextSurfaces;  // text objects
extern DDSurfaceDefList TextSurfaceDefs;

// The fixed surfaces, row i made from SurfaceDefs row i.
extern DDSURFACEDATA Surfaces[kSurfaceCount];
extern DDSURFACEDEF SurfaceDefs[kSurfaceCount];

// The project: read once at start-up, only read afterwards.
extern cPalette CommonPalette;
extern AnimeList AnimeTable;        // built from the Anime rows
extern AnimeList EffectAnimeTable;  // built from the Effect rows

extern cWorldMap WorldMap;

// What the project's records are read and validated against: the database's
// row counts and the common palette, filled as they load.
extern cProjectContext GameContext;
// How the game reads project files: carriage returns dropped; flows meant
// for test play only dropped too once the system settings say so.
extern sReadOptions GameReadOptions;
