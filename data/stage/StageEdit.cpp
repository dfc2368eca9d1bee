/*
 * Changes the cells of a stage in memory: it brings inherited values up to date, finds and places
 * the player, and empties layers. A cell is occupied when its graphic number is not 0, and among
 * occupied characters a control value of 0 marks the player. Searches go row by row through
 * CellIndex, so "first" means topmost, then leftmost. PutChara leaves no second player when it
 * places one, while KeepOnePlayer thins out a layer that already has several.
 */
#include <utility>

#include "data/records/PaletteEntry.h"
#include "data/stage/Stage.h"

namespace {

bool IsPlayerCell(const cEdChara& chara)
{
    return chara.m_GraphicNo != 0 && chara.m_Control == 0;
}

bool IsComputerCell(const cEdChara& chara)
{
    return chara.m_GraphicNo != 0 && chara.m_Control != 0;
}

// Only the records that take from the palette are written (a layer copies
// no block an undo snapshot shares for the others).
template <class V>
void ApplyWhere(V& list, uint8_t kind, const cProjectContext& context)
{
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& record = std::as_const(list)[i];
        if (record.m_GraphicNo != 0 && record.m_InheritKind == kind) {
            list[i].ApplyInheritance(context);
        }
    }
}

// The palette goes first: cells of kind kInheritStage take from its entries, and would pick up
// outdated values if they ran before the entries had theirs from the common palette.
template <class V, class L>
void ApplyAll(V& palette, L& layer, const cProjectContext& context)
{
    ApplyWhere(palette, kInheritCommon, context);
    ApplyWhere(layer, kInheritCommon, context);
    ApplyWhere(layer, kInheritStage, context);
}

// A negative count gives an empty layer.
template <class V>
void ResetLayer(V& layer, int32_t count)
{
    FreeRecordVector(layer);
    layer.resize(static_cast<size_t>(count < 0 ? 0 : count));
    for (auto& record : layer) {
        record.Reset();
    }
}

}  // namespace

void cStage::ApplyBlockInheritance()
{
    ApplyAll(m_PaletteBlocks, m_BlockLayer, StageContext(*this));
}

void cStage::ApplyCharaInheritance()
{
    ApplyAll(m_PaletteCharas, m_CharaLayer, StageContext(*this));
}

void cStage::ApplyItemInheritance()
{
    ApplyAll(m_PaletteItems, m_ItemLayer, StageContext(*this));
}

std::vector<int32_t> cStage::PlayerCells() const
{
    std::vector<int32_t> cells;
    for (int32_t y = 0; y < m_Height; ++y) {
        for (int32_t x = 0; x < m_Width; ++x) {
            const int32_t index = CellIndex(x, y);
            if (index < static_cast<int32_t>(m_CharaLayer.size()) && IsPlayerCell(m_CharaLayer[static_cast<size_t>(index)])) {
                cells.push_back(index);
            }
        }
    }
    return cells;
}

// Gives -1 when no cell is free. PutChara passes the cell it is about to fill as the exception.
int32_t cStage::FirstEmptyCharaCell(int32_t except) const
{
    for (int32_t y = 0; y < m_Height; ++y) {
        for (int32_t x = 0; x < m_Width; ++x) {
            const int32_t index = CellIndex(x, y);
            if (index != except && index < static_cast<int32_t>(m_CharaLayer.size()) &&
                m_CharaLayer[static_cast<size_t>(index)].m_GraphicNo == 0) {
                return index;
            }
        }
    }
    return -1;
}

bool cStage::FindPlayer(int32_t& x, int32_t& y) const
{
    const std::vector<int32_t> cells = PlayerCells();
    if (cells.empty()) {
        x = y = -1;
        return false;
    }
    // Undoes CellIndex, which needs the pitch to be a power of two matching the shift: with pitch
    // 128 and shift 7, cell 389 gives x = 5 and y = 3.
    x = cells[0] & (m_Pitch - 1);
    y = cells[0] >> m_Shift;
    return true;
}

bool cStage::HasPlayer() const
{
    int32_t x, y;
    return FindPlayer(x, y);
}

// The last player in row order stays, whereas FindPlayer reports the first. Writing the bound as i
// + 1 keeps an empty list from wrapping below zero.
void cStage::KeepOnePlayer()
{
    const std::vector<int32_t> cells = PlayerCells();
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
        m_CharaLayer[static_cast<size_t>(cells[i])].Reset();
    }
}

int cStage::PutChara(int32_t index, cEdChara chara)
{
    if (!IsCellIndex(index)) {
        return 0;
    }
    if (chara.m_bbInherit.size() > 1) {
        chara.m_bbInherit[1] = 0;  // the placed character keeps its own control mode
    }
    cEdChara& target = m_CharaLayer[static_cast<size_t>(index)];
    // A computer character landing on the player pushes the player to the first empty cell, or
    // onto cell 0, replacing its content, when none is empty.
    if (IsPlayerCell(target) && IsComputerCell(chara)) {
        const int32_t aside = FirstEmptyCharaCell(index);
        m_CharaLayer[static_cast<size_t>(aside < 0 ? 0 : aside)] = target;
    }
    // Earlier players give way to palette entry 0, or to an empty record without a palette. This
    // comes before the new one is stored, or it would be replaced too.
    if (IsPlayerCell(chara)) {
        for (int32_t cell : PlayerCells()) {
            if (m_PaletteCharas.empty()) {
                m_CharaLayer[static_cast<size_t>(cell)].Reset();
            } else {
                m_CharaLayer[static_cast<size_t>(cell)] = m_PaletteCharas[0];
            }
        }
    }
    m_CharaLayer[static_cast<size_t>(index)] = std::move(chara);
    return 1;
}

void cStage::ResetBlockLayer(int32_t count)
{
    ResetLayer(m_BlockLayer, count);
}

void cStage::ResetCharaLayer(int32_t count)
{
    ResetLayer(m_CharaLayer, count);
}

void cStage::ResetItemLayer(int32_t count)
{
    ResetLayer(m_ItemLayer, count);
}
