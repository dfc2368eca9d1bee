#include "game/shell/win32/FreePlay.h"

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "game/data/GameGlobals.h"
#include "game/data/win32/PlayStageLoad.h"
#include "game/shell/win32/GameThreads.h"

ePlayStageLoad LoadFreePlayStage(const std::string& path, bool bAppendExtension)
{
    sPlayStageRequest request;
    request.Path = path;
    request.bSearchNewest = bAppendExtension;
    request.pStage = &PlayStage;
    request.pSettings = &LoadedStage;
    request.pContext = &GameContext;
    request.Options = GameReadOptions;
    const ePlayStageLoad result = LoadStageForPlay(thStageLoad, request);
    if (result == ePlayStageLoad::NotFound) {
        LogBoth("ステージファイル %s の読み込みに失敗しました！", path.c_str());
        ErrorBoxF("ステージファイル %s の読み込みに失敗しました！", path.c_str());
    }
    return result;
}
