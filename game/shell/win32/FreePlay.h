#pragma once
// A stage file read for play (thStageLoad) into the session's stage in play
// and its settings for replays; every failure is reported here.

#include <string>

#include "game/data/PlayStage.h"

class cGameSession;

ePlayStageLoad LoadFreePlayStage(cGameSession& session, const std::string& path, bool bAppendExtension);
