// Lists of flows, commands, blocks, characters and items, in every layout
// their writers have had; the first byte picks the kind (see
// PaletteElementFuzz.cpp).

#include "seeds/SampleRecords.h"
#include "seeds/SeedFiles.h"

void WritePaletteElementSeeds(cSeedSink& sink)
{
    const cEdFlow flow = SampleFlow();
    AddEveryLayout(sink, TableFileKind("flows", SampleAndNew<cEdFlowVector>(flow), 0));
    AddEveryLayout(sink, TableFileKind("commands", flow.m_CmdList, 1));
    AddEveryLayout(sink, TableFileKind("item-commands", SampleItemCommands(), 1));
    AddEveryLayout(sink, TableFileKind("blocks", SampleAndNew<cEdBlockVector>(SampleBlock()), 2));
    AddEveryLayout(sink, TableFileKind("charas", SampleAndNew<cEdCharaVector>(SampleChara()), 3));
    AddEveryLayout(sink, TableFileKind("items", SampleAndNew<cEdItemVector>(SampleItem()), 4));
}
