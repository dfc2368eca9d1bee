/*
 * Reads and writes plain value lists as a 32-bit count followed by the elements. Each reader
 * checks the count, fills a local list and moves it into the caller's list only after the last
 * element has arrived, so a failure on the way changes nothing there. The writers produce the
 * layout the readers expect, so the two sides have to change together.
 */
#include "data/project/SystemDataLists.h"

#include <algorithm>
#include <vector>


namespace {

// minSize is the fewest bytes one element takes in the file; the count is checked against it
// before a caller sizes any memory by it.
bool ReadCount(cDataFile& file, uint32_t minSize, const char* what, uint32_t& count)
{
    return file.ReadU32(count) && file.CheckCount(count, minSize, what);
}

}  // namespace

bool ReadByteList(cDataFile& file, cCheckedVector<uint8_t>& list)
{
    uint32_t count = 0;
    if (!ReadCount(file, 1, "byte list count", count)) {
        return false;
    }
    cCheckedVector<uint8_t> values(count);
    if (!file.Read(values.data(), count)) {
        return false;
    }
    list = std::move(values);
    return true;
}

bool ReadIntList(cDataFile& file, cCheckedVector<int32_t>& list)
{
    uint32_t count = 0;
    if (!ReadCount(file, 4, "integer list count", count)) {
        return false;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(count) * 4);
    if (!file.Read(bytes.data(), bytes.size())) {
        return false;
    }
    cCheckedVector<int32_t> values(count);
    for (size_t i = 0; i < values.size(); ++i) {
        const uint8_t* p = &bytes[i * 4];
        // The lowest byte comes first: 01 02 00 00 gives 1 + 2 * 256 = 513. The top byte is made
        // unsigned before its shift, since 128 or more shifted by 24 does not fit a signed int.
        values[i] = static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
    }
    list = std::move(values);
    return true;
}

bool ReadStringList(cDataFile& file, cCheckedVector<std::string>& list)
{
    uint32_t count = 0;
    if (!ReadCount(file, 4, "string list count", count)) {
        return false;
    }
    cCheckedVector<std::string> values(count);
    for (std::string& value : values) {
        if (!file.ReadString(value)) {
            return false;
        }
    }
    list = std::move(values);
    return true;
}

void WriteByteList(cDataFile& file, const cCheckedVector<uint8_t>& list)
{
    file.WriteU32(static_cast<uint32_t>(list.size()));
    file.Write(list.data(), list.size());
}

void WriteIntList(cDataFile& file, const cCheckedVector<int32_t>& list)
{
    file.WriteU32(static_cast<uint32_t>(list.size()));
    for (int32_t value : list) {
        file.WriteI32(value);
    }
}

void WriteStringList(cDataFile& file, cCheckedVector<std::string>& list)
{
    file.WriteU32(static_cast<uint32_t>(list.size()));
    for (std::string& text : list) {
        file.WriteString(text);
    }
}
