/*
 * Installs the menu and play parts first, then the two replay requests, which work on the
 * session's replays.
 */
#include "game/shell/win32/GamePartsSetup.h"

#include "game/shell/GameParts.h"
#include "game/shell/win32/GamePlayHost.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/GameSceneServices.h"
#include "game/shell/win32/GameWindow.h"
#include "game/shell/win32/ReplayRequests.h"

void InstallGameParts(cGameProgram& program)
{
    InstallMenuScenes(program);
    InstallPlayParts(program);
    sGameParts& parts = program.Parts();
    cGameProgram* pProgram = &program;
    parts.ReadReplay = [pProgram](const std::string& path) {
        return OpenReplayFile(pProgram->Session().m_Replays, path);
    };
    // The window handle is read at the time of saving: the parts are installed in the program's
    // constructor, before the window exists.
    parts.SaveReplay = [pProgram](int32_t which) {
        return SaveReplayWithDialog(pProgram->Session().m_Display, pProgram->Session().m_Replays,
                                    pProgram->MainWnd().m_hWnd, which);
    };
}
