#pragma once
// Wording of variables, operations and comparisons in the editor's condition
// and command dialogs and the world-map event dialog: the texts a combo box
// lists, and the stored value each position stands for (the position plus
// the table's base).

#include <cstdint>

#include "data/vocabulary/NameList.h"

class cWordingTable {
public:
    constexpr cWordingTable(const cNameList& names, int32_t base) : m_pNames(&names), m_Base(base) {}

    const cNameList& Names() const { return *m_pNames; }
    int32_t Count() const { return m_pNames->Count(); }
    int32_t Base() const { return m_Base; }
    // The stored value of a list position.
    int32_t StoredValue(int32_t position) const { return position + m_Base; }
    // The list position of a stored value; -1 when the list has no such value.
    int32_t Position(int32_t stored) const;
    // The text of a stored value; "" when the list has no such value.
    const char* Text(int32_t stored) const { return m_pNames->Name(Position(stored)); }

private:
    const cNameList* m_pNames;
    int32_t m_Base;
};

extern const cWordingTable CharaVarWording;   // "1 キャラ変数-1" ... stores 1 to 8
extern const cWordingTable OperationWording;  // "＝" "＋" ... stores 0 to 6
extern const cWordingTable CompareWording;    // "である" ... stores 0 to 5
extern const cWordingTable SenseWording;      // "なら" "でないなら"
