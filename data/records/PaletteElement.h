#pragma once
// What blocks, characters and items share as palette entries and stage
// cells: the inheritance flags and parent reference, the appearance
// conditions, choice members checked while reading, the shot picture shift
// of old files and the checked insert and erase of entry lists.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "data/records/EdCond.h"
#include "data/project/ProjectContext.h"
#include "framework/DataFile.h"

// Parent sources of an entry (m_InheritKind).
enum : uint8_t { kInheritNone = 0, kInheritCommon = 1, kInheritStage = 2 };
constexpr int32_t kInheritKindCount = 3;
// The shot picture sheet (m_GraphicKind).
constexpr uint8_t kGraphicKindShot = 3;
constexpr int32_t kGraphicKindCount = 5;
constexpr int16_t kMaxGraphicNo = 119;

// Inheritance flags: a 32-bit count, then a byte per flag.
bool ReadInheritFlags(cDataFile& file, std::vector<uint8_t>& flags);
void WriteInheritFlags(cDataFile& file, const std::vector<uint8_t>& flags);

// Replaces the conditions by those the file holds.
bool ReadCondList(cDataFile& file, cEdCondVector& conds);

// A parent that is no entry of its palette's list (index taken unsigned)
// leaves the entry without a parent.
void CheckParent(uint8_t& kind, int16_t& index, ePaletteList list, const cProjectContext& context);

// A parent source outside the list reads as none, with a report.
void CheckInheritKind(const cDataFile& file, uint8_t& kind, int16_t& index);

// Version 219 put a new first picture on the shot sheet.
void ShiftOldShotPicture(uint8_t graphicKind, int16_t& graphicNo);

// A choice member read from a file and the number of its choices.
struct ChoiceField {
    uint8_t* pValue;
    int32_t Count;
    const char* szWhat;
};
// Choices outside their lists read as the first choice, with a report.
void CheckChoices(const cDataFile& file, std::initializer_list<ChoiceField> fields);

// Moves entries from i one place up, dropping the last, and sets entry i.
template <class T>
void InsertShifting(std::vector<T>& values, size_t i, T value)
{
    if (i >= values.size()) {
        return;
    }
    for (size_t k = values.size() - 1; k > i; --k) {
        values[k] = values[k - 1];
    }
    values[i] = value;
}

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
