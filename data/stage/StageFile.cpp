// Reading and writing stage files and stage palette files.

#include <algorithm>
#include <utility>

#include "data/files/RecordFile.h"
#include "data/files/RecordTable.h"
#include "data/FormatVersions.h"
#include "data/records/PaletteEntry.h"
#include "data/records/PaletteList.h"
#include "data/records/ReadCheck.h"
#include "data/stage/Stage.h"
#include "framework/Log.h"

namespace {

// Smallest stored cell: its index and an empty record.
constexpr uint32_t kMinCellBytes = 4 + kMinRecordBytes;

// A cell read where its record's own column and row put it; the stored
// index is not used. The record is read aside first: its place is known
// only once it is read.
template <class V>
bool ReadCellAtItsPosition(cDataFile& file, typename V::cFiller& cells, const cStage& stage, const char* what)
{
    typename V::value_type cell;
    cell.Read(file);
    if (file.Failed()) {
        return false;
    }
    if (cell.m_CellX < 0 || cell.m_CellX >= stage.m_Width || cell.m_CellY < 0 || cell.m_CellY >= stage.m_Height) {
        file.Fail("%s: cell (%d, %d) outside the %d x %d stage", what, cell.m_CellX, cell.m_CellY, stage.m_Width,
                  stage.m_Height);
        return false;
    }
    cells.Place(static_cast<size_t>(stage.CellIndex(cell.m_CellX, cell.m_CellY))) = std::move(cell);
    return true;
}

// Makes the layer anew for the stage's grid from the file's cells, each
// read into its place (the cells no record names are empty).
template <class V>
bool ReadLayer(cDataFile& file, V& layer, const cStage& stage, const char* what)
{
    uint32_t count = 0;
    if (!file.ReadU32(count) || !file.CheckCount(count, kMinCellBytes, what)) {
        return false;
    }
    const typename V::value_type empty;
    typename V::cFiller cells(layer, static_cast<size_t>(stage.CellCount()), empty);
    for (uint32_t n = 0; n < count; ++n) {
        if (stage.m_StopRequested && stage.m_StopRequested()) {
            file.Stop();
            return false;
        }
        int32_t index = 0;
        if (!file.ReadI32(index)) {
            return false;
        }
        if (file.Options().bCellsByPosition) {
            if (!ReadCellAtItsPosition<V>(file, cells, stage, what)) {
                return false;
            }
            continue;
        }
        if (index < 0 || index >= stage.CellCount()) {
            file.Fail("%s: cell index %d outside the %d cells of the grid", what, index, stage.CellCount());
            return false;
        }
        cells.Place(static_cast<size_t>(index)).Read(file);
        if (file.Failed()) {
            return false;
        }
    }
    return true;
}

template <class V>
void ResetFirstEntry(V& list)
{
    if (!list.empty()) {
        list[0].Reset();
    }
}

// Calls fn(index, x, y) for the occupied cells inside the width, in row
// order, which is also index order. The layer is only read.
template <class V, class F>
void ForOccupied(const cStage& stage, const V& layer, F fn)
{
    for (int32_t y = 0; y < stage.m_Height; ++y) {
        for (int32_t x = 0; x < stage.m_Width; ++x) {
            const int32_t index = stage.CellIndex(x, y);
            if (layer[static_cast<size_t>(index)].m_GraphicNo != 0) {
                fn(index, x, y);
            }
        }
    }
}

// Whether two cells are the same to a save: as the records compare, and in
// what the save sets besides (the position, a character's held item).
template <class T>
bool SameAsSaved(const T& a, const T& b)
{
    return a == b && a.m_CellX == b.m_CellX && a.m_CellY == b.m_CellY;
}

bool SameAsSaved(const cEdChara& a, const cEdChara& b)
{
    return SameAsSaved<cEdChara>(a, b) && a.m_HeldItemOrdinal == b.m_HeldItemOrdinal;
}

// Writes an occupied cell as the file stores it: with its position, what
// prepare(cell) sets and the groups it takes from its parent, all kept in
// the layer too (a save copies no block an undo snapshot shares unless it
// changes a cell of it).
template <class V, class F>
void WriteCell(cDataFile& file, V& layer, int32_t index, int32_t x, int32_t y, F prepare)
{
    layer.Update(
        static_cast<size_t>(index),
        [&](auto& cell) {
            cell.m_CellX = static_cast<int16_t>(x);
            cell.m_CellY = static_cast<int16_t>(y);
            prepare(cell);
            cell.ApplyInheritance();
            cell.Write(file);
        },
        [](const auto& a, const auto& b) { return SameAsSaved(a, b); });
}

// The count of occupied cells, then each cell after its index (0 where
// the file goes without them). Whether a cell is occupied is taken as it
// is before the save, in the count and in the cells alike.
template <class V, class F>
void WriteLayer(cDataFile& file, const cStage& stage, V& layer, bool bCellIndexes, F prepare)
{
    uint32_t count = 0;
    ForOccupied(stage, layer, [&](int32_t, int32_t, int32_t) { ++count; });
    file.WriteU32(count);
    ForOccupied(stage, layer, [&](int32_t index, int32_t x, int32_t y) {
        file.WriteI32(bCellIndexes ? index : 0);
        WriteCell(file, layer, index, x, y, [&](auto& cell) { prepare(index, cell); });
    });
}

// Where the occupied item cells come among those written (ForOccupied's
// order), for cells asked in that order.
class cItemOrdinals {
public:
    cItemOrdinals(const cStage& stage, const cItemLayer& layer) : m_Stage(stage), m_Layer(layer) {}

    // The item cell's ordinal, or -1 when it is empty; index is not below
    // the one asked before.
    int32_t At(int32_t index)
    {
        for (; m_Next < index; ++m_Next) {
            if (IsWritten(m_Next)) {
                ++m_Count;
            }
        }
        return IsWritten(index) ? m_Count : -1;
    }

private:
    bool IsWritten(int32_t index) const
    {
        return (index & (m_Stage.m_Pitch - 1)) < m_Stage.m_Width &&
               m_Layer[static_cast<size_t>(index)].m_GraphicNo != 0;
    }

    const cStage& m_Stage;
    const cItemLayer& m_Layer;
    int32_t m_Next = 0;   // the first cell not yet counted
    int32_t m_Count = 0;  // written cells before it
};

template <class V>
void WriteLayer(cDataFile& file, const cStage& stage, V& layer, bool bCellIndexes)
{
    WriteLayer(file, stage, layer, bCellIndexes, [](int32_t, auto&) {});
}

template <class V>
void RefreshCells(V& layer, const cProjectContext& context)
{
    for (size_t i = 0; i < layer.size(); ++i) {
        const auto& cell = std::as_const(layer)[i];
        if (cell.m_GraphicNo != 0 && cell.m_InheritKind == kInheritStage) {
            layer[i].ApplyInheritance(context);
        }
    }
}

}  // namespace

void cStage::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    CheckHitLevel(file);
    uint32_t count = 0;
    if (file.Failed() || !file.ReadU32(count) || !file.CheckCount(count, 4, "ranking count")) {
        return;
    }
    m_Ranking.assign(count, 0);
    for (int32_t& value : m_Ranking) {
        file.ReadI32(value);
    }
    for (cAutoVanish& area : m_AutoVanish) {
        area.cRecordBase::Read(file);
    }
    {
        // The stage palette's sizes are not known until all three lists are in.
        cProjectContext context = CurrentProjectContext();
        for (ePaletteList list : {ePaletteList::Block, ePaletteList::Chara, ePaletteList::Item}) {
            context.SetPaletteCount(ePalette::Stage, list, cProjectContext::kUnknownCount);
        }
        cProjectContextScope scope(context);
        if (file.Failed() || !ReadFreshRecordVector(file, m_PaletteBlocks) || !ReadFreshRecordVector(file, m_PaletteCharas) ||
            !ReadFreshRecordVector(file, m_PaletteItems)) {
            return;
        }
    }
    ResetFirstEntry(m_PaletteBlocks);
    ResetFirstEntry(m_PaletteCharas);
    ResetFirstEntry(m_PaletteItems);
    if (!ReadSize(file)) {
        return;
    }
    {
        const cProjectContext context = StageContext(*this);
        cProjectContextScope scope(context);
        if (!ReadLayer(file, m_BlockLayer, *this, "block cells") ||
            !ReadLayer(file, m_CharaLayer, *this, "character cells") ||
            !ReadLayer(file, m_ItemLayer, *this, "item cells")) {
            FillUnreadLayers();
            return;
        }
    }
    if (!ReadFreshRecordVector(file, m_BackList) || !ReadFreshRecordVector(file, m_VarNames)) {
        return;
    }
    const int32_t version = file.Version();
    // Files of the version that brought the end mark may end without it;
    // its value is the recovery's to test.
    if (version > kVersionStageEndMark || (version == kVersionStageEndMark && file.Remaining() >= 4)) {
        int32_t endMark = 0;
        file.ReadI32(endMark);
    }
    if (file.Failed()) {
        return;
    }
    ApplyOldFixes(version);
    Normalize();
}

void cStage::CheckHitLevel(const cDataFile& file)
{
    const int32_t level = std::clamp(m_HitLevel, kMinHitLevel, kMaxHitLevel);
    if (!file.Failed() && level != m_HitLevel) {
        ReportReplacedValue(file, "stage hit-check level", m_HitLevel, level);
        m_HitLevel = level;
    }
}

// The grid of the size read; its layers are made as their cells are read.
bool cStage::ReadSize(cDataFile& file)
{
    if (m_Width < 1 || m_Width > kMaxStageSize || m_Height < 1 || m_Height > kMaxStageSize) {
        file.Fail("stage size %d x %d outside 1 to %d", m_Width, m_Height, kMaxStageSize);
        return false;
    }
    ErrorLog("SetSize In");  // as the resize that a load's grid stands for
    ResetLayers();
    SetGrid(m_Width, m_Height);
    ClampScrollLimits();
    // The storage of every cell first, then the cells read into it.
    const auto cells = static_cast<size_t>(CellCount());
    m_BlockLayer.Reserve(cells);
    m_CharaLayer.Reserve(cells);
    m_ItemLayer.Reserve(cells);
    return true;
}

// A read that stopped among the layers leaves every layer whole: the ones
// not reached hold empty cells.
void cStage::FillUnreadLayers()
{
    const auto cells = static_cast<size_t>(CellCount());
    if (m_BlockLayer.size() != cells) {
        m_BlockLayer.assign(cells, cEdBlock());
    }
    if (m_CharaLayer.size() != cells) {
        m_CharaLayer.assign(cells, cEdChara());
    }
    if (m_ItemLayer.size() != cells) {
        m_ItemLayer.assign(cells, cEdItem());
    }
}

void cStage::Write(cDataFile& file)
{
    WriteWhole(file, true);
}

void cStage::WriteImage(cDataFile& file)
{
    WriteWhole(file, false);
}

void cStage::WriteWhole(cDataFile& file, bool bCellIndexes)
{
    Normalize();
    cRecordBase::Write(file);
    file.WriteU32(static_cast<uint32_t>(m_Ranking.size()));
    for (int32_t value : m_Ranking) {
        file.WriteI32(value);
    }
    for (cAutoVanish& area : m_AutoVanish) {
        area.cRecordBase::Write(file);
    }
    WriteRecordVector(file, m_PaletteBlocks);
    WriteRecordVector(file, m_PaletteCharas);
    WriteRecordVector(file, m_PaletteItems);
    const cProjectContext context = StageContext(*this);
    cProjectContextScope scope(context);
    WriteBlockLayer(file, bCellIndexes);
    WriteCharaLayer(file, bCellIndexes);
    WriteItemLayer(file, bCellIndexes);
    WriteRecordVector(file, m_BackList);
    WriteRecordVector(file, m_VarNames);
    file.WriteI32(kStageEndMark);
}

void cStage::WriteBlockLayer(cDataFile& file, bool bCellIndexes)
{
    WriteLayer(file, *this, m_BlockLayer, bCellIndexes);
}

void cStage::WriteCharaLayer(cDataFile& file, bool bCellIndexes)
{
    // A computer character holding an item on its own cell learns where that
    // item comes in the item cells written after it.
    cItemOrdinals items(*this, m_ItemLayer);
    WriteLayer(file, *this, m_CharaLayer, bCellIndexes, [&](int32_t index, cEdChara& chara) {
        chara.m_HeldItemOrdinal = chara.m_Control == 1 && chara.m_HoldItem ? items.At(index) : -1;
    });
}

void cStage::WriteItemLayer(cDataFile& file, bool bCellIndexes)
{
    WriteLayer(file, *this, m_ItemLayer, bCellIndexes);
}

cStage cStage::CopyWithoutLayers()
{
    cBlockLayer blocks;
    cCharaLayer charas;
    cItemLayer items;
    blocks.swap(m_BlockLayer);
    charas.swap(m_CharaLayer);
    items.swap(m_ItemLayer);
    cStage copy(*this);
    blocks.swap(m_BlockLayer);
    charas.swap(m_CharaLayer);
    items.swap(m_ItemLayer);
    return copy;
}

eLoadResult cStage::Load(const std::string& path, const sReadOptions& options)
{
    cStage loaded = CopyWithoutLayers();
    const eLoadResult result = loaded.cRecordBase::Load(path, options);
    if (result != eLoadResult::Loaded) {
        return result;
    }
    *this = std::move(loaded);
    m_FilePath = path;
    m_bLoaded = 1;
    return result;
}

eLoadResult cStage::LoadLatest(const std::string& path, const std::string& extension, const sReadOptions& options)
{
    std::string found;
    return FindLatestVersionFile(found, path, extension) ? Load(found, options) : eLoadResult::Missing;
}

sFileResult cStage::Save(const std::string& path)
{
    return SaveRecordFile(*this, path);
}

sFileResult cStage::SavePalette(const std::string& path)
{
    sFileResult why;
    DataFilePtr file = OpenTableWrite(path, why);
    if (!file) {
        return why;
    }
    WriteRecordVector(*file, m_PaletteBlocks);
    WriteRecordVector(*file, m_PaletteCharas);
    WriteRecordVector(*file, m_PaletteItems);
    return CloseTableWrite(file, path);
}

eLoadResult cStage::LoadPalette(const std::string& path, const sReadOptions& options)
{
    DataFilePtr file = OpenDataRead(path, options);
    if (!file) {
        return UnopenedFileResult(path);
    }
    cEdBlockVector blocks;
    cEdCharaVector charas;
    cEdItemVector items;
    bool bOk = ReadFreshRecordVector(*file, blocks) && ReadFreshRecordVector(*file, charas) && ReadFreshRecordVector(*file, items);
    CloseFile(file);
    if (!bOk) {
        return eLoadResult::Damaged;
    }
    m_PaletteBlocks = std::move(blocks);
    m_PaletteCharas = std::move(charas);
    m_PaletteItems = std::move(items);
    RefreshBlockCells();
    RefreshCharaCells();
    RefreshItemCells();
    return eLoadResult::Loaded;
}

void cStage::RefreshBlockCells()
{
    const cProjectContext context = StageContext(*this);
    RefreshCells(m_BlockLayer, context);
}

void cStage::RefreshCharaCells()
{
    const cProjectContext context = StageContext(*this);
    RefreshCells(m_CharaLayer, context);
}

void cStage::RefreshItemCells()
{
    const cProjectContext context = StageContext(*this);
    RefreshCells(m_ItemLayer, context);
}
