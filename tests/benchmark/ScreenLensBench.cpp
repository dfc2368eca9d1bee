// The screen lens's pixels alone on a 640 x 480 screen in 32 bits, as the
// play screen's effect draws them: the disc reaching past the far corner,
// centred mid-screen and near a corner, at a depth of the effect's run.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "game/engine/RotateLens.h"

namespace {

constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 480;

void ScreenLens(benchmark::State& state)
{
    const int32_t cx = static_cast<int32_t>(state.range(0));
    const int32_t cy = static_cast<int32_t>(state.range(1));
    const int32_t d = static_cast<int32_t>(state.range(2));
    std::vector<uint32_t> from(static_cast<size_t>(kWidth) * kHeight), to(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
        from[i] = static_cast<uint32_t>(i * 2654435761u);
    }
    sPixelBuffer src{reinterpret_cast<uint8_t*>(from.data()), kWidth, kWidth, kHeight, 4};
    sPixelBuffer dest{reinterpret_cast<uint8_t*>(to.data()), kWidth, kWidth, kHeight, 4};
    const int32_t reach = std::max(std::max(cx, kWidth - cx), std::max(cy, kHeight - cy));
    const int32_t r = static_cast<int32_t>(1.4142135623730951 * reach);
    for (auto _ : state) {
        LensPixels(dest, src, {cx, cy, r, d, cx, cy}, kWidth, kHeight, 0);
        benchmark::DoNotOptimize(to.data());
    }
}
BENCHMARK(ScreenLens)
    ->Args({320, 240, 1500})
    ->Args({320, 240, 300})
    ->Args({80, 400, 1500})
    ->ArgNames({"x", "y", "depth"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
