#pragma once
// The game's process-wide surface tables. They are defined together in
// GameGlobals.cpp, in this order, so they are constructed in it before the
// program's entry point runs and destroyed in the reverse order after it
// returns; their constructors only set initial states. What the game read
// of its project is the session's (GameProject.h); the system settings
// (SystemData) and the database (Database()) are the program's objects of
// data/, shared with the editor's build.

#include "data/database/Database.h"
#include "data/project/SystemData.h"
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
