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
    AddEveryLayout(sink, TableFileKind("conds", cEdCondVector{SampleCond(), cEdCond()}, 0));
    AddEveryLayout(sink, TableFileKind("key-conds", cEdKeyCondVector{SampleKeyCond(), cEdKeyCond()}, 1));
    AddEveryLayout(sink, TableFileKind("moves", cCheckedVector<cEdMove>{*flow.m_CmdList[0].GetMove(), cEdMove()}, 2));
    AddEveryLayout(sink, TableFileKind("shots", cCheckedVector<cEdShot>{*flow.m_CmdList[1].GetShot(), cEdShot()}, 3));
}
