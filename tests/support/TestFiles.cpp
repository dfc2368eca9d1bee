/*
 * Gives tests a scratch folder that goes with its object, and reads, writes, marks, lists and
 * compares whole files. Whole-file reads and writes open through Platform(), while the scratch
 * folder, permissions and recursive walks use std::filesystem directly. To see what an action
 * changed, a test takes a FolderFiles map before and after it and hands both to ChangedFiles.
 * ReadLines builds on ReadFileText and that on ReadFileBytes, so a file that cannot be opened
 * reads as empty in all three.
 */
#include "TestFiles.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <filesystem>

#include "framework/Platform.h"
#include "framework/StdPlatform.h"

namespace fs = std::filesystem;

namespace {
std::atomic<int> g_Counter{0};
// preferred_separator is a wchar_t under Windows and a char elsewhere; the comparison turns either
// into a plain char that joins to a std::string.
constexpr char kSeparator = fs::path::preferred_separator == L'\\' ? '\\' : '/';
}

cTempDir::cTempDir()
{
    fs::path base = fs::temp_directory_path();
    for (;;) {
        fs::path p = base / ("mqtest_" + std::to_string(std::rand()) + "_" + std::to_string(g_Counter++));
        std::error_code ec;
        // create_directory returns false for a folder that is already there, so a taken name leads
        // to another try and two objects never share a folder.
        if (fs::create_directory(p, ec)) {
            m_Path = p.string();
            break;
        }
    }
}

cTempDir::~cTempDir()
{
    // Windows removes no file marked read-only.
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(m_Path), ec)) {
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ec);
    }
    fs::remove_all(fs::path(m_Path), ec);
}

std::string cTempDir::File(const std::string& name) const
{
    return m_Path + kSeparator + name;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    FILE* fp = Platform().OpenFile(path, "rb");
    if (!fp) {
        return bytes;
    }
    uint8_t buffer[4096];
    size_t n;
    // Only a read of nothing ends the loop, so a short last block is kept: 5000 bytes arrive as
    // 4096 and then 904.
    while ((n = std::fread(buffer, 1, sizeof buffer, fp)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    std::fclose(fp);
    return bytes;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* fp = Platform().OpenFile(path, "wb");
    if (!fp) {
        return false;
    }
    bool bOk = std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    // fclose comes first so that the file is closed even after a failed write. Its result counts
    // because buffered bytes may reach the disk only there.
    return std::fclose(fp) == 0 && bOk;
}

bool WriteHollowFile(const std::string& path, const std::vector<uint8_t>& head, uint64_t size)
{
    // The last byte must lie beyond head, and its offset must fit the long that fseek takes. With
    // a 32-bit long, as under Windows, 2147483648 is the largest size accepted.
    if (size <= head.size() || size - 1 > static_cast<uint64_t>(LONG_MAX)) {
        return false;
    }
    FILE* fp = Platform().OpenFile(path, "wb");
    if (!fp) {
        return false;
    }
    const uint8_t last = 0;
    const bool bOk = std::fwrite(head.data(), 1, head.size(), fp) == head.size() &&
                     std::fseek(fp, static_cast<long>(size - 1), SEEK_SET) == 0 && std::fwrite(&last, 1, 1, fp) == 1;
    return std::fclose(fp) == 0 && bOk;
}

bool MarkReadOnly(const std::string& path, bool bReadOnly)
{
    const fs::perms writes = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code ec;
    // Marking clears all three write permissions, but unmarking gives back the owner's alone.
    fs::permissions(ToHostPath(path), bReadOnly ? writes : fs::perms::owner_write,
                    bReadOnly ? fs::perm_options::remove : fs::perm_options::add, ec);
    return !ec;
}

std::vector<std::string> FileNamesIn(const std::string& folder)
{
    std::vector<sFolderEntry> entries;
    std::vector<std::string> names;
    Platform().ListFolder(folder, entries);
    for (const sFolderEntry& entry : entries) {
        if (!entry.bFolder) {
            names.push_back(entry.Name);
        }
    }
    // A listing has no promised order; sorted, two of them can be compared with ==.
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, std::vector<uint8_t>> FolderFiles(const std::string& folder)
{
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), folder).generic_string()] = ReadFileBytes(entry.path().string());
        }
    }
    return files;
}

namespace {

std::string HexByte(uint8_t b)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", b);
    return text;
}

// The first difference of two contents; empty when they are alike.
std::string FirstDifference(const std::vector<uint8_t>& was, const std::vector<uint8_t>& is)
{
    // The shared length is compared first, so a changed byte is reported ahead of a changed size:
    // {1, 2} against {1, 3, 4} gives "byte 0x1 was 0x02, is 0x03", and {1, 2} against {1, 2, 4}
    // gives "3 bytes, was 2".
    const size_t common = std::min(was.size(), is.size());
    for (size_t i = 0; i < common; ++i) {
        if (was[i] != is[i]) {
            char offset[24];
            std::snprintf(offset, sizeof offset, "0x%zX", i);
            return std::string("byte ") + offset + " was " + HexByte(was[i]) + ", is " + HexByte(is[i]);
        }
    }
    if (was.size() != is.size()) {
        return std::to_string(is.size()) + " bytes, was " + std::to_string(was.size());
    }
    return {};
}

}  // namespace

std::vector<std::string> ChangedFiles(const std::map<std::string, std::vector<uint8_t>>& before,
                                      const std::map<std::string, std::vector<uint8_t>>& after)
{
    std::vector<std::string> lines;
    for (const auto& [path, bytes] : before) {
        auto it = after.find(path);
        if (it == after.end()) {
            lines.push_back(path + ": gone");
        } else if (std::string how = FirstDifference(bytes, it->second); !how.empty()) {
            lines.push_back(path + ": " + how);
        }
    }
    for (const auto& [path, bytes] : after) {
        if (!before.count(path)) {
            lines.push_back(path + ": new");
        }
    }
    return lines;
}

std::string ReadFileText(const std::string& path)
{
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::string text = ReadFileText(path);
    std::string line;
    // Carriage returns are dropped wherever they stand. "a\r\n\r\nb\n" gives "a", "" and "b":
    // blank lines are kept, but the final line break adds no empty line.
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}
