#include "game/engine/GfxReport.h"

#include <cstdarg>
#include <string>

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/Platform.h"
#include "game/engine/Display.h"
#include "game/engine/DrawBackend.h"

tGfxBoxHandler GfxBoxHandler()
{
    const cDisplay* display = DDBoundDisplay();
    return display ? display->m_BoxHandler : nullptr;
}

int GfxShowBoxNow(const char* text, const char* caption, uint32_t style)
{
    if (const tGfxBoxHandler handler = GfxBoxHandler()) {
        return handler(text, caption, style);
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
