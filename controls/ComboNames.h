#pragma once
// The item texts of combo boxes that choose a row of a project table: a row
// number and the row's name, built from database tables, the common
// variables' names and the palette lists; the save of the common-variable
// names; and which sound row a sound combo's value previews.

#include <cstdint>
#include <string>
#include <vector>

#include "data/stage/StageRecords.h"

// The name of a row: the database rows' name field, or the name of a
// palette entry or of a variable.
template <class R>
const std::string& RowName(const R& row)
{
    if constexpr (requires { row.m_strName; }) {
        return row.m_strName;
    } else {
        return row.m_Name;
    }
}

// "NN name" for the number base + i (zero-padded to width digits).
std::string NumberedName(int32_t number, int32_t width, const std::string& name);

// One text per row from start to the last row: "<base + i> <name>" with the
// number zero-padded to width digits; with firstText, the first text is
// firstText instead (a "なし" entry, for example).
template <class V>
void MakeNumberedNames(std::vector<std::string>& out, const V& table, const char* firstText, int32_t start,
                       int32_t width, int32_t base)
{
    const int32_t rows = static_cast<int32_t>(table.size());
    out.assign(static_cast<size_t>(rows > start ? rows - start : 0), std::string());
    for (int32_t i = start < 0 ? 0 : start; i < rows; ++i) {
        std::string& text = out[static_cast<size_t>(i - start)];
        if (i == start && firstText) {
            text = firstText;
        } else {
            text = NumberedName(base + i, width, RowName(table[static_cast<size_t>(i)]));
        }
    }
}

// One text per row from row 1 (row 0 is left out): "<three-digit row
// number> <name>". For the common variables' names and the block and item
// palette lists.
template <class V>
void MakeNumberedNames1(std::vector<std::string>& out, const V& list)
{
    out.clear();
    for (size_t i = 1; i < list.size(); ++i) {
        out.push_back(NumberedName(static_cast<int32_t>(i), 3, RowName(list[i])));
    }
}

// Writes the common-variable names file (data version, count, records)
// through a temporary file that replaces the old one only once the whole
// file is written. False when anything failed; the old file is then as it
// was.
bool SaveNameList(cNameRecordVector& names, const std::string& path);

// The sound row a sound combo's value previews: rows 1 to rows - 1 (row 0
// is the "なし" entry); -1 for none.
int32_t PreviewSoundRow(int32_t value, int32_t rows);
