/*
 * Fills a load request from the session, runs it through the loader thread object and reports the
 * outcome before returning it.
 */
#include "game/shell/win32/FreePlay.h"

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/win32/SystemInfo.h"
#include "framework/win32/Thread.h"
#include "game/actors/Chara.h"
#include "game/data/win32/PlayStageLoad.h"
#include "game/shell/GameSession.h"

sPlayStageOutcome LoadFreePlayStage(cGameSession& session, cThread& loader, const std::string& path,
                                    eStageVersion version)
{
    sPlayStageRequest request;
    request.Path = path;
    request.Version = version;
    // The request points into the session, which therefore has to outlive the load.
    request.pStage = &session.m_StageInPlay;
    request.pSettings = &session.m_ReplaySettings;
    request.pContext = &session.m_Project.m_Context;
    request.Options = session.m_Project.m_ReadOptions;
    request.FreeMemory = &FreeMemoryForProgram;
    request.BytesPerCharacter = sizeof(cChara);
    const sPlayStageOutcome outcome = LoadStageForPlay(loader, request);
    // A missing file is reported here with the path as it was asked for; each other result, Loaded
    // included, goes to the common report with the outcome's own path and reason.
    if (outcome.Result == ePlayStageLoad::NotFound) {
        std::string text;
        FormatString(text, "ステージファイル %s の読み込みに失敗しました！", path.c_str());
        ReportFileFailure(text, FileFailure(eFileError::NotFound));
    } else {
        ReportPlayStageLoad(outcome.Result, outcome.Path, outcome.Reason);
    }
    return outcome;
}
