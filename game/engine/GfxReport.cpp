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

int GfxMessageBox(const char* text, const char* caption, uint32_t style)
{
    if (cDrawBackend* backend = DDBackend()) {
        return backend->ShowMessageBox(text, caption, style);
    }
    return GfxShowBoxNow(text, caption, style);
}

int GfxErrorBoxF(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatBoxTextV(format, args);
    va_end(args);
    return GfxMessageBox(text.c_str(), kErrorCaption, kMbOk);
}

int GfxDebugBoxF(const char* format, ...)
{
    if (!IsErrorLogOn()) {
        return 0;
    }
    va_list args;
    va_start(args, format);
    const std::string text = FormatBoxTextV(format, args);
    va_end(args);
    return GfxMessageBox(text.c_str(), kErrorCaption, kMbOk);
}

void GfxPostClose()
{
    if (cDrawBackend* backend = DDBackend()) {
        backend->PostClose();
    } else {
        Platform().CloseMainWindow(false);
    }
}

void GfxOutOfMemory()
{
    GfxMessageBox("メモリが不足しています！", kErrorCaption, kMbOk);
    GfxPostClose();
}

void GfxErrorLog(const char* text)
{
    ErrorLog(text);
}
