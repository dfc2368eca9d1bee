// Undo slots of the largest stage (512 x 512) with all three layers full:
//   BM_UndoPushAllLayers      a slot of all three layers, nothing written
//   BM_UndoRestoreAllLayers   undo and redo in turn of such slots
//   BM_UndoStroke/cells       what every edit of the stage editor waits for:
//                             the slot of the layer, then a stroke writing a
//                             square of that many cells (262144: the whole
//                             layer, as a fill or clear does); the counter
//                             says what the history holds for it
//   BM_UndoStrokeUndoRedo     the undo and the redo of a 16 x 16 stroke
//   BM_UndoMemoryAtDepth9     what a full history of depth 9 holds: nine
//                             strokes of 8 x 8 cells in all three layers
//                             at places apart, then one clear of a layer

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "data/stage/Stage.h"
#include "editor/stage/UndoHistory.h"
#include "support/OwnedStageDocument.h"

namespace {

constexpr int32_t kDepth = 9;
constexpr uint64_t kPlenty = uint64_t(1) << 40;

double HeldMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return (static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd)) / (1024.0 * 1024.0);
}

// A square stroke of the character layer from (x, y): each cell takes
// another character.
void Stroke(cStage& stage, int32_t x, int32_t y, int32_t side, int16_t graphic)
{
    for (int32_t i = 0; i < side; ++i) {
        for (int32_t j = 0; j < side; ++j) {
            cEdChara& chara = stage.m_CharaLayer[static_cast<size_t>(stage.CellIndex(x + j, y + i))];
            chara.m_GraphicNo = graphic;
            chara.m_FaceRight = static_cast<uint8_t>(graphic & 1);
        }
    }
}

void BM_UndoPushAllLayers(benchmark::State& state)
{
    const cStage& stage = FullBenchStage();
    cUndoHistory history;
    history.Build(kDepth, stage, kPlenty);
    for (auto _ : state) {
        history.Push(kUndoAllLayers, stage);
    }
}
BENCHMARK(BM_UndoPushAllLayers)->Unit(benchmark::kMillisecond);

void BM_UndoRestoreAllLayers(benchmark::State& state)
{
    cStage stage = FullBenchStage();
    cUndoHistory history;
    history.Build(kDepth, stage, kPlenty);
    history.Push(kUndoAllLayers, stage);
    bool bUndo = true;
    for (auto _ : state) {
        if (!(bUndo ? history.Undo(stage) : history.Redo(stage))) state.SkipWithError("nothing to restore");
        bUndo = !bUndo;
    }
}
BENCHMARK(BM_UndoRestoreAllLayers)->Unit(benchmark::kMillisecond);

void BM_UndoStroke(benchmark::State& state)
{
    cStage stage = FullBenchStage();
    const int32_t side = static_cast<int32_t>(std::lround(std::sqrt(static_cast<double>(state.range(0)))));
    const int32_t origin = std::min(100, kMaxStageSize - side);
    cUndoHistory history;
    history.Build(kDepth, stage, kPlenty);
    int16_t graphic = 3;
    for (auto _ : state) {
        history.Push(kUndoCharas, stage);
        Stroke(stage, origin, origin, side, graphic);
        graphic = graphic == 3 ? 4 : 3;
    }
    // What a slot holds of its own: the memory the full history frees, by
    // slot.
    const double before = HeldMegabytes();
    const int32_t slots = history.UndoCount();
    history.Free();
    state.counters["slot_MB"] = slots > 0 ? (before - HeldMegabytes()) / slots : 0.0;
}
BENCHMARK(BM_UndoStroke)->Arg(1)->Arg(16 * 16)->Arg(64 * 64)->Arg(512 * 512)->ArgName("cells")
    ->Unit(benchmark::kMillisecond);

void BM_UndoStrokeUndoRedo(benchmark::State& state)
{
    cStage stage = FullBenchStage();
    cUndoHistory history;
    history.Build(kDepth, stage, kPlenty);
    history.Push(kUndoCharas, stage);
    Stroke(stage, 200, 300, 16, 5);
    bool bUndo = true;
    for (auto _ : state) {
        if (!(bUndo ? history.Undo(stage) : history.Redo(stage))) state.SkipWithError("nothing to restore");
        bUndo = !bUndo;
    }
}
BENCHMARK(BM_UndoStrokeUndoRedo)->Unit(benchmark::kMillisecond);

void BM_UndoMemoryAtDepth9(benchmark::State& state)
{
    for (auto _ : state) {
        cStage stage = FullBenchStage();
        const double before = HeldMegabytes();
        cUndoHistory history;
        history.Build(kDepth, stage, kPlenty);
        for (int32_t i = 0; i < kDepth - 1; ++i) {
            history.Push(kUndoAllLayers, stage);
            Stroke(stage, 50 * i, 40 * i, 8, static_cast<int16_t>(10 + i));
            stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(50 * i, 40 * i))].m_GraphicNo = 2;
            stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(50 * i + 3, 40 * i))].m_GraphicNo = 4;
        }
        history.Push(kUndoItems, stage);
        stage.ResetItemLayer(stage.CellCount());
        state.counters["history_MB"] = HeldMegabytes() - before;
        state.counters["estimate_MB"] =
            static_cast<double>(UndoSnapshotSize(stage.m_Pitch, stage.m_Height)) * kDepth / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_UndoMemoryAtDepth9)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
