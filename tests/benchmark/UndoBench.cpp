// Undo slots of the largest stage with all three layers full: the time a
// slot takes (what every edit of the stage editor waits for) and what a
// full history of depth 4 holds in memory.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include "data/stage/Stage.h"
#include "editor/stage/UndoHistory.h"
#include "support/OwnedStageDocument.h"

namespace {

constexpr int32_t kDepth = 4;
constexpr uint64_t kPlenty = uint64_t(1) << 40;

const cStage& FullUndoStage()
{
    return FullBenchStage();
}

double HeldMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return (static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd)) / (1024.0 * 1024.0);
}

// One slot of all three layers, the history full at its depth (the
// oldest slot goes with every push).
void BM_UndoPushAllLayers(benchmark::State& state)
{
    const cStage& stage = FullUndoStage();
    cUndoHistory history;
    history.Build(kDepth, stage.m_Pitch, stage.m_Height, kPlenty);
    for (auto _ : state) {
        history.Push(kUndoAllLayers, stage);
    }
}
BENCHMARK(BM_UndoPushAllLayers)->Unit(benchmark::kMillisecond);

// Undo and redo in turn: each restores all three layers and keeps the
// replaced ones for the other ring.
void BM_UndoRestoreAllLayers(benchmark::State& state)
{
    cStage stage = FullUndoStage();
    cUndoHistory history;
    history.Build(kDepth, stage.m_Pitch, stage.m_Height, kPlenty);
    history.Push(kUndoAllLayers, stage);
    bool bUndo = true;
    for (auto _ : state) {
        if (!(bUndo ? history.Undo(stage) : history.Redo(stage))) state.SkipWithError("nothing to restore");
        bUndo = !bUndo;
    }
}
BENCHMARK(BM_UndoRestoreAllLayers)->Unit(benchmark::kMillisecond);

// Memory of a history of depth 4 holding four slots of all three full
// layers (the most it holds), beside the stage itself.
void BM_UndoMemoryAtDepth4(benchmark::State& state)
{
    const cStage& stage = FullUndoStage();
    for (auto _ : state) {
        const double before = HeldMegabytes();
        cUndoHistory history;
        history.Build(kDepth, stage.m_Pitch, stage.m_Height, kPlenty);
        for (int32_t i = 0; i < kDepth; ++i) {
            history.Push(kUndoAllLayers, stage);
        }
        state.counters["history_MB"] = HeldMegabytes() - before;
        state.counters["estimate_MB"] =
            static_cast<double>(UndoSnapshotSize(stage.m_Pitch, stage.m_Height)) * kDepth / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_UndoMemoryAtDepth4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
