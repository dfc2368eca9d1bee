#pragma once
// The key condition dialog (204, "キー条件"): the state of each of the 19
// keys, how long a press must have lasted and how the keys combine.

#include <cstdint>
#include <memory>

#include "data/records/EdKeyCond.h"
#include "editor/flows/FlowForm.h"
#include "editor/flows/FlowsIds.h"


// The combo of each key slot, in the order of the key states.
extern const uint16_t KeyComboIds[kKeySlotCount];

// A new key condition keeps what the list's insertion made of it.
std::unique_ptr<cFlowForm> MakeKeyCondForm(cEdKeyCond& keyCond, const sFlowEnv& env);
