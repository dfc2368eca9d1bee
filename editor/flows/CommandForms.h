#pragma once
// The command editors: the flow-command chooser (dialog 205, "コマンド"),
// the item-command chooser (dialog 216) and one parameter dialog per
// command kind, whose template id is the kind's command code. Each dialog
// edits the list's command in place.

#include <array>
#include <cstdint>
#include <memory>

#include "data/records/EdCommand.h"
#include "editor/flows/FlowForm.h"
#include "editor/flows/FlowsIds.h"

constexpr int32_t kChooserEntryCount = 46;  // entry 0 and one entry per button

// One button of a chooser: its control and the command code (= dialog id)
// it opens; code 0 for the buttons not in use, which are hidden.
struct sCmdChooserEntry {
    uint16_t ButtonId;
    uint16_t Code;
};
using cCmdChooserTable = std::array<sCmdChooserEntry, kChooserEntryCount>;

// Entry k serves command kind k of the flow commands (table 0) or of the
// item commands (table 1); entry 0 has no button.
const cCmdChooserTable& CommandChooserTable(int32_t table);
// The entry whose button has that id; 0 for none (or a button not in use).
int32_t ChooserEntryOfButton(const cCmdChooserTable& entries, uint16_t buttonId);

// The kind whose dialog an existing command opens at once: its own kind,
// 0 for a command without a kind (the chooser then waits). A kind outside
// its table (a damaged record) is reported to the report log and taken as
// 0, so the chooser stays open and nothing else happens.
int32_t ExistingCommandKind(const cEdCommand& cmd);

// The dialog rules of a command code on a command whose table and kind are
// set: its values are sized to the kind, and with bNew the kind's defaults
// (and its movement or shot parameters) are written into it first. Null
// for a code without a dialog.
std::unique_ptr<cFlowForm> MakeCommandForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env);

// The distance-to-speed rule of the movement dialogs: distance (in hbl, or
// in dots for unit 1) over speed, 0 for speed 0; the two are taken as
// 16-bit values.
double DistSpeedRatio(int32_t distance, int32_t speed, int32_t unit);
// At least 0.1 or at most -0.1.
bool RatioOk(int32_t distance, int32_t speed, int32_t unit);
// The text that shows the ratio.
std::string DistSpeedRatioText(int32_t distance, int32_t speed, int32_t unit);
