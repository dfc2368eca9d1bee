/*
 * Holds the world map's grid, chips, events and templates together and keeps them consistent while
 * they are loaded, resized, edited and saved. Loading reads the record, then the lists, then
 * compares the grid with the stored size, and restores the earlier map if any of that failed; only
 * a map that passed has its unknown chips and outlying positions corrected. Cell access goes
 * through CellIndex, which relies on width, height, shift and grid agreeing. SetSize is what
 * changes those four together.
 */
#include "data/project/WorldMap.h"

#include <algorithm>

#include "data/records/RecordListCompare.h"
#include "framework/DataVersion.h"
#include "framework/Log.h"
#include "framework/RecordVector.h"

namespace {

constexpr int32_t kNewChipCount = 10;
constexpr int32_t kNewImpassableChips = 5;

template <class V>
void ReadEventList(cDataFile& file, V& events)
{
    events.clear();
    ReadRecordVector(file, events);
}

}  // namespace

int32_t WorldPitchShift(int32_t width)
{
    int32_t shift = 0;
    // Counts the bits of width - 1. Width 20 gives 19, which takes five shifts to reach 0, so the
    // pitch is 32; width 16 gives 15 and shift 4, an exact fit. Width 1 or less gives shift 0.
    for (uint32_t rest = width > 1 ? static_cast<uint32_t>(width - 1) : 0u; rest != 0; rest >>= 1) {
        ++shift;
    }
    return shift;
}

void ResetIntVector(cCheckedVector<int32_t>& values, size_t count)
{
    // Without the clear, resize would keep the old values and add zeros only behind them.
    values.clear();
    values.resize(count, 0);
}

cWorldMap::cWorldMap()
{
    Reset();
}

const cFieldTable& cWorldMap::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_nWidth),
        Num(m_nHeight),
        Num(m_nPitch),
        Num(m_nShift),
        Num(m_nStartX),
        Num(m_nStartY),
        Num(m_nBackColor),
        Num(m_bUseBackPicture),
        Str(m_strTitle),
        Str(m_strBackPicture),
    });
    return s_Fields;
}

void cWorldMap::Reset()
{
    Clear();
    m_strTitle = "ワールド";
    m_nStartX = 9;
    m_nStartY = 7;
    m_nBackColor = 16;
    m_bUseBackPicture = 0;
    m_cgChips.assign(kNewChipCount, cWorldInfo());
    for (int32_t i = 0; i < kNewChipCount; ++i) {
        cWorldInfo& chip = m_cgChips[static_cast<size_t>(i)];
        chip.m_nGraphicNo = i;
        // Chips 0 to 4 block the way and 5 to 9 let it through; the description follows the flag.
        chip.m_bImpassable = i < kNewImpassableChips ? 1 : 0;
        chip.m_strDescription = chip.m_bImpassable ? "通行不可" : "通行可";
    }
    // With an empty grid SetSize has no old cells to carry over, so all cells start as chip 0. 20
    // x 15 gets pitch 32 and therefore 480 cells.
    m_nnGrid.clear();
    SetSize(20, 15);
    m_cgEvents.clear();
    m_cgTemplates.assign(1, cWorldEvent());
    m_cgTemplates[0].m_strName = "デフォルト";
}

void cWorldMap::Read(cDataFile& file)
{
    if (file.Failed()) {
        return;
    }
    // The reads below write straight into this map, so a full copy is taken first to restore it
    // after a failure at any stage.
    const cWorldMap before(*this);
    cRecordBase::Read(file);
    ReadLists(file);
    // Has to follow ReadLists, because the stored size is compared with the number of cells that
    // were read.
    CheckGeometry(file);
    if (file.Failed()) {
        *this = before;
        return;
    }
    // Runs only on a map that was accepted, and needs the chip list already loaded to know which
    // indexes exist.
    ResetUnknownChips(file);
    Validate();
}

void cWorldMap::ReadLists(cDataFile& file)
{
    // The early returns in this function tell the caller nothing; Read looks at the file's failed
    // state afterwards.
    m_cgChips.clear();
    if (!ReadRecordVector(file, m_cgChips)) {
        return;
    }
    uint32_t count = 0;
    if (!file.ReadU32(count) || !file.CheckCount(count, 4, "map cell count")) {
        return;
    }
    ResetIntVector(m_nnGrid, count);
    if (!file.Read(m_nnGrid.data(), m_nnGrid.size() * sizeof(int32_t))) {
        return;
    }
    ReadEventList(file, m_cgEvents);
    ReadEventList(file, m_cgTemplates);
}

void cWorldMap::CheckGeometry(cDataFile& file)
{
    if (file.Failed()) {
        return;
    }
    const bool bSize = m_nWidth > 0 && m_nHeight > 0;
    // The order of the tests matters: the shift is known to lie within 0 to 30 before 1 is shifted
    // by it. A width above 2^30 needs shift 31 and is refused here.
    const bool bPitch =
        bSize && m_nShift == WorldPitchShift(m_nWidth) && m_nShift <= 30 && m_nPitch == (1 << m_nShift);
    // The product is taken in 64 bits, since pitch times height from a damaged file can exceed 32
    // bits. A 20 x 15 map must have exactly 32 * 15 = 480 cells.
    if (!bPitch || int64_t(m_nPitch) * m_nHeight != static_cast<int64_t>(m_nnGrid.size())) {
        file.Fail("map of %d x %d with pitch %d (shift %d) does not match its %zu cells", m_nWidth, m_nHeight,
                  m_nPitch, m_nShift, m_nnGrid.size());
    }
}

void cWorldMap::ResetUnknownChips(const cDataFile& file)
{
    const int32_t nChips = static_cast<int32_t>(m_cgChips.size());
    size_t nReset = 0;
    int32_t nFirst = 0;
    for (int32_t& chip : m_nnGrid) {
        if (chip < 0 || chip >= nChips) {
            // Only the first bad value is kept for the report; the rest are just counted.
            if (nReset++ == 0) {
                nFirst = chip;
            }
            chip = 0;
        }
    }
    if (nReset > 0) {
        ReportLog("データ修正 : %s : %zu map cells name no chip of %d (first %d), read as 0", file.Path().c_str(),
                  nReset, nChips, nFirst);
    }
}

void cWorldMap::Write(cDataFile& file)
{
    // This changes the map in memory too: events outside the map are gone after a save, not merely
    // left out of the file.
    Validate();
    cRecordBase::Write(file);
    WriteRecordVector(file, m_cgChips);
    file.WriteU32(static_cast<uint32_t>(m_nnGrid.size()));
    file.Write(m_nnGrid.data(), m_nnGrid.size() * sizeof(int32_t));
    WriteRecordVector(file, m_cgEvents);
    WriteRecordVector(file, m_cgTemplates);
}

void cWorldMap::Validate()
{
    if (m_nStartX >= m_nWidth) m_nStartX = m_nWidth - 1;
    if (m_nStartY >= m_nHeight) m_nStartY = m_nHeight - 1;
    // The lower bound comes last, so a width of 0, which gives -1 above, still ends at 0.
    m_nStartX = std::max(m_nStartX, 0);
    m_nStartY = std::max(m_nStartY, 0);
    auto outside = [this](const cWorldEvent& e) {
        return e.m_nX < 0 || e.m_nY < 0 || e.m_nX >= m_nWidth || e.m_nY >= m_nHeight;
    };
    // Only placed events are dropped; templates keep whatever position they hold.
    m_cgEvents.erase(std::remove_if(m_cgEvents.begin(), m_cgEvents.end(), outside), m_cgEvents.end());
}

// Start position and events are not adjusted here; they may lie outside a smaller map until the
// next Validate.
int cWorldMap::SetSize(int32_t width, int32_t height)
{
    if (width == 0 || height == 0) {
        ErrorLogF("SetSize()で 0 を指定しました！");
        return 0;
    }
    if (width < 0 || height < 0) {
        return 0;
    }
    const int32_t shift = WorldPitchShift(width);
    // The limit counts whole rows with their padding. Width 4097 needs pitch 8192, so 2048 rows
    // just fit and 2049 are refused. Passing this test also keeps the shift at 24 or less, so the
    // pitch fits 32 bits.
    if ((int64_t(1) << shift) * height > kWorldCellsMax) {
        return 0;
    }
    // The old grid and its layout are set aside before the members change, because old cells can
    // be found only with the old shift.
    const cCheckedVector<int32_t> old = std::move(m_nnGrid);
    const int32_t oldWidth = m_nWidth;
    const int32_t oldHeight = m_nHeight;
    const int32_t oldShift = m_nShift;
    if (!old.empty()) {
        ErrorLogF("nBeforeWidth = %d,nBeforePitch = %d,nBeforePitch_Shift = %d", oldWidth, m_nPitch, oldShift);
    }

    m_nWidth = width;
    m_nHeight = height;
    m_nShift = shift;
    m_nPitch = 1 << shift;
    ResetIntVector(m_nnGrid, static_cast<size_t>(m_nPitch) * static_cast<size_t>(height));
    if (old.empty() || oldShift < 0 || oldShift > 30) {
        return 1;
    }
    const int32_t rows = std::min(oldHeight, height);
    const int32_t columns = std::min(oldWidth, width);
    for (int32_t y = 0; y < rows; ++y) {
        for (int32_t x = 0; x < columns; ++x) {
            // Each cell is copied on its own, as a new pitch moves it. Going from width 20 to 40
            // raises the shift from 5 to 6, so cell (3, 2) goes from 3 + 64 = 67 to 3 + 128 = 131.
            const size_t from = static_cast<size_t>(x) + (static_cast<size_t>(y) << oldShift);
            if (from < old.size()) {
                m_nnGrid[static_cast<size_t>(CellIndex(x, y))] = old[from];
            }
        }
    }
    return 1;
}

void cWorldMap::ClearChips()
{
    // Zeroes every cell, row padding included; the chip definitions stay.
    std::fill(m_nnGrid.begin(), m_nnGrid.end(), 0);
}

int32_t cWorldMap::CellIndex(int32_t x, int32_t y) const
{
    // x is tested against the width and not just the grid's end, since a larger x would land in
    // the padding or in the next row.
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight || m_nShift < 0 || m_nShift > 30) {
        return -1;
    }
    const int64_t index = int64_t(x) + (int64_t(y) << m_nShift);
    return index < static_cast<int64_t>(m_nnGrid.size()) ? static_cast<int32_t>(index) : -1;
}

int32_t cWorldMap::ChipAt(int32_t x, int32_t y) const
{
    const int32_t index = CellIndex(x, y);
    // 0 is a chip index as well, so a caller that must tell outside from chip 0 has to ask
    // CellIndex.
    return index < 0 ? 0 : m_nnGrid[static_cast<size_t>(index)];
}

void cWorldMap::SetChipAt(int32_t x, int32_t y, int32_t chip)
{
    const int32_t index = CellIndex(x, y);
    if (index >= 0) {
        // The chip number is stored without comparing it with the chip list.
        m_nnGrid[static_cast<size_t>(index)] = chip;
    }
}

int cWorldMap::IsEqual(const cWorldMap& other) const
{
    // The grids are compared whole, so a difference in the padding right of the width counts too.
    return cRecordBase::IsEqual(other) && !RecordFieldListsDiffer(m_cgChips, other.m_cgChips) &&
                   m_nnGrid == other.m_nnGrid && !RecordFieldListsDiffer(m_cgEvents, other.m_cgEvents) &&
                   !RecordFieldListsDiffer(m_cgTemplates, other.m_cgTemplates)
               ? 1
               : 0;
}
