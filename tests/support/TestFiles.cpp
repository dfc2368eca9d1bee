#include "TestFiles.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>

#include "framework/Platform.h"
#include "framework/StdPlatform.h"

namespace fs = std::filesystem;

namespace {
std::atomic<int> g_Counter{0};
constexpr char kSeparator = fs::path::preferred_separator == L'\\' ? '\\' : '/';
}

cTempDir::cTempDir()
{
    fs::path base = fs::temp_directory_path();
    for (;;) {
        fs::path p = base / ("mqtest_" + std::to_string(std::rand()) + "_" + std::to_string(g_Counter++));
        std::error_code ec;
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
    return std::fclose(fp) == 0 && bOk;
}

bool MarkReadOnly(const std::string& path, bool bReadOnly)
{
    const fs::perms writes = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code ec;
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
    std::sort(names.begin(), names.end());
    return names;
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
