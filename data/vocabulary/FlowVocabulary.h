#pragma once
// Names of the numbers stored in flows and commands: the two command tables
// with their parameter counts, the triggers, the flow, operand, status and
// state lists, and the value lists of the command parameters. The stored
// number is the position in its table; the game and the editor read these
// same tables.

#include <cstdint>

#include "data/vocabulary/CommandKinds.h"
#include "data/vocabulary/NameList.h"

struct CmdNameEntry {
    const char* szName;
    int32_t ParamCount;  // size of the command's integer parameters
};

struct StatusEntry {
    const char* szName;
    int32_t Min;          // lowest value of the status
    int32_t Max;          // highest value
    int32_t OperandMin;   // lowest operand the editor's value fields offer
    int32_t OperandMax;   // highest operand
    int32_t Unused;       // always 0
    int32_t bCondPercent; // "％で指定" allowed in status conditions
    int32_t bOpPercent;   // "％で指定" allowed in status operations
};

struct StateEntry {
    const char* szName;
    int32_t Min;
    int32_t Max;
    cNameList ValueNames;  // the name of value Min first
    int32_t Default;
};

// Name of a state's value; "" outside its names.
inline const char* StateValueName(const StateEntry& state, int32_t value)
{
    return state.ValueNames.Name(value - state.Min);
}

// Command tables: cEdCommand::m_Table 0 selects the character commands,
// 1 (any other value) the item commands.
extern const cEntryTable<CmdNameEntry> CharaCommandTable;
extern const cEntryTable<CmdNameEntry> ItemCommandTable;

const cEntryTable<CmdNameEntry>& CommandTable(int32_t table);
// Parameter count of a kind in a table; -1 when the table has no such kind.
int32_t CommandParamCount(int32_t table, int32_t kind);
// Name of a kind; "" when the table has no such kind.
const char* CommandName(int32_t table, int32_t kind);

// Flows.
extern const cNameList TriggerNames;
extern const cNameList CondJudgeNames;
extern const cNameList FlowOpNames;
extern const cNameList FlowOpTargetNames;
extern const cNameList FlowIdNames;
extern const cNameList FlowGroupNames;
extern const cNameList ItemFlowOpNames;
extern const cNameList ItemFlowDeleteIdNames;

// Operands of status conditions and operations. Subject lists: the
// "自分" forms for characters, the "主人公" forms for blocks; 0 is the
// subject itself, 1 its target, 2 the system.
extern const cNameList SubjectNames;
extern const cNameList SubjectSystemNames;
extern const cNameList HeroSubjectNames;
extern const cNameList HeroSubjectSystemNames;
extern const cNameList LeftOperandNames;
extern const cNameList RightOperandNames;
extern const cNameList VarScopeNames;
extern const cNameList CalcTypeNames;
extern const cNameList StatusOperatorNames;

extern const cEntryTable<StatusEntry> StatusTable;
extern const cEntryTable<StatusEntry> SystemValueTable;
extern const cEntryTable<StateEntry> CharaStateTable;
extern const cEntryTable<StateEntry> ScrollStateTable;

// Value lists of command parameters.
extern const cNameList FacingNames;
extern const cNameList StageMoveNames;
extern const cNameList MessagePlaceNames;
extern const cNameList MessageDurationNames;
extern const cNameList TargetNames;
extern const cNameList TargetRangeNames;
extern const cNameList PaletteNames;
extern const cNameList CommonPaletteOnlyNames;
extern const cNameList EffectPlaceNames;
extern const cNameList PictureDurationNames;
extern const cNameList ExecTypeNames;
extern const cNameList BackgroundShowNames;
