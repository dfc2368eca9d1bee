#pragma once
// Why a file could not be read or written, and the one way both programs put
// that into words: the program's own message ("… の保存に失敗しました！")
// followed by the reason, in boxes on a line of its own, in the logs on the
// same line.

#include <cstdint>
#include <string>

enum class eFileError : uint8_t {
    None,          // done
    NotFound,      // no file of that name
    NoFolder,      // its folder is not there
    AccessDenied,  // read-only, a folder, or no right to it
    InUse,         // another program holds it
    DiskFull,
    PathTooLong,
    BadName,       // a name the file system does not take
    Exists,        // a file or folder of that name is there already
    NotReady,      // the drive is not there or not ready
    Damaged,       // opened, but its contents could not be read whole
    BadFormat,     // not a file of the kind this program can use
    NoMemory,      // memory ran out while it was read
    Other,         // only the system's number says
};

// What a file operation came to: done (Ok), or why not. Code is the
// system's own number (a Windows error or an errno value), 0 when the
// reason is not the system's.
struct sFileResult {
    eFileError Error = eFileError::None;
    int32_t Code = 0;

    bool Ok() const { return Error == eFileError::None; }
    explicit operator bool() const { return Ok(); }
};

inline sFileResult FileFailure(eFileError error)
{
    return {error, 0};
}

// The reason a code of the C library (errno) or of Windows (GetLastError)
// stands for; 0 counts as a failure the system gave no reason for.
sFileResult FileResultFromErrno(int code);
sFileResult FileResultFromWindows(uint32_t code);

// The reason in words ("ディスクの空き容量が足りません。"); empty for Ok.
std::string FileErrorReason(const sFileResult& why);
// For a box: the message, then "理由：<reason>" on a line of its own.
std::string FailureText(const std::string& what, const sFileResult& why);
// For a log: the message and the reason on one line.
std::string FailureLine(const std::string& what, const sFileResult& why);
// The same with a reason in words of the caller's own: what a file that
// opened holds that the program cannot take (none when empty).
std::string RefusalText(const std::string& what, const std::string& reason);
std::string RefusalLine(const std::string& what, const std::string& reason);
