/*
 * Does the display work around each frame, for DirectDraw or Direct3D. The worker frame loop calls
 * RestoreSurfaces before drawing and closes the window if that returns false; PollInput, the
 * drawing and PresentFrame follow. The device keeps nothing but its reference to the program, so a
 * thread can make its own, as the worker loop does. The rectangle a windowed picture is copied to
 * passes between threads through cPresentRect, and PaintBackBuffer repaints outside this cycle.
 */
#include "game/shell/win32/GameFrameDevice.h"

#include <cstring>
#include <mutex>

#include "framework/win32/Win32Platform.h"
#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "game/data/GameSurfaces.h"
#include "game/engine/DrawBackend.h"
#include "game/engine/Font.h"
#include "game/engine/win32/DDInterface.h"
#include "game/shell/GameFonts.h"
#include "game/shell/GameParts.h"
#include "game/shell/ShellState.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/GameWindow.h"

namespace {

constexpr int32_t kNormalFrameRate = 60;

// A blank surface (its name "E") has no bitmap to reload: its owner draws it.
bool HasBitmapFile(const DDSURFACEDATA& sd)
{
    return sd.szFileName[0] && std::strcmp(sd.szFileName, "E") != 0;
}

// False when the surface's bitmap could not be loaded again.
bool RestoreOne(cDisplay& display, DDSURFACEDATA& sd)
{
    if (!DDSurfaceIsLost(&sd)) {
        return true;
    }
    DDBackend(display)->RestoreLostSurface(&sd);
    // DirectDraw's restore gives a surface its memory back but not its picture, so one with a
    // bitmap is read from its file again.
    if (sd.bSystemMemory || !HasBitmapFile(sd)) {
        return true;
    }
    return DDRestoreBitmap(display, &sd, DDBitsPerPixel(display));
}

template <class C>
bool RestoreAll(cDisplay& display, C& surfaces)
{
    for (DDSURFACEDATA& sd : surfaces) {
        if (!RestoreOne(display, sd)) {
            return false;
        }
    }
    return true;
}

// A stage running faster than 60 frames a second is shown at once, without
// waiting for the vertical blank.
bool PresentAtOnce(const cSceneManager& manager)
{
    // The comparison is strict: at 60 the frame still waits, at 61 it does not.
    return manager.Scene(kScenePlay) && manager.m_FrameRate > kNormalFrameRate;
}

}  // namespace

bool cGameFrameDevice::RestoreSurfaces()
{
    cDisplay& display = m_Program.Session().m_Display;
    IDirectDrawSurface7* primary = DDPrimarySurface(display);
    // The primary surface stands for the rest: while it is not lost, the others are not checked. A
    // lost Direct3D device is dealt with in PresentFrame.
    if (DDIsDirect3D(display) || !primary || primary->IsLost() != DDERR_SURFACELOST) {
        return true;
    }
    DDRestore(display);
    cGameSurfaces& s = m_Program.Session().m_Surfaces;
    if (!RestoreAll(display, s.m_CharaBmpSurfaces) || !RestoreAll(display, s.m_EffectSurfaces) ||
        !RestoreAll(display, s.m_SwordSurfaces) || !RestoreAll(display, s.m_PlaySurfaces) ||
        !RestoreAll(display, s.m_SceneSurfaces) || !RestoreAll(display, s.m_TextSurfaces)) {
        return false;
    }
    sGameFonts& fonts = m_Program.Session().m_Fonts;
    for (int32_t k = 0; k < kDigitSurfaceCount; ++k) {
        DDSURFACEDATA& strip = fonts.DigitStrips[k];
        if (DDSurfaceIsLost(&strip)) {
            DDBackend(display)->RestoreLostSurface(&strip);
            // A digit strip is not read from a file: its digits are drawn again from its font
            // slot, if they had been drawn before.
            if (!strip.bSystemMemory && fonts.bDigitsDrawn[k]) {
                DrawDigitStrip(&strip, fonts.Slots[k]);
            }
        }
    }
    return true;
}

void cGameFrameDevice::PollInput()
{
    if (m_Program.Parts().PollInput) {
        m_Program.Parts().PollInput();
    }
}

void cGameFrameDevice::PresentFrame()
{
    cDisplay& display = m_Program.Session().m_Display;
    if (DDIsDirect3D(display)) {
        if (!DDPresent(display)) {
            // Device lost: the window thread resets the device while this
            // thread waits.
            SendMessageW(Win32Platform().MainWindow(), kMsgRestoreDevice, 0, 0);
        }
        return;
    }
    IDirectDrawSurface7* primary = DDPrimarySurface(display);
    IDirectDrawSurface7* back = DDBackBufferSurface(display);
    if (!primary || !back) {
        return;
    }
    if (DDIsWindowed(display)) {
        // A copy does not wait for the vertical blank as a flip does, so the wait comes just
        // before it.
        if (!PresentAtOnce(m_Program.Scenes())) {
            DDDirectDraw(display)->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN, nullptr);
        }
        RECT dest = m_Program.PresentRect().Get();
        primary->Blt(&dest, back, nullptr, DDBLT_WAIT, nullptr);
        return;
    }
    // The flip takes effect at the vertical blank, which would hold a faster stage to the
    // monitor's rate; such a stage, or bNoFlip, falls through to the copy below.
    if (!m_Program.Shell().bNoFlip && !PresentAtOnce(m_Program.Scenes())) {
        primary->Flip(nullptr, DDFLIP_WAIT);
        return;
    }
    RECT source = {0, 0, 640, 480};
    primary->Blt(&source, back, &source, DDBLT_WAIT, nullptr);
}

void cPresentRect::Set(const RECT& rect)
{
    // The four coordinates are not written in one step; the lock keeps Get from returning a mix of
    // an old and a new rectangle.
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Rect = rect;
}

RECT cPresentRect::Get() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Rect;
}

void PaintBackBuffer(cGameProgram& program, HWND hWnd)
{
    cDisplay& display = program.Session().m_Display;
    PAINTSTRUCT ps;
    // BeginPaint marks the window as painted, without which Windows would keep sending WM_PAINT;
    // both ways out need the matching EndPaint.
    BeginPaint(hWnd, &ps);
    // Direct3D shows a frame only when it presents one: behind a box, the
    // picture held from before it.
    if (DDIsDirect3D(display)) {
        DDPaintHeldFrame(display, ps.hdc);
        EndPaint(hWnd, &ps);
        return;
    }
    IDirectDrawSurface7* primary = DDPrimarySurface(display);
    IDirectDrawSurface7* back = DDBackBufferSurface(display);
    if (program.Shell().bGameThreadUp.load() && primary && back) {
        RECT dest = program.PresentRect().Get();
        primary->Blt(&dest, back, nullptr, DDBLT_WAIT, nullptr);
    }
    EndPaint(hWnd, &ps);
}
