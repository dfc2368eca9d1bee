#pragma once
// The control instances of the editor's dialogs, as data, in the record
// types of controls/ControlInstances.h: every record list with its owner,
// records, binding, selection, numbering, count limits, offset, end line,
// command set-up, line text and child dialog; and, per control class and
// value type, the dialogs that use it. The dialogs are checked against these
// tables.

#include <cstdint>
#include <string>
#include <vector>

#include "controls/ControlInstances.h"

const std::vector<sListInstance>& ListInstances();
// The row of a dialog's list; null when the table has none.
const sListInstance* FindListInstance(uint16_t templateId, uint16_t listId);

// One text per column in which the list differs from its row ("no row"
// when the table has none for it); empty when it matches.
std::vector<std::string> CompareWithListInstance(const sListSetup& setup);

const std::vector<sCtrlClassUse>& CtrlClassUses();
// True when the table lists the dialog among the users of the class on
// that value type.
bool DialogUsesClass(uint16_t templateId, eCtrlClass ctrlClass, eValueType type);
