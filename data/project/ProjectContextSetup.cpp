/*
 * Copies project data into a context in two independent steps: a callback that counts rows on
 * demand, and default records with inheritance taken over as they are at the time of the call.
 */
#include "data/project/ProjectContextSetup.h"

#include <utility>

#include "data/database/Database.h"
#include "data/project/PrjOption.h"
#include "data/records/ProjectContext.h"

void SetContextRowCounts(cProjectContext& context, const cDatabase& database)
{
    context.SetRowCounter([&database](eDbTable table) { return database.RowCount(table); });
}

void SetContextOptionDefaults(cProjectContext& context, const cPrjOption& option)
{
    context.SetDefaultBlock(option.m_DefBlock);
    context.SetDefaultChara(option.m_DefChara);
    context.SetDefaultItem(option.m_DefItem);
    // Relies on the ePaletteList values running from 0 without gaps.
    for (int32_t i = 0; i < kPaletteListCount; ++i) {
        const ePaletteList list = static_cast<ePaletteList>(i);
        cProjectContext::cStageEntryInherit inherit;
        // Narrowed to one byte, so a parent kind must lie within 0 to 255.
        inherit.Kind = static_cast<uint8_t>(option.ParentKind(kInheritUseStageEntry, list));
        inherit.Flags = option.InheritFlags(kInheritUseStageEntry, list);
        context.SetStageEntryInherit(list, std::move(inherit));
    }
}
