#include "game/shell/win32/GamePartsSetup.h"

#include "game/shell/GameParts.h"
#include "game/shell/TitleStandIn.h"
#include "game/shell/win32/FreePlay.h"

void InstallGameParts()
{
    sGameParts& parts = GameParts();
    parts.Scenes.Create[kSceneTitle] = MakeTitleStandIn;
    parts.StartFreePlay = LoadFreePlayStage;
}
