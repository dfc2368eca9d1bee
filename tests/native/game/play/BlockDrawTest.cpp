// Drawing one block cell: its picture from the sheet, and its mark only when
// the block shows it in the game.

#include <gtest/gtest.h>

#include <vector>

#include "data/records/EdBlock.h"
#include "game/play/BlockDraw.h"
#include "game/play/PlayCanvas.h"

namespace {

class cBlits : public cPlayCanvas {
public:
    void Blit(int32_t x, int32_t y, int32_t, int32_t, int32_t surface, int32_t sx, int32_t sy) override
    {
        m_Blits.push_back({x, y, surface, sx, sy});
    }
    std::vector<std::vector<int32_t>> m_Blits;
};

}  // namespace

TEST(BlockDraw, PictureThenMark)
{
    cEdBlock block;
    block.m_GraphicKind = 0;
    block.m_GraphicNo = 17;
    block.m_MarkMode = 1;
    block.m_MarkNo = 16;
    cBlits canvas;
    DrawBlockCell(canvas, block, 64, 96);
    ASSERT_EQ(canvas.m_Blits.size(), 2u);
    EXPECT_EQ(canvas.m_Blits[0], (std::vector<int32_t>{64, 96, kSurfaceBlock, 32, 64}));
    EXPECT_EQ(canvas.m_Blits[1], (std::vector<int32_t>{64, 96, kSurfaceMark, 32, 32}));
    block.m_MarkNo = 14;
    canvas.m_Blits.clear();
    DrawBlockCell(canvas, block, 0, 0);
    EXPECT_EQ(canvas.m_Blits[1], (std::vector<int32_t>{0, 0, kSurfaceMark, 0, 448}));
    block.m_MarkMode = 2;  // shown in the editor only
    canvas.m_Blits.clear();
    DrawBlockCell(canvas, block, 0, 0);
    EXPECT_EQ(canvas.m_Blits.size(), 1u);
}
