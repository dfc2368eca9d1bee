#pragma once
// What records need to know of the project around them while they read and
// validate: the row counts of the database tables (counted as the tables
// stand when a project's database is linked), the sizes of the palette
// lists, the sword times of the database and the inheritance of palette
// entries. A loader is given the context it loads in and installs it on its
// own thread for the records it reads (a scope); operations on loaded records
// take it as a parameter. Tests install their own.

#include <cstdint>
#include <functional>
#include <memory>

#include "data/database/DbTable.h"
#include "data/records/InheritFlags.h"

class cEdBlock;
class cEdChara;
class cEdItem;


enum class ePalette : int32_t { Common, Stage };
enum class ePaletteList : int32_t { Block, Chara, Item };
constexpr int32_t kPaletteCount = 2;
constexpr int32_t kPaletteListCount = 3;

class cProjectContext {
public:
    // A count not yet known (no database or palette loaded) accepts every
    // row or entry.
    static constexpr int32_t kUnknownCount = -1;

    using RowCountFn = std::function<int32_t(eDbTable table)>;
    using SwordTimeFn = std::function<int32_t(int32_t swordType)>;
    using ItemLookupFn = std::function<const cEdItem*(ePalette palette, int32_t index)>;
    using BlockLookupFn = std::function<const cEdBlock*(ePalette palette, int32_t index)>;
    using CharaLookupFn = std::function<const cEdChara*(ePalette palette, int32_t index)>;

    cProjectContext();

    void SetRowCount(eDbTable table, int32_t count);
    // The row counts asked of the tables themselves each time (rows added
    // after this count at once); they take the place of counts set one by
    // one.
    void SetRowCounter(RowCountFn fn) { m_RowCounter = std::move(fn); }
    int32_t RowCount(eDbTable table) const;
    // Whether a stored row number names a row of the table. Numbers are
    // taken unsigned, so a negative one is never a row.
    bool IsRow(eDbTable table, uint32_t row) const;

    void SetPaletteCount(ePalette palette, ePaletteList list, int32_t count);
    int32_t PaletteCount(ePalette palette, ePaletteList list) const;
    // Whether an index (taken unsigned) names an entry of the list.
    bool IsPaletteEntry(ePalette palette, ePaletteList list, uint32_t index) const;

    // Total time of a sword type's positions; none set leaves sword
    // commands' times as they are.
    void SetSwordTime(SwordTimeFn fn) { m_SwordTime = std::move(fn); }
    bool HasSwordTime() const { return static_cast<bool>(m_SwordTime); }
    int32_t SwordTime(int32_t swordType) const { return m_SwordTime ? m_SwordTime(swordType) : 0; }

    // The item lists of the palettes, for item lookups by palette and index.
    void SetItemLookup(ItemLookupFn fn) { m_ItemLookup = std::move(fn); }
    const cEdItem* LookupItem(ePalette palette, int32_t index) const;

    // The block and character lists of the palettes, for finding the parent
    // of an inheriting entry by palette and index.
    void SetBlockLookup(BlockLookupFn fn) { m_BlockLookup = std::move(fn); }
    void SetCharaLookup(CharaLookupFn fn) { m_CharaLookup = std::move(fn); }
    const cEdBlock* LookupBlock(ePalette palette, int32_t index) const;
    const cEdChara* LookupChara(ePalette palette, int32_t index) const;

    // The project's default block, character and item: what a palette list
    // gets as its entry 1. Default-constructed records until the project sets
    // its own.
    void SetDefaultBlock(const cEdBlock& block);
    void SetDefaultChara(const cEdChara& chara);
    void SetDefaultItem(const cEdItem& item);
    const cEdBlock& DefaultBlock() const;
    const cEdChara& DefaultChara() const;
    const cEdItem& DefaultItem() const;

    // How a new entry 1 of a stage palette list inherits: its parent source
    // (the parent is entry 1 of that palette) and its inheritance flags
    // (none set leaves the entry's own flags).
    struct cStageEntryInherit {
        uint8_t Kind = 0;
        cInheritFlags Flags;
    };
    void SetStageEntryInherit(ePaletteList list, cStageEntryInherit inherit);
    const cStageEntryInherit& StageEntryInherit(ePaletteList list) const;

private:
    int32_t m_RowCounts[kDbTableCount];
    RowCountFn m_RowCounter;
    int32_t m_PaletteCounts[kPaletteCount][kPaletteListCount];
    SwordTimeFn m_SwordTime;
    ItemLookupFn m_ItemLookup;
    BlockLookupFn m_BlockLookup;
    CharaLookupFn m_CharaLookup;
    std::shared_ptr<const cEdBlock> m_pDefaultBlock;
    std::shared_ptr<const cEdChara> m_pDefaultChara;
    std::shared_ptr<const cEdItem> m_pDefaultItem;
    cStageEntryInherit m_StageInherit[kPaletteListCount];
};

// The context installed on the calling thread; an empty one (every count
// unknown) when none is.
const cProjectContext& CurrentProjectContext();

// Installs a context on the calling thread for its lifetime and restores the
// previous one after.
class cProjectContextScope {
public:
    explicit cProjectContextScope(const cProjectContext& context);
    ~cProjectContextScope();
    cProjectContextScope(const cProjectContextScope&) = delete;
    cProjectContextScope& operator=(const cProjectContextScope&) = delete;

private:
    const cProjectContext* m_pPrevious;
};
