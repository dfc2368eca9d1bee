/*
 * Estimates a record's heap use by walking it from the outside in: name and conditions first, then
 * its flows or commands. Flows hold commands and a command can hold flows again, so the walk is
 * recursive and ends at empty lists. The sizes are worked out from lengths and capacities; the
 * records are only read.
 */
#include "data/records/RecordBytes.h"

#include <string>
#include <vector>

namespace {

uint64_t Allocation(uint64_t bytes)
{
    // Zero bytes mean no heap block, so no overhead is added either; 100 bytes count as 116.
    return bytes == 0 ? 0 : bytes + kHeapBlockOverhead;
}

uint64_t StringBytes(const std::string& text)
{
    // Short strings live inside the string object.
    const bool bOnHeap = text.data() < reinterpret_cast<const char*>(&text) ||
                         text.data() >= reinterpret_cast<const char*>(&text + 1);
    // The extra byte is the terminating zero, which capacity() leaves out.
    return bOnHeap ? Allocation(text.capacity() + 1) : 0;
}

uint64_t StringBytes(const cCompactString& text)
{
    return text.empty() ? 0 : Allocation(sizeof(std::string)) + StringBytes(text.str());
}

template <class T>
uint64_t VectorBytes(const std::vector<T>& list)
{
    return Allocation(list.capacity() * sizeof(T));
}

// A compact list: the vector object, its elements, and what they hold.
template <class T, class F>
uint64_t ListBytes(const cCompactVector<T>& list, F held)
{
    if (list.empty()) {
        return 0;
    }
    // Two blocks, the vector object and its elements: three elements of 40 bytes make the second
    // one 136. The length is used, so spare capacity is not counted.
    uint64_t bytes = Allocation(sizeof(cCheckedVector<T>)) + Allocation(list.size() * sizeof(T));
    for (const T& element : list) {
        bytes += held(element);
    }
    return bytes;
}

uint64_t NoneHeld(const cRecordBase&)
{
    return 0;
}

// Declared ahead because CommandBytes and FlowBytes call each other.
uint64_t FlowBytes(const cEdFlowVector& flows);

uint64_t CommandBytes(const cEdCommand& command)
{
    uint64_t bytes = VectorBytes(command.m_Params) + StringBytes(command.m_Text) + FlowBytes(command.m_FlowList);
    // A part is made with its shared pointer's count beside it.
    if (command.m_Move) {
        bytes += Allocation(sizeof(cEdMove) + 2 * sizeof(void*));
    }
    if (command.m_Shot) {
        bytes += Allocation(sizeof(cEdShot) + 2 * sizeof(void*));
    }
    return bytes;
}

uint64_t FlowBytes(const cEdFlowVector& flows)
{
    return ListBytes(flows, [](const cEdFlow& flow) {
        return ListBytes(flow.m_CondList, NoneHeld) +
               ListBytes(flow.m_KeyCondList, [](const cEdKeyCond& key) { return VectorBytes(key.m_Keys); }) +
               ListBytes(flow.m_CmdList, CommandBytes);
    });
}

uint64_t EntryBytes(const cPaletteEntry& entry)
{
    return StringBytes(entry.m_Name) + ListBytes(entry.m_CondList, NoneHeld);
}

}  // namespace

uint64_t HeldBytes(const cEdBlock& block)
{
    return EntryBytes(block);
}

uint64_t HeldBytes(const cEdChara& chara)
{
    return EntryBytes(chara) + FlowBytes(chara.m_FlowList);
}

uint64_t HeldBytes(const cEdItem& item)
{
    return EntryBytes(item) + ListBytes(item.m_CmdList, CommandBytes);
}
