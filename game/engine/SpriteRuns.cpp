// Sprites collected for drawing in runs.

#include "game/engine/SpriteRuns.h"

#include <algorithm>
#include <cmath>

namespace {

// The rasteriser snaps corners to a fraction of a pixel: a centre this close
// outside the corners' bounds may still be covered.
constexpr float kSnapMargin = 1.0f / 16;
// Corners beyond this (or not numbers) count as reaching it.
constexpr float kFarAway = 1.0e6f;

float Tame(float v, float ifNotANumber)
{
    return std::isnan(v) ? ifNotANumber : std::clamp(v, -kFarAway, kFarAway);
}

}  // namespace

void sPixelBox::Include(const sPixelBox& o)
{
    if (o.IsEmpty()) {
        return;
    }
    if (IsEmpty()) {
        *this = o;
        return;
    }
    Left = std::min(Left, o.Left);
    Top = std::min(Top, o.Top);
    Right = std::max(Right, o.Right);
    Bottom = std::max(Bottom, o.Bottom);
}

sPixelBox CoveredPixels(const float* xs, const float* ys, size_t count)
{
    if (count == 0) {
        return sPixelBox();
    }
    float x0 = kFarAway, y0 = kFarAway, x1 = -kFarAway, y1 = -kFarAway;
    for (size_t i = 0; i < count; ++i) {
        x0 = std::min(x0, Tame(xs[i], -kFarAway));
        y0 = std::min(y0, Tame(ys[i], -kFarAway));
        x1 = std::max(x1, Tame(xs[i], kFarAway));
        y1 = std::max(y1, Tame(ys[i], kFarAway));
    }
    sPixelBox box;
    box.Left = static_cast<int32_t>(std::ceil(x0 - kSnapMargin));
    box.Top = static_cast<int32_t>(std::ceil(y0 - kSnapMargin));
    box.Right = static_cast<int32_t>(std::floor(x1 + kSnapMargin));
    box.Bottom = static_cast<int32_t>(std::floor(y1 + kSnapMargin));
    return box;
}
