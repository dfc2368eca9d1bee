// The game's replays plugged into the game's session.

#include "game/shell/GameReplays.h"
#include "game/shell/GameSession.h"
#include "game/shell/SaveData.h"

void ConfigureGameReplays(cGameSession& session)
{
    sGameReplaysConfig config;
    config.pStageInPlay = &session.m_StageInPlay;
    config.pReplaySettings = &session.m_ReplaySettings;
    config.pProgress = &session.m_ReplayProgress;
    config.pStageStem = &session.m_SaveData.m_strStageStem;
    config.Read.pContext = &session.m_Project.m_Context;
    config.Read.Options = session.m_Project.m_ReadOptions;
    session.m_Replays.Configure(config);
}
