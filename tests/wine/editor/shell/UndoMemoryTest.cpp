// The largest stage with all three layers full keeps an undo history of
// the greatest depth, 9, in the address space of the editor as shipped (a
// 32-bit program) with room to spare: nine strokes of all three layers and
// a clear of a layer (which keeps a whole layer) hold a few megabytes
// beyond the layer, and the whole process stays under 1 GiB (of the 2 GiB
// a 32-bit program has). Records are larger in 64 bits, so a 64-bit run
// measures more than the shipped program holds.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "data/stage/Stage.h"
#include "editor/stage/UndoHistory.h"
#include "editor/shell/win32/EditorProgram.h"

namespace {

constexpr uint64_t kMiB = 1024 * 1024;

// Address space the process has committed.
uint64_t UsedAddressSpace()
{
    uint64_t committed = 0;
    MEMORY_BASIC_INFORMATION info = {};
    for (const char* p = nullptr; VirtualQuery(p, &info, sizeof info) == sizeof info;
         p = static_cast<const char*>(info.BaseAddress) + info.RegionSize) {
        if (info.State == MEM_COMMIT) {
            committed += info.RegionSize;
        }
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

TEST(UndoMemoryTest, TheLargestStageKeepsDepthNineWithRoomToSpare)
{
    constexpr int32_t kDepth = 9;
    cEditorProgram program;  // the host's owner, not started
    cStageEditorHost host(program);
    const uint64_t before = UsedAddressSpace();
    cStage stage;
    FillStage(stage);
    const uint64_t withStage = UsedAddressSpace();
    cUndoHistory history;
    ASSERT_EQ(kDepth, history.Build(kDepth, stage, host.FreeMemory()));
    for (int16_t g = 1; g < kDepth; ++g) {
        history.Push(kUndoAllLayers, stage);
        for (int32_t i = 0; i < 8; ++i) {
            for (int32_t j = 0; j < 8; ++j) {
                const size_t cell = static_cast<size_t>(stage.CellIndex(50 * g + j, 40 * g + i));
                stage.m_BlockLayer[cell].m_GraphicNo = g;
                stage.m_CharaLayer[cell].m_GraphicNo = g;
                stage.m_ItemLayer[cell].m_GraphicNo = g;
            }
        }
    }
    history.Push(kUndoItems, stage);
    stage.ResetItemLayer(stage.CellCount());
    ASSERT_TRUE(history.Undo(stage));
    EXPECT_EQ(3, stage.m_ItemLayer[0].m_GraphicNo);
    ASSERT_TRUE(history.Undo(stage));
    EXPECT_EQ(2, stage.m_CharaLayer[static_cast<size_t>(stage.CellIndex(400, 320))].m_GraphicNo);
    EXPECT_EQ(7, stage.m_CharaLayer[static_cast<size_t>(stage.CellIndex(350, 280))].m_GraphicNo);
    const uint64_t withHistory = UsedAddressSpace();
    std::printf("process %llu MiB: stage %llu MiB, history of depth %d %llu MiB (at most %llu MiB)\n",
                static_cast<unsigned long long>(withHistory / kMiB),
                static_cast<unsigned long long>((withStage - before) / kMiB), kDepth,
                static_cast<unsigned long long>((withHistory - withStage) / kMiB),
                static_cast<unsigned long long>(UndoSnapshotSize(stage.m_Pitch, stage.m_Height) * kDepth / kMiB));
    EXPECT_LT(withHistory, 1024 * kMiB);
    // Without shared cells each slot would hold a whole copy of the layers it
    // keeps; with them the history (a whole item layer replaced once included)
    // costs less than one copy of the stage.
    EXPECT_LT(withHistory - withStage, withStage - before) << "less than the stage again";
}

}  // namespace
