#pragma once
// The command ids of a record list and what they run: the seven operation
// slots, the id sets of the two command modes and four command-set types,
// the key of each slot, and the dispatch of a command id to the list's
// operation. Key presses reach a list as commands, through accelerator
// tables (modeless windows) or through the list's own key table (modal
// dialogs); menu choices of its pop-up menu likewise.

#include <array>
#include <cstdint>

#include "controls/ListCommandsIds.h"

class cListModel;

enum eListSlot : int32_t {
    kSlotCut,
    kSlotCopy,
    kSlotPaste,
    kSlotAppend,  // a default record at the end
    kSlotInsert,  // a default record before the current one
    kSlotClear,   // the current or selected records back to their defaults
    kSlotDelete,  // the current or selected records removed
    kListSlots
};

// Seven command ids in slot order; 0 switches a slot off.
using sListCmdIds = std::array<uint16_t, kListSlots>;

// The ids a list answers before it is set up: type 1 of both modes.
constexpr sListCmdIds kDefaultAccelIds = {kListCut1,    kListCopy1,  kListPaste1, kListAppend1,
                                          kListInsert1, kListClear1, kListDelete1};
constexpr sListCmdIds kDefaultMenuIds = {kListMenuCut1, kListMenuCopy1, kListMenuPaste1, 0,
                                         kListMenuInsert1, kListMenuClear1, kListMenuDelete1};

// Command mode 0: cut, copy, paste, append, clear. Mode 1: cut, copy,
// paste, insert, delete.
constexpr int32_t kCmdModeClear = 0;
constexpr int32_t kCmdModeDelete = 1;

// The ids of a mode (0, 1) and command-set type (1 to 4); false for a pair
// outside the tables (ids then untouched).
bool AccelIdsOf(int32_t mode, int32_t type, sListCmdIds& ids);
bool MenuIdsOf(int32_t mode, int32_t type, sListCmdIds& ids);
// The accelerator table and pop-up menu resources whose entries carry
// those ids; 0 for a pair outside the tables.
uint16_t AccelTableOf(int32_t mode, int32_t type);
uint16_t PopupMenuOf(int32_t mode, int32_t type);

struct sListKey {
    uint32_t Key;       // virtual-key code
    bool bNeedsControl;
};
// The key of each slot: Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+I (append and insert),
// Delete (clear and delete; Control not looked at).
extern const sListKey kListKeys[kListSlots];

// The command a key press sends in a modal dialog: the accelerator id of
// the first switched-on slot whose key it is, or 0. One key never sends
// two commands, also for a list whose defaults switch both slots of a key
// on.
uint16_t KeyCommand(const sListCmdIds& accelIds, uint32_t key, bool bControl);

// The slot of the command in the low word of wParam; -1 when no slot holds
// it (an id of 0 is never a slot's).
int32_t CommandSlot(const sListCmdIds& ids, uintptr_t wParam);

// Runs the operation of a slot on the list (delete and clear act on the
// current or selected records); its result, 0 for an unknown slot.
int RunListSlot(cListModel& list, int32_t slot);

// The line under a point y pixels below the top of the list's client
// area, with lines itemHeight pixels high from topLine; -1 above the
// client area.
int32_t LineAtY(int32_t clientY, int32_t itemHeight, int32_t topLine);
