// The whole-screen fades: Direct3D lays a black quad of growing opacity over
// the back buffer; DirectDraw blends the 8-bit display palette, or composes
// the direct-colour back buffer from the screen copy saved at the start.

#include <algorithm>
#include <cmath>

#include "game/engine/DrawBackend.h"
#include "game/engine/Primitives.h"
#include "game/engine/Quads.h"
#include "game/engine/SurfaceTint.h"

namespace {

// The fade angles are kept in degrees, while std::sin takes radians.
constexpr double kDegree = 0.017453292519943295;

// Draws the quad for one step and returns false only when the target itself failed. The opacity is
// 255 minus 255 times the sine: at 90 degrees it is 0 and the picture shows in full, at 45 it is
// 75, at 0 it is 255 and the screen is black.
bool DrawDirect3D(cDisplay& display, double angle)
{
    DDSURFACEDATA* target = DDBackBuffer(display);
    DDRedirectToVirBackBuffer(target);
    sQuad q = SurfaceQuad(*target);
    const uint32_t alpha = 255 - static_cast<uint32_t>(255.0 * std::sin(angle * kDegree));
    // The colour bits stay 0, so this path fades to black and takes no notice of the red, green
    // and blue in the settings.
    q.Diffuse = alpha << 24;
    q.ColorOp = eTextureOp::SelectArg2;
    q.ColorArg2 = eTextureArg::Diffuse;
    q.AlphaOp = eTextureOp::SelectArg2;
    q.AlphaArg2 = eTextureArg::Diffuse;
    return DDBackend(display)->DrawQuad(target, nullptr, q) != eQuadResult::TargetFailed;
}

void DrawDirectDraw(cDisplay& display, double angle, const sFadeSettings& fade)
{
    // The level runs from 0 at 0 degrees over 181 at 45 to 256 at 90.
    const int32_t level = static_cast<int32_t>(256.0 * std::sin(angle * kDegree));
    const int32_t bits = DDBitsPerPixel(display);
    if (bits == 8) {
        BlendPaletteRange(fade.pWork, fade.First, fade.Last, level, fade.Red, fade.Green, fade.Blue, fade.pSource);
        // The uploaded range is held to the 256 entries of a palette: -5 to 300 becomes first 0,
        // last 255 and a count of 256.
        const int32_t first = std::max(fade.First, 0);
        const int32_t last = std::min(fade.Last, 255);
        DDSetDisplayPalette(display, first, last - first + 1, fade.pWork + first);
    } else if (bits == 16 || bits == 24 || bits == 32) {
        DDFade_UnPal(DDBackBuffer(display), level, fade.Red, fade.Green, fade.Blue, DDScreenCopy(display));
    }
}

// The angles at which a fade starts (the screen is saved then) and ends.
struct sFadeTurn {
    double From;
    double To;
};

// One step of either fade.
bool FadeStep(cDisplay& display, double& angle, sFadeTurn turn, const sFadeSettings& fade)
{
    const double from = turn.From;
    const double to = turn.To;
    if (!DDBackend(display)) {
        // Without a backend the fade counts as finished, so a caller waiting for true is not held
        // up.
        return true;
    }
    const bool bDirect3D = DDIsDirect3D(display);
    // The exact comparison works because a finished fade puts its angle back to exactly this
    // value. The copy must precede the bFinish jump below, which moves the angle off its start.
    if (!bDirect3D && DDBitsPerPixel(display) != 8 && angle == from) {
        DDBlt(DDScreenCopy(display), 0, 0, DDDisplay(display).nWidth, DDDisplay(display).nHeight, DDBackBuffer(display),
              0, 0, kBltAll);
    }
    if (fade.bFinish) {
        angle = to;
    }
    if (bDirect3D) {
        if (!DrawDirect3D(display, angle)) {
            // The angle has not moved yet, so the next call repeats this step.
            return false;
        }
    } else {
        DrawDirectDraw(display, angle, fade);
    }
    const bool bOut = to < from;
    // The test follows the drawing, so the end angle is itself drawn before true is returned.
    // Fading out with a step of 40 draws 90, 50, 10 and 0, and the fourth call returns true.
    if (bOut ? angle > to : angle < to) {
        angle = bOut ? std::max(angle - fade.Step, to) : std::min(angle + fade.Step, to);
        return false;
    }
    angle = from;
    return true;
}

}  // namespace

sFadeSettings SceneFade(cDisplay& display, double step)
{
    sFadeSettings fade;
    fade.pWork = DDWorkPalette(display);
    fade.pSource = DDSrcPalette(display);
    fade.Step = step;
    return fade;
}

bool DDFadeOut(cDisplay& display, sFadeAngles& angles, const sFadeSettings& fade)
{
    double& angle = DDIsDirect3D(display) ? angles.OutDirect3D : angles.OutDirectDraw;
    return FadeStep(display, angle, {90.0, 0.0}, fade);
}

bool DDFadeIn(cDisplay& display, sFadeAngles& angles, const sFadeSettings& fade)
{
    double& angle = DDIsDirect3D(display) ? angles.InDirect3D : angles.InDirectDraw;
    return FadeStep(display, angle, {0.0, 90.0}, fade);
}

bool DDFadeOut(cDisplay& display, sFadeAngles& angles, sPalEntry* work, int32_t first, int32_t last, uint8_t red,
               uint8_t green, uint8_t blue, double step, const sPalEntry* source, bool bFinish)
{
    // The list fills sFadeSettings by position, and its order differs from the parameters: source
    // and step come right after work.
    return DDFadeOut(display, angles, {work, source, step, first, last, red, green, blue, bFinish});
}

bool DDFadeIn(cDisplay& display, sFadeAngles& angles, sPalEntry* work, int32_t first, int32_t last, uint8_t red,
              uint8_t green, uint8_t blue, double step, const sPalEntry* source, bool bFinish)
{
    return DDFadeIn(display, angles, {work, source, step, first, last, red, green, blue, bFinish});
}
