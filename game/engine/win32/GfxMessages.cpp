// Message boxes over the display, fatal errors and the logging helpers.

#include "game/engine/win32/GfxMessages.h"

#include <cstdarg>

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/Platform.h"
#include "framework/win32/MessageBoxes.h"
#include "game/engine/win32/DDInterface.h"
#include "game/engine/win32/DDState.h"

namespace {

// The box with the game window as owner (or the test's handler).
int ShowBoxNow(cDisplay& display, const char* text, const char* caption, UINT style)
{
    if (GfxBoxHandler(display)) {
        return GfxShowBoxNow(display, text, caption, style);
    }
    // Without an open display or its window, the calling thread's active window owns the box.
    const HWND owner = DDIsOpen(display) && Dx(display).m_Params.hWnd ? Dx(display).m_Params.hWnd : GetActiveWindow();
    return MessageBoxDirect(owner, text, caption, style);
}

void HideMouseCursor()
{
    // ShowCursor changes a counter, and the cursor is hidden only below 0. From a count of 1 the
    // calls return 0 and then -1, which ends the loop.
    while (ShowCursor(FALSE) >= 0) {
    }
}

}  // namespace

// The frame is held before the box can cover the window. A full-screen display takes the way
// through DDMesBox, which switches to dialog mode around the box; a window needs no switch.
int DxShowMessageBox(cDisplay& display, const char* text, const char* caption, uint32_t style)
{
    DDHoldFrame(display);
    if (DDIsOpen(display) && Disp(display).nWindowMode == 0) {
        return DDMesBox(display, text, caption, style);
    }
    return ShowBoxNow(display, text, caption, style);
}

// The window passed in is ignored: ShowBoxNow picks the owner.
int cDxDevice::Show(HWND, const std::string& text, const std::string& caption, UINT style)
{
    return DxShowMessageBox(m_Display, text.c_str(), caption.c_str(), style);
}

void DxPostClose(cDisplay& display)
{
    const cDxDevice* dx = display.m_pDevice ? &Dx(display) : nullptr;
    // The message is only queued, so this returns before the window has handled it.
    if (dx && dx->m_Params.hWnd) {
        PostMessageW(dx->m_Params.hWnd, WM_CLOSE, 0, 0);
    } else {
        Platform().CloseMainWindow(false);
    }
}

void GfxFatalClose(cDisplay& display, const std::string& what)
{
    const cDxDevice* dx = display.m_pDevice ? &Dx(display) : nullptr;
    const std::string message = dx && dx->m_lpDeviceData ? dx->m_lpDeviceData->TextureFailMessage : std::string();
    if (!message.empty()) {
        // With both texts, what failed comes first and the device's message follows after an empty
        // line. With neither, no box is shown, but the close is still asked for.
        ErrorBox(what.empty() ? message : what + "\n\n" + message);
    } else if (!what.empty()) {
        ErrorBox(what);
    }
    GfxPostClose(display);
}

// Switches a full-screen display so that a GDI box can be seen over it (bOn set) and back again.
// Returns 1 on success, and for a windowed display without changing anything more than the held
// frame. Every successful switch on needs a switch off, which also hides the cursor again.
int DDSetDialogMode(cDisplay& display, int bOn)
{
    if (bOn) {
        DDHoldFrame(display);
    }
    if (DDDisplay(display).nWindowMode != 0) {
        return 1;
    }
    cDxDevice* dx = display.m_pDevice ? &Dx(display) : nullptr;
    if (dx && dx->m_lpDeviceData) {
        IDirect3DDevice9* dev = dx->m_lpDeviceData->lpDevice;
        if (bOn) {
            // The scene is ended before the device changes mode; switching off does not begin a
            // new one.
            DDEndScene(display);
            if (!dev || FAILED(dev->SetDialogBoxMode(TRUE))) {
                return 0;
            }
            // Reached only once the mode is on, so a failed switch leaves the cursor's counter as
            // it was.
            ShowCursor(TRUE);
        } else {
            HideMouseCursor();
            if (!dev || FAILED(dev->SetDialogBoxMode(FALSE))) {
                return 0;
            }
        }
        return 1;
    }
    if (bOn) {
        // GDI draws on its own surface, which in a flipping chain need not be the one on screen;
        // this brings it to the front so that the box is visible. Nothing has to be flipped back
        // when the mode goes off.
        if (!dx || !dx->m_DirectDraw.lpDD || FAILED(dx->m_DirectDraw.lpDD->FlipToGDISurface())) {
            return 0;
        }
        ShowCursor(TRUE);
    } else {
        HideMouseCursor();
    }
    return 1;
}

int DDMesBox(cDisplay& display, const char* text, const char* caption, UINT style)
{
    // When the switch fails no box is shown, and the 0 returned matches no button.
    if (!DDSetDialogMode(display, 1)) {
        ErrorLogF("DDMesBox 失敗! %s, %s", text, caption);
        return 0;
    }
    const int result = ShowBoxNow(display, text, caption, style);
    DDSetDialogMode(display, 0);
    return result;
}

void ErrorExit(HWND hWnd, const char* format, ...)
{
    // The text is formatted only when the error log will take it; the close is posted either way.
    if (IsErrorLogOn()) {
        va_list args;
        va_start(args, format);
        const std::string text = FormatStringV(format, args);
        va_end(args);
        ErrorLog(text.c_str());
    }
    PostMessageW(hWnd, WM_CLOSE, 0, 0);
}

int LogAndBox(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatBoxTextV(format, args);
    va_end(args);
    // The box is shown even without a report log: a fatal start-up error
    // must reach the player.
    const int bLogged = ReportLogText(text);
    if (bLogged) {
        ErrorLog(text.c_str());
    }
    ErrorBox(text);
    // Tells whether the report log took the text, not whether the box was shown.
    return bLogged ? 1 : 0;
}
