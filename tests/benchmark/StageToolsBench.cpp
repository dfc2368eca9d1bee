// The stage editor's heaviest mouse tool and its view: a flood fill over a
// whole layer of the largest stage (with and without the layer's undo
// snapshot), and one redraw of a 640 x 480 view whose cells are all
// occupied on every layer. The view's pixels go to a software stand-in of
// the window's surface (24-bit rectangle copies with a transparent colour,
// nearest-pixel scaling for the half-size items), so the figure covers the
// cell walk, the source rectangles and the copies, not the GDI calls.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

#include "data/stage/Stage.h"
#include "editor/stage/ShapeTools.h"
#include "editor/stage/StageViewDraw.h"
#include "framework/PixelImage.h"
#include "support/OwnedStageDocument.h"

namespace {

constexpr uint64_t kPlentyOfMemory = uint64_t(1) << 40;
constexpr uint32_t kTransparent = 0xff00ff;

void FillWholeLayer(benchmark::State& state, bool bUndo)
{
    sOwnedStageDocument doc;
    doc.Stage.SetSize(kMaxStageSize, kMaxStageSize, 0, 0);
    if (bUndo) {
        doc.Current.m_Undo.Build(1, doc.Stage, kPlentyOfMemory);
    }
    int16_t graphic = 1;
    for (auto _ : state) {
        doc.Current.m_PenBlocks[0].m_GraphicNo = graphic;
        graphic = static_cast<int16_t>(3 - graphic);  // each fill changes every cell
        benchmark::DoNotOptimize(FloodFill(doc.Doc, 100, 100));
    }
}

void BM_FloodFillFullLayer(benchmark::State& state)
{
    FillWholeLayer(state, false);
}
BENCHMARK(BM_FloodFillFullLayer)->Unit(benchmark::kMillisecond);

void BM_FloodFillFullLayerWithUndo(benchmark::State& state)
{
    FillWholeLayer(state, true);
}
BENCHMARK(BM_FloodFillFullLayerWithUndo)->Unit(benchmark::kMillisecond);

// 24-bit pixels: the view and the editor's sheets.
class cPixelCanvas : public iCellCanvas {
public:
    cPixelCanvas() { m_View.Create(640, 480, 24); }

    void Put(int32_t x, int32_t y, const sGraphicBlit& blit) override
    {
        const sPixelView source = Sheet(blit.bOwnBitmap ? 100 + blit.Image : blit.Image);
        const sPixelView target = m_View.View();
        for (int32_t i = 0; i < blit.Height; ++i) {
            const int32_t ty = y + blit.Y + i;
            const int32_t sy = blit.SourceY + i * blit.SourceHeight / blit.Height;
            if (ty < 0 || ty >= target.Height || sy < 0 || sy >= source.Height) {
                continue;
            }
            for (int32_t j = 0; j < blit.Width; ++j) {
                const int32_t tx = x + blit.X + j;
                const int32_t sx = blit.SourceX + j * blit.SourceWidth / blit.Width;
                if (tx < 0 || tx >= target.Width || sx < 0 || sx >= source.Width) {
                    continue;
                }
                const uint8_t* s = source.At(sx, sy);
                if ((uint32_t(s[2]) << 16 | uint32_t(s[1]) << 8 | s[0]) != kTransparent) {
                    uint8_t* t = target.At(tx, ty);
                    t[0] = s[0];
                    t[1] = s[1];
                    t[2] = s[2];
                }
            }
        }
    }

    // The whole view in one colour, then white lines every 32 pixels.
    void Clear()
    {
        std::fill(m_View.View().pBits, m_View.View().pBits + m_View.RowBytes() * m_View.Height(), uint8_t(0));
    }

    void Grid()
    {
        const sPixelView v = m_View.View();
        for (int32_t y = 0; y < v.Height; ++y) {
            for (int32_t x = 0; x < v.Width; x += (y % 32 == 0) ? 1 : 32) {
                uint8_t* t = v.At(x, y);
                t[0] = t[1] = t[2] = 255;
            }
        }
    }

private:
    sPixelView Sheet(int32_t image)
    {
        cPixelImage& sheet = m_Sheets[image];
        if (sheet.Width() == 0) {
            sheet.Create(1024, 480, 24);
            const sPixelView v = sheet.View();
            for (int32_t y = 0; y < v.Height; ++y) {
                for (int32_t x = 0; x < v.Width; ++x) {
                    uint8_t* p = v.At(x, y);
                    const bool bHole = (x % 32) < 4;  // a transparent edge in each cell
                    p[0] = bHole ? 0xff : static_cast<uint8_t>(x);
                    p[1] = bHole ? 0x00 : static_cast<uint8_t>(y);
                    p[2] = bHole ? 0xff : static_cast<uint8_t>(image);
                }
            }
        }
        return sheet.View();
    }

    cPixelImage m_View;
    std::map<int32_t, cPixelImage> m_Sheets;
};

void BM_RedrawFullView(benchmark::State& state)
{
    cPixelCanvas canvas;
    const sStageView view{200, 200, 640, 480};
    for (auto _ : state) {
        canvas.Clear();
        PutStageLayers(canvas, FullBenchStage(), view);
        canvas.Grid();
    }
}
BENCHMARK(BM_RedrawFullView)->Unit(benchmark::kMillisecond);

}  // namespace
