#pragma once
// The sample's two stages, laid out from text maps: every symbol is a cell
// of the block, character or item layer, placed from the common palette as
// the stage editor places it (inheriting from its entry).

#include <string>
#include <vector>

#include "data/project/Palette.h"
#include "data/project/PrjOption.h"
#include "data/stage/Stage.h"

struct sSampleStage {
    std::string Path;  // project path of the stage file
    cStage Stage;
};

// The template of the project's new stages: a new stage.
cStage SampleTemplateStage();

// The world's two areas, and the same two as challenge world 1.
std::vector<sSampleStage> SampleStages(const cPalette& common, const cPrjOption& option,
                                       const cProjectContext& context);
