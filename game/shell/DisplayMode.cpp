/*
 * Settles window, vertical sync and colour depth from the request alone, with no call to the
 * system. The depth is checked last because the check judges the chosen value. A refused mode
 * still has its other fields filled in, so the caller has to look at Check, which
 * DisplayCheckMessage turns into text.
 */
#include "game/shell/DisplayMode.h"

namespace {

int32_t ChooseVSync(const sDisplayRequest& r, bool bWindowed)
{
    if (r.bDirect3D) {
        // Direct3D takes this path in a window too, while a DirectDraw window gets 0 whatever was
        // asked.
        return r.VSync >= 2 ? 1 : r.VSync;
    }
    if (bWindowed) {
        return 0;
    }
    if (r.VSync >= 2) {
        return r.bVistaOrLater ? 0 : 1;
    }
    return r.VSync;
}

int32_t ChooseBpp(const sDisplayRequest& r, bool bWindowed)
{
    // A depth set by hand is passed on untested; CheckBpp decides whether it can be used.
    if (r.Bpp != 0) {
        return r.Bpp;
    }
    if (bWindowed) {
        return r.DesktopBpp;
    }
    return !r.bDirect3D && r.BitmapDepth == 0 ? 8 : 32;
}

eDisplayCheck CheckBpp(const sDisplayRequest& r, bool bWindowed, int32_t bpp)
{
    const bool bDirectColour = bpp == 16 || bpp == 32;
    const bool bPaletteAllowed = !r.bDirect3D && r.BitmapDepth == 0;
    if (bDirectColour) {
        // A window that took the desktop's depth passes at 16 or 32 bits, but on a 24-bit desktop
        // it ends as Invalid below.
        if (bWindowed && bpp != r.DesktopBpp) {
            return eDisplayCheck::WindowDepthMismatch;
        }
        return eDisplayCheck::Ok;
    }
    if (bpp == 8 && bPaletteAllowed && !bWindowed) {
        return eDisplayCheck::Ok;
    }
    return eDisplayCheck::Invalid;
}

}  // namespace

sDisplayMode ChooseDisplayMode(const sDisplayRequest& request)
{
    sDisplayMode mode;
    const bool bWindowed = request.WindowMode != 0;
    mode.bWindowed = bWindowed ? 1 : 0;
    mode.VSync = ChooseVSync(request, bWindowed);
    mode.Bpp = ChooseBpp(request, bWindowed);
    mode.Check = CheckBpp(request, bWindowed, mode.Bpp);
    return mode;
}

const char* DisplayCheckMessage(eDisplayCheck check)
{
    switch (check) {
    case eDisplayCheck::WindowDepthMismatch:
        return "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！";
    case eDisplayCheck::Invalid:
        return "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！";
    case eDisplayCheck::Ok:
        break;
    }
    return "";
}

int32_t ChooseNoFlip(int32_t bWindowed, int32_t vsync, int32_t monitorHz, int32_t frameRate)
{
    // A synchronised flip waits for the monitor, so a slower one would hold the game back: at
    // frame rate 60, 59 Hz copies and 60 Hz may flip.
    if (bWindowed || vsync == 0 || monitorHz < frameRate) {
        return 1;
    }
    return 0;
}
