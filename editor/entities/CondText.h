#pragma once
// The one-line text of a condition in the condition lists of the data
// editors: the kind's name and what the condition compares.

#include <string>

#include "data/records/EdCond.h"
#include "data/stage/StageRecords.h"
#include "data/vocabulary/NameList.h"

// What the text names: the variables' current names and the subjects of
// the open editor (the "主人公" forms for blocks and items, the "自分"
// forms for characters, each with "システム").
struct sCondTextNames {
    const cNameRecordVector* pCommonVars = nullptr;
    const cNameRecordVector* pStageVars = nullptr;
    const cNameList* pSubjects = nullptr;
};

// Empty for a kind outside 1 to 7.
std::string CondText(const cEdCond& cond, const sCondTextNames& names);
