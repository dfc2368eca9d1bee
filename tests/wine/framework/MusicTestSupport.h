#pragma once
// Helpers of the music and sound tests: files beside the test program, a
// closer for message boxes, a stand-in MIDI stream, waiting with a limit.

#include <windows.h>
#include <mmsystem.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/win32/MidiPlayer.h"
#include "framework/win32/MidiStreamApi.h"

// A file beside the test program (Vox.dll, the OGG made by the build), CP932.
std::string BesideTestProgram(const std::string& name);

// Polls pred every few ms (no messages dispatched); false when it is still
// false after timeoutMs.
bool PollUntil(const std::function<bool()>& pred, uint32_t timeoutMs = 5000);

// A PCM wave file of silence (8-bit mono 11025 Hz).
std::vector<uint8_t> SilentWav(uint32_t milliseconds);

// Answers every message box of this process with OK and keeps its text.
class cMessageBoxCloser {
public:
    cMessageBoxCloser();
    ~cMessageBoxCloser();
    std::vector<std::string> Texts();

private:
    void Run();
    std::atomic<bool> m_bStop{false};
    std::mutex m_Lock;
    std::vector<std::string> m_Texts;
    std::thread m_Thread;
};

// Stands in for the MIDI stream while installed: records the calls, keeps the
// queued buffers, and plays them on request by posting the position callback
// of their flagged event to the player's callback thread.
class cFakeMidiStream : public cMidiStreamApi {
public:
    cFakeMidiStream();
    ~cFakeMidiStream() override;

    MMRESULT Open(HMIDISTRM* phStream, DWORD threadId) override;
    MMRESULT SetTimeDivision(HMIDISTRM hStream, DWORD division) override;
    MMRESULT Prepare(HMIDISTRM hStream, MIDIHDR* pHeader) override;
    MMRESULT Unprepare(HMIDISTRM hStream, MIDIHDR* pHeader) override;
    MMRESULT Out(HMIDISTRM hStream, MIDIHDR* pHeader) override;
    MMRESULT Restart(HMIDISTRM hStream) override;
    MMRESULT StopStream(HMIDISTRM hStream) override;
    MMRESULT Pause(HMIDISTRM hStream) override;
    MMRESULT Reset(HMIDISTRM hStream) override;
    MMRESULT Close(HMIDISTRM hStream) override;

    // While the stream runs (restarted, not stopped or paused), plays the first queued buffer to its end: its flagged event's callback
    // is handled by the player before the buffer is marked done. False when
    // nothing is queued.
    bool PlayHead(const cMidiPlayer& player);
    std::vector<std::string> Calls();
    // Copies of the buffers passed to Out, in order.
    std::vector<std::vector<uint8_t>> Sent();
    size_t Queued();
    DWORD LastDivision();
    MMRESULT m_OpenResult = MMSYSERR_NOERROR;

private:
    void Record(const char* call);
    void ReturnAll();

    cMidiStreamApi* m_pPrevious;
    std::mutex m_Lock;
    std::vector<std::string> m_Calls;
    std::vector<std::vector<uint8_t>> m_Sent;
    std::vector<MIDIHDR*> m_Queue;
    DWORD m_ThreadId = 0;
    DWORD m_Division = 0;
    bool m_bRunning = false;
    uintptr_t m_NextHandle = 0x100;
};

// The stream event words of buffers, without their callback flags.
std::vector<uint32_t> EventWords(const std::vector<std::vector<uint8_t>>& buffers);
