/*
 * Moves data files through one block buffer that reading and writing share but use differently: a
 * reader consumes from m_BufPos up to m_BufEnd, while a writer only appends at m_BufEnd. The
 * inline calls in the header serve requests the buffer can take, and the slow paths here refill it
 * or hand it to the stream. A failure sticks in m_bFailed, so a caller may run a series of calls
 * and test once at the end. Written bytes can wait in the buffer until the close, so only closing
 * tells whether a file was written whole.
 */
#include "framework/DataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "framework/Log.h"
#include "framework/PathText.h"
#include "framework/Platform.h"

namespace {

constexpr size_t kBufferSize = 64 * 1024;

}  // namespace

cDataFile::cDataFile(FILE* fp, std::string path, bool bWriting, int32_t version, const sReadOptions& options)
    : m_fp(fp), m_Path(std::move(path)), m_bWriting(bWriting), m_Version(version), m_Options(options)
{
    // Remaining() rests on this size, so it is measured before the first read. If the stream can't
    // seek, the size stays 0 and the first read of any bytes fails.
    if (!m_bWriting && m_fp && std::fseek(m_fp, 0, SEEK_END) == 0) {
        long size = std::ftell(m_fp);
        m_Size = size > 0 ? static_cast<uint64_t>(size) : 0;
        std::fseek(m_fp, 0, SEEK_SET);
    }
}

cDataFile::cDataFile(std::vector<uint8_t> bytes, std::string name, int32_t version, const sReadOptions& options)
    : m_fp(nullptr), m_Buffer(std::move(bytes)), m_Path(std::move(name)), m_bWriting(false), m_Version(version),
      m_Options(options)
{
    // All bytes count as buffered from the start, and a read past them is turned down by the size
    // check before a refill is tried.
    m_BufEnd = m_Buffer.size();
    m_Size = m_Buffer.size();
}

cDataFile::~cDataFile()
{
    // An error found here reaches no caller; a writer that needs the outcome closes the file
    // first, which makes this call do nothing.
    Close();
}

bool cDataFile::ReadSlow(void* pData, size_t size)
{
    if (m_bFailed) {
        return false;
    }
    // Checked before anything is copied, so a read that is too long consumes nothing: 4 bytes
    // wanted at offset 10 of a 12-byte file fail with 2 left.
    if (size > Remaining()) {
        Fail("%zu bytes wanted at offset %llu, %llu left", size,
             static_cast<unsigned long long>(m_Pos), static_cast<unsigned long long>(Remaining()));
        return false;
    }
    auto* pOut = static_cast<uint8_t*>(pData);
    size_t left = size;
    while (left > 0) {
        // A refill overwrites the buffer from its start, so it waits until every buffered byte is
        // used: 10 bytes wanted with 4 buffered take 4, refill, then take 6. Failing here means
        // the stream gave less than its measured size.
        if (m_BufPos == m_BufEnd && !FillBuffer()) {
            Fail("read error at offset %llu", static_cast<unsigned long long>(m_Pos));
            return false;
        }
        size_t n = std::min(left, m_BufEnd - m_BufPos);
        std::memcpy(pOut, m_Buffer.data() + m_BufPos, n);
        m_BufPos += n;
        pOut += n;
        left -= n;
        m_Pos += n;
    }
    return true;
}

bool cDataFile::FillBuffer()
{
    if (!m_fp) {
        return false;  // bytes in memory are all in the buffer already
    }
    if (m_Buffer.size() < kBufferSize) {
        m_Buffer.resize(kBufferSize);
    }
    m_BufPos = 0;
    m_BufEnd = std::fread(m_Buffer.data(), 1, m_Buffer.size(), m_fp);
    return m_BufEnd > 0;
}

void cDataFile::FlushBuffer()
{
    if (m_BufEnd > 0 && !m_bFailed && std::fwrite(m_Buffer.data(), 1, m_BufEnd, m_fp) != m_BufEnd) {
        FailWrite("write error");
    }
    // Emptied even after a failure: the pending bytes are dropped and not tried again.
    m_BufEnd = 0;
}

bool cDataFile::ReadI32(int32_t& value)
{
    // A failed read leaves 0 in value, whereas ReadU32 leaves its argument untouched.
    uint32_t u = 0;
    bool bOk = ReadU32(u);
    value = static_cast<int32_t>(u);
    return bOk;
}

void cDataFile::WriteSlow(const void* pData, size_t size)
{
    if (m_bFailed || size == 0 || !m_fp) {
        return;
    }
    // The first write of a file lands here, because the header's fast paths find no room in a
    // buffer not yet allocated.
    if (m_Buffer.size() < kBufferSize) {
        m_Buffer.resize(kBufferSize);
    }
    // Earlier bytes must reach the stream before a large block goes to it directly below, or the
    // file's order would change. After this the buffer is empty or has room for a smaller block.
    if (m_BufEnd + size > m_Buffer.size()) {
        FlushBuffer();
    }
    if (size >= m_Buffer.size()) {
        if (!m_bFailed && std::fwrite(pData, 1, size, m_fp) != size) {
            FailWrite("write error");
        }
        return;
    }
    std::memcpy(m_Buffer.data() + m_BufEnd, pData, size);
    m_BufEnd += size;
}

bool cDataFile::ReadString(std::string& out)
{
    uint32_t length = 0;
    if (!ReadU32(length)) {
        return false;
    }
    if (length == 0) {
        Fail("string length 0");
        return false;
    }
    // WriteString stores an empty string as the length alone, with no NUL byte after it; reading
    // one here would shift everything that follows.
    if (length == 1) {
        out.clear();
        return true;
    }
    // Must come before the resize, so that a damaged length can't ask for gigabytes of memory.
    if (!CheckCount(length, 1, "string length")) {
        return false;
    }
    m_Text.resize(length);
    if (!Read(m_Text.data(), length)) {
        return false;
    }
    // The text ends at the first NUL, or takes all the bytes if there is none: length 3 with "ab"
    // and a NUL gives "ab".
    out.assign(m_Text.data(), std::find(m_Text.begin(), m_Text.end(), '\0') - m_Text.begin());
    if (m_Options.bStripCR) {
        out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
    }
    return true;
}

void cDataFile::WriteString(std::string& text)
{
    const size_t nul = text.find('\0');
    if (nul != std::string::npos) {
        text.resize(nul);
    }
    // The length is taken after the cut above, so it matches the bytes that follow: "abc" stores
    // 4, then 4 bytes.
    WriteU32(static_cast<uint32_t>(text.size() + 1));
    if (!text.empty()) {
        Write(text.c_str(), text.size() + 1);
    }
}

void cDataFile::Fail(const char* format, ...)
{
    if (m_bFailed) {
        return;
    }
    m_bFailed = true;
    // FailWrite sets the system's reason before it calls here, and that reason must not be
    // replaced by the general one.
    if (m_Result.Ok()) {
        m_Result = FileFailure(m_bWriting ? eFileError::Other : eFileError::Damaged);
    }
    va_list args;
    va_start(args, format);
    const std::string reason = FormatStringV(format, args);
    va_end(args);
    ReportLog("%s : %s : %s", m_bWriting ? "書き込みエラー" : "データ破損", m_Path.c_str(), reason.c_str());
}

void cDataFile::FailWrite(const char* what)
{
    // Before anything else can change it.
    const int code = errno;
    if (!m_bFailed) {
        m_Result = FileResultFromErrno(code);
        Fail("%s: %s", what, FileErrorReason(m_Result).c_str());
    }
}

void cDataFile::Stop()
{
    // The result stays Ok, and a file that failed earlier keeps that failure and does not count as
    // stopped.
    if (!m_bFailed) {
        m_bFailed = true;
        m_bStopped = true;
    }
}

bool cDataFile::CheckCount(uint32_t count, uint32_t minSize, const char* what)
{
    if (m_bFailed) {
        return false;
    }
    // (A product of two 32-bit numbers can't overflow; no division for
    // every list of every record.)
    if (static_cast<uint64_t>(count) * minSize > Remaining()) {
        Fail("%s %u does not fit in the %llu bytes left", what, count,
             static_cast<unsigned long long>(Remaining()));
        return false;
    }
    return true;
}

bool cDataFile::Close()
{
    // Bytes in memory, or a stream closed already.
    if (!m_fp) {
        return !m_bFailed;
    }
    if (m_bWriting) {
        FlushBuffer();
        if (std::fflush(m_fp) != 0) {
            FailWrite("could not complete the file");
        }
    }
    if (std::fclose(m_fp) != 0 && m_bWriting) {
        FailWrite("could not complete the file");
    }
    // Cleared even when fclose failed, since the stream can't be used after it either way.
    m_fp = nullptr;
    return !(m_bWriting && m_bFailed);
}

DataFilePtr OpenDataRead(const std::string& path, const sReadOptions& options)
{
    const std::string name = path.empty() ? std::string("err") : path;
    FILE* fp = Platform().OpenFile(name, "rb");
    if (!fp) {
        return nullptr;
    }
    auto file = std::make_unique<cDataFile>(fp, name, false, 0, options);
    int32_t version = 0;
    // Returning null destroys the file object, which closes the stream.
    if (!file->ReadI32(version)) {
        return nullptr;
    }
    file->SetVersion(version);
    return file;
}

eLoadResult UnopenedFileResult(const std::string& path)
{
    return !path.empty() && Platform().PathExists(path) ? eLoadResult::Damaged : eLoadResult::Missing;
}

sFileResult WhyNotLoaded(eLoadResult result, const std::string& path)
{
    if (result == eLoadResult::Loaded || result == eLoadResult::Stopped) {
        return {};
    }
    // Answered without opening the file, which may be perfectly readable.
    if (result == eLoadResult::NoMemory) {
        return FileFailure(eFileError::NoMemory);
    }
    FILE* fp = Platform().OpenFile(path.empty() ? std::string("err") : path, "rb");
    if (!fp) {
        const sFileResult why = Platform().LastError();
        // An unspecific error becomes NotFound only if the load itself found nothing there.
        return why.Error == eFileError::Other && result == eLoadResult::Missing ? FileFailure(eFileError::NotFound)
                                                                                : why;
    }
    std::fclose(fp);
    return FileFailure(eFileError::Damaged);
}

DataFilePtr OpenDataWrite(const std::string& path, int32_t version)
{
    sFileResult why;
    return OpenDataWrite(path, version, why);
}

DataFilePtr OpenDataWrite(const std::string& path, int32_t version, sFileResult& why)
{
    FILE* fp = Platform().OpenFile(path, "wb");
    if (!fp) {
        why = Platform().LastError();
        return nullptr;
    }
    why = {};
    return StartDataWrite(fp, path, version);
}

DataFilePtr StartDataWrite(FILE* fp, const std::string& path, int32_t version)
{
    if (!fp) {
        return nullptr;
    }
    // From here the data file owns fp and closes it. The version goes into the buffer, so a full
    // disk shows only at a later flush or close.
    auto file = std::make_unique<cDataFile>(fp, path, true, version);
    file->WriteI32(version);
    return file;
}

bool CloseFile(DataFilePtr& file)
{
    if (!file) {
        return true;
    }
    bool bOk = file->Close();
    file.reset();
    return bOk;
}

sFileResult CloseWrittenFile(DataFilePtr& file)
{
    if (!file) {
        return {};
    }
    file->Close();
    // Copied before the reset destroys the file that holds it.
    const sFileResult result = file->Result();
    file.reset();
    return result;
}

int FindLatestVersionFile(std::string& out, const std::string& path, const std::string& extension)
{
    std::string base;
    ChangeExtension(base, path, extension.c_str());
    char suffix[8];
    for (int n = 999; n >= 0; --n) {
        // Three digits, zeros included: 42 gives "_042". When no number matches, out is left as it
        // was.
        std::snprintf(suffix, sizeof suffix, "_%d%d%d", n / 100, n / 10 % 10, n % 10);
        std::string name = base + suffix;
        if (Platform().PathExists(name)) {
            out = name;
            return 1;
        }
    }
    return 0;
}
