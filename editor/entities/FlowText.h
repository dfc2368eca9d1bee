#pragma once
// The lines and notes of the character flow page: a flow in the flow list,
// a key condition in the key-condition list, and the note of a timing.

#include <string>

#include "data/records/EdFlow.h"
#include "data/records/EdKeyCond.h"

// "×<commands> <group> <ID>".
std::string FlowLine(const cEdFlow& flow);
// The press time, then the pressed keys joined by the judge type's
// separator ("+", "･", "/"); released and unset keys are not listed.
std::string KeyCondText(const cEdKeyCond& keyCond);
// The note shown for a timing; empty for most.
const char* TimingNote(int32_t timing);
// Timings other than "常時" run without a group.
constexpr int32_t kTimingAlways = 0;
