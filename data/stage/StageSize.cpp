/*
 * Changes the size of a stage's grid and keeps the cells that still fit. SetSize refuses a zero,
 * negative or too large size with 0 before anything is changed. Otherwise it runs KeepPlayerInside
 * while the old pitch and shift still hold, swaps the old layers out, sets the new grid, fills the
 * layers with default cells and copies the overlap back. That order matters, because the cell
 * count and CellIndex must belong to the new grid.
 */
#include <algorithm>

#include "data/stage/Stage.h"
#include "framework/Log.h"

namespace {

struct OldGrid {
    int32_t Width, Height, Shift;
};

// Copies the cells the old and the new grid share; dx, dy move them.
template <class V>
void CopyOverlap(V& to, const V& from, const OldGrid& old, const cStage& stage, int32_t dx, int32_t dy)
{
    for (int32_t oy = 0; oy < old.Height; ++oy) {
        int32_t y = oy + dy;
        if (y < 0 || y >= stage.m_Height) {
            continue;
        }
        for (int32_t ox = 0; ox < old.Width; ++ox) {
            int32_t x = ox + dx;
            if (x < 0 || x >= stage.m_Width) {
                continue;
            }
            size_t source = static_cast<size_t>(ox + (oy << old.Shift));
            // A layer shorter than its grid is tolerated: cells it lacks stay at their default.
            if (source < from.size()) {
                to[static_cast<size_t>(stage.CellIndex(x, y))] = from[source];
            }
        }
    }
}

}  // namespace

int cStage::SetSize(int32_t width, int32_t height, int32_t anchorX, int32_t anchorY)
{
    ErrorLog("SetSize In");
    if (width == 0 || height == 0) {
        ErrorLog("SetSize()で 0 を指定しました！");
        return 0;
    }
    if (width < 0 || height < 0 || width > kMaxStageSize || height > kMaxStageSize) {
        ErrorLogF("SetSize: %d x %d is no stage size", width, height);
        return 0;
    }
    if (!m_CharaLayer.empty()) {
        KeepPlayerInside(width, height);
    }
    const OldGrid old{m_Width, m_Height, m_Shift};
    const bool bKeep = !m_BlockLayer.empty();
    cBlockLayer oldBlocks;
    cCharaLayer oldCharas;
    cItemLayer oldItems;
    if (bKeep) {
        oldBlocks.swap(m_BlockLayer);
        oldCharas.swap(m_CharaLayer);
        oldItems.swap(m_ItemLayer);
    }

    SetGrid(width, height);
    const size_t cells = static_cast<size_t>(CellCount());
    m_BlockLayer.assign(cells, cEdBlock());
    m_CharaLayer.assign(cells, cEdChara());
    m_ItemLayer.assign(cells, cEdItem());

    if (bKeep) {
        // Anchor 1 keeps the right or bottom edge in place. From width 20 to 30, dx is 10 and old
        // column 0 lands in column 10; from 30 to 20, dx is -10 and old columns 0 to 9 drop out.
        int32_t dx = anchorX == 1 ? width - old.Width : 0;
        int32_t dy = anchorY == 1 ? height - old.Height : 0;
        CopyOverlap(m_BlockLayer, oldBlocks, old, *this, dx, dy);
        CopyOverlap(m_CharaLayer, oldCharas, old, *this, dx, dy);
        CopyOverlap(m_ItemLayer, oldItems, old, *this, dx, dy);
    }
    ClampScrollLimits();
    return 1;
}

void cStage::SetGrid(int32_t width, int32_t height)
{
    const PitchShift grid = CalcPitchShift(width);
    m_Width = width;
    m_Height = height;
    m_WidthDots = width * kCellDots;
    m_HeightDots = height * kCellDots;
    m_Pitch = grid.Pitch;
    m_Shift = grid.Shift;
}

void cStage::KeepPlayerInside(int32_t width, int32_t height)
{
    for (size_t i = 0; i < m_CharaLayer.size(); ++i) {
        const cEdChara& chara = m_CharaLayer[i];
        if (chara.m_GraphicNo == 0 || chara.m_Control != 0) {
            continue;
        }
        // Splitting the index this way needs a pitch that is a power of two: with pitch 32 and
        // shift 5, index 70 is x 6, y 2.
        int32_t x = static_cast<int32_t>(i) & (m_Pitch - 1);
        int32_t y = static_cast<int32_t>(i) >> m_Shift;
        if (x >= width || y >= height) {
            m_CharaLayer[0] = chara;
        }
        return;
    }
}
