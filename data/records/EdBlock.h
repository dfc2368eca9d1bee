#pragma once
// One block: an entry of a block palette list or a copy placed in a cell
// of a stage's block layer.

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/EdCond.h"
#include "data/project/ProjectContext.h"
#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"

constexpr int32_t kBlockInheritCount = 11;

class cEdBlock : public cRecordBase {
public:
    cEdBlock();

    void RegisterFields(int32_t version) override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    // The defaults; the cell position is kept.
    void Reset();
    void Validate(const cProjectContext& context = CurrentProjectContext());
    // Drops an item reference that no longer names a palette entry.
    void FixReferences(const cProjectContext& context = CurrentProjectContext());
    void ApplyInheritance(const cProjectContext& context = CurrentProjectContext());

    int16_t m_CellX = 0;       // set by the stage writer; unused in palettes
    int16_t m_CellY = 0;
    uint8_t m_InheritKind;     // kInheritNone, kInheritCommon, kInheritStage
    int16_t m_InheritIndex;    // parent in that palette's block list
    std::vector<uint8_t> m_bbInherit;  // per property group: take it from the parent
    std::string m_Name;
    cEdCondVector m_CondList;  // appearance conditions
    uint8_t m_CondJudge;       // CondJudgeNames
    uint8_t m_CondLatch;
    int16_t m_GraphicNo;       // 0: empty cell or unused entry
    uint8_t m_GraphicKind;     // picture sheet
    int16_t m_Frame;
    uint8_t m_FrontOfChara;
    uint8_t m_Transparent;
    uint8_t m_MarkMode;        // hidden, shown, shown in the editor only
    int16_t m_MarkNo;
    uint8_t m_HitType;         // no hit, hit, kills the hero
    int8_t m_NoHitFaction;     // -1 none, else the faction it lets through
    uint8_t m_Action;          // action on a character touching the block
    int32_t m_ActionX;
    uint8_t m_ItemPalette;     // 0 none, 1 common, 2 stage
    int16_t m_ItemNo;
    uint8_t m_NoSummon;        // block summons leave it alone

private:
    void CheckChoices(const cDataFile& file);
};

// Two empty cells are equal whatever else they hold; the cell position
// takes no part.
bool operator!=(const cEdBlock& a, const cEdBlock& b);
inline bool operator==(const cEdBlock& a, const cEdBlock& b) { return !(a != b); }

using cEdBlockVector = cCheckedVector<cEdBlock>;
