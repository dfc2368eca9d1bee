#pragma once
// A dialog's record list checked against its row of the control-instance
// table.

#include <string>
#include <vector>

#include "controls/ListRecordTypes.h"
#include "controls/win32/CtrlEntry.h"
#include "support/ControlInstanceTables.h"

// The columns in which a dialog's list, attached and set up, differs from
// its row of the control-instance table; empty when it matches.
template <class T>
std::vector<std::string> ListInstanceMismatches(uint16_t templateId, const cCtrlEntry<cCtrlList<T>>& entry)
{
    sListSetup setup = ListSetupOf(templateId, entry.Init);
    setup.AccelTable = entry.Ctrl.AccelTableId();
    setup.PopupMenu = entry.Ctrl.PopupMenuId();
    setup.AccelIds = entry.Ctrl.AccelIds();
    setup.MenuIds = entry.Ctrl.MenuIds();
    return CompareWithListInstance(setup);
}
