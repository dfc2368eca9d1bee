#include "game/engine/GfxReport.h"

#include <cstdarg>
#include <string>

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/Platform.h"
#include "game/engine/DrawBackend.h"

namespace {

tGfxBoxHandler g_BoxHandler = nullptr;

}  // namespace

tGfxBoxHandler SetGfxBoxHandler(tGfxBoxHandler handler)
{
    tGfxBoxHandler old = g_BoxHandler;
    g_BoxHandler = handler;
    return old;
}

tGfxBoxHandler GfxBoxHandler()
{
    return g_BoxHandler;
}

int GfxShowBoxNow(const char* text, const char* caption, uint32_t style)
{
    if (g_BoxHandler) {
        return g_BoxHandler(text, caption, style);
    }
    return Platform().ShowMessageBox(text, caption, style);
}

void GfxPostClose()
{
    if (cDrawBackend* backend = DDBackend()) {
        backend->PostClose();
    } else {
        Platform().CloseMainWindow(false);
    }
}

void GfxErrorLog(const char* text)
{
    ErrorLog(text);
}
