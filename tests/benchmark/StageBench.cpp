// Load, save and copy of the largest stage with all three layers full, and
// the memory such a stage holds.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "data/stage/Stage.h"

namespace {

std::string BenchPath()
{
    static const std::string s_Path = "/tmp/mq_stage_bench_" + std::to_string(getpid()) + ".stg4_533";
    return s_Path;
}

void FillStage(cStage& stage)
{
    stage.SetSize(kMaxStageSize, kMaxStageSize, 0, 0);
    for (int32_t y = 0; y < stage.m_Height; ++y) {
        for (int32_t x = 0; x < stage.m_Width; ++x) {
            int32_t i = stage.CellIndex(x, y);
            stage.m_BlockLayer[static_cast<size_t>(i)].m_GraphicNo = 1;
            cEdChara& chara = stage.m_CharaLayer[static_cast<size_t>(i)];
            chara.m_GraphicNo = 2;
            chara.m_Control = 1;
            stage.m_ItemLayer[static_cast<size_t>(i)].m_GraphicNo = 3;
        }
    }
}

const cStage& FullStage()
{
    static cStage* s_pStage = [] {
        auto* p = new cStage;
        FillStage(*p);
        p->Save(BenchPath());
        std::atexit([] { std::remove(BenchPath().c_str()); });
        return p;
    }();
    return *s_pStage;
}

// Bytes the heap has handed out and not taken back: small blocks and large
// mapped ones alike, whether or not freed memory was reused for them.
double HeldBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
}

double Megabytes(double bytes)
{
    return bytes / (1024.0 * 1024.0);
}

void BM_StageLoad(benchmark::State& state)
{
    FullStage();
    cStage stage;
    for (auto _ : state) {
        if (stage.Load(BenchPath()) != eLoadResult::Loaded) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_StageLoad)->Unit(benchmark::kMillisecond);

void BM_StageSave(benchmark::State& state)
{
    cStage stage = FullStage();
    for (auto _ : state) {
        if (!stage.Save(BenchPath())) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_StageSave)->Unit(benchmark::kMillisecond);

void BM_StageCopy(benchmark::State& state)
{
    const cStage& stage = FullStage();
    for (auto _ : state) {
        cStage copy = stage;
        benchmark::DoNotOptimize(&copy.m_CharaLayer[0]);
    }
}
BENCHMARK(BM_StageCopy)->Unit(benchmark::kMillisecond);

// Memory held by one more full stage, built in memory and loaded from its
// file, and the size of the records of each cell.
void BM_StageMemory(benchmark::State& state)
{
    FullStage();
    for (auto _ : state) {
        double before = HeldBytes();
        {
            cStage stage;
            FillStage(stage);
            state.counters["built_MB"] = Megabytes(HeldBytes() - before);
        }
        before = HeldBytes();
        cStage loaded;
        if (loaded.Load(BenchPath()) != eLoadResult::Loaded) state.SkipWithError("load failed");
        state.counters["loaded_MB"] = Megabytes(HeldBytes() - before);
    }
    state.counters["sizeof_block"] = sizeof(cEdBlock);
    state.counters["sizeof_chara"] = sizeof(cEdChara);
    state.counters["sizeof_item"] = sizeof(cEdItem);
}
BENCHMARK(BM_StageMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
