#pragma once
// The one-line text of a command in the command lists (the flow page's
// command list, the item page's effect-command list): its duration or
// display mode, " ◆", its name, " ◆", then a few of its parameters. The
// lines read the database, the palettes and the variable names of the
// environment, never change them, and check every stored number they look
// up: a row or entry that is gone gives an empty name or a time of 0.

#include <cstdint>
#include <string>

#include "data/records/EdCommand.h"
#include "editor/flows/FlowEnv.h"

// Replaces out by the command's line; a command without a kind, or with a
// kind its table does not have, gives an empty line.
using CommandFormatter = void (*)(std::string& out, const cEdCommand& cmd, const sFlowEnv& env);

// The formatter of each kind of the flow commands (37 entries) and of the
// item commands (22 entries); entry 0 is null (an empty line).
const CommandFormatter* FlowCommandFormatters();
const CommandFormatter* ItemCommandFormatters();

std::string CommandSummary(const cEdCommand& cmd, const sFlowEnv& env);
