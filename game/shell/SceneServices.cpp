#include "game/shell/SceneServices.h"

#include "framework/Platform.h"
#include "game/shell/SceneManager.h"

namespace {

cSceneServices* g_pServices = nullptr;

}  // namespace

cInput& cSceneServices::MenuInput()
{
    return SceneManager().Session().m_Input.Inputs.At(0);
}

void cSceneServices::CloseMainWindow()
{
    Platform().CloseMainWindow(false);
}

cSceneServices& SceneServices()
{
    static cSceneServices s_Defaults;
    return g_pServices ? *g_pServices : s_Defaults;
}

cSceneServices* SetSceneServices(cSceneServices* pServices)
{
    cSceneServices* previous = g_pServices;
    g_pServices = pServices;
    return previous;
}
