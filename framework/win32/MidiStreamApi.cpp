/*
 * Forwards a player's MIDI stream calls to winmm through one static object and hands back each
 * MMRESULT as it came. A pointer decides which implementation is current: MidiStreamApi returns
 * the one it names at that moment, and SetMidiStreamApi swaps it.
 */
#include "framework/win32/MidiStreamApi.h"

namespace {

class cWinmmMidiStream : public cMidiStreamApi {
public:
    MMRESULT Open(HMIDISTRM* phStream, DWORD threadId) override
    {
        // midiStreamOpen takes the device id by address, so it needs a variable and can't be
        // passed the constant.
        UINT device = MIDI_MAPPER;
        // Without an output device the mapper has nothing to open, and
        // asking it again after it refused has been seen to crash inside
        // winmm (leaving its locks held): no device, no call.
        if (midiOutGetNumDevs() == 0) {
            return MIDIERR_NODEVICE;
        }
        return midiStreamOpen(phStream, &device, 1, threadId, 0, CALLBACK_THREAD);
    }
    MMRESULT SetTimeDivision(HMIDISTRM hStream, DWORD division) override
    {
        // The structure carries its own size in its first field. MIDIPROP_SET makes the call write
        // the division; MIDIPROP_GET would read it.
        MIDIPROPTIMEDIV property = {sizeof property, division};
        return midiStreamProperty(hStream, reinterpret_cast<LPBYTE>(&property), MIDIPROP_SET | MIDIPROP_TIMEDIV);
    }
    MMRESULT Prepare(HMIDISTRM hStream, MIDIHDR* pHeader) override
    {
        // winmm prepares stream buffers with the midiOut functions, which accept a stream handle
        // once it is cast.
        return midiOutPrepareHeader(reinterpret_cast<HMIDIOUT>(hStream), pHeader, sizeof *pHeader);
    }
    MMRESULT Unprepare(HMIDISTRM hStream, MIDIHDR* pHeader) override
    {
        return midiOutUnprepareHeader(reinterpret_cast<HMIDIOUT>(hStream), pHeader, sizeof *pHeader);
    }
    MMRESULT Out(HMIDISTRM hStream, MIDIHDR* pHeader) override
    {
        return midiStreamOut(hStream, pHeader, sizeof *pHeader);
    }
    MMRESULT Restart(HMIDISTRM hStream) override { return midiStreamRestart(hStream); }
    MMRESULT StopStream(HMIDISTRM hStream) override { return midiStreamStop(hStream); }
    MMRESULT Pause(HMIDISTRM hStream) override { return midiStreamPause(hStream); }
    MMRESULT Reset(HMIDISTRM hStream) override { return midiOutReset(reinterpret_cast<HMIDIOUT>(hStream)); }
    MMRESULT Close(HMIDISTRM hStream) override { return midiStreamClose(hStream); }
};

cWinmmMidiStream g_Winmm;
cMidiStreamApi* g_pApi = &g_Winmm;

}  // namespace

cMidiStreamApi& MidiStreamApi()
{
    return *g_pApi;
}

cMidiStreamApi* SetMidiStreamApi(cMidiStreamApi* pApi)
{
    cMidiStreamApi* pPrevious = g_pApi;
    // Null selects g_Winmm, so g_pApi is never null and MidiStreamApi can dereference it
    // unchecked.
    g_pApi = pApi ? pApi : &g_Winmm;
    return pPrevious;
}
