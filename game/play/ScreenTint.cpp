// The screen colour change and the hero's sight surfaces.

#include <cstring>

#include "data/project/SystemData.h"
#include "framework/MessageBoxes.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageViews.h"
#include "game/engine/CircleBlit.h"
#include "game/engine/Draw.h"
#include "game/engine/Primitives.h"
#include "game/engine/SurfaceTint.h"
#include "game/engine/WrapInt.h"
#include "game/field/StageData.h"
#include "game/play/PlayHost.h"
#include "game/play/ScreenEffects.h"

namespace {

// Ramps a screen colour change over drawn frames and builds the two surfaces that limit the view
// around the hero. SetScreenTint stores a request in m_Tint; StepScreenTint turns its frame
// counter into a level that falls from 255, or climbs back to it for a restore. Direct3D needs the
// back buffer tinted again in each drawn frame, while an 8-bit screen holds its palette between
// steps, so the two paths end a change at different moments. MakeSightSurface uses none of that
// state and works from the hero's radius and view mode.
constexpr int32_t kUnchanged = 255;
// Turns percent into level steps: a strength of 100 takes away the whole 255 and leaves level 0.
constexpr double kPercentLevel = 2.55;
constexpr int32_t kTintDarkColour = 16;

bool IsPaletteDisplay(const cDisplay& display)
{
    return !DDIsDirect3D(display) && DDBitsPerPixel(display) == 8;
}

// The working palette as loaded, blended toward a colour by a level, shown.
void BlendDisplayPalette(cDisplay& display, int32_t level, uint8_t red, uint8_t green, uint8_t blue)
{
    // Blends from the loaded palette, not the working one, so the steps of a ramp do not add up
    // and level 255 brings the loaded colours back.
    BlendPaletteRange(DDWorkPalette(display), 0, 255, level, red, green, blue, DDSrcPalette(display));
    DDSetDisplayPalette(display, 0, 256, DDWorkPalette(display));
}

}  // namespace

void cScreenEffects::SetScreenTint(const int32_t (&p)[kTintParamCount])
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    sScreenTint& t = m_Tint;
    // A restore needs something to go back from. A held Direct3D tint stays active, so bActive
    // tells; a palette change goes inactive once its ramp ends, so bSet is asked instead.
    if (p[4] != 0 && ((DDIsDirect3D(display) && !t.bActive) || (IsPaletteDisplay(display) && !t.bSet))) {
        return;
    }
    t.PrevRed = t.Red;
    t.PrevGreen = t.Green;
    t.PrevBlue = t.Blue;
    t.PrevStrength = t.Strength;
    t.PrevLevel = t.Level;
    t.Red = static_cast<uint8_t>(p[0]);
    t.Green = static_cast<uint8_t>(p[1]);
    t.Blue = static_cast<uint8_t>(p[2]);
    t.Strength = p[3];
    t.bRestore = p[4];
    // Six frames per unit: p[5] = 5 gives 30 frames.
    t.Duration = WrapMul(p[5], 6);
    t.bFlash = p[6];
    t.FlashCount = p[7];
    t.bActive = 1;
    t.FrameCounter = 0;
    t.FlashCounter = 0;
    if (!t.bRestore) {
        t.Level = 0;
        t.bSet = 1;
    } else {
        // A restore ignores the colour and strength it was given and goes on from the level
        // reached, even in the middle of a ramp.
        t.Red = t.PrevRed;
        t.Green = t.PrevGreen;
        t.Blue = t.PrevBlue;
        t.Strength = t.PrevStrength;
        t.Level = t.PrevLevel;
    }
}

void cScreenEffects::StepScreenTint(int32_t bFrozen)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    sScreenTint& t = m_Tint;
    if (!t.bActive) {
        return;
    }
    const double part = t.Duration == 0 ? 1.0 : static_cast<double>(t.FrameCounter) / t.Duration;
    // Strength 50 halfway through gives 255 - 0.5 * 50 * 2.55 = 191.25, so 191; at the end it is
    // 127.
    const int32_t ramp = TruncToInt(kUnchanged - part * t.Strength * kPercentLevel);
    // The way back up from the level held at the start: from 127, halfway gives 0.5 * 128 + 127 =
    // 191.
    const int32_t restore =
        t.Duration == 0 ? kUnchanged : TruncToInt(part * (kUnchanged - t.PrevLevel) + t.PrevLevel);
    const bool bEnded = t.FrameCounter >= t.Duration;
    if (DDIsDirect3D(display)) {
        auto tint = [&t, &display](int32_t level, uint8_t r, uint8_t g, uint8_t b) {
            // Kept so that a later restore can start from the level last shown.
            t.Level = level;
            DDChangeColor(DDBackBuffer(display), 0, 0, 640, 480, level, r, g, b);
        };
        if (t.bFlash) {
            tint(bEnded ? kUnchanged : ramp, t.Red, t.Green, t.Blue);
            // The tint is drawn before this test, so a frozen frame keeps its colour while the
            // counter stands still.
            if (bFrozen) {
                return;
            }
            if (!bEnded) {
                ++t.FrameCounter;
            } else {
                t.FrameCounter = 0;
                // The count is tested after a flash has run, so a FlashCount of 0 still gives one
                // flash.
                t.bActive = ++t.FlashCounter >= t.FlashCount ? 0 : 1;
            }
        } else if (t.bRestore) {
            tint(restore, t.PrevRed, t.PrevGreen, t.PrevBlue);
            if (bFrozen) {
                return;
            }
            if (bEnded) {
                t.bActive = 0;
            } else {
                ++t.FrameCounter;
            }
        } else {
            tint(ramp, t.Red, t.Green, t.Blue);
            if (!bFrozen) {
                if (!bEnded) {
                    // A finished ramp stays active to keep tinting new frames; strength 0 leaves
                    // nothing to draw and can end.
                    ++t.FrameCounter;
                } else if (t.Strength == 0) {
                    t.bActive = 0;
                }
            }
        }
        return;
    }
    // The palette stays as last set, so a frozen frame needs no work here.
    if (bFrozen) {
        return;
    }
    // Without Direct3D or a palette the change is dropped undrawn.
    if (!IsPaletteDisplay(display)) {
        t.bActive = 0;
        return;
    }
    if (t.bFlash) {
        BlendDisplayPalette(display, ramp, t.Red, t.Green, t.Blue);
        t.Level = ramp;
        if (bEnded) {
            BlendDisplayPalette(display, kUnchanged, t.Red, t.Green, t.Blue);
            t.Level = kUnchanged;
            t.FrameCounter = 0;
            t.bActive = ++t.FlashCounter >= t.FlashCount ? 0 : 1;
            return;
        }
    } else if (t.bRestore) {
        BlendDisplayPalette(display, restore, t.PrevRed, t.PrevGreen, t.PrevBlue);
        t.Level = restore;
    } else {
        BlendDisplayPalette(display, ramp, t.Red, t.Green, t.Blue);
        t.Level = ramp;
    }
    // Unlike a Direct3D tint, the finished palette holds without further steps.
    if (bEnded) {
        t.bActive = 0;
    } else {
        ++t.FrameCounter;
    }
}

void cScreenEffects::MakeSightSurface()
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    sPlaySurfaces& s = m_World.Surfaces;
    DDSURFACEDATA* mask = s.Row(kSurfaceSightMask);
    DDSURFACEDATA* stamp = s.Row(kSurfaceSightStamp);
    if (!mask || !stamp || !m_World.Cast.HasHero()) {
        return;
    }
    const cPlayer& hero = m_World.Cast.Hero();
    const int64_t r = hero.m_SightRadius > 0 ? hero.m_SightRadius : 0;
    DDReleaseSurface(mask);
    DDReleaseSurface(stamp);
    // A radius whose mask could not be a surface fails like a refused one.
    const int64_t w = 1280 + 2 * r;
    // Twice the 640 by 480 screen plus the radius on each side: radius 100 gives 1480 by 1160.
    // Centred on any point of the screen, the mask still covers all of it.
    const int64_t h = 960 + 2 * r;
    sSurfaceOptions options;
    options.bColorKey = 1;
    options.bDDSystemMemory = 1;
    auto fail = [this]() {
        OutOfMemory();
        m_Host.CloseMainWindow();
    };
    if (w > INT16_MAX || h > INT16_MAX ||
        !DDCreateSurface(display, mask, static_cast<int32_t>(w), static_cast<int32_t>(h), options)) {
        fail();
        return;
    }
    m_SightW = static_cast<int32_t>(w);
    m_SightH = static_cast<int32_t>(h);
    DDFillSurface(mask, kTintDarkColour);
    // With no radius the mask stays wholly dark and no stamp is made.
    if (r == 0) {
        return;
    }
    const int32_t radius = static_cast<int32_t>(r);
    const int32_t kind = hero.m_Chara.m_ViewMode;
    // View modes other than 1 and 2 get a square opening, which needs no stamp.
    if (kind != 1 && kind != 2) {
        DDFillRect(mask, m_SightW / 2 - radius, m_SightH / 2 - radius, 2 * radius, 2 * radius, 0);
        return;
    }
    if (!DDCreateSurface(display, stamp, 2 * radius, 2 * radius, options)) {
        fail();
        return;
    }
    if (m_World.Data.System().m_nBitmapDepth == 0) {
        DDFillSurface(stamp, 0);
    } else {
        const sDisplayInfo& d = DDDisplay(display);
        DDFillRectColor(stamp, 0, 0, 2 * radius, 2 * radius,
                        DDIsDirect3D(display) ? d.TexTransparent32 : d.TransparentPixel);
    }
    // Copies the stamp's circle into the middle of the dark mask, both centred on their own
    // midpoints.
    DDBltCircle(mask, m_SightW / 2, m_SightH / 2, radius, radius, radius, 1, stamp, radius, radius, kBltAll);
}
