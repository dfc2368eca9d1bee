#pragma once
// The game's start-up loads of its project data, called in this order by the
// start-up (with the game's other steps between them):
//   1. PrepareGameFolders       data\ made from default\ when missing, then every folder
//   2. LoadGameDatabase         the ten tables from data\database\ and their run-time tables
//   3. LoadGameSystemData       data\System.dat
//   4. LoadGameWorldMap         data\WorldMap.dat
//   5. LoadGameCommonPalette    data\CommonPalette.cplt4
// Each reads from data\ only with the project's read options (carriage
// returns dropped) and fills the game's project (GameProject.h): the game never falls back to default\ and never writes a
// project file. Each returns false after it has reported the failure to both
// logs and through the prompt; the start-up then ends.

#include "data/files/DataPrompt.h"

class cGameProject;

// Where the failures are shown, and how the game was started.
struct sGameLoadConfig {
    cDataPrompt* pPrompt = nullptr;  // none: the logs only
    bool bStartedByEditor = false;   // a test play keeps the flows meant for test play
};

bool PrepareGameFolders(cDataPrompt& prompt);
// Also the reversed effect tables and the animation tables; the prepared
// effect runs are play's to build from the loaded tables.
bool LoadGameDatabase(cGameProject& project, const sGameLoadConfig& config);
// Needs the database (music rows). Decides, from the project's setting and
// the way the game was started, whether flows meant for test play only are
// left out of every character and command read from now on
// (the project's read options).
bool LoadGameSystemData(cGameProject& project, const sGameLoadConfig& config);
bool LoadGameWorldMap(cGameProject& project, const sGameLoadConfig& config);
// Needs the database; afterwards the project's context knows the common
// palette.
bool LoadGameCommonPalette(cGameProject& project, const sGameLoadConfig& config);
