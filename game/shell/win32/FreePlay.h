#pragma once
// A stage file read for play (thStageLoad) into the stage being played and
// its settings copy; a file not found is reported here, the loader reports
// the other failures.

#include <string>

#include "game/data/PlayStage.h"

ePlayStageLoad LoadFreePlayStage(const std::string& path, bool bAppendExtension);
