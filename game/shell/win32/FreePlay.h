#pragma once
// A stage file read for play (on the stage-load thread) into the session's stage in play
// and its settings for replays (the named file or its newest version);
// every failure is reported here.

#include <string>

#include "game/data/PlayStage.h"

class cGameSession;
class cThread;

sPlayStageOutcome LoadFreePlayStage(cGameSession& session, cThread& loader, const std::string& path,
                                    eStageVersion version);
