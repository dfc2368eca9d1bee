#pragma once
// The MIDI stream calls a player makes. The process uses winmm's unless a
// test installs a stand-in (there may be no MIDI device to play on).

#include <windows.h>
#include <mmsystem.h>

class cMidiStreamApi {
public:
    virtual ~cMidiStreamApi() = default;
    // Opens one stream on the MIDI mapper whose notifications are posted to a thread.
    virtual MMRESULT Open(HMIDISTRM* phStream, DWORD threadId) = 0;
    virtual MMRESULT SetTimeDivision(HMIDISTRM hStream, DWORD division) = 0;
    virtual MMRESULT Prepare(HMIDISTRM hStream, MIDIHDR* pHeader) = 0;
    virtual MMRESULT Unprepare(HMIDISTRM hStream, MIDIHDR* pHeader) = 0;
    virtual MMRESULT Out(HMIDISTRM hStream, MIDIHDR* pHeader) = 0;
    virtual MMRESULT Restart(HMIDISTRM hStream) = 0;
    virtual MMRESULT StopStream(HMIDISTRM hStream) = 0;
    virtual MMRESULT Pause(HMIDISTRM hStream) = 0;
    virtual MMRESULT Reset(HMIDISTRM hStream) = 0;
    virtual MMRESULT Close(HMIDISTRM hStream) = 0;
};

cMidiStreamApi& MidiStreamApi();
// Installs the calls for players created from now on and returns the previous
// ones; null restores winmm's.
cMidiStreamApi* SetMidiStreamApi(cMidiStreamApi* pApi);
