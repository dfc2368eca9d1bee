#pragma once
// What blocks, characters and items share as palette entries and stage
// cells: the base class with their shared stored members and the steps of
// reading, writing and comparing them, and the helpers of their checks and
// conversions; also the checked insert and erase of entry lists.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "data/records/ProjectContext.h"
#include "data/records/EdCond.h"
#include "data/records/InheritFlags.h"
#include "framework/CompactString.h"
#include "framework/RecordBase.h"

// Parent sources of an entry (m_InheritKind).
enum : uint8_t { kInheritNone = 0, kInheritCommon = 1, kInheritStage = 2 };
constexpr int32_t kInheritKindCount = 3;
// The shot picture sheet (m_GraphicKind).
constexpr uint8_t kGraphicKindShot = 3;
constexpr int32_t kGraphicKindCount = 5;
constexpr int16_t kMaxGraphicNo = 119;
constexpr int32_t kMarkModeCount = 3;

// A choice member read from a file and the number of its choices.
struct ChoiceField {
    uint8_t* pValue;
    int32_t Count;
    const char* szWhat;
};

// Base of cEdBlock, cEdChara and cEdItem. A file stores an entry as its
// stored fields (the kind's field table), then the cell position and the
// kind's further parts (ReadParts); reading then converts older versions,
// replaces choices outside their lists, takes the inherited groups from the
// parent and validates.
class cPaletteEntry : public cRecordBase {
public:
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;

    virtual void Validate(const cProjectContext& context = CurrentProjectContext()) = 0;
    virtual void FixReferences(const cProjectContext& context = CurrentProjectContext()) = 0;
    virtual void ApplyInheritance(const cProjectContext& context = CurrentProjectContext()) = 0;

    // The members of entries and their kinds are ordered by size, so that a
    // cell packs tight (a large stage holds three quarters of a million);
    // the order in a file is the field table's.
    cCompactString m_Name;
    cEdCondVector m_CondList;  // appearance conditions
    int16_t m_CellX = 0;       // set by the stage writer; unused in palettes
    int16_t m_CellY = 0;
    int16_t m_InheritIndex = 0;   // parent in that palette's list of this kind
    int16_t m_GraphicNo = 0;      // 0: empty cell or unused entry
    int16_t m_MarkNo = 0;
    uint8_t m_InheritKind = 0;    // kInheritNone, kInheritCommon, kInheritStage
    uint8_t m_CondJudge = 0;      // CondJudgeNames
    uint8_t m_CondLatch = 0;
    uint8_t m_GraphicKind = 0;    // picture sheet
    uint8_t m_Transparent = 0;
    uint8_t m_MarkMode = 0;       // hidden, shown, shown in the editor only
    cInheritFlags m_bbInherit;    // per property group: take it from the parent

protected:
    cPaletteEntry() = default;

    // Clears the stored fields and the lists; inheritFlags flags, none set.
    void ResetEntry(size_t inheritFlags);

    // What follows the stored fields. The base reads and writes the cell
    // position, the inheritance flags and the conditions.
    virtual bool ReadParts(cDataFile& file);
    virtual void WriteParts(cDataFile& file);
    bool ReadCell(cDataFile& file);
    bool ReadInheritAndConds(cDataFile& file);
    void WriteCell(cDataFile& file) const;
    void WriteInheritAndConds(cDataFile& file);
    // Conversions of files older than the current version; the base moves
    // shot pictures of files before the shot sheet gained its first picture.
    virtual void ConvertOld(int32_t version);
    // The kind's choice members besides the shared ones; its name in
    // reports ("block", "character", "item").
    virtual void CheckKindChoices(const cDataFile& file) = 0;
    virtual const char* KindName() const = 0;
    // Replaces choices outside their lists with the first choice, reported.
    void CheckChoices(const cDataFile& file, std::initializer_list<ChoiceField> fields) const;

    // Whether two entries differ in their stored fields, their inheritance
    // flags or their conditions (empty cells too).
    bool EntryDiffers(const cPaletteEntry& other) const;
    // Checks the parent reference against the palette list.
    void ValidateEntry(ePaletteList list, const cProjectContext& context);

private:
    void CheckSharedChoices(const cDataFile& file);
};

// A parent that is no entry of its palette's list (index taken unsigned)
// leaves the entry without a parent.
void CheckParent(uint8_t& kind, int16_t& index, ePaletteList list, const cProjectContext& context);

// Inserts a copy before the element at index, or appends it when the index
// is not below the size.
template <class V, class T>
void CheckedInsert(V& list, int32_t index, const T& element)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        list.push_back(element);
    } else {
        list.insert(list.begin() + index, element);
    }
}

// Erases count elements from index; 0 as soon as index is not below the
// size (the elements erased until then stay erased).
template <class V>
int CheckedErase(V& list, int32_t index, int32_t count)
{
    for (int32_t n = 0; n < count; ++n) {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) {
            return 0;
        }
        list.erase(list.begin() + index);
    }
    return 1;
}
