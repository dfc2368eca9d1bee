#pragma once
// What the game read of its project at start-up, besides the database and
// the system settings (data/'s own objects): filled by the start-up loads
// (GameDataLoad.h), only read afterwards. The game session owns it and
// hands it to the scenes; it stays where it was made (the context's
// lookups refer to the common palette).

#include "data/files/ProjectFileLoad.h"
#include "data/project/Palette.h"
#include "data/records/ProjectContext.h"
#include "data/project/WorldMap.h"
#include "framework/AnimeCounter.h"

class cGameProject {
public:
    cGameProject() = default;
    cGameProject(const cGameProject&) = delete;
    cGameProject& operator=(const cGameProject&) = delete;

    cPalette m_CommonPalette;
    cWorldMap m_WorldMap;
    // The database's animations in the counter's step form, one per row:
    // Anime rows (locked from the first frame that runs commands) and Effect
    // rows. Play starts effect objects from the second; characters and their
    // commands make their own frame lists from the rows.
    AnimeList m_AnimeTable;
    AnimeList m_EffectAnimeTable;
    // What the project's records are read and validated against: the
    // database's row counts and the common palette, filled as they load.
    cProjectContext m_Context;
    // How the game reads project files: carriage returns dropped; flows meant
    // for test play only dropped too once the system settings say so.
    sReadOptions m_ReadOptions = kGameFilePolicy.Read;
};
