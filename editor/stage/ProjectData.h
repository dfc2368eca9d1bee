#pragma once
// The project the editor works on, as loaded at start-up: the common-variable
// names, the database, the system settings, the common palette, the project
// options, the world map, the stage document with its open-stage state and
// edit state, and the context records are read and validated against (it
// counts the database's rows as the tables stand). The editor's session owns
// one; a test builds its own.
//
// Every data file is taken from data\, else from its factory copy in
// default\, else built from the built-in defaults; whatever did not come from
// data\ is written there at once. A data\ file that is there but cannot be
// read whole is reported and kept as it is.

#include <array>
#include <cstdint>
#include <string>

#include "data/database/Database.h"
#include "data/database/DbTable.h"
#include "data/files/ProjectFileLoad.h"
#include "data/project/Palette.h"
#include "data/project/PrjOption.h"
#include "data/project/SystemData.h"
#include "data/records/ProjectContext.h"
#include "data/project/WorldMap.h"
#include "data/stage/Stage.h"
#include "data/stage/StageRecords.h"
#include "editor/stage/CurrentStage.h"
#include "editor/stage/StageDocument.h"

class cDataPrompt;

// Common variables of a new project.
constexpr int32_t kCommonVarCount = 256;
// Size of the stage that replaces one that cannot be opened at start-up.
constexpr int32_t kStartupStageSize = 32;

class cProjectData {
public:
    // The context looks records up in this object's palettes and database:
    // the project stays where it was made.
    cProjectData();
    cProjectData(const cProjectData&) = delete;
    cProjectData& operator=(const cProjectData&) = delete;

    cNameRecordVector m_VarNames;  // common-variable names (GValInfo.dat)
    cDatabase m_Database;          // the ten database tables
    cSystemData m_System;          // the system settings (System.dat)
    cPalette m_Palette;            // the common palette
    cPrjOption m_Option;
    cWorldMap m_WorldMap;
    cStage m_Stage;                // the stage document
    cCurrentStage m_Current;       // its file and editing state
    bool m_bStageOpen = false;     // while the stage document has a file
    cProjectContext m_Context;     // filled as the project loads

    // The stage document as the stage editor and the data editors edit it.
    sStageDocument& Document() { return m_Document; }

private:
    sStageDocument m_Document{m_Stage, m_Current, m_bStageOpen, m_Palette, m_Option};
};

// What loading each data file of the project found and did.
struct sProjectLoad {
    sFallbackResult VarNames;
    std::array<sFallbackResult, kDbTableCount> Database;
    sFallbackResult System;
    sFallbackResult Option;
    sFallbackResult Palette;
    sFallbackResult WorldMap;
};

// The data files of the project, in this order: common-variable names,
// database, system settings, project options, common palette, world map, and
// the template stage (data\stg4\Default.stg4_***, copied byte for byte from
// default\stg4 when data\ has none). The project's context is installed while
// the files are read and filled from what was loaded. Leaves no stage open.
sProjectLoad LoadProjectData(cProjectData& project, cDataPrompt* pPrompt = nullptr);
// Writes every data file loaded above (not the template) to data\; true when
// all were written.
bool SaveProjectData(cProjectData& project);
// Fills the context from the loaded options, palette and stage (the
// database's tables it counts as they stand).
void UpdateProjectContext(cProjectData& project);

// At the start, before the project is read: what saves that did not finish
// (the editor ended on the way) left behind goes, each noted in the report
// log: the temporaries in the folders the editor saves to (and that of the
// last stage), and the data\work backups of stages that are sound there.
void RemoveSaveLeftovers(const std::string& lastStage);

// Opens the stage last edited (put back from its backup first when it is
// damaged).
// A stage that cannot be read leaves a new 32 x 32 stage open with no file
// (the file is not touched, and the caller tells the user); an empty path
// (Missing) leaves the new stage and none open.
eLoadResult LoadStartupStageData(cProjectData& project, const std::string& path);
