// The largest stage with all three layers full keeps an undo history of
// depth 4 in the address space of the editor as shipped (a 32-bit program),
// and the whole stays under 1 GiB.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "data/stage/Stage.h"
#include "editor/stage/UndoHistory.h"
#include "editor/stage/win32/StageEditorHost.h"

namespace {

constexpr uint64_t kMiB = 1024 * 1024;

// Address space the process has committed.
uint64_t UsedAddressSpace()
{
    uint64_t committed = 0;
    MEMORY_BASIC_INFORMATION info = {};
    // Steps from region to region, each starting where the last one ended, until VirtualQuery
    // fails beyond the addresses a program can use.
    for (const char* p = nullptr; VirtualQuery(p, &info, sizeof info) == sizeof info;
         p = static_cast<const char*>(info.BaseAddress) + info.RegionSize) {
        if (info.State == MEM_COMMIT) {
            committed += info.RegionSize;
        }
        // The end of a region at the very top can wrap round to a low address in a 32-bit process;
        // without this stop the walk would begin again and not end.
        if (static_cast<const char*>(info.BaseAddress) + info.RegionSize < p) {
            break;
        }
    }
    return committed;
}

void FillStage(cStage& stage)
{
    stage.SetSize(kMaxStageSize, kMaxStageSize, 0, 0);
    for (int32_t y = 0; y < stage.m_Height; ++y) {
        for (int32_t x = 0; x < stage.m_Width; ++x) {
            const size_t i = static_cast<size_t>(stage.CellIndex(x, y));
            stage.m_BlockLayer[i].m_GraphicNo = 1;
            stage.m_CharaLayer[i].m_GraphicNo = 2;
            stage.m_CharaLayer[i].m_Control = 1;
            stage.m_ItemLayer[i].m_GraphicNo = 3;
        }
    }
}

TEST(UndoMemoryTest, TheLargestStageKeepsDepthFourUnderOneGibibyte)
{
    const uint64_t before = UsedAddressSpace();
    cStage stage;
    FillStage(stage);
    const uint64_t withStage = UsedAddressSpace();
    cStageEditorHost host;
    cUndoHistory history;
    // The stage is already allocated when free memory is asked for, and the full depth of 4 must
    // still be granted.
    ASSERT_EQ(4, history.Build(4, stage.m_Pitch, stage.m_Height, host.FreeMemory()));
    // Five pushes, one more than the depth. Each one precedes its change, so the snapshots hold 1,
    // 1, 2, 3 and 4 in cell 0 while the stage ends at 5; one undo therefore gives 4.
    for (int16_t g = 1; g <= 5; ++g) {
        history.Push(kUndoAllLayers, stage);
        stage.m_BlockLayer[0].m_GraphicNo = g;
    }
    ASSERT_TRUE(history.Undo(stage));
    EXPECT_EQ(4, stage.m_BlockLayer[0].m_GraphicNo);
    const uint64_t withHistory = UsedAddressSpace();
    std::printf("process %llu MiB: stage %llu MiB, history of depth 4 %llu MiB (estimate %llu MiB)\n",
                static_cast<unsigned long long>(withHistory / kMiB),
                static_cast<unsigned long long>((withStage - before) / kMiB),
                static_cast<unsigned long long>((withHistory - withStage) / kMiB),
                static_cast<unsigned long long>(UndoSnapshotSize(stage.m_Pitch, stage.m_Height) * 4 / kMiB));
    // The limit applies to everything the process has committed, not just to the stage and its
    // history.
    EXPECT_LT(withHistory, 1024 * kMiB);
}

}  // namespace
