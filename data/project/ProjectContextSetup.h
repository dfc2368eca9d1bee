#pragma once
// Filling a project context from what a project holds: the row counts of its
// database's tables, and its options' default records and the inheritance of
// new stage palette entries. The editor's project loading and the bundled
// project's writer fill their contexts so.

class cDatabase;
class cPrjOption;
class cProjectContext;

void SetContextRowCounts(cProjectContext& context, const cDatabase& database);
void SetContextOptionDefaults(cProjectContext& context, const cPrjOption& option);
