// The game's replays plugged into the game's globals.

#include "game/data/GameGlobals.h"
#include "game/shell/GameReplays.h"
#include "game/shell/GameSession.h"
#include "game/shell/SaveData.h"

void ConfigureGameReplays(cGameSession& session)
{
    static cReplayProgress<cSaveData> s_Progress(SaveData);
    sGameReplaysConfig config;
    config.pStageInPlay = &session.m_StageInPlay;
    config.pReplaySettings = &session.m_ReplaySettings;
    config.pProgress = &s_Progress;
    config.pStageStem = &SaveData.m_strStageStem;
    config.Read.pContext = &GameContext;
    config.Read.Options = GameReadOptions;
    GameReplays().Configure(config);
}
