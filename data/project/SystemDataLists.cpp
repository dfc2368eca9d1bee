#include "data/project/SystemDataLists.h"

#include <algorithm>
#include <vector>

#include "framework/DataVersion.h"

namespace {

bool ReadCount(cDataFile& file, uint32_t minSize, const char* what, uint32_t& count)
{
    return file.ReadU32(count) && file.CheckCount(count, minSize, what);
}

bool ReadStoredString(cDataFile& file, std::string& out)
{
    uint32_t length = 0;
    if (!file.ReadU32(length)) {
        return false;
    }
    if (length == 0) {
        file.Fail("string length 0");
        return false;
    }
    out.clear();
    if (length == 1) {
        return true;
    }
    if (!file.CheckCount(length, 1, "string length")) {
        return false;
    }
    std::vector<char> buffer(length);
    if (!file.Read(buffer.data(), length)) {
        return false;
    }
    out.assign(buffer.data(), std::find(buffer.begin(), buffer.end(), '\0') - buffer.begin());
    if (StripCR) {
        out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
    }
    return true;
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
        if (!ReadStoredString(file, value)) {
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
        size_t nul = text.find('\0');
        if (nul != std::string::npos) {
            text.resize(nul);
        }
        file.WriteU32(static_cast<uint32_t>(text.size() + 1));
        if (!text.empty()) {
            file.Write(text.c_str(), text.size() + 1);
        }
    }
}
