#include "game/shell/win32/GamePartsSetup.h"

#include "game/shell/GameParts.h"
#include "game/shell/GameReplays.h"
#include "game/shell/SceneManager.h"
#include "game/shell/win32/GamePlayHost.h"
#include "game/shell/win32/GameSceneServices.h"
#include "game/shell/win32/GameWindow.h"
#include "game/shell/win32/ReplayRequests.h"

void InstallGameParts()
{
    InstallMenuScenes();
    InstallPlayParts();
    sGameParts& parts = GameParts();
    ConfigureGameReplays(SceneManager().Session());
    parts.ReadReplay = OpenReplayFile;
    parts.SaveReplay = [](int32_t which) { return SaveReplayWithDialog(MainWnd.m_hWnd, which); };
}
