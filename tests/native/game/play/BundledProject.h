#pragma once
// The bundled project written into a scratch folder and read back from its
// files: its database tables as the game reads them, its common palette and
// its stages read against the tables' row counts.

#include <memory>
#include <string>
#include <vector>

#include "data/database/Database.h"
#include "data/project/Palette.h"
#include "data/stage/Stage.h"
#include "game/field/StageData.h"
#include "support/TestFiles.h"

struct sBundledProject {
    std::unique_ptr<cTempDir> Folder;
    cDatabase Database;
    cPalette CommonPalette;
    std::vector<std::string> StagePaths;
    std::vector<cStage> Stages;

    // What play reads of the project: its database and common palette.
    sPlayProject PlayProject() const
    {
        sPlayProject project;
        project.pDatabase = &Database;
        project.pCommonPalette = &CommonPalette;
        return project;
    }
};

// Empty stage list when the project could not be written or read.
sBundledProject LoadBundledProject();
