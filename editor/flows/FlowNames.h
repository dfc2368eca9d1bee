#pragma once
// The names the editors show for stored numbers of the project: the
// variables, the palette entries, the database rows and the status tables.
// Every lookup checks its number: a number that names nothing gives an
// empty name, never an access outside a table.

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/ProjectContext.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/FlowEnv.h"

constexpr int32_t kVariableCount = 255;  // variables 1 to 255 of each scope
enum eVarScope : int32_t { kScopeCommon = 0, kScopeStage = 1 };

// The name record of variable n of a scope; null when there is none.
cNameRecord* VariableRecord(const sFlowEnv& env, int32_t scope, int32_t n);
const std::string& VariableName(const sFlowEnv& env, int32_t scope, int32_t n);
// "NNN name" for the variables 1 to 255 of a scope (position + 1 is the
// variable).
void MakeVariableItems(std::vector<std::string>& out, const sFlowEnv& env, int32_t scope);

// Renames variable n of a scope through the name prompt placed by the
// button: a beep only when there is no such variable (nothing chosen).
// With bSave, a renamed common variable is written to the names file at
// once (a failed write is reported). True when the name changed.
bool RenameVariable(const sFlowEnv& env, int32_t scope, int32_t n, uint16_t buttonId, bool bSave);

// Palette entries: palette 0 common, 1 stage; any other palette has no
// entries.
const std::string& PaletteEntryName(const sFlowEnv& env, ePaletteList list, int32_t palette, int32_t entry);
// "NNN name" for entries 1 to n - 1 of a palette list (position + 1 is the
// entry).
void MakePaletteItems(std::vector<std::string>& out, const sFlowEnv& env, ePaletteList list, int32_t palette);

// The status table of a subject: 2 the system values, others the
// character statuses.
const cEntryTable<StatusEntry>& StatusTableOf(int32_t subject);
void MakeStatusItems(std::vector<std::string>& out, const cEntryTable<StatusEntry>& table);
// The state table of a subject (status condition 2, status operation 2):
// 2 the scroll states, others the character states.
const cEntryTable<StateEntry>& StateTableOf(int32_t subject);
void MakeStateItems(std::vector<std::string>& out, const cEntryTable<StateEntry>& table, int32_t first);
void MakeNameItems(std::vector<std::string>& out, const cNameList& names);

// Database rows by number.
const std::string& DbRowName(const sFlowEnv& env, eDbTable table, int32_t row);
// The numbered list of a table: rows from first on, each "<number> name"
// with the number (row + numberBase) zero-padded to digits; leading, when
// given, replaces the text of row first.
void MakeDbItems(std::vector<std::string>& out, const sFlowEnv& env, eDbTable table, const char* leading,
                 int32_t first, int32_t digits, int32_t numberBase);
int32_t DbRowCount(const sFlowEnv& env, eDbTable table);
