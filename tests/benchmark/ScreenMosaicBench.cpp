// The screen mosaic's pixels alone on a 640 x 480 screen in 32 bits
// (DirectDraw, averaging each block), at block sizes of the effect's run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/engine/BlurMosaic.h"

namespace {

constexpr int32_t kMosaicWidth = 640;
constexpr int32_t kMosaicHeight = 480;

void ScreenMosaic(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    std::vector<uint32_t> from(static_cast<size_t>(kMosaicWidth) * kMosaicHeight), to(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
        // The multiplier is odd, so the low 32 bits differ for every pixel index, and averaging a
        // block never meets a flat picture.
        from[i] = static_cast<uint32_t>(i * 2654435761u);
    }
    sPixelBuffer src{reinterpret_cast<uint8_t*>(from.data()), kMosaicWidth, kMosaicWidth, kMosaicHeight, 4};
    sPixelBuffer dest{reinterpret_cast<uint8_t*>(to.data()), kMosaicWidth, kMosaicWidth, kMosaicHeight, 4};
    sPixelRules rules;
    rules.Regime = eDisplayRegime::DirectDraw32;
    // Surface and display get one and the same format, with red in bits 16 to 23, green in 8 to 15
    // and blue in 0 to 7.
    rules.Surface = rules.Display = PixelFormatFromMasks(0xFF0000, 0xFF00, 0xFF, 32);
    for (auto _ : state) {
        MosaicPixels(rules, {dest, src, {0, 0, kMosaicWidth, kMosaicHeight, 0, 0}, false}, n);
        benchmark::DoNotOptimize(to.data());
    }
}
// Sizes 1, 2, 5 and 16 divide both 640 and 480; 3 and 60 don't divide the width, leaving 1 and 40
// pixels over.
BENCHMARK(ScreenMosaic)->Arg(1)->Arg(2)->Arg(3)->Arg(5)->Arg(16)->Arg(60)->ArgName("block")->Unit(benchmark::kMicrosecond);

}  // namespace
