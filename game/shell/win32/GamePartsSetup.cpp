#include "game/shell/win32/GamePartsSetup.h"

#include "game/shell/win32/GameSceneServices.h"

void InstallGameParts()
{
    InstallMenuScenes();
}
