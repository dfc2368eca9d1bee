#pragma once
// The state row combo and its value combo of the state condition and of the
// status operation 2: the rows of the subject's state table, and the value
// names of the row shown, whose first value is the row's lowest value.

#include <cstdint>
#include <string>
#include <vector>

#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/FlowForm.h"
#include "editor/flows/FlowsIds.h"


struct sStateLists {
    // The rows of a subject's table from row first on.
    void FillRows(int32_t subject, int32_t first);
    // The value names of a row of a subject's table; the row, null when
    // the table has no such row (the value list is then empty).
    const StateEntry* FillValues(int32_t subject, int32_t row);
    // The rows of the subject the view shows, from row first on, then the
    // values of the row it shows.
    void ShowRows(iFormView& view, int32_t first);
    void ShowValues(iFormView& view);

    std::vector<std::string> Rows;
    std::vector<std::string> Values;
};
