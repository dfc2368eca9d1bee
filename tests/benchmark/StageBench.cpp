// Load, save and copy of stages with all three layers full: the largest
// stage against a plain copy of its file (read whole from the page cache and
// written anew), how the time grows with the stage's size, and the memory
// such a stage holds.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "data/stage/Stage.h"

namespace {

std::string BenchPath(int32_t size, const char* what = "")
{
    return "/tmp/mq_stage_bench_" + std::to_string(getpid()) + "_" + std::to_string(size) + what + ".stg4_533";
}

void FillStage(cStage& stage, int32_t size)
{
    stage.SetSize(size, size, 0, 0);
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

// Whether two files hold the same bytes, read a buffer at a time (the
// check leaves the heap as it found it).
bool SameFiles(const std::string& a, const std::string& b)
{
    FILE* pa = std::fopen(a.c_str(), "rb");
    FILE* pb = pa ? std::fopen(b.c_str(), "rb") : nullptr;
    bool bSame = pa && pb;
    static char s_A[1 << 16];
    static char s_B[1 << 16];
    while (bSame) {
        const size_t got = std::fread(s_A, 1, sizeof s_A, pa);
        bSame = std::fread(s_B, 1, sizeof s_B, pb) == got && std::memcmp(s_A, s_B, got) == 0;
        if (got == 0) {
            break;
        }
    }
    for (FILE* fp : {pa, pb}) {
        if (fp) {
            std::fclose(fp);
        }
    }
    return bSame;
}

// A full stage of size x size cells, saved once to its bench file.
const cStage& FullStage(int32_t size = kMaxStageSize)
{
    static std::map<int32_t, cStage*> s_Stages;
    cStage*& pStage = s_Stages[size];
    if (!pStage) {
        if (s_Stages.size() == 1) {
            std::atexit([] {
                for (const auto& entry : s_Stages) {
                    for (const char* what : {"", "_copy", "_saved"}) {
                        std::remove(BenchPath(entry.first, what).c_str());
                    }
                }
            });
        }
        pStage = new cStage;
        FillStage(*pStage, size);
        pStage->Save(BenchPath(size));
    }
    return *pStage;
}

// The file's bytes read from the page cache and written to another name
// through stdio, a buffer at a time, as a copy program does.
bool CopyFile(const std::string& from, const std::string& to)
{
    FILE* in = std::fopen(from.c_str(), "rb");
    FILE* out = in ? std::fopen(to.c_str(), "wb") : nullptr;
    bool bCopied = in && out;
    static char s_Buffer[1 << 16];
    size_t got = 0;
    while (bCopied && (got = std::fread(s_Buffer, 1, sizeof s_Buffer, in)) > 0) {
        bCopied = std::fwrite(s_Buffer, 1, got, out) == got;
    }
    bCopied = bCopied && !std::ferror(in);
    if (out && std::fclose(out) != 0) {
        bCopied = false;
    }
    if (in) {
        std::fclose(in);
    }
    return bCopied;
}

// Seconds of a clock (<chrono> can't be compiled with the CP932 execution
// character set).
double Seconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Elapsed and CPU time (the thread's own, kernel work for it included) of
// the code between two marks.
// Page faults of the process so far: fresh memory costs one per page.
double PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt + usage.ru_majflt);
}

struct sSpan {
    double Real = 0;
    double Cpu = 0;
    double Faults = 0;
};
struct sMark {
    double Real = Seconds(CLOCK_MONOTONIC);
    double Cpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
    double Faults = PageFaults();
    void AddTo(sSpan& span) const
    {
        span.Real += Seconds(CLOCK_MONOTONIC) - Real;
        span.Cpu += Seconds(CLOCK_THREAD_CPUTIME_ID) - Cpu;
        span.Faults += PageFaults() - Faults;
    }
};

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

// The anchor: a copy of the largest stage's file.
void BM_StageFileCopy(benchmark::State& state)
{
    FullStage();
    for (auto _ : state) {
        if (!CopyFile(BenchPath(kMaxStageSize), BenchPath(kMaxStageSize, "_copy"))) state.SkipWithError("copy failed");
    }
}
BENCHMARK(BM_StageFileCopy)->Unit(benchmark::kMillisecond);

void BM_StageLoad(benchmark::State& state)
{
    FullStage();
    cStage stage;
    for (auto _ : state) {
        if (stage.Load(BenchPath(kMaxStageSize)) != eLoadResult::Loaded) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_StageLoad)->Unit(benchmark::kMillisecond);

void BM_StageSave(benchmark::State& state)
{
    cStage stage = FullStage();
    for (auto _ : state) {
        if (!stage.Save(BenchPath(kMaxStageSize, "_saved"))) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_StageSave)->Unit(benchmark::kMillisecond);

// A save as the editor makes one after an edit: an undo snapshot shares
// the layers' blocks, which a save must not copy for cells it leaves as
// they were (the snapshot is taken and dropped in the time).
void BM_StageSaveAfterSnapshot(benchmark::State& state)
{
    cStage stage = FullStage();
    for (auto _ : state) {
        const cBlockLayer::tShared blocks = stage.m_BlockLayer.Share();
        const cCharaLayer::tShared charas = stage.m_CharaLayer.Share();
        const cItemLayer::tShared items = stage.m_ItemLayer.Share();
        if (!stage.Save(BenchPath(kMaxStageSize, "_saved"))) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_StageSaveAfterSnapshot)->Unit(benchmark::kMillisecond);

// Load and save of the largest stage, each time beside a copy of its file
// timed in the same iteration: times_copy is the load and save's time over
// the copy's, by the clock and (cpu_times_copy) by the CPU time each took,
// which a machine shared with other work disturbs less; faults counts the
// page faults of a load and save.
void BM_StageLoadSaveVsCopy(benchmark::State& state)
{
    FullStage();
    cStage stage;
    sSpan work;
    sSpan copy;
    for (auto _ : state) {
        const sMark start;
        if (stage.Load(BenchPath(kMaxStageSize)) != eLoadResult::Loaded ||
            !stage.Save(BenchPath(kMaxStageSize, "_saved"))) {
            state.SkipWithError("load or save failed");
        }
        start.AddTo(work);
        state.PauseTiming();
        const sMark copyStart;
        if (!CopyFile(BenchPath(kMaxStageSize), BenchPath(kMaxStageSize, "_copy"))) state.SkipWithError("copy failed");
        copyStart.AddTo(copy);
        state.ResumeTiming();
    }
    // What was timed must be a save that wrote the stage it loaded byte for
    // byte: the bench file loaded and saved again is the same file.
    if (!SameFiles(BenchPath(kMaxStageSize, "_saved"), BenchPath(kMaxStageSize))) {
        state.SkipWithError("the stage saved after a load differs from its file");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["times_copy"] = copy.Real > 0 ? work.Real / copy.Real : 0;
    state.counters["cpu_times_copy"] = copy.Cpu > 0 ? work.Cpu / copy.Cpu : 0;
    state.counters["copy_ms"] = 1000 * copy.Real / n;
    state.counters["copy_cpu_ms"] = 1000 * copy.Cpu / n;
    state.counters["faults"] = work.Faults / n;
}
BENCHMARK(BM_StageLoadSaveVsCopy)->Unit(benchmark::kMillisecond)->MinTime(2);

// Load and save of full stages from 64 x 64 to 512 x 512: ns_per_cell
// stays level when the time grows with the cells.
void BM_StageLoadSaveBySize(benchmark::State& state)
{
    const auto size = static_cast<int32_t>(state.range(0));
    FullStage(size);
    cStage stage;
    sSpan work;
    for (auto _ : state) {
        const sMark start;
        if (stage.Load(BenchPath(size)) != eLoadResult::Loaded || !stage.Save(BenchPath(size, "_saved"))) {
            state.SkipWithError("load or save failed");
        }
        start.AddTo(work);
    }
    if (!SameFiles(BenchPath(size, "_saved"), BenchPath(size))) {
        state.SkipWithError("the stage saved after a load differs from its file");
    }
    const double cells = static_cast<double>(state.iterations()) * size * size * 3;
    state.counters["ns_per_cell"] = 1e9 * work.Real / cells;
    state.counters["cpu_ns_per_cell"] = 1e9 * work.Cpu / cells;
    state.counters["faults_per_kcell"] = 1000 * work.Faults / cells;
}
BENCHMARK(BM_StageLoadSaveBySize)->Arg(64)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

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
            FillStage(stage, kMaxStageSize);
            state.counters["built_MB"] = Megabytes(HeldBytes() - before);
        }
        before = HeldBytes();
        cStage loaded;
        if (loaded.Load(BenchPath(kMaxStageSize)) != eLoadResult::Loaded) state.SkipWithError("load failed");
        state.counters["loaded_MB"] = Megabytes(HeldBytes() - before);
    }
    state.counters["sizeof_block"] = sizeof(cEdBlock);
    state.counters["sizeof_chara"] = sizeof(cEdChara);
    state.counters["sizeof_item"] = sizeof(cEdItem);
}
BENCHMARK(BM_StageMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
