#pragma once
// What an owner hands the child dialog that edits one record of its list:
// the record, whether it was inserted just before, and a flag of the owner
// (read by the condition chooser). The dialog copies it whole.

#include <cstdint>

struct sEditContext {
    void* pRecord = nullptr;  // the record of the list's working vector
    bool bNew = false;        // inserted just before the dialog opens
    int32_t OwnerFlag = 0;    // condition chooser: 1 from the flow page
    int32_t Unused[3] = {};
};
