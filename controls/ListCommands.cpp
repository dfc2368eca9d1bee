/*
 * Resolves keys and command ids to the slots of a record list and runs the operation of a slot.
 * One constant table, indexed by mode and type, supplies the accelerator and menu ids together
 * with the resources that belong to them. KeyCommand turns a key press into an accelerator id,
 * CommandSlot finds the slot of an accelerator or menu id, and RunListSlot calls the list model.
 * An id of 0 means a switched-off slot throughout, so both searches have to pass over it.
 */
#include "controls/ListCommands.h"

#include "controls/ListModel.h"
#include "framework/VirtualKeys.h"

namespace {

// Both id arrays are filled by position in eListSlot order. Mode 0 rows leave insert and delete at
// 0, mode 1 rows append and clear; the mode 0 menus have no append id either.
struct sCommandSet {
    uint16_t AccelTable;
    sListCmdIds AccelIds;
    uint16_t PopupMenu;
    sListCmdIds MenuIds;
};

// By mode, then type 1 to 4.
const sCommandSet kCommandSets[2][4] = {
    {
        {kListAccelClear1, {kListCut1, kListCopy1, kListPaste1, kListAppend1, 0, kListClear1, 0}, kListPopupClear1,
         {kListMenuCut1, kListMenuCopy1, kListMenuPaste1, 0, 0, kListMenuClear1, 0}},
        {kListAccelClear2, {kListCut2, kListCopy2, kListPaste2, kListAppend2, 0, kListClear2, 0}, kListPopupClear2,
         {kListMenuCut2, kListMenuCopy2, kListMenuPaste2, 0, 0, kListMenuClear2, 0}},
        {kListAccelClear3, {kListCut3, kListCopy3, kListPaste3, kListAppend3, 0, kListClear3, 0}, kListPopupClear3,
         {kListMenuCut3, kListMenuCopy3, kListMenuPaste3, 0, 0, kListMenuClear3, 0}},
        {kListAccelClear4, {kListCut4, kListCopy4, kListPaste4, kListAppend4, 0, kListClear4, 0}, kListPopupClear4,
         {kListMenuCut4, kListMenuCopy4, kListMenuPaste4, 0, 0, kListMenuClear4, 0}},
    },
    {
        {kListAccelDelete1, {kListCut1, kListCopy1, kListPaste1, 0, kListInsert1, 0, kListDelete1}, kListPopupDelete1,
         {kListMenuCut1, kListMenuCopy1, kListMenuPaste1, 0, kListMenuInsert1, 0, kListMenuDelete1}},
        {kListAccelDelete2, {kListCut2, kListCopy2, kListPaste2, 0, kListInsert2, 0, kListDelete2}, kListPopupDelete2,
         {kListMenuCut2, kListMenuCopy2, kListMenuPaste2, 0, kListMenuInsert2, 0, kListMenuDelete2}},
        {kListAccelDelete3, {kListCut3, kListCopy3, kListPaste3, 0, kListInsert3, 0, kListDelete3}, kListPopupDelete3,
         {kListMenuCut3, kListMenuCopy3, kListMenuPaste3, 0, kListMenuInsert3, 0, kListMenuDelete3}},
        {kListAccelDelete4, {kListCut4, kListCopy4, kListPaste4, 0, kListInsert4, 0, kListDelete4}, kListPopupDelete4,
         {kListMenuCut4, kListMenuCopy4, kListMenuPaste4, 0, kListMenuInsert4, 0, kListMenuDelete4}},
    },
};

const sCommandSet* CommandSetOf(int32_t mode, int32_t type)
{
    // Types count from 1 but the array from 0, so mode 1 with type 3 reads kCommandSets[1][2]. The
    // four lookups below rely on the null for a pair outside the table.
    if (mode < 0 || mode > 1 || type < 1 || type > 4) {
        return nullptr;
    }
    return &kCommandSets[mode][type - 1];
}

}  // namespace

// Indexed by eListSlot; a change in the order of the slots must be made here too, or keys would
// send the wrong commands.
const sListKey kListKeys[kListSlots] = {
    {'X', true}, {'C', true}, {'V', true}, {'I', true}, {'I', true}, {kVkDelete, false}, {kVkDelete, false},
};

bool AccelIdsOf(int32_t mode, int32_t type, sListCmdIds& ids)
{
    const sCommandSet* pSet = CommandSetOf(mode, type);
    if (pSet) {
        ids = pSet->AccelIds;
    }
    return pSet != nullptr;
}

bool MenuIdsOf(int32_t mode, int32_t type, sListCmdIds& ids)
{
    const sCommandSet* pSet = CommandSetOf(mode, type);
    if (pSet) {
        ids = pSet->MenuIds;
    }
    return pSet != nullptr;
}

uint16_t AccelTableOf(int32_t mode, int32_t type)
{
    const sCommandSet* pSet = CommandSetOf(mode, type);
    return pSet ? pSet->AccelTable : 0;
}

uint16_t PopupMenuOf(int32_t mode, int32_t type)
{
    const sCommandSet* pSet = CommandSetOf(mode, type);
    return pSet ? pSet->PopupMenu : 0;
}

uint16_t KeyCommand(const sListCmdIds& accelIds, uint32_t key, bool bControl)
{
    for (int32_t slot = 0; slot < kListSlots; ++slot) {
        const sListKey& k = kListKeys[slot];
        if (accelIds[slot] != 0 && (bControl || !k.bNeedsControl) && key == k.Key) {
            return accelIds[slot];
        }
    }
    return 0;
}

int32_t CommandSlot(const sListCmdIds& ids, uintptr_t wParam)
{
    const uint16_t id = static_cast<uint16_t>(wParam & 0xFFFF);
    // Without this test, 0 would match the first switched-off slot, such as append in a mode 1
    // set.
    if (id == 0) {
        return -1;
    }
    for (int32_t slot = 0; slot < kListSlots; ++slot) {
        if (ids[slot] == id) {
            return slot;
        }
    }
    return -1;
}

int RunListSlot(cListModel& list, int32_t slot)
{
    switch (slot) {
    case kSlotCut: return list.Cut();
    case kSlotCopy: return list.Copy();
    case kSlotPaste: return list.Paste();
    case kSlotAppend: return list.Append();
    case kSlotInsert: return list.Insert();
    case kSlotClear: return list.ClearData();
    case kSlotDelete: return list.Delete(-1, false);
    default: return 0;
    }
}

int32_t LineAtY(int32_t clientY, int32_t itemHeight, int32_t topLine)
{
    // A negative y has to be caught before the division: -5 / 16 truncates to 0 and would name the
    // top line. The height test prevents a division by zero.
    if (clientY < 0 || itemHeight <= 0) {
        return -1;
    }
    return topLine + clientY / itemHeight;
}
