#pragma once
// The condition editors: the kind chooser (dialog 170, "条件") and one
// dialog per condition kind, all editing the list's condition in place.

#include <cstdint>
#include <memory>

#include "data/records/EdCond.h"
#include "editor/flows/FlowForm.h"
#include "editor/flows/FlowsIds.h"

constexpr int32_t kCondKindCount = 8;  // kind 0 (no condition) and kinds 1 to 7

struct sCondKindEntry {
    uint16_t ButtonId;  // 0: no button
    uint16_t DialogId;
};

// Entry k serves condition kind k (CondKindNames).
extern const sCondKindEntry CondKindEntries[kCondKindCount];

// Whether the chooser offers a kind's button: the distance condition only
// from a flow's list (distance allowed) or while the stage editor's active
// layer is the characters'.
bool CondKindOffered(int32_t kind, bool bDistanceAllowed, const sFlowEnv& env);
// The kind whose button has that id; 0 for none.
int32_t CondKindOfButton(uint16_t buttonId);

// The dialog rules of a condition kind (1 to 7) on a condition; with bNew
// the kind's defaults are written into it first. Null for other kinds.
std::unique_ptr<cFlowForm> MakeCondForm(int32_t kind, cEdCond& cond, bool bNew, const sFlowEnv& env);
