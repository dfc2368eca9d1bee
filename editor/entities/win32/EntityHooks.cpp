#include "editor/entities/win32/EntityHooks.h"

#include "data/vocabulary/FlowVocabulary.h"

sEntityHooks& EntityHooks()
{
    static sEntityHooks s_Hooks;
    return s_Hooks;
}

std::string CommandRowText(const cEdCommand& command, bool bItemCommand)
{
    const sEntityHooks& hooks = EntityHooks();
    const CommandTextFn& line = bItemCommand ? hooks.ItemCommandLine : hooks.CommandLine;
    if (line) {
        return line(command);
    }
    const CmdNameEntry* pEntry = (bItemCommand ? ItemCommandTable : CharaCommandTable).Find(command.m_Kind);
    return pEntry ? pEntry->szName : "";
}
