/*
 * Turns error numbers of the C library and of Windows into one set of reasons, and those reasons
 * into Japanese sentences for message boxes and logs. A number is looked up in the table of its
 * own system and travels on beside its reason in an sFileResult, so that a number without a row
 * can still be shown. FileErrorReason picks the sentence, RefusalText joins it to the program's
 * message and RefusalLine flattens that to one line. FailureText and FailureLine are the same two
 * steps for callers that hold an sFileResult instead of words.
 */
#include "framework/FileError.h"

#include <cerrno>

#include "framework/FormatString.h"

namespace {

// One row of a table. Rows are searched from the top, so if a code stood twice the upper row would
// win.
struct sErrorCode {
    int32_t Code;
    eFileError Error;
};

// The C library's codes, as the platform's own library numbers them.
const sErrorCode kErrnoCodes[] = {
    {ENOENT, eFileError::NotFound},      {ENOTDIR, eFileError::NoFolder},
    {EACCES, eFileError::AccessDenied},  {EPERM, eFileError::AccessDenied},
    {EISDIR, eFileError::AccessDenied},  {EROFS, eFileError::AccessDenied},
    {EBUSY, eFileError::InUse},          {ENOSPC, eFileError::DiskFull},
    {EFBIG, eFileError::DiskFull},       {ENAMETOOLONG, eFileError::PathTooLong},
    {EINVAL, eFileError::BadName},       {ENXIO, eFileError::NotReady},
    {ENODEV, eFileError::NotReady},      {EEXIST, eFileError::Exists},
#ifdef EDQUOT
    {EDQUOT, eFileError::DiskFull},
#endif
#ifdef ETXTBSY
    {ETXTBSY, eFileError::InUse},
#endif
};

// Windows error codes (winerror.h).
const sErrorCode kWindowsCodes[] = {
    {2, eFileError::NotFound},        // ERROR_FILE_NOT_FOUND
    {3, eFileError::NoFolder},        // ERROR_PATH_NOT_FOUND
    {5, eFileError::AccessDenied},    // ERROR_ACCESS_DENIED
    {15, eFileError::NotReady},       // ERROR_INVALID_DRIVE
    {19, eFileError::AccessDenied},   // ERROR_WRITE_PROTECT
    {21, eFileError::NotReady},       // ERROR_NOT_READY
    {23, eFileError::Damaged},        // ERROR_CRC
    {32, eFileError::InUse},          // ERROR_SHARING_VIOLATION
    {33, eFileError::InUse},          // ERROR_LOCK_VIOLATION
    {39, eFileError::DiskFull},       // ERROR_HANDLE_DISK_FULL
    {53, eFileError::NotReady},       // ERROR_BAD_NETPATH
    {80, eFileError::Exists},         // ERROR_FILE_EXISTS
    {112, eFileError::DiskFull},      // ERROR_DISK_FULL
    {123, eFileError::BadName},       // ERROR_INVALID_NAME
    {126, eFileError::NotFound},      // ERROR_MOD_NOT_FOUND
    {127, eFileError::BadFormat},     // ERROR_PROC_NOT_FOUND
    {161, eFileError::BadName},       // ERROR_BAD_PATHNAME
    {183, eFileError::Exists},        // ERROR_ALREADY_EXISTS
    {193, eFileError::BadFormat},     // ERROR_BAD_EXE_FORMAT
    {206, eFileError::PathTooLong},   // ERROR_FILENAME_EXCED_RANGE
    {267, eFileError::NoFolder},      // ERROR_DIRECTORY
    {1224, eFileError::InUse},        // ERROR_USER_MAPPED_FILE
    {1392, eFileError::Damaged},      // ERROR_FILE_CORRUPT
    {1393, eFileError::Damaged},      // ERROR_DISK_CORRUPT
};

// N is taken from the array itself, so a new row needs no count changed elsewhere. The code is
// kept whether or not a row matches. Neither table has a row for 0, so 0 comes back as Other with
// Code 0, which Ok() reports as a failure.
template <size_t N>
sFileResult FromTable(const sErrorCode (&table)[N], int32_t code)
{
    for (const sErrorCode& entry : table) {
        if (entry.Code == code) {
            return {entry.Error, code};
        }
    }
    return {eFileError::Other, code};
}

}  // namespace

// Several codes share a reason: EACCES and EROFS both give AccessDenied, and afterwards only Code
// tells them apart.
sFileResult FileResultFromErrno(int code)
{
    return FromTable(kErrnoCodes, code);
}

sFileResult FileResultFromWindows(uint32_t code)
{
    // Code is signed, so a value with the top bit set turns negative and matches no row:
    // 0x80070005 becomes -2147024891 and ends as Other, although its low word is 5.
    return FromTable(kWindowsCodes, static_cast<int32_t>(code));
}

std::string FileErrorReason(const sFileResult& why)
{
    // There is no default label, so a compiler that checks enum switches can point out a reason
    // added without a sentence. Code plays no part except for Other, which leaves the switch to be
    // worded below.
    switch (why.Error) {
    case eFileError::None: return std::string();
    case eFileError::NotFound: return "ファイルが見つかりません。";
    case eFileError::NoFolder: return "フォルダが見つかりません。";
    case eFileError::AccessDenied: return "アクセスが拒否されました（読み取り専用か、権限がありません）。";
    case eFileError::InUse: return "ほかのプログラムが使用中です。";
    case eFileError::DiskFull: return "ディスクの空き容量が足りません。";
    case eFileError::PathTooLong: return "パスが長すぎます。";
    case eFileError::BadName: return "ファイル名に使えない文字が含まれています。";
    case eFileError::Exists: return "同じ名前のファイルかフォルダがすでにあります。";
    case eFileError::NotReady: return "ドライブが見つからないか、準備ができていません。";
    case eFileError::Damaged: return "ファイルが壊れています。";
    case eFileError::BadFormat: return "このプログラムでは使えない形式のファイルです。";
    case eFileError::NoMemory: return "メモリが不足しています。";
    case eFileError::Other: break;
    }
    // Other without a system number has nothing to print. With one, say 1450, the text is "システムエラー
    // 1450".
    if (why.Code == 0) {
        return "原因がわかりません。";
    }
    std::string text;
    FormatString(text, "システムエラー %d", static_cast<int>(why.Code));
    return text;
}

std::string FailureText(const std::string& what, const sFileResult& why)
{
    // A result that is Ok has an empty reason, so the message comes back alone.
    return RefusalText(what, FileErrorReason(why));
}

std::string FailureLine(const std::string& what, const sFileResult& why)
{
    return RefusalLine(what, FileErrorReason(why));
}

std::string RefusalText(const std::string& what, const std::string& reason)
{
    // An empty reason drops the label and the line feed too, so no bare "理由：" is left behind.
    return reason.empty() ? what : what + "\n理由：" + reason;
}

std::string RefusalLine(const std::string& what, const std::string& reason)
{
    // Line feeds inside the message or the reason become spaces as well as the one that joins
    // them, so the result is a single line for a log.
    std::string line = RefusalText(what, reason);
    // A line feed is never part of a double-byte character.
    for (char& c : line) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return line;
}
