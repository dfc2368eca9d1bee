/*
 * Builds the one-line text of a condition from its record, the vocabulary tables and the names the
 * caller supplies. CondText starts with the kind's name and appends a part laid out for that kind;
 * status and state conditions have builders of their own, because their wording depends on the
 * subject and the operands. A missing variable list, subject list or table row gives an empty
 * name, so a line is still produced.
 */
#include "editor/entities/CondText.h"

#include "controls/CtrlDigits.h"
#include "data/vocabulary/CondVocabulary.h"
#include "data/vocabulary/CondWording.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "framework/FormatString.h"

namespace {

// The result points into the list's own record, so it has to be used before the list changes.
const char* NameOf(const cNameRecordVector* pNames, int32_t number)
{
    if (!pNames || number < 0 || static_cast<size_t>(number) >= pNames->size()) {
        return "";
    }
    return (*pNames)[static_cast<size_t>(number)].m_Name.c_str();
}

std::string Padded(int32_t number)
{
    std::string text;
    FormatDigits(text, number, 3, true, false);
    return text;
}

// "「001 name」" of a common (scope 0) or stage variable.
std::string Variable(const sCondTextNames& names, int32_t scope, int32_t number)
{
    std::string text;
    // The temporary string from Padded lives until the call ends, which keeps its c_str() valid
    // while the text is formatted.
    FormatString(text, "「%s %s」", Padded(number).c_str(),
                 NameOf(scope == 0 ? names.pCommonVars : names.pStageVars, number));
    return text;
}

const char* Subject(const sCondTextNames& names, int32_t subject)
{
    return names.pSubjects ? names.pSubjects->Name(subject) : "";
}

const char* StatusName(const cEntryTable<StatusEntry>& table, int32_t index)
{
    const StatusEntry* pEntry = table.Find(index);
    return pEntry ? pEntry->szName : "";
}

// A status side of a status condition, without the closing " が".
std::string StatusSide(const sCondTextNames& names, int32_t subject, int32_t status, int32_t varNo)
{
    std::string text;
    // Subject 2 has no character behind it: the status number is looked up among the system values
    // and varNo is not used. For the other subjects, status 0 stands for the character variable
    // that varNo names.
    if (subject == 2) {
        FormatString(text, " %s", StatusName(SystemValueTable, status));
    } else if (status == 0) {
        FormatString(text, " %s の 「%s」", Subject(names, subject), CharaVarWording.Text(varNo));
    } else {
        FormatString(text, " %s の %s", Subject(names, subject), StatusName(StatusTable, status));
    }
    return text;
}

// Joins left side, right side and comparison. With common variable 1 on the left, a random range
// of 3 to 5 on the right and the percent flag set, the text is " ： 「001 name」が 3～5% " followed by
// the comparison's name.
std::string StatusText(const cEdCond& c, const sCondTextNames& names)
{
    std::string text = " ：";
    if (c.m_LeftKind == 0) {
        text += StatusSide(names, c.m_LeftTarget, c.m_LeftStatus, c.m_LeftVarNo);
        text += " が";
    } else {
        text += " " + Variable(names, c.m_LeftScope, c.m_LeftVarNo) + "が";
    }
    std::string right;
    switch (c.m_RightKind) {
    case 0:
        FormatString(right, " %d", c.m_Value);
        break;
    case 1:
        FormatString(right, " %d～%d", c.m_RandMin, c.m_RandMax);
        break;
    case 2:
        right = StatusSide(names, c.m_RightTarget, c.m_RightStatus, c.m_RightVarNo);
        break;
    case 3:
        right = " " + Variable(names, c.m_RightScope, c.m_RightVarNo);
        break;
    // An unknown right kind adds no text of its own; the percent sign and the comparison still
    // follow.
    default:
        break;
    }
    text += right;
    if (c.m_Percent) {
        text += "%";
    }
    return text + " " + CompareNames.Name(c.m_Compare);
}

std::string StateText(const cEdCond& c, const sCondTextNames& names)
{
    std::string text;
    // In a state condition m_LeftVarNo holds the state's value, not a variable number, and is
    // named through the row found for m_LeftStatus. Target 2 uses the scroll states and names no
    // subject.
    if (c.m_LeftTarget == 2) {
        const StateEntry* pRow = ScrollStateTable.Find(c.m_LeftStatus);
        FormatString(text, " ： %s が %s", pRow ? pRow->szName : "", pRow ? pRow->ValueNames.Name(c.m_LeftVarNo) : "");
    } else {
        const StateEntry* pRow = CharaStateTable.Find(c.m_LeftStatus);
        FormatString(text, " ： %s の %s が %s", Subject(names, c.m_LeftTarget), pRow ? pRow->szName : "",
                     pRow ? StateValueName(*pRow, c.m_LeftVarNo) : "");
    }
    return text + " " + CompareNames.Name(c.m_Compare);
}

}  // namespace

std::string CondText(const cEdCond& c, const sCondTextNames& names)
{
    // This test also keeps unknown kinds out of the switch, whose default branch writes the
    // distance text.
    if (c.m_Kind < kCondCommonVar || c.m_Kind > kCondDistance) {
        return {};
    }
    std::string text = CondKindNames.Name(c.m_Kind);
    std::string part;
    switch (c.m_Kind) {
    case kCondCommonVar:
    case kCondStageVar:
        FormatString(part, " ： %s が %d %s",
                     Variable(names, c.m_Kind == kCondCommonVar ? 0 : 1, c.m_LeftVarNo).c_str(), c.m_Value,
                     CompareNames.Name(c.m_Compare));
        break;
    case kCondCharaVar:
        FormatString(part, " ： キャラ変数 「%s」が %d %s", CharaVarWording.Text(c.m_LeftVarNo), c.m_Value,
                     CompareNames.Name(c.m_Compare));
        break;
    case kCondStatus:
        part = StatusText(c, names);
        break;
    case kCondState:
        part = StateText(c, names);
        break;
    case kCondState3:
        FormatString(part, " ： %s が %s %s", Subject(names, c.m_LeftTarget), State3Names.Name(c.m_LeftStatus),
                     StateJudgeNames.Name(c.m_Compare));
        break;
    default:
        FormatString(part, " ： %s %d %s", DistanceDirNames.Name(c.m_Shape), c.m_Value,
                     DistanceJudgeNames.Name(c.m_Compare));
        break;
    }
    return text + part;
}
