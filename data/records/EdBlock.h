#pragma once
// One block: an entry of a block palette list or a copy placed in a cell
// of a stage's block layer.

#include <cstdint>

#include "data/records/PaletteEntry.h"
#include "framework/CheckedVector.h"

constexpr int32_t kBlockInheritCount = 11;

class cEdBlock : public cPaletteEntry {
public:
    cEdBlock();

    const cFieldTable& Fields() const override;
    // The defaults; the cell position is kept.
    void Reset();
    void Validate(const cProjectContext& context = CurrentProjectContext()) override;
    // Drops an item reference that no longer names a palette entry.
    void FixReferences(const cProjectContext& context = CurrentProjectContext()) override;
    void ApplyInheritance(const cProjectContext& context = CurrentProjectContext()) override;
    // Whether the blocks differ in anything stored but the cell position.
    bool Differs(const cEdBlock& other) const { return EntryDiffers(other); }

    int32_t m_ActionX = 0;
    int16_t m_Frame = 0;
    int16_t m_ItemNo = 0;
    uint8_t m_FrontOfChara = 0;
    uint8_t m_HitType = 0;         // no hit, hit, kills the hero
    int8_t m_NoHitFaction = 0;     // -1 none, else the faction it lets through
    uint8_t m_Action = 0;          // action on a character touching the block
    uint8_t m_ItemPalette = 0;     // 0 none, 1 common, 2 stage
    uint8_t m_NoSummon = 0;        // block summons leave it alone

private:
    void CheckKindChoices(const cDataFile& file) override;
    const char* KindName() const override { return "block"; }
};

// Two empty cells are equal whatever else they hold; the cell position
// takes no part.
bool operator!=(const cEdBlock& a, const cEdBlock& b);
inline bool operator==(const cEdBlock& a, const cEdBlock& b) { return !(a != b); }

using cEdBlockVector = cCheckedVector<cEdBlock>;
