/*
 * Applies one screen effect at a time to the play picture already in the back buffer. ScreenEffect
 * picks a handler by the effect's type; most handlers copy the picture to a work surface, draw it
 * back altered, and then advance m_ScreenEffect unless the frame is frozen. A handler that returns
 * 1 ends the effect. DrawPlay switches to the virtual back buffer while an effect number is set,
 * so ending or clearing an effect must switch it off again. The handlers share the run's
 * m_Counter, m_Phase and m_Aux but give them different meanings.
 */
#include "game/play/ScreenEffects.h"

#include <algorithm>
#include <cmath>

#include "game/actors/StageCast.h"
#include "game/actors/StageViews.h"
#include "game/engine/BlurMosaic.h"
#include "game/engine/CircleBlit.h"
#include "game/engine/Draw.h"
#include "game/engine/Primitives.h"
#include "game/engine/RotateLens.h"
#include "game/engine/WrapInt.h"
#include "game/field/StageData.h"
#include "game/play/PlayDraw.h"

namespace {

// Fills whatever part of the view an effect leaves uncovered.
constexpr int32_t kDarkColour = 16;
constexpr int32_t kWaveDegrees = 360;
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kPerScreenWidth = 0.0015625;  // 1 / 640

}  // namespace

// Indexed by the effect's type number, so the order of the entries must match those numbers.
const cScreenEffects::ScreenEffectFn cScreenEffects::s_ScreenEffects[kScrEffTypeCount] = {
    &cScreenEffects::ScrEffNone,   &cScreenEffects::ScrEffMove,   &cScreenEffects::ScrEffShakeH, &cScreenEffects::ScrEffShakeV,
    &cScreenEffects::ScrEffSplitH, &cScreenEffects::ScrEffSplitV, &cScreenEffects::ScrEffWaveH,  &cScreenEffects::ScrEffWaveV,
    &cScreenEffects::ScrEffBlink,  &cScreenEffects::ScrEffRotate, &cScreenEffects::ScrEffCircle, &cScreenEffects::ScrEffZoom,
    &cScreenEffects::ScrEffLens,   &cScreenEffects::ScrEffMosaic,
};

void cScreenEffects::StartScreenEffect(int32_t effectNo, int32_t runType, int32_t bLoop)
{
    m_ScreenEffect.StartScreen(m_World.Data.EffectRuns(), effectNo, runType, bLoop);
}

// Resets the tint in any case, but touches the back buffer setting only if an effect was running.
void cScreenEffects::Clear()
{
    m_Tint = sScreenTint();
    if (m_ScreenEffect.IsRunning()) {
        m_ScreenEffect.Clear();
        DDUseVirBackBuffer(*m_World.Surfaces.pDisplay, 0);
    }
}

void cScreenEffects::ScreenEffect(int32_t bFrozen)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    if (m_ScreenEffect.m_EffectNo == 0) {
        return;
    }
    const int32_t type = m_ScreenEffect.Type();
    // An unknown type falls back to ScrEffNone, which returns 0, so such an effect changes nothing
    // and does not end by itself.
    const ScreenEffectFn handler =
        type >= 0 && type < kScrEffTypeCount ? s_ScreenEffects[type] : &cScreenEffects::ScrEffNone;
    if ((this->*handler)(bFrozen) == 1) {
        m_ScreenEffect.m_EffectNo = 0;
        DDUseVirBackBuffer(display, 0);
    }
}

// Copies the view to a work surface and then darkens the back buffer. The copy has to come first,
// or the picture would be lost.
DDSURFACEDATA* cScreenEffects::TakeScreen(int32_t workRow)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    DDSURFACEDATA* work = m_World.Surfaces.Row(workRow);
    DDBlt(work, 0, 0, kViewWidth, kViewHeight, DDBackBuffer(display), 0, 0, kBltAll);
    DDFillRect(DDBackBuffer(display), 0, 0, kViewWidth, kViewHeight, kDarkColour);
    return work;
}

// A frozen frame returns 0 without a step, so the effect holds its value and cannot end.
int cScreenEffects::StepValue(int32_t bFrozen)
{
    return bFrozen ? 0 : m_ScreenEffect.StepScreen(m_ScreenEffect.Param(2), m_ScreenEffect.Param(3));
}

// Falls back to the middle of the view when there is no hero.
void cScreenEffects::HeroCentre(int32_t& x, int32_t& y)
{
    x = kViewWidth / 2;
    y = kViewHeight / 2;
    if (m_World.Cast.HasHero()) {
        const cPlayer& hero = m_World.Cast.Hero();
        x = hero.m_DrawRect.Left + hero.m_DrawW / 2;
        y = hero.m_DrawRect.Top + hero.m_DrawH / 2;
    }
}

int cScreenEffects::ScrEffNone(int32_t)
{
    return 0;
}

// Slides the picture from the offset in Params 2 and 3 to that in Params 4 and 5. m_Counter and
// m_Phase hold the x and y offset, drawn first and worked out afterwards for the next frame.
int cScreenEffects::ScrEffMove(int32_t bFrozen)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    cEffectRun& run = m_ScreenEffect;
    DDSURFACEDATA* copy = TakeScreen(kSurfaceWorkA);
    DDBlt(DDBackBuffer(display), run.m_Counter, run.m_Phase, kViewWidth, kViewHeight, copy, 0, 0, kBltAll);
    if (bFrozen) {
        return 0;
    }
    const int32_t p1 = run.Param(1);
    // At least 1, so that a zero duration does not divide by zero.
    const double time = std::max(p1, 1);
    const double t = run.m_Current;
    // Straight-line interpolation: from 0 to 640 over 64 frames, a current value of 16 gives 640 /
    // 64 * 16 = 160.
    run.m_Counter = TruncToInt((run.Param(4) - run.Param(2)) / time * t + run.Param(2));
    run.m_Phase = TruncToInt((run.Param(5) - run.Param(3)) / time * t + run.Param(3));
    return run.StepScreen(0, p1);
}

int cScreenEffects::ScrEffShake(int32_t bFrozen, bool bVertical)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    cEffectRun& run = m_ScreenEffect;
    DDSURFACEDATA* copy = TakeScreen(kSurfaceWorkA);
    // m_Aux keeps the fraction, so speeds below one pixel a frame still add up.
    const int32_t shake = TruncToInt(run.m_Aux);
    DDBlt(DDBackBuffer(display), bVertical ? 0 : shake, bVertical ? shake : 0, kViewWidth, kViewHeight, copy, 0, 0,
          kBltAll);
    if (bFrozen) {
        return 0;
    }
    const int32_t width = run.Param(2);
    // One full swing covers four widths, and Param 3 is the number of swings. With a width of 8, 2
    // swings and 64 frames the speed is 4 * 8 * 2 / 64 = 1 pixel a frame, or 32 frames a swing.
    const double speed = 4.0 * width * run.Param(3) / EffectFrames(run.Param(1));
    // m_Counter is the direction here: 0 moves towards +width, 1 towards -width. The offset is
    // clamped at each end before it turns.
    if (run.m_Counter == 0) {
        run.m_Aux += speed;
        if (run.m_Aux >= width) {
            run.m_Aux = width;
            run.m_Counter = 1;
        }
    } else {
        run.m_Aux -= speed;
        if (run.m_Aux <= -width) {
            run.m_Aux = -width;
            run.m_Counter = 0;
        }
    }
    return run.StepScreen(0, run.Param(1));
}

int cScreenEffects::ScrEffShakeH(int32_t bFrozen)
{
    return ScrEffShake(bFrozen, false);
}

int cScreenEffects::ScrEffShakeV(int32_t bFrozen)
{
    return ScrEffShake(bFrozen, true);
}

int cScreenEffects::ScrEffSplit(int32_t bFrozen, bool bVertical)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    DDSURFACEDATA* copy = TakeScreen(kSurfaceWorkA);
    const int32_t length = bVertical ? kViewWidth : kViewHeight;
    const int32_t count = m_ScreenEffect.Param(4);
    // Rounded up so that the strips cover the whole length: 480 in 7 strips gives 69 each, 483 in
    // all. A count below 1 makes a single strip.
    const int32_t strip = count >= 1 ? (length + count - 1) / count : length;
    DDBltSplit(DDBackBuffer(display), 0, 0, kViewWidth, kViewHeight, strip, TruncToInt(m_ScreenEffect.m_Current), copy,
               0, 0, kBltAll, bVertical);
    return StepValue(bFrozen);
}

int cScreenEffects::ScrEffSplitH(int32_t bFrozen)
{
    return ScrEffSplit(bFrozen, false);
}

int cScreenEffects::ScrEffSplitV(int32_t bFrozen)
{
    return ScrEffSplit(bFrozen, true);
}

int cScreenEffects::ScrEffWave(int32_t bFrozen, bool bVertical)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    cEffectRun& run = m_ScreenEffect;
    DDSURFACEDATA* copy = TakeScreen(kSurfaceWorkA);
    DDBltWave(DDBackBuffer(display), 0, 0, kViewWidth, kViewHeight, run.Param(4), run.m_Current, run.m_Counter,
              std::max(1, run.Param(5)), copy, 0, 0, kBltAll, bVertical);
    if (bFrozen) {
        return 0;
    }
    // The wave's phase in degrees, moving on by one a frame and wrapping from 359 to 0.
    if (++run.m_Counter >= kWaveDegrees) {
        run.m_Counter = 0;
    }
    return StepValue(bFrozen);
}

int cScreenEffects::ScrEffWaveH(int32_t bFrozen)
{
    return ScrEffWave(bFrozen, false);
}

int cScreenEffects::ScrEffWaveV(int32_t bFrozen)
{
    return ScrEffWave(bFrozen, true);
}

// Switches between showing and hiding the objects every Param 2 frames. It works on the back
// buffer directly and needs no copy.
int cScreenEffects::ScrEffBlink(int32_t bFrozen)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    cEffectRun& run = m_ScreenEffect;
    if (run.m_Counter >= run.Param(2)) {
        run.m_Counter = 0;
        run.m_Phase = !run.m_Phase;
    }
    // Painting both background layers over the finished picture hides all that was drawn between
    // them.
    if (run.m_Phase == 0) {
        DrawBackgrounds(m_World, DDBackBuffer(display), 0);
        DrawBackgrounds(m_World, DDBackBuffer(display), 1);
    }
    if (bFrozen) {
        return 0;
    }
    ++run.m_Counter;
    return run.StepScreen(0, run.Param(1));
}

// Turns the picture about the middle of the view by the current value.
int cScreenEffects::ScrEffRotate(int32_t bFrozen)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    DDSURFACEDATA* copy = TakeScreen(kSurfaceWorkB);
    DDBltRotate(DDBackBuffer(display), kViewWidth / 2, kViewHeight / 2, kViewWidth, kViewHeight, kViewWidth / 2,
                kViewHeight / 2, TruncToInt(m_ScreenEffect.m_Current), copy, 0, 0, kBltAll);
    return StepValue(bFrozen);
}

int cScreenEffects::ScrEffCircle(int32_t bFrozen)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    DDSURFACEDATA* copy = TakeScreen(kSurfaceWorkA);
    int32_t a = 0, b = 0;
    HeroCentre(a, b);
    // The reach on each axis goes to the farther edge: a centre at 100 in a view 640 wide gives
    // 540, so the whole width is covered.
    DDBltCircle(DDBackBuffer(display), a, b, std::max(a, kViewWidth - a), std::max(b, kViewHeight - b),
                TruncToInt(m_ScreenEffect.m_Current), std::max(1, m_ScreenEffect.Param(4)), copy, a, b, kBltAll);
    return StepValue(bFrozen);
}

// The current value is the width the picture is scaled to: 1280 gives z = 2 and shows half the
// view enlarged, 320 gives 0.5 and shows it all at half size. TakeScreen is not used, since only
// the shrinking case needs the dark fill.
int cScreenEffects::ScrEffZoom(int32_t bFrozen)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    DDSURFACEDATA* copy = m_World.Surfaces.Row(kSurfaceWorkB);
    DDBlt(copy, 0, 0, kViewWidth, kViewHeight, DDBackBuffer(display), 0, 0, kBltAll);
    const double z = m_ScreenEffect.m_Current * kPerScreenWidth;
    if (z >= 1) {
        const int32_t w = TruncToInt(kViewWidth / z);
        const int32_t h = TruncToInt(kViewHeight / z);
        int32_t cx = 0, cy = 0;
        HeroCentre(cx, cy);
        // Keeps the source inside the view when the hero is near an edge. As z is at least 1 here,
        // w and h do not exceed the view and the upper bounds stay at 0 or more.
        const int32_t x = std::clamp(cx - w / 2, 0, kViewWidth - w);
        const int32_t y = std::clamp(cy - h / 2, 0, kViewHeight - h);
        DDBltStretch(DDBackBuffer(display), 0, 0, kViewWidth, kViewHeight, copy, x, y, w, h, kBltKeyed);
    } else {
        DDFillRect(DDBackBuffer(display), 0, 0, kViewWidth, kViewHeight, kDarkColour);
        const int32_t w = TruncToInt(kViewWidth * z);
        const int32_t h = TruncToInt(kViewHeight * z);
        DDBltStretch(DDBackBuffer(display), (kViewWidth - w) / 2, (kViewHeight - h) / 2, w, h, copy, 0, 0, kViewWidth,
                     kViewHeight, kBltKeyed);
    }
    return StepValue(bFrozen);
}

// Centres the lens on the hero, shifted by Params 4 and 5.
int cScreenEffects::ScrEffLens(int32_t bFrozen)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    DDSURFACEDATA* copy = TakeScreen(kSurfaceWorkB);
    int32_t e = 0, c = 0;
    HeroCentre(e, c);
    e += m_ScreenEffect.Param(4);
    c += m_ScreenEffect.Param(5);
    // The farthest edge on either axis, times the root of 2, reaches every corner. A centre of
    // 320, 240 in a 640 by 480 view gives 320 and a radius of 452, while the corners are 400 away.
    const int32_t reach = std::max(std::max(e, kViewWidth - e), std::max(c, kViewHeight - c));
    DDBltLens(DDBackBuffer(display), e, c, TruncToInt(kSqrt2 * reach), TruncToInt(m_ScreenEffect.m_Current), copy, e, c,
              kBltAll);
    return StepValue(bFrozen);
}

int cScreenEffects::ScrEffMosaic(int32_t bFrozen)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    DDSURFACEDATA* copy = TakeScreen(kSurfaceWorkB);
    DDMosaic(DDBackBuffer(display), 0, 0, kViewWidth, kViewHeight, TruncToInt(m_ScreenEffect.m_Current), copy, 0, 0,
             kBltAll);
    // Stepped after drawing, as in the other handlers, so a frozen frame repeats the same picture.
    return StepValue(bFrozen);
}
