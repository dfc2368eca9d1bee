#include "framework/StdPlatform.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "framework/Cp932Text.h"
#include "framework/SteadyClock.h"

void cStdPlatform::CloseMainWindow(bool)
{
    ++m_CloseRequests;
}

FILE* cStdPlatform::OpenFile(const std::string& path, const char* mode)
{
    const std::string host = ToHostPath(path);
    FILE* fp = std::fopen(host.c_str(), mode);
    // As Windows tells it: a missing folder is not a missing file.
    if (!fp && errno == ENOENT) {
        std::error_code ec;
        const std::filesystem::path parent = std::filesystem::path(host).parent_path();
        if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
            errno = ENOTDIR;
        }
    }
    return fp;
}

bool cStdPlatform::PathExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(ToHostPath(path), ec);
}

// Wine takes a file that no one may write for one with the read-only
// attribute, and gives one that attribute by taking everyone's write
// permission away.
bool cStdPlatform::IsReadOnlyFile(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(ToHostPath(path), ec);
    const fs::perms writes = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return !ec && fs::exists(status) && !fs::is_directory(status) && (status.permissions() & writes) == fs::perms::none;
}

uint32_t cStdPlatform::TickCount()
{
    return static_cast<uint32_t>(SteadyMilliseconds());
}

uint32_t cStdPlatform::ProcessId()
{
    return static_cast<uint32_t>(getpid());
}

std::string ToHostPath(const std::string& path)
{
    std::string out = path;
    ReplaceCp932Char(out, '\\', '/');
    return out;
}

namespace fs = std::filesystem;

namespace {

// The library's file operations report through an error code; the reason
// is kept where the C library keeps its own, for LastError.
bool Done(const std::error_code& ec)
{
    if (ec) {
        errno = ec.value();
    }
    return !ec;
}

bool Refuse(int code)
{
    errno = code;
    return false;
}

}  // namespace

bool cStdPlatform::IsFolder(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(ToHostPath(path), ec);
}

bool cStdPlatform::CreateFolder(const std::string& path)
{
    std::error_code ec;
    return fs::create_directory(ToHostPath(path), ec) ? true : ec ? Done(ec) : Refuse(EEXIST);
}

bool cStdPlatform::RemoveFile(const std::string& path)
{
    std::error_code ec;
    fs::path p = ToHostPath(path);
    if (fs::is_directory(p, ec)) {
        return Refuse(EISDIR);
    }
    return fs::remove(p, ec) ? true : ec ? Done(ec) : Refuse(ENOENT);
}

bool cStdPlatform::RemoveFolder(const std::string& path)
{
    std::error_code ec;
    fs::path p = ToHostPath(path);
    if (!fs::is_directory(p, ec)) {
        return Refuse(ENOTDIR);
    }
    return fs::remove(p, ec) || Done(ec);
}

bool cStdPlatform::MoveFileTo(const std::string& from, const std::string& to, bool bReplace)
{
    std::error_code ec;
    fs::path target = ToHostPath(to);
    if (!bReplace && fs::exists(target, ec)) {
        return Refuse(EEXIST);
    }
    fs::rename(ToHostPath(from), target, ec);
    return Done(ec);
}

bool cStdPlatform::CopyFileTo(const std::string& from, const std::string& to, bool bReplace)
{
    std::error_code ec;
    auto options = bReplace ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    return fs::copy_file(ToHostPath(from), ToHostPath(to), options, ec) ? true : ec ? Done(ec) : Refuse(EEXIST);
}

bool cStdPlatform::ListFolder(const std::string& path, std::vector<sFolderEntry>& entries)
{
    std::error_code ec;
    entries.clear();
    fs::directory_iterator it(ToHostPath(path), ec);
    if (ec) {
        return Done(ec);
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
        return Done(ec);
    }
    path = current.string();
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return true;
}

sFileResult cStdPlatform::LastError()
{
    return FileResultFromErrno(errno);
}

// No one to ask: the box goes to the standard error stream and the answer is
// the safe one (OK, or No for a question).
int cStdPlatform::ShowMessageBox(const std::string& text, const std::string& caption, uint32_t style)
{
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return (style & 0xF) == 0x4 ? 7 : 1;
}
