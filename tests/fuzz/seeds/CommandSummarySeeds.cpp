// A command of every kind of both tables, with its parameter records and
// values, as a data file of commands writes them.

#include "data/records/EdCommand.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "framework/RecordVector.h"
#include "seeds/SeedFiles.h"

void WriteCommandSummarySeeds(cSeedSink& sink)
{
    cCheckedVector<cEdCommand> commands;
    for (int32_t table = 0; table < 2; ++table) {
        const int32_t count = table == 0 ? kCharaCommandCount : kItemCommandCount;
        for (int32_t kind = 0; kind < count; ++kind) {
            cEdCommand cmd;
            cmd.m_Table = static_cast<uint8_t>(table);
            cmd.m_Kind = static_cast<uint8_t>(kind);
            cmd.m_Params.assign(static_cast<size_t>(CommandParamCount(table, kind)), 1);
            cmd.m_Text = "C1 = 1";
            cmd.CreateMove();
            cmd.CreateShot();
            commands.push_back(cmd);
        }
    }
    AddWrittenFile(sink, TableFileKind("commands", commands));
}
