// The game's replays plugged into the game's globals.

#include "game/data/GameGlobals.h"
#include "game/shell/GameReplays.h"
#include "game/shell/GameSession.h"
#include "game/shell/SaveData.h"

// The configuration holds addresses of the session's own members, not copies: later changes to the
// stage or save data are seen by the replays, and the session must stay where it is in memory.
void ConfigureGameReplays(cGameSession& session)
{
    sGameReplaysConfig config;
    config.pStageInPlay = &session.m_StageInPlay;
    config.pReplaySettings = &session.m_ReplaySettings;
    config.pProgress = &session.m_ReplayProgress;
    config.pStageStem = &session.m_SaveData.m_strStageStem;
    config.Read.pContext = &GameContext;
    config.Read.Options = GameReadOptions;
    session.m_Replays.Configure(config);
}
