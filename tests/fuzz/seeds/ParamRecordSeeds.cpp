// Lists of conditions, key conditions, movements and shots, in every
// layout their writers have had; the first byte picks the kind (see
// ParamRecordFuzz.cpp).

#include "data/records/EdMove.h"
#include "data/records/EdShot.h"
#include "seeds/SampleRecords.h"
#include "seeds/SeedFiles.h"

void WriteParamRecordSeeds(cSeedSink& sink)
{
    const cEdFlow flow = SampleFlow();
    AddEveryLayout(sink, TableFileKind("conds", SampleAndNew<cEdCondVector>(SampleCond()), 0));
    AddEveryLayout(sink, TableFileKind("key-conds", SampleAndNew<cEdKeyCondVector>(SampleKeyCond()), 1));
    AddEveryLayout(sink, TableFileKind("moves", SampleAndNew<cCheckedVector<cEdMove>>(*flow.m_CmdList[0].GetMove()), 2));
    AddEveryLayout(sink, TableFileKind("shots", SampleAndNew<cCheckedVector<cEdShot>>(*flow.m_CmdList[1].GetShot()), 3));
}
