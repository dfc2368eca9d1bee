#pragma once
// One item: an entry of an item palette list or a copy placed in a cell of
// a stage's item layer, with the item commands it runs when taken.

#include <cstdint>

#include "data/records/EdCommand.h"
#include "data/records/PaletteEntry.h"
#include "framework/CheckedVector.h"

constexpr int32_t kItemInheritCount = 13;

class cEdItem : public cPaletteEntry {
public:
    cEdItem();

    const cFieldTable& Fields() const override;
    // The defaults; the cell position is kept.
    void Reset();
    void Validate(const cProjectContext& context = CurrentProjectContext()) override;
    void FixReferences(const cProjectContext& context = CurrentProjectContext()) override;
    void ApplyInheritance(const cProjectContext& context = CurrentProjectContext()) override;
    // Whether the items differ in anything stored but the cell position.
    bool Differs(const cEdItem& other) const;

    cEdCommandVector m_CmdList; // the effect: item commands
    int16_t m_OffsetX = 0;      // dots
    int16_t m_OffsetY = 0;
    int16_t m_Frame = 0;
    int16_t m_SoundNo = 0;      // sound row played when taken
    uint8_t m_Z = 0;            // 0 to 7
    uint8_t m_TakeType = 0;     // once, any number of times, never
    uint8_t m_ShowOverHead = 0; // shown over the taker's head
    int8_t m_Giant = 0;         // k: ×k², 1 none

private:
    bool ReadParts(cDataFile& file) override;
    void WriteParts(cDataFile& file) override;
    void CheckKindChoices(const cDataFile& file) override;
    const char* KindName() const override { return "item"; }
};

// Two empty cells are equal; the cell position takes no part.
bool operator!=(const cEdItem& a, const cEdItem& b);
inline bool operator==(const cEdItem& a, const cEdItem& b) { return !(a != b); }

using cEdItemVector = cCheckedVector<cEdItem>;

// The item at an index of the common (palette kind 1) or the stage palette's
// (2) item list; null for other kinds and indexes outside the list.
const cEdItem* GetItemData(int32_t paletteKind, int32_t index,
                           const cProjectContext& context = CurrentProjectContext());
