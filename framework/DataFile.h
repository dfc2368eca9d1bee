#pragma once
// An open data file: a buffered stream that starts with the 4-byte data
// version. Reads are checked against the end of the file; the first failure
// marks the file as failed, is written to the report log, and every later
// read fails too, so a reader can finish its step and its caller can tell.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/DataVersion.h"
#include "framework/FileError.h"
#include "framework/FormatString.h"

// What a load found.
enum class eLoadResult {
    Loaded,   // read whole
    Missing,  // no file there
    Damaged,  // a file there that could not be read whole
    Stopped,  // the reader was asked to stop before the end
    NoMemory, // memory ran out before the end; what was read so far is let go
};

// How a data file is read.
struct sReadOptions {
    // Every string read loses its carriage returns (the game reads so).
    bool bStripCR = false;
    // Flows flagged for test play only are left out of the characters and
    // commands read (the game, unless it is a test play or the project keeps
    // them everywhere).
    bool bStripTestOnlyFlows = false;
    // A stage's cells are placed by each record's own column and row and
    // the stored cell index is not used (the game reads so: the stage image
    // of a replay stores 0 there).
    bool bCellsByPosition = false;
};

class cDataFile {
public:
    // A file being read takes its version from its head (SetVersion); one
    // being written is written in the given version.
    cDataFile(FILE* fp, std::string path, bool bWriting, int32_t version = kDataVersion,
              const sReadOptions& options = {});
    ~cDataFile();
    // Bytes held in memory (a record embedded in another file), read as
    // stored by the given version; name stands for the path in reports.
    cDataFile(std::vector<uint8_t> bytes, std::string name, int32_t version, const sReadOptions& options = {});
    cDataFile(const cDataFile&) = delete;
    cDataFile& operator=(const cDataFile&) = delete;

    bool Read(void* pData, size_t size)
    {
        // An empty list reads nothing (and may have no storage to read into).
        if (size == 0) {
            return !m_bFailed;
        }
        // Most reads are a few bytes that the buffer already holds.
        if (!m_bFailed && size <= m_BufEnd - m_BufPos) {
            std::memcpy(pData, m_Buffer.data() + m_BufPos, size);
            m_BufPos += size;
            m_Pos += size;
            return true;
        }
        return ReadSlow(pData, size);
    }
    bool ReadU32(uint32_t& value)
    {
        uint8_t b[4];
        if (!Read(b, 4)) {
            return false;
        }
        value = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
        return true;
    }
    bool ReadI32(int32_t& value);
    // The next size bytes where the buffer holds them, taken as read: the
    // caller reads them in place. Null (nothing taken) when the buffer
    // doesn't hold them all or the file failed: then Read them.
    const uint8_t* ReadInPlace(size_t size)
    {
        if (m_bFailed || size > m_BufEnd - m_BufPos) {
            return nullptr;
        }
        const uint8_t* p = m_Buffer.data() + m_BufPos;
        m_BufPos += size;
        m_Pos += size;
        return p;
    }
    // Room for the next size bytes in the buffer, taken as written: the
    // caller fills them in place. Null (nothing taken) when the buffer has
    // no room for them now or the file failed: then Write them.
    uint8_t* WriteInPlace(size_t size)
    {
        if (m_bFailed || m_BufEnd + size >= m_Buffer.size()) {
            return nullptr;
        }
        uint8_t* p = m_Buffer.data() + m_BufEnd;
        m_BufEnd += size;
        return p;
    }
    void Write(const void* pData, size_t size)
    {
        // Most writes are a few bytes that fit in the buffer. An empty write
        // (a record without numbers, whose bytes may have no storage) adds
        // nothing.
        if (size == 0) {
            return;
        }
        if (!m_bFailed && m_BufEnd + size < m_Buffer.size()) {
            std::memcpy(m_Buffer.data() + m_BufEnd, pData, size);
            m_BufEnd += size;
            return;
        }
        WriteSlow(pData, size);
    }
    void WriteU32(uint32_t value)
    {
        uint8_t b[4];
        uint8_t* p = WriteInPlace(4);
        StoreU32(p ? p : b, value);
        if (!p) {
            Write(b, 4);
        }
    }
    void WriteI32(int32_t value) { WriteU32(static_cast<uint32_t>(value)); }
    // A string as records store it: a 32-bit length that counts a closing
    // NUL (1 for the empty string, never 0), then the bytes with that NUL.
    // Text after a NUL inside is not kept: reading keeps the text up to its
    // first NUL, writing cuts the string there (in memory too). A file read
    // with bStripCR drops the carriage returns.
    bool ReadString(std::string& out);
    void WriteString(std::string& text);

    // The data version of the file: the one read from its head, or the one
    // it is written in. Records are laid out for it.
    int32_t Version() const { return m_Version; }
    const sReadOptions& Options() const { return m_Options; }
    void SetVersion(int32_t version) { m_Version = version; }

    // Marks the file as failed; reading files also note it in the report log.
    void Fail(const char* format, ...) MQ_PRINTF(2, 3);
    bool Failed() const { return m_bFailed; }
    // Why it failed: the system's reason for a write or close it refused,
    // Damaged for contents that could not be read; Ok while it has not.
    const sFileResult& Result() const { return m_Result; }
    // Ends reading part way because the reader was asked to stop: the file
    // counts as failed, but nothing is reported as damage.
    void Stop();
    bool Stopped() const { return m_bStopped; }
    const std::string& Path() const { return m_Path; }

    // Bytes not yet read.
    uint64_t Remaining() const { return m_Size - m_Pos; }
    // A count read from the file that claims more items of minSize bytes than
    // the rest of the file can hold fails the file.
    bool CheckCount(uint32_t count, uint32_t minSize, const char* what);

    // Closes the stream; false when any write or the close itself failed.
    bool Close();
    // Hands what is written so far to the stream (Close does it too).
    void FlushBuffer();

private:
    // Low byte first, as the files store numbers.
    static void StoreU32(uint8_t* p, uint32_t value)
    {
        p[0] = static_cast<uint8_t>(value);
        p[1] = static_cast<uint8_t>(value >> 8);
        p[2] = static_cast<uint8_t>(value >> 16);
        p[3] = static_cast<uint8_t>(value >> 24);
    }
    bool ReadSlow(void* pData, size_t size);
    void WriteSlow(const void* pData, size_t size);
    bool FillBuffer();
    // A write, flush or close the C library refused: its reason is kept.
    void FailWrite(const char* what);

    FILE* m_fp;
    // Records move a few bytes at a time; the stream is read and written in
    // blocks through this buffer.
    std::vector<uint8_t> m_Buffer;
    std::vector<char> m_Text;  // a string being read
    size_t m_BufPos = 0;
    size_t m_BufEnd = 0;
    std::string m_Path;
    bool m_bWriting;
    int32_t m_Version;
    sReadOptions m_Options;
    bool m_bFailed = false;
    bool m_bStopped = false;
    sFileResult m_Result;
    uint64_t m_Size = 0;
    uint64_t m_Pos = 0;
};

using DataFilePtr = std::unique_ptr<cDataFile>;

// Opens a data file for reading and reads its version. An empty path tries
// the file "err". Null when it can't be opened or is too short to hold a
// version.
DataFilePtr OpenDataRead(const std::string& path, const sReadOptions& options = {});
// What a file that OpenDataRead could not open is: Missing when nothing is
// at the path, else Damaged (too short, or there but unreadable).
eLoadResult UnopenedFileResult(const std::string& path);
// Why a load that gave result failed, to tell the user: the system's reason
// when the file can't be opened (looked at again now: not found, no
// folder, in use, no access...), else Damaged (it opens, but could not be
// read whole). Ok for Loaded and Stopped.
sFileResult WhyNotLoaded(eLoadResult result, const std::string& path);
// Creates or truncates a data file and writes the version it is written in;
// null when it can't be created, and then why says why.
DataFilePtr OpenDataWrite(const std::string& path, int32_t version, sFileResult& why);
DataFilePtr OpenDataWrite(const std::string& path, int32_t version = kDataVersion);
// The same for a file the caller has opened for writing at path (null
// stays null): the data file takes it and writes the version.
DataFilePtr StartDataWrite(FILE* fp, const std::string& path, int32_t version);
// Closes a file (null is ignored); false when writing it failed.
bool CloseFile(DataFilePtr& file);
// Closes a file being written: Ok once all of it is on disk, else why not.
sFileResult CloseWrittenFile(DataFilePtr& file);

// The newest versioned file: the path with its extension replaced, then
// _999 down to _000; returns 1 and sets out for the first that exists.
int FindLatestVersionFile(std::string& out, const std::string& path, const std::string& extension);
