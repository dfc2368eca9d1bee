/*
 * Streams a MIDI file's events through two buffers that take turns, refilled as the device reports
 * positions. Open starts a thread that receives these reports as messages; OnPositionCallback then
 * queues the next buffer or, at the end event, stops and, when looping, starts again. That thread
 * and the callers share the state, position and headers, so the public calls take m_Lock, while
 * PlayLocked, StopLocked and QueueNext expect it to be held. cMidi keeps a table of players, and
 * its Play destroys them all before it creates one.
 */
#include "framework/win32/MidiPlayer.h"

#include "framework/IndexError.h"
#include "framework/Log.h"
#include "framework/MidiStreamBuffer.h"
#include "framework/SoundFileName.h"
#include "framework/win32/WideText.h"

namespace {

// How long Open waits for the callback thread's message queue.
constexpr int kQueueWaitPolls = 5000;

}  // namespace

cMidiPlayer::cMidiPlayer(const std::string& path) : cMidiFile(path), m_pApi(&MidiStreamApi())
{
    if (HasImage()) {
        Open();
    }
}

cMidiPlayer::~cMidiPlayer()
{
    if (!HasImage()) {
        return;
    }
    // The thread goes first, so that no callback runs on a player being destroyed.
    if (m_hThread) {
        PostThreadMessageW(m_ThreadId, WM_QUIT, 0, 0);
        WaitForSingleObject(m_hThread, INFINITE);
        CloseHandle(m_hThread);
    }
    // The order matters: a header still queued can't be unprepared, and unpreparing needs the
    // stream open.
    if (m_hStream) {
        LogFailure("Reset", m_pApi->Reset(m_hStream));
        for (MIDIHDR& header : m_Headers) {
            LogFailure("Unprepare", m_pApi->Unprepare(m_hStream, &header));
        }
        LogFailure("Close", m_pApi->Close(m_hStream));
    }
}

void cMidiPlayer::Open()
{
    m_NextHeader = 0;
    for (int i = 0; i < 2; ++i) {
        m_Buffers[i] = std::make_unique<uint8_t[]>(kMidiStreamBufferSize);
        m_Headers[i].lpData = reinterpret_cast<LPSTR>(m_Buffers[i].get());
        m_Headers[i].dwBufferLength = kMidiStreamBufferSize;
        m_Headers[i].dwUser = static_cast<DWORD_PTR>(i);
    }
    m_hThread = CreateThread(nullptr, 0, MidiThreadProc, this, 0, &m_ThreadId);
    if (!m_hThread) {
        LogFailure("Open", MMSYSERR_NOMEM);
        return;
    }
    int polls = 0;
    // Posting to a thread fails until it has a message queue, which MidiThreadProc creates with
    // PeekMessageW. The WM_APP probe is ignored there. After 5000 failed tries, 1 ms or more
    // apart, Open goes on regardless.
    while (!PostThreadMessageW(m_ThreadId, WM_APP, 0, 0) && ++polls < kQueueWaitPolls) {
        Sleep(1);
    }

    std::lock_guard<std::mutex> lock(m_Lock);
    HMIDISTRM hStream = nullptr;
    MMRESULT result = m_pApi->Open(&hStream, m_ThreadId);
    if (result != MMSYSERR_NOERROR) {
        LogFailure("Open", result);
        return;
    }
    m_hStream = hStream;
    LogFailure("Property", m_pApi->SetTimeDivision(m_hStream, Division()));
    m_Position = kMidiFirstEvent;
    m_State = Stopped;
    // A stream opens paused, so this buffer waits for the restart in PlayLocked.
    QueueNext();
}

void cMidiPlayer::Play(bool bLoop)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    PlayLocked(bLoop);
}

void cMidiPlayer::Stop(bool bPause)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    StopLocked(bPause);
}

void cMidiPlayer::PlayLocked(bool bLoop)
{
    if (!IsOpen()) {
        return;
    }
    // Taken even while playing, so a second call can switch looping without a restart.
    m_bLoop = bLoop;
    if (m_State == Playing) {
        return;
    }
    LogFailure("Restart", m_pApi->Restart(m_hStream));
    const bool bWasPaused = m_State == Paused;
    m_State = Playing;
    // From Stopped, one buffer is already queued and this adds the second, so the device has music
    // while the first is refilled. After a pause the queue is still in place.
    if (!bWasPaused && m_Position < Image().size()) {
        QueueNext();
    }
}

void cMidiPlayer::StopLocked(bool bPause)
{
    if (!IsOpen()) {
        return;
    }
    if (!bPause) {
        LogFailure("Stop", m_pApi->StopStream(m_hStream));
        m_State = Stopped;
        m_Position = kMidiFirstEvent;
        QueueNext();
    } else if (m_State == Playing) {
        LogFailure("Pause", m_pApi->Pause(m_hStream));
        m_State = Paused;
    }
}

void cMidiPlayer::QueueNext()
{
    if (!IsOpen() || m_Position >= Image().size()) {
        return;
    }
    MIDIHDR& header = m_Headers[m_NextHeader];
    // The device may still be reading this buffer, so it must not be overwritten; m_Position
    // stays, and a later callback tries again.
    if (header.dwFlags & MHDR_INQUEUE) {
        return;
    }
    const sMidiFill fill = FillMidiStreamBuffer(Image(), m_Position, m_Buffers[m_NextHeader].get(),
                                                kMidiStreamBufferSize);
    m_Position += fill.Consumed;
    header.dwBytesRecorded = fill.BytesWritten;
    if (fill.BytesWritten == 0) {
        return;
    }
    LogFailure("Prepare", m_pApi->Prepare(m_hStream, &header));
    LogFailure("Out", m_pApi->Out(m_hStream, &header));
    // Alternates 0, 1, 0; an empty fill returns earlier and keeps the same buffer for the next
    // try.
    m_NextHeader ^= 1;
}

// Runs on the player's own thread. It holds m_Lock, which is not recursive, so it must call the
// Locked forms; Play or Stop would lock it again.
void cMidiPlayer::OnPositionCallback(const MIDIHDR* pHeader)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    ++m_Callbacks;
    if (pHeader != &m_Headers[0] && pHeader != &m_Headers[1]) {
        return;
    }
    const DWORD offset = pHeader->dwOffset;
    // An event starts with three 32-bit words, the event word last, at offset + 8. With 100 bytes
    // recorded, offset 88 leaves 12 and passes; 92 leaves 8 and is refused. Testing the offset
    // first keeps the unsigned subtraction from wrapping.
    if (offset > pHeader->dwBytesRecorded || pHeader->dwBytesRecorded - offset < 12) {
        return;
    }
    DWORD eventWord = 0;
    memcpy(&eventWord, pHeader->lpData + offset + 8, sizeof eventWord);
    if (IsMidiEndEvent(eventWord)) {
        // Also sets Stopped, without which PlayLocked would return early as already playing.
        StopLocked(false);
        if (m_bLoop) {
            PlayLocked(true);
        }
    } else if (m_Position < Image().size()) {
        QueueNext();
    }
}

DWORD WINAPI cMidiPlayer::MidiThreadProc(void* pParam)
{
    auto* pPlayer = static_cast<cMidiPlayer*>(pParam);
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // creates the queue
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == MM_MOM_POSITIONCB) {
            pPlayer->OnPositionCallback(reinterpret_cast<const MIDIHDR*>(msg.lParam));
        }
    }
    return 0;
}

cMidiPlayer::eState cMidiPlayer::State() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_State;
}

uint32_t cMidiPlayer::Position() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Position;
}

uint32_t cMidiPlayer::CallbacksHandled() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Callbacks;
}

void cMidiPlayer::LogFailure(const char* operation, MMRESULT result) const
{
    if (result != MMSYSERR_NOERROR) {
        LogBoth("Midi %s %s %s", FileName().c_str(), operation, ErrorText(result).c_str());
    }
}

std::string cMidiPlayer::ErrorText(MMRESULT result)
{
    if (result == MMSYSERR_NOERROR) {
        return std::string();
    }
    wchar_t text[512] = {};
    if (!mciGetErrorStringW(result, text, 512)) {
        return std::to_string(result);
    }
    return WideToCp932(text);
}

void cMidi::Resize(int32_t count)
{
    // No player survives a resize, even to a larger count; a negative count gives an empty table.
    Clear();
    m_Players.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

void cMidi::Clear()
{
    m_Players.clear();
}

void cMidi::Stop(bool bPause)
{
    for (auto& pPlayer : m_Players) {
        if (pPlayer) {
            pPlayer->Stop(bPause);
        }
    }
}

int cMidi::Play(int32_t index, const std::string& path, bool bLoop)
{
    Stop(true);
    // Done before the path is checked, so a refused file ends the earlier music too.
    for (auto& pPlayer : m_Players) {
        pPlayer.reset();
    }
    m_Refusal.clear();
    std::string extension;
    if (!SoundFileExtension(path, extension) || extension != "mid") {
        return 0;
    }
    if (m_Players.empty()) {
        ReportIndexError('V', index, 0, sizeof(std::unique_ptr<cMidiPlayer>), eIndexClose::PostClose);
        return 0;
    }
    std::unique_ptr<cMidiPlayer>& place = m_Players.At(index);
    place = std::make_unique<cMidiPlayer>(path);
    if (!place->IsOpen()) {
        m_Refusal = place->Refusal();
        return 0;
    }
    place->Play(bLoop);
    return 1;
}

cMidiPlayer* cMidi::Player(int32_t index) const
{
    // Null for an empty place as well as for an invalid index.
    return m_Players.IsValidIndex(index) ? m_Players[static_cast<size_t>(index)].get() : nullptr;
}
