#include "framework/StdPlatform.h"

#include <filesystem>

#include "framework/Cp932Text.h"
#include "framework/SteadyClock.h"

void cStdPlatform::CloseMainWindow(bool)
{
    ++m_CloseRequests;
}

FILE* cStdPlatform::OpenFile(const std::string& path, const char* mode)
{
    return std::fopen(ToHostPath(path).c_str(), mode);
}

FILE* cStdPlatform::CreateNewFile(const std::string& path)
{
    return std::fopen(ToHostPath(path).c_str(), "wbx");
}

bool cStdPlatform::PathExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(ToHostPath(path), ec);
}

uint32_t cStdPlatform::TickCount()
{
    return static_cast<uint32_t>(SteadyMilliseconds());
}

std::string ToHostPath(const std::string& path)
{
    std::string out = path;
    ReplaceCp932Char(out, '\\', '/');
    return out;
}

namespace fs = std::filesystem;

bool cStdPlatform::IsFolder(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(ToHostPath(path), ec);
}

bool cStdPlatform::CreateFolder(const std::string& path)
{
    std::error_code ec;
    return fs::create_directory(ToHostPath(path), ec);
}

bool cStdPlatform::RemoveFile(const std::string& path)
{
    std::error_code ec;
    fs::path p = ToHostPath(path);
    return !fs::is_directory(p, ec) && fs::remove(p, ec);
}

bool cStdPlatform::RemoveFolder(const std::string& path)
{
    std::error_code ec;
    fs::path p = ToHostPath(path);
    return fs::is_directory(p, ec) && fs::remove(p, ec);
}

bool cStdPlatform::MoveFileTo(const std::string& from, const std::string& to, bool bReplace)
{
    std::error_code ec;
    fs::path target = ToHostPath(to);
    if (!bReplace && fs::exists(target, ec)) {
        return false;
    }
    fs::rename(ToHostPath(from), target, ec);
    return !ec;
}

bool cStdPlatform::CopyFileTo(const std::string& from, const std::string& to, bool bReplace)
{
    std::error_code ec;
    auto options = bReplace ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    return fs::copy_file(ToHostPath(from), ToHostPath(to), options, ec) && !ec;
}

bool cStdPlatform::ListFolder(const std::string& path, std::vector<sFolderEntry>& entries)
{
    std::error_code ec;
    entries.clear();
    fs::directory_iterator it(ToHostPath(path), ec);
    if (ec) {
        return false;
    }
    for (const fs::directory_entry& e : it) {
        entries.push_back({e.path().filename().string(), e.is_directory(ec)});
    }
    return true;
}

bool cStdPlatform::CurrentFolder(std::string& path)
{
    std::error_code ec;
    fs::path current = fs::current_path(ec);
    if (ec) {
        return false;
    }
    path = current.string();
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return true;
}

// No one to ask: the box goes to the standard error stream and the answer is
// the safe one (OK, or No for a question).
int cStdPlatform::ShowMessageBox(const std::string& text, const std::string& caption, uint32_t style)
{
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return (style & 0xF) == 0x4 ? 7 : 1;
}
