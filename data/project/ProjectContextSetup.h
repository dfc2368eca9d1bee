#pragma once
// Filling a project context from what a project holds: the row counts of its
// database's tables, and its options' default records and the inheritance of
// new stage palette entries. The editor's project, the game's start-up and
// the bundled project's writer fill their contexts so.

class cDatabase;
class cPrjOption;
class cProjectContext;

// The context counts the rows of the database's tables as they stand, rows
// added later included; the database must outlive the context.
void SetContextRowCounts(cProjectContext& context, const cDatabase& database);
void SetContextOptionDefaults(cProjectContext& context, const cPrjOption& option);
