#include "MusicTestSupport.h"

#include <cstring>

#include "support/ByteBuilder.h"
#include "framework/MidiStreamBuffer.h"
#include "framework/SteadyClock.h"
#include "framework/win32/Vox.h"
#include "framework/win32/WideText.h"

std::string BesideTestProgram(const std::string& name)
{
    // The name is appended as it is, so the folder has to end in a separator.
    return WideToCp932(ProgramFolder()) + name;
}

bool PollUntil(const std::function<bool()>& pred, uint32_t timeoutMs)
{
    // The predicate is tested before the clock, so it runs at least once, and a change during the
    // last sleep still counts.
    const uint64_t end = SteadyMilliseconds() + timeoutMs;
    while (!pred()) {
        if (SteadyMilliseconds() > end) {
            return false;
        }
        SleepMilliseconds(5);
    }
    return true;
}

std::vector<uint8_t> SilentWav(uint32_t milliseconds)
{
    const uint32_t rate = 11025;
    // One byte per sample: 10 ms gives 11025 * 10 / 1000 = 110 samples, rounded down. The 32-bit
    // product holds for about 389 seconds.
    const uint32_t samples = rate * milliseconds / 1000;
    cByteBuilder b;
    // The size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for the
    // data header make 36, so 110 samples give 146.
    b.Raw({'R', 'I', 'F', 'F'}).U32(36 + samples).Raw({'W', 'A', 'V', 'E'});
    b.Raw({'f', 'm', 't', ' '}).U32(16).I16(1).I16(1).U32(rate).U32(rate).I16(1).I16(8);
    // Samples of 8 bits are unsigned, so silence is the middle value 0x80, not 0.
    b.Raw({'d', 'a', 't', 'a'}).U32(samples).Raw(std::vector<uint8_t>(samples, 0x80));
    return b.Bytes();
}

// The thread starts here and uses the other members at once; m_Thread is declared last so that
// they exist by then.
cMessageBoxCloser::cMessageBoxCloser() : m_Thread([this] { Run(); })
{
}

cMessageBoxCloser::~cMessageBoxCloser()
{
    // The flag has to be set before the join, or Run would never return. Members are destroyed
    // only after the thread has ended.
    m_bStop = true;
    m_Thread.join();
}

std::vector<std::string> cMessageBoxCloser::Texts()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Texts;
}

void cMessageBoxCloser::Run()
{
    while (!m_bStop) {
        HWND hWnd = nullptr;
        // Each search goes on behind the window found last, so skipped dialogs aren't met twice in
        // a scan. If an answered box is already gone, the search ends and the next scan starts
        // from the top.
        while ((hWnd = FindWindowExW(nullptr, hWnd, L"#32770", nullptr)) != nullptr) {
            DWORD process = 0;
            GetWindowThreadProcessId(hWnd, &process);
            if (process != GetCurrentProcessId() || !IsWindowVisible(hWnd)) {
                continue;
            }
            wchar_t text[1024] = {};
            // A message box gives its text control the id -1, which is 0xFFFF as a word.
            GetDlgItemTextW(hWnd, 0xFFFF, text, 1024);
            wchar_t caption[256] = {};
            GetWindowTextW(hWnd, caption, 256);
            {
                std::lock_guard<std::mutex> lock(m_Lock);
                m_Texts.push_back(WideToCp932(caption) + ":" + WideToCp932(text));
            }
            // Sent after the text is stored, so whoever waited on the box finds it in Texts, and
            // outside the lock, since the send waits for the box's thread.
            SendMessageW(hWnd, WM_COMMAND, IDOK, 0);
        }
        Sleep(10);
    }
}

cFakeMidiStream::cFakeMidiStream() : m_pPrevious(SetMidiStreamApi(this))
{
}

cFakeMidiStream::~cFakeMidiStream()
{
    SetMidiStreamApi(m_pPrevious);
}

void cFakeMidiStream::Record(const char* call)
{
    // The caller holds m_Lock; the mutex is not recursive, so locking here would hang.
    m_Calls.push_back(call);
}

MMRESULT cFakeMidiStream::Open(HMIDISTRM* phStream, DWORD threadId)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    Record("Open");
    // A refused Open is still recorded, but leaves the handle and the thread id untouched.
    if (m_OpenResult != MMSYSERR_NOERROR) {
        return m_OpenResult;
    }
    m_ThreadId = threadId;
    *phStream = reinterpret_cast<HMIDISTRM>(m_NextHandle++);
    return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiStream::SetTimeDivision(HMIDISTRM, DWORD division)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    Record("Property");
    m_Division = division;
    return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiStream::Prepare(HMIDISTRM, MIDIHDR* pHeader)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    Record("Prepare");
    pHeader->dwFlags |= MHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiStream::Unprepare(HMIDISTRM, MIDIHDR* pHeader)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    Record("Unprepare");
    // A queued buffer is refused and stays prepared, so a player that forgets to reset first is
    // found out.
    if (pHeader->dwFlags & MHDR_INQUEUE) {
        return MIDIERR_STILLPLAYING;
    }
    pHeader->dwFlags &= ~MHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiStream::Out(HMIDISTRM, MIDIHDR* pHeader)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    Record("Out");
    if (!(pHeader->dwFlags & MHDR_PREPARED)) {
        return MIDIERR_UNPREPARED;
    }
    const auto* p = reinterpret_cast<const uint8_t*>(pHeader->lpData);
    // Copied, because the player refills the same memory later. A refused buffer appears in Calls
    // but not here.
    m_Sent.emplace_back(p, p + pHeader->dwBytesRecorded);
    pHeader->dwFlags = (pHeader->dwFlags | MHDR_INQUEUE) & ~MHDR_DONE;
    m_Queue.push_back(pHeader);
    return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiStream::Restart(HMIDISTRM)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    Record("Restart");
    m_bRunning = true;
    return MMSYSERR_NOERROR;
}

// Hands all queued buffers back as done. The caller holds m_Lock.
void cFakeMidiStream::ReturnAll()
{
    for (MIDIHDR* pHeader : m_Queue) {
        pHeader->dwFlags = (pHeader->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
    }
    m_Queue.clear();
}

MMRESULT cFakeMidiStream::StopStream(HMIDISTRM)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    Record("Stop");
    m_bRunning = false;
    ReturnAll();
    return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiStream::Pause(HMIDISTRM)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    Record("Pause");
    // Unlike a stop, the queue stays, so Restart can go on from it.
    m_bRunning = false;
    return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiStream::Reset(HMIDISTRM)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    Record("Reset");
    m_bRunning = false;
    ReturnAll();
    return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiStream::Close(HMIDISTRM)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    Record("Close");
    return MMSYSERR_NOERROR;
}

bool cFakeMidiStream::PlayHead(const cMidiPlayer& player)
{
    MIDIHDR* pHeader = nullptr;
    DWORD threadId = 0;
    {
        // Held just to pick the buffer. The player's thread calls Out or StopStream while it
        // handles the callback and needs this lock.
        std::lock_guard<std::mutex> lock(m_Lock);
        if (m_Queue.empty() || !m_bRunning) {
            return false;
        }
        pHeader = m_Queue.front();
        threadId = m_ThreadId;
    }
    const auto* p = reinterpret_cast<const uint8_t*>(pHeader->lpData);
    int64_t flagged = -1;
    for (DWORD offset = 0; offset + 12 <= pHeader->dwBytesRecorded;) {
        uint32_t word = 0;
        std::memcpy(&word, p + offset + 8, 4);
        if (word & kMidiEventCallback) {
            flagged = offset;
        }
        // An event is 12 bytes with its word at offset 8. A long event adds its data, padded to 4
        // bytes: a length of 5 takes 8 more, 20 in all.
        offset += 12 + ((word & kMidiEventLong) ? (((word & 0xFFFFFF) + 3) & ~3u) : 0);
    }
    if (flagged >= 0) {
        // dwOffset tells the player which event was reached; with several flagged, it is the last.
        pHeader->dwOffset = static_cast<DWORD>(flagged);
        // Read before posting, or a callback handled quickly would be missed and the wait would
        // time out.
        const uint32_t before = player.CallbacksHandled();
        PostThreadMessageW(threadId, MM_MOM_POSITIONCB, 0, reinterpret_cast<LPARAM>(pHeader));
        if (!PollUntil([&] { return player.CallbacksHandled() > before; })) {
            return false;
        }
    }
    std::lock_guard<std::mutex> lock(m_Lock);
    // A stop during the callback may already have returned this buffer, so it is removed only if
    // it is still at the head.
    if (!m_Queue.empty() && m_Queue.front() == pHeader) {
        m_Queue.erase(m_Queue.begin());
        pHeader->dwFlags = (pHeader->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
    }
    return true;
}

std::vector<std::string> cFakeMidiStream::Calls()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Calls;
}

std::vector<std::vector<uint8_t>> cFakeMidiStream::Sent()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Sent;
}

size_t cFakeMidiStream::Queued()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Queue.size();
}

DWORD cFakeMidiStream::LastDivision()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Division;
}

std::vector<uint32_t> EventWords(const std::vector<std::vector<uint8_t>>& buffers)
{
    std::vector<uint32_t> words;
    for (const std::vector<uint8_t>& b : buffers) {
        for (size_t offset = 0; offset + 12 <= b.size();) {
            uint32_t word = 0;
            std::memcpy(&word, b.data() + offset + 8, 4);
            // The flag is dropped so that a song compares equal wherever its buffers were split.
            // Of a long event only the word is kept, not its data.
            words.push_back(word & ~kMidiEventCallback);
            offset += 12 + ((word & kMidiEventLong) ? (((word & 0xFFFFFF) + 3) & ~3u) : 0);
        }
    }
    return words;
}
