#pragma once
// One item: an entry of an item palette list or a copy placed in a cell of
// a stage's item layer, with the item commands it runs when taken.

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/EdCommand.h"
#include "data/records/EdCond.h"
#include "data/project/ProjectContext.h"
#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"

constexpr int32_t kItemInheritCount = 13;

class cEdItem : public cRecordBase {
public:
    cEdItem();

    void RegisterFields(int32_t version) override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    // The defaults; the cell position is kept.
    void Reset();
    void Validate(const cProjectContext& context = CurrentProjectContext());
    void FixReferences(const cProjectContext& context = CurrentProjectContext());
    void ApplyInheritance(const cProjectContext& context = CurrentProjectContext());

    int16_t m_CellX = 0;        // set by the stage writer
    int16_t m_CellY = 0;
    std::vector<uint8_t> m_bbInherit;
    std::string m_Name;
    cEdCondVector m_CondList;   // appearance conditions
    cEdCommandVector m_CmdList; // the effect: item commands

    uint8_t m_InheritKind;
    int16_t m_InheritIndex;
    uint8_t m_CondJudge;
    uint8_t m_CondLatch;
    int16_t m_OffsetX;          // dots
    int16_t m_OffsetY;
    int16_t m_GraphicNo;        // 0: empty cell
    uint8_t m_GraphicKind;
    int16_t m_Frame;
    uint8_t m_Z;                // 0 to 7
    uint8_t m_Transparent;
    uint8_t m_MarkMode;
    int16_t m_MarkNo;
    uint8_t m_TakeType;         // once, any number of times, never
    uint8_t m_ShowOverHead;     // shown over the taker's head
    int8_t m_Giant;             // k: ×k², 1 none
    int16_t m_SoundNo;          // sound row played when taken

private:
    bool ReadParts(cDataFile& file);
    void CheckChoices(const cDataFile& file);
};

// Two empty cells are equal; the cell position takes no part.
bool operator!=(const cEdItem& a, const cEdItem& b);
inline bool operator==(const cEdItem& a, const cEdItem& b) { return !(a != b); }

using cEdItemVector = cCheckedVector<cEdItem>;

// The item at an index of the common (palette kind 1) or the stage palette's
// (2) item list; null for other kinds and indexes outside the list.
const cEdItem* GetItemData(int32_t paletteKind, int32_t index,
                           const cProjectContext& context = CurrentProjectContext());
