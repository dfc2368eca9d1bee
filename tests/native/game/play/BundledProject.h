#pragma once
// The bundled project written into a scratch folder and its stages read
// back from their files, as the game reads them.

#include <memory>
#include <string>
#include <vector>

#include "data/project/Palette.h"
#include "data/stage/Stage.h"
#include "support/TestFiles.h"

struct sBundledProject {
    std::unique_ptr<cTempDir> Folder;
    cPalette CommonPalette;
    std::vector<std::string> StagePaths;
    std::vector<cStage> Stages;
};

// Empty stage list when the project could not be written or read.
sBundledProject LoadBundledProject();
