/*
 * Routes message boxes, the close request and error lines from the drawing code to a display's own
 * handler or backend where there is one, and to the platform or the log otherwise.
 */
#include "game/engine/GfxReport.h"

#include <cstdarg>
#include <string>

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/Platform.h"
#include "game/engine/Display.h"
#include "game/engine/DrawBackend.h"

tGfxBoxHandler GfxBoxHandler(const cDisplay& display)
{
    return display.m_BoxHandler;
}

int GfxShowBoxNow(const cDisplay& display, const char* text, const char* caption, uint32_t style)
{
    if (const tGfxBoxHandler handler = GfxBoxHandler(display)) {
        return handler(text, caption, style);
    }
    return Platform().ShowMessageBox(text, caption, style);
}

void GfxPostClose(const cDisplay& display)
{
    if (cDrawBackend* backend = DDBackend(display)) {
        backend->PostClose();
    } else {
        // With no backend open, the platform closes the window directly.
        Platform().CloseMainWindow(false);
    }
}

void GfxErrorLog(const char* text)
{
    ErrorLog(text);
}
