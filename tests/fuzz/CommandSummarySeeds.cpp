// Writes the seed file of the command summary fuzz target into the folder
// given: a command of every kind of both tables, with its parameter records
// and values, as a data file writes them.

#include <cstdio>
#include <string>

#include "data/records/EdCommand.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "framework/DataFile.h"
#include "framework/DataVersion.h"
#include "framework/RecordVector.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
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
    const std::string path = std::string(argv[1]) + "/commands";
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) {
        return 1;
    }
    cDataFile file(fp, path, true);
    file.WriteI32(kDataVersion);
    WriteRecordVector(file, commands);
    return file.Close() ? 0 : 1;
}
