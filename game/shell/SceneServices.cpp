/*
 * Gives the default services their two working bodies: the session's first input record and
 * closing the main window.
 */
#include "game/shell/SceneServices.h"

#include "framework/Platform.h"
#include "game/shell/GameSession.h"

cInput& cSceneServices::MenuInput(cGameSession& session)
{
    return session.m_Input.Inputs.At(0);
}

void cSceneServices::CloseMainWindow()
{
    Platform().CloseMainWindow(false);
}
