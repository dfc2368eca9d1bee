#include "game/shell/win32/GamePartsSetup.h"

#include "game/shell/GameParts.h"
#include "game/shell/TitleStandIn.h"
#include "game/shell/win32/FreePlay.h"
#include "game/shell/win32/GameWindow.h"
#include "game/shell/win32/ReplayRequests.h"

void InstallGameParts()
{
    sGameParts& parts = GameParts();
    parts.Scenes.Create[kSceneTitle] = MakeTitleStandIn;
    parts.StartFreePlay = LoadFreePlayStage;
    ConfigureGameReplays();
    parts.ReadReplay = OpenReplayFile;
    parts.SaveReplay = [](int32_t which) { return SaveReplayWithDialog(MainWnd.m_hWnd, which); };
}
