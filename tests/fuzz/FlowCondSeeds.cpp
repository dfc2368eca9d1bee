// Writes the seed file of the flow condition fuzz target into the folder
// given: flows holding a condition of every kind with the defaults its
// dialog gives a new one, and key conditions, as a data file writes them.

#include <cstdio>
#include <string>

#include "data/database/Database.h"
#include "data/records/EdFlow.h"
#include "editor/flows/CondForms.h"
#include "framework/DataFile.h"
#include "framework/DataVersion.h"
#include "framework/RecordVector.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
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
    const std::string path = std::string(argv[1]) + "/flows";
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) {
        return 1;
    }
    cDataFile file(fp, path, true);
    file.WriteI32(kDataVersion);
    WriteRecordVector(file, flows);
    return file.Close() ? 0 : 1;
}
