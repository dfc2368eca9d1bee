#pragma once
// MIDI background music through the platform's MIDI stream: a player converts
// its format-0 image into stream events two buffers at a time and refills
// them from its own callback thread as they play. cMidi holds the players of
// the music bank, one per player index.

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "framework/CheckedVector.h"
#include "framework/MidiFile.h"
#include "framework/win32/MidiStreamApi.h"

class cMidiPlayer : public cMidiFile {
public:
    enum eState : int32_t { Stopped = 0, Playing = 1, Paused = 2 };

    // Loads the file and, when it could be read, opens the stream with the
    // first buffer queued.
    explicit cMidiPlayer(const std::string& path);
    ~cMidiPlayer() override;

    void Play(bool bLoop);
    // Stop and rewind (the first buffer is queued again), or pause.
    void Stop(bool bPause);

    // The text of a multimedia result; empty for success.
    static std::string ErrorText(MMRESULT result);

    // True when the file was read and the stream opened: only then can it play.
    bool IsOpen() const { return HasImage() && m_hStream != nullptr; }
    eState State() const;
    uint32_t Position() const;
    // Position callbacks the callback thread has handled so far.
    uint32_t CallbacksHandled() const;
    DWORD CallbackThreadId() const { return m_ThreadId; }

private:
    void Open();
    void PlayLocked(bool bLoop);
    void StopLocked(bool bPause);
    // The next buffer into the stream, with the lock held: nothing at the
    // end of the image or while that buffer is still queued.
    void QueueNext();
    void OnPositionCallback(const MIDIHDR* pHeader);
    void LogFailure(const char* operation, MMRESULT result) const;
    static DWORD WINAPI MidiThreadProc(void* pParam);

    // Shared with the callback thread.
    mutable std::mutex m_Lock;
    cMidiStreamApi* m_pApi;
    HMIDISTRM m_hStream = nullptr;
    MIDIHDR m_Headers[2] = {};
    std::unique_ptr<uint8_t[]> m_Buffers[2];
    int32_t m_NextHeader = 0;
    uint32_t m_Position = kMidiFirstEvent;
    eState m_State = Stopped;
    bool m_bLoop = false;
    uint32_t m_Callbacks = 0;

    HANDLE m_hThread = nullptr;
    DWORD m_ThreadId = 0;
};

class cMidi {
public:
    cMidi() = default;
    cMidi(const cMidi&) = delete;
    cMidi& operator=(const cMidi&) = delete;

    // n player places, all empty (players there before are deleted).
    void Resize(int32_t count);
    // Deletes every player and the places.
    void Clear();
    void Stop(bool bPause);
    // Pauses and deletes every player, then plays path on a new player at the
    // index; 0 unless the extension is "mid" and the player could open.
    int Play(int32_t index, const std::string& path, bool bLoop);
    // Why the last Play's file was refused by the reader ("標準MIDIでない(4)");
    // empty when it was read (a Play that failed then failed for the device).
    const std::string& Refusal() const { return m_Refusal; }

    int32_t Count() const { return static_cast<int32_t>(m_Players.size()); }
    cMidiPlayer* Player(int32_t index) const;

private:
    cCheckedVector<std::unique_ptr<cMidiPlayer>, eIndexClose::PostClose> m_Players;
    std::string m_Refusal;
};
