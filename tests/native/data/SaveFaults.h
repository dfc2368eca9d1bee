#pragma once
// A save's steps made to go wrong one at a time, in the process: a step
// that fails as a full disk, a refused file or a file in use would, or the
// process ended there as a kill (or a power cut) would end it. The steps
// are those of saving over a stage: the copy of the old file to data\work,
// the temporary made, written and put in the file's place, the copy
// removed. Ending the process is there only where the tests can watch it
// end (POSIX: a fork that dies by SIGKILL).

#include <signal.h>
#include <stdio.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/files/RecordTable.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

enum class eSaveStep { CopyBackup, CreateTemporary, WriteTemporary, ReplaceFile, RemoveBackup };

inline const char* SaveStepName(eSaveStep step)
{
    switch (step) {
    case eSaveStep::CopyBackup: return "copy of the old file";
    case eSaveStep::CreateTemporary: return "temporary made";
    case eSaveStep::WriteTemporary: return "temporary written";
    case eSaveStep::ReplaceFile: return "temporary put in place";
    case eSaveStep::RemoveBackup: return "copy removed";
    }
    return "";
}

class cSaveFaults : public cFakePlatform {
public:
    // The step fails with why (a write fails as a full disk does, whatever
    // why says), or with bKill the process ends there.
    cSaveFaults(eSaveStep step, bool bKill, sFileResult why = {}) : m_Step(step), m_bKill(bKill), m_Why(why) {}

    FILE* OpenFile(const std::string& path, const char* mode) override
    {
        if (std::strchr(mode, 'w') == nullptr || !IsTemporary(path)) {
            return cFakePlatform::OpenFile(path, mode);
        }
        if (m_Step == eSaveStep::CreateTemporary) {
            KillHere();
            return Fail<FILE*>(nullptr);
        }
        if (m_Step == eSaveStep::WriteTemporary) {
            return m_bKill ? DyingFile(cFakePlatform::OpenFile(path, mode)) : FullDisk();
        }
        return cFakePlatform::OpenFile(path, mode);
    }
    bool CopyFileTo(const std::string& from, const std::string& to, bool bReplace) override
    {
        if (m_Step != eSaveStep::CopyBackup || !IsBackup(to)) {
            return cFakePlatform::CopyFileTo(from, to, bReplace);
        }
        // Half of it is there when the copy stops.
        std::vector<uint8_t> bytes = ReadFileBytes(Host(from));
        bytes.resize(bytes.size() / 2);
        WriteFileBytes(Host(to), bytes);
        KillHere();
        return Fail(false);
    }
    bool MoveFileTo(const std::string& from, const std::string& to, bool bReplace) override
    {
        if (m_Step == eSaveStep::ReplaceFile && IsTemporary(from)) {
            KillHere();
            return Fail(false);
        }
        return cFakePlatform::MoveFileTo(from, to, bReplace);
    }
    bool RemoveFile(const std::string& path) override
    {
        if (m_Step == eSaveStep::RemoveBackup && IsBackup(path)) {
            KillHere();
        }
        return cFakePlatform::RemoveFile(path);
    }
    sFileResult LastError() override { return m_bFailed ? m_Why : cFakePlatform::LastError(); }

private:
    static bool IsTemporary(const std::string& path)
    {
        const size_t slash = path.find_last_of("\\/");
        return IsTemporarySaveName(slash == std::string::npos ? path : path.substr(slash + 1));
    }
    static bool IsBackup(const std::string& path) { return path.rfind("data\\work\\", 0) == 0; }
    static std::string Host(std::string path)
    {
        std::replace(path.begin(), path.end(), '\\', '/');
        return path;
    }
    void KillHere() const
    {
#ifndef _WIN32
        if (m_bKill) {
            raise(SIGKILL);
        }
#endif
    }
    template <class T>
    T Fail(T result)
    {
        m_bFailed = true;
        return result;
    }
    // A stream that writes half of the first block it is given to the real
    // file and then ends the process in the middle of that write.
    static FILE* DyingFile(FILE* fp)
    {
#ifdef _WIN32
        return fp;
#else
        if (!fp) {
            return nullptr;
        }
        cookie_io_functions_t io = {};
        io.write = [](void* cookie, const char* data, size_t size) -> ssize_t {
            FILE* real = static_cast<FILE*>(cookie);
            const size_t part = size / 2;
            std::fwrite(data, 1, part, real);
            std::fflush(real);
            raise(SIGKILL);
            return static_cast<ssize_t>(part);
        };
        io.close = [](void* cookie) { return std::fclose(static_cast<FILE*>(cookie)); };
        return fopencookie(fp, "wb", io);
#endif
    }
    // Writes fail as on a full disk. Windows has no such device: there the
    // file cannot be made, for the same reason.
    FILE* FullDisk()
    {
#ifdef _WIN32
        m_Why = FileResultFromWindows(112);
        return Fail<FILE*>(nullptr);
#else
        return std::fopen("/dev/full", "wb");
#endif
    }

    eSaveStep m_Step;
    bool m_bKill;
    sFileResult m_Why;
    bool m_bFailed = false;
};
