#pragma once
// Free play on a stage file until the title scene brings its own: the
// stage is read for play (thStageLoad) into the stage being played and
// its settings copy.

#include <string>

bool LoadFreePlayStage(const std::string& path, bool bAppendExtension);
