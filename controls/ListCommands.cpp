#include "controls/ListCommands.h"

#include "controls/ListModel.h"
#include "framework/VirtualKeys.h"

namespace {

struct sCommandSet {
    uint16_t AccelTable;
    sListCmdIds AccelIds;
    uint16_t PopupMenu;
    sListCmdIds MenuIds;
};

// By mode, then type 1 to 4.
const sCommandSet kCommandSets[2][4] = {
    {
        {105, {40009, 40001, 40007, 40002, 0, 40008, 0}, 112, {40038, 40039, 40040, 0, 0, 40041, 0}},
        {106, {40019, 40012, 40017, 40013, 0, 40018, 0}, 113, {40103, 40104, 40105, 0, 0, 40113, 0}},
        {107, {40029, 40022, 40027, 40023, 0, 40028, 0}, 114, {40108, 40109, 40110, 0, 0, 40114, 0}},
        {111, {40098, 40091, 40096, 40092, 0, 40097, 0}, 176, {40115, 40116, 40117, 0, 0, 40118, 0}},
    },
    {
        {108, {40009, 40001, 40007, 0, 40033, 0, 40032}, 115, {40038, 40039, 40040, 0, 40042, 0, 40043}},
        {110, {40019, 40012, 40017, 0, 40034, 0, 40035}, 116, {40103, 40104, 40105, 0, 40106, 0, 40107}},
        {109, {40029, 40022, 40027, 0, 40036, 0, 40037}, 117, {40108, 40109, 40110, 0, 40111, 0, 40112}},
        {112, {40098, 40091, 40096, 0, 40101, 0, 40102}, 177, {40115, 40116, 40117, 0, 40119, 0, 40120}},
    },
};

const sCommandSet* CommandSetOf(int32_t mode, int32_t type)
{
    if (mode < 0 || mode > 1 || type < 1 || type > 4) {
        return nullptr;
    }
    return &kCommandSets[mode][type - 1];
}

}  // namespace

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
    if (clientY < 0 || itemHeight <= 0) {
        return -1;
    }
    return topLine + clientY / itemHeight;
}
