// Arbitrary bytes as a data file of flows: each condition and key condition
// a flow holds opens its dialog, whose rules then run on control values
// taken from the bytes, so no stored number or control value can reach past
// a table or a key slot.

#include <cstdint>
#include <memory>

#include "FormBytes.h"
#include "FuzzData.h"
#include "data/records/EdFlow.h"
#include "editor/flows/CondForms.h"
#include "editor/flows/KeyCondForm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static sProject s_Project;
    std::unique_ptr<cDataFile> pFile = OpenFuzzData(data, size);
    if (!pFile) {
        return 0;
    }
    cCheckedVector<cEdFlow> flows;
    ReadRecordVector(*pFile, flows);
    for (cEdFlow& flow : flows) {
        for (cEdCond& cond : flow.m_CondList) {
            cByteView view(data, size);
            sFlowEnv env = s_Project.env;
            env.pServices = &view;
            if (std::unique_ptr<cFlowForm> pForm = MakeCondForm(cond.m_Kind, cond, false, env)) {
                DriveForm(*pForm, view);
            }
        }
        for (cEdKeyCond& keyCond : flow.m_KeyCondList) {
            cByteView view(data, size);
            sFlowEnv env = s_Project.env;
            env.pServices = &view;
            DriveForm(*MakeKeyCondForm(keyCond, env), view);
        }
    }
    return 0;
}
