// Flows holding a condition of every kind with the defaults its dialog gives
// a new one, and key conditions, as a data file of flows writes them.

#include "data/database/Database.h"
#include "data/records/EdFlow.h"
#include "editor/flows/CondForms.h"
#include "framework/RecordVector.h"
#include "seeds/SeedFiles.h"

void WriteFlowCondSeeds(cSeedSink& sink)
{
    cDatabase db;
    sFlowEnv env;
    env.pDatabase = &db;
    env.Owner = eFlowOwner::Chara;
    cCheckedVector<cEdFlow> flows;
    for (int32_t kind = 1; kind < kCondKindCount; ++kind) {
        cEdFlow flow;
        cEdCond cond;
        cond.m_Kind = static_cast<uint8_t>(kind);
        MakeCondForm(kind, cond, true, env);
        flow.m_CondList.push_back(cond);
        cEdKeyCond keyCond;
        keyCond.Reset();
        keyCond.m_Keys[static_cast<size_t>(kind)] = 1;
        keyCond.m_PressMin = static_cast<int16_t>(kind);
        keyCond.m_PressMax = 60;
        flow.m_KeyCondList.push_back(keyCond);
        flows.push_back(flow);
    }
    AddWrittenFile(sink, TableFileKind("flows", flows));
}
