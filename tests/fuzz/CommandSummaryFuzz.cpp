// Arbitrary bytes as a data file of commands: every command is summarised
// against a small project and against none, and its dialog's rules are run
// on control values taken from the bytes, so no stored number or control
// value can reach past a table.

#include <cstdint>
#include <memory>

#include "FormBytes.h"
#include "FuzzData.h"
#include "data/records/EdCommand.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/CommandForms.h"
#include "editor/flows/CommandSummary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static sProject s_Project;
    std::unique_ptr<cDataFile> pFile = OpenFuzzData(data, size);
    if (!pFile) {
        return 0;
    }
    cCheckedVector<cEdCommand> commands;
    ReadRecordVector(*pFile, commands);
    const sFlowEnv none;
    for (cEdCommand& cmd : commands) {
        CommandSummary(cmd, s_Project.env);
        CommandSummary(cmd, none);
        const int32_t count = cmd.m_Table == 0 ? kCharaCommandCount : kItemCommandCount;
        if (cmd.m_Kind >= count) {
            continue;
        }
        cByteView view(data, size);
        sFlowEnv env = s_Project.env;
        env.pServices = &view;
        const uint16_t code = CommandChooserTable(cmd.m_Table == 0 ? 0 : 1)[cmd.m_Kind].Code;
        if (std::unique_ptr<cFlowForm> pForm = MakeCommandForm(code, cmd, false, env)) {
            DriveForm(*pForm, view);
        }
    }
    return 0;
}
