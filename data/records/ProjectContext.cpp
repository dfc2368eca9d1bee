/*
 * Answers what records ask about their project, from counts, lookup functions and defaults, and
 * keeps a pointer per thread to the context in force. Row and entry checks compare against the
 * counts, and an unknown count accepts everything. The lookups pass that check before they ask the
 * installed function. A cProjectContextScope swaps the thread's pointer and puts the former one
 * back, so scopes nest, and CurrentProjectContext reads it.
 */
#include "data/records/ProjectContext.h"

#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdItem.h"

namespace {

// Each thread has its own: a loader on a worker thread installs the context
// it was given there and leaves every other thread's alone.
thread_local const cProjectContext* t_pContext = nullptr;

// Guards the array access against enum values cast from other numbers; -1 marks a table without a
// slot.
int32_t TableIndex(eDbTable table)
{
    int32_t i = static_cast<int32_t>(table);
    return i >= 0 && i < kDbTableCount ? i : -1;
}

bool IsPaletteIndex(ePalette palette, ePaletteList list)
{
    int32_t p = static_cast<int32_t>(palette);
    int32_t l = static_cast<int32_t>(list);
    return p >= 0 && p < kPaletteCount && l >= 0 && l < kPaletteListCount;
}

}  // namespace

// The count arrays have no initializers in the class, so without these loops they would hold
// indeterminate values.
cProjectContext::cProjectContext()
{
    for (int32_t& count : m_RowCounts) {
        count = kUnknownCount;
    }
    for (auto& lists : m_PaletteCounts) {
        for (int32_t& count : lists) {
            count = kUnknownCount;
        }
    }
}

void cProjectContext::SetRowCount(eDbTable table, int32_t count)
{
    int32_t i = TableIndex(table);
    if (i >= 0) {
        // Any negative count becomes kUnknownCount, because the checks compare with that one
        // value. A stored -2 would be cast to 4294967294 and act as a huge real count.
        m_RowCounts[i] = count < 0 ? kUnknownCount : count;
    }
}

int32_t cProjectContext::RowCount(eDbTable table) const
{
    int32_t i = TableIndex(table);
    if (i < 0) {
        return kUnknownCount;
    }
    // The counter wins over stored counts, which stay in place but are not consulted while it is
    // set.
    if (m_RowCounter) {
        const int32_t count = m_RowCounter(table);
        return count < 0 ? kUnknownCount : count;
    }
    return m_RowCounts[i];
}

bool cProjectContext::IsRow(eDbTable table, uint32_t row) const
{
    int32_t count = RowCount(table);
    // With a count of 5, rows 0 to 4 pass; a count of 0 refuses every row. The unknown case is
    // tested first, so the cast only sees counts from 0 up.
    return count == kUnknownCount || row < static_cast<uint32_t>(count);
}

void cProjectContext::SetPaletteCount(ePalette palette, ePaletteList list, int32_t count)
{
    if (IsPaletteIndex(palette, list)) {
        m_PaletteCounts[static_cast<int32_t>(palette)][static_cast<int32_t>(list)] =
            count < 0 ? kUnknownCount : count;
    }
}

int32_t cProjectContext::PaletteCount(ePalette palette, ePaletteList list) const
{
    if (!IsPaletteIndex(palette, list)) {
        return kUnknownCount;
    }
    return m_PaletteCounts[static_cast<int32_t>(palette)][static_cast<int32_t>(list)];
}

bool cProjectContext::IsPaletteEntry(ePalette palette, ePaletteList list, uint32_t index) const
{
    int32_t count = PaletteCount(palette, list);
    return count == kUnknownCount || index < static_cast<uint32_t>(count);
}

const cEdItem* cProjectContext::LookupItem(ePalette palette, int32_t index) const
{
    // While the count is unknown any index, even a negative one, reaches the lookup function,
    // which must cope with it.
    if (!IsPaletteEntry(palette, ePaletteList::Item, static_cast<uint32_t>(index)) || !m_ItemLookup) {
        return nullptr;
    }
    return m_ItemLookup(palette, index);
}

const cEdBlock* cProjectContext::LookupBlock(ePalette palette, int32_t index) const
{
    if (!IsPaletteEntry(palette, ePaletteList::Block, static_cast<uint32_t>(index)) || !m_BlockLookup) {
        return nullptr;
    }
    return m_BlockLookup(palette, index);
}

const cEdChara* cProjectContext::LookupChara(ePalette palette, int32_t index) const
{
    if (!IsPaletteEntry(palette, ePaletteList::Chara, static_cast<uint32_t>(index)) || !m_CharaLookup) {
        return nullptr;
    }
    return m_CharaLookup(palette, index);
}

void cProjectContext::SetDefaultBlock(const cEdBlock& block)
{
    // Stores a new copy and leaves the old object unmodified, so copies of this context keep their
    // default. A reference from DefaultBlock may dangle after this call.
    m_pDefaultBlock = std::make_shared<const cEdBlock>(block);
}

void cProjectContext::SetDefaultChara(const cEdChara& chara)
{
    m_pDefaultChara = std::make_shared<const cEdChara>(chara);
}

void cProjectContext::SetDefaultItem(const cEdItem& item)
{
    m_pDefaultItem = std::make_shared<const cEdItem>(item);
}

const cEdBlock& cProjectContext::DefaultBlock() const
{
    static const cEdBlock s_Block;
    return m_pDefaultBlock ? *m_pDefaultBlock : s_Block;
}

const cEdChara& cProjectContext::DefaultChara() const
{
    static const cEdChara s_Chara;
    return m_pDefaultChara ? *m_pDefaultChara : s_Chara;
}

const cEdItem& cProjectContext::DefaultItem() const
{
    static const cEdItem s_Item;
    return m_pDefaultItem ? *m_pDefaultItem : s_Item;
}

void cProjectContext::SetStageEntryInherit(ePaletteList list, cStageEntryInherit inherit)
{
    int32_t l = static_cast<int32_t>(list);
    if (l >= 0 && l < kPaletteListCount) {
        m_StageInherit[l] = std::move(inherit);
    }
}

const cProjectContext::cStageEntryInherit& cProjectContext::StageEntryInherit(ePaletteList list) const
{
    static const cStageEntryInherit s_None;
    int32_t l = static_cast<int32_t>(list);
    return l >= 0 && l < kPaletteListCount ? m_StageInherit[l] : s_None;
}

const cProjectContext& CurrentProjectContext()
{
    static const cProjectContext s_Empty;
    // The shared fallback has no lookups, so inheritance under it copies nothing.
    return t_pContext ? *t_pContext : s_Empty;
}

// Keeps the address, not a copy: the context must outlive the scope. The previous pointer is saved
// before the body overwrites it.
cProjectContextScope::cProjectContextScope(const cProjectContext& context) : m_pPrevious(t_pContext)
{
    t_pContext = &context;
}

// Scopes must end in reverse order and on the thread that created them, since the pointer written
// here is that of the calling thread.
cProjectContextScope::~cProjectContextScope()
{
    t_pContext = m_pPrevious;
}
