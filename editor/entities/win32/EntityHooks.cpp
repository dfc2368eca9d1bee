/*
 * Turns a command into its list text, trying the matching hook first and then the name table for
 * its kind.
 */
#include "editor/entities/win32/EntityHooks.h"

#include "data/vocabulary/FlowVocabulary.h"

std::string CommandRowText(const sEntityHooks& hooks, const cEdCommand& command, bool bItemCommand)
{
    const CommandTextFn& line = bItemCommand ? hooks.ItemCommandLine : hooks.CommandLine;
    if (line) {
        return line(command);
    }
    const CmdNameEntry* pEntry = (bItemCommand ? ItemCommandTable : CharaCommandTable).Find(command.m_Kind);
    // A kind the table lacks gives an empty line.
    return pEntry ? pEntry->szName : "";
}
