// Vox.dll: plays OGG Vorbis files through waveOut on a thread of its own.
// A file is checked and decoded by the framework's OGG stream
// (framework/vox), which refuses a file whose headers do not hold together
// before the decoder sees it.

#include <windows.h>
#include <mmsystem.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "framework/WholeFile.h"
#include "framework/vox/VorbisStream.h"
#include "framework/win32/vox/VoxPlayer.h"

namespace {

// Four buffers of 4096 frames hold 16384 frames, about 0.37 seconds at 44100 Hz; that is how late
// the thread may be before the sound breaks off.
constexpr int kBufferCount = 4;
constexpr int kBufferFrames = 4096;
constexpr int32_t kEndless = INT_MAX;

class cLock {
public:
    explicit cLock(CRITICAL_SECTION& cs) : m_Cs(cs) { EnterCriticalSection(&m_Cs); }
    ~cLock() { LeaveCriticalSection(&m_Cs); }
    cLock(const cLock&) = delete;
    cLock& operator=(const cLock&) = delete;

private:
    CRITICAL_SECTION& m_Cs;
};

// The file named by a CP932 path, up to the size the player takes.
bool ReadOggFile(const char* path, std::vector<uint8_t>& bytes)
{
    // With a length of -1 the count includes the terminating null, so 0 can only mean that the
    // conversion failed.
    int n = MultiByteToWideChar(932, 0, path, -1, nullptr, 0);
    if (n <= 0) {
        return false;
    }
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(932, 0, path, -1, wide.data(), n);
    std::unique_ptr<FILE, int (*)(FILE*)> fp(_wfopen(wide.c_str(), L"rb"), &fclose);
    return ReadWholeFile(fp.get(), kMaxOggFile, bytes) == eWholeFile::Read;
}

// While the thread runs it owns the stream, the sample buffers and their headers, so the other
// methods call Stop, which waits for the thread, before they touch them. m_Lock guards only the
// repeat count and the frame count; the flags are read and written with interlocked calls.
class cVoxPlayer final : public VoxPlayer {
public:
    cVoxPlayer()
    {
        InitializeCriticalSection(&m_Lock);
        // An auto-reset event, set both by waveOut when a buffer is done and by Stop, so one wait
        // in Run serves both.
        m_hEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    }
    ~cVoxPlayer()
    {
        Close();
        if (m_hEvent) {
            CloseHandle(m_hEvent);
        }
        DeleteCriticalSection(&m_Lock);
    }
    bool IsUsable() const { return m_hEvent != nullptr; }

    int32_t VOXAPI Load(const char* path) override
    {
        // The thread may still be decoding the old file, so it is stopped first; a failed load
        // therefore also ends and forgets what was playing.
        Close();
        std::vector<uint8_t> bytes;
        if (!path || !ReadOggFile(path, bytes) || m_Stream.Open(std::move(bytes)) != eOggFile::Ok) {
            return 0;
        }
        m_Channels = m_Stream.Channels();
        m_Rate = m_Stream.Rate();
        return 1;
    }

    int32_t VOXAPI Play() override
    {
        Stop();
        if (!m_Stream.IsOpen()) {
            return 0;
        }
        m_Stream.Rewind();
        WAVEFORMATEX format = {};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = static_cast<WORD>(m_Channels);
        format.nSamplesPerSec = m_Rate;
        format.wBitsPerSample = 16;
        // Two bytes for each 16-bit sample: stereo gives 4 bytes a frame, and 176400 bytes a
        // second at 44100 Hz.
        format.nBlockAlign = static_cast<WORD>(m_Channels * 2);
        format.nAvgBytesPerSec = m_Rate * format.nBlockAlign;
        if (waveOutOpen(&m_hWave, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(m_hEvent), 0,
                        CALLBACK_EVENT) != MMSYSERR_NOERROR) {
            // Stop takes a non-null handle for an open device, so it must be null after a failure.
            m_hWave = nullptr;
            return 0;
        }
        for (int i = 0; i < kBufferCount; ++i) {
            // The storage is set up once per Play, because a prepared header's memory has to stay
            // where it is until it is unprepared.
            m_Pcm[i].assign(static_cast<size_t>(kBufferFrames * m_Channels), 0);
            m_Headers[i] = WAVEHDR{};
            m_Headers[i].lpData = reinterpret_cast<LPSTR>(m_Pcm[i].data());
            m_Headers[i].dwBufferLength = static_cast<DWORD>(m_Pcm[i].size() * sizeof(int16_t));
            waveOutPrepareHeader(m_hWave, &m_Headers[i], sizeof(WAVEHDR));
        }
        // These are set before the thread exists, since Run reads the stop flag at once and may
        // clear m_Playing before CreateThread returns.
        InterlockedExchange(&m_StopRequested, 0);
        InterlockedExchange(&m_Playing, 1);
        InterlockedExchange(&m_LoopsDone, 0);
        m_FramesQueued = 0;
        m_hThread = CreateThread(nullptr, 0, ThreadProc, this, 0, nullptr);
        if (!m_hThread) {
            Stop();
            return 0;
        }
        return 1;
    }

    int32_t VOXAPI Stop() override
    {
        // The thread must have ended before the device is closed, as it could otherwise write to a
        // closed handle. The event cuts short its wait of up to 100 ms.
        if (m_hThread) {
            InterlockedExchange(&m_StopRequested, 1);
            SetEvent(m_hEvent);
            WaitForSingleObject(m_hThread, INFINITE);
            CloseHandle(m_hThread);
            m_hThread = nullptr;
        }
        if (m_hWave) {
            // The reset hands back the buffers still queued; waveOut refuses to unprepare a queued
            // header or to close a device that has one.
            waveOutReset(m_hWave);
            for (WAVEHDR& header : m_Headers) {
                if (header.dwFlags & WHDR_PREPARED) {
                    waveOutUnprepareHeader(m_hWave, &header, sizeof header);
                }
            }
            waveOutClose(m_hWave);
            m_hWave = nullptr;
        }
        InterlockedExchange(&m_Playing, 0);
        return 1;
    }

    int32_t VOXAPI Close() override
    {
        Stop();
        m_Stream.Close();
        return 1;
    }

    int32_t VOXAPI SetLoop(int32_t count) override
    {
        // TakeRepeat counts this down on the playing thread. A new count takes effect when the
        // decoder next reaches the end of the file.
        cLock lock(m_Lock);
        m_LoopCount = count < 0 ? 0 : count;
        return 1;
    }

    // Exchanging 0 for 0 changes nothing and serves as an atomic read.
    int32_t VOXAPI IsPlaying() override { return InterlockedCompareExchange(&m_Playing, 0, 0); }
    int32_t VOXAPI LoopsDone() override { return InterlockedCompareExchange(&m_LoopsDone, 0, 0); }
    uint32_t VOXAPI FramesQueued() override
    {
        cLock lock(m_Lock);
        return m_FramesQueued;
    }
    int32_t VOXAPI Reserved() override { return 0; }
    void VOXAPI Release() override { delete this; }

private:
    static DWORD WINAPI ThreadProc(void* pParam)
    {
        static_cast<cVoxPlayer*>(pParam)->Run();
        return 0;
    }

    // Keeps every free buffer filled until the file ends (and is not to be
    // repeated) or a stop is asked for.
    void Run()
    {
        // After bEnd nothing more is decoded, but the loop goes on until the buffers already
        // queued have been played.
        bool bEnd = false;
        while (!InterlockedCompareExchange(&m_StopRequested, 0, 0)) {
            bool bQueued = false;
            for (int i = 0; i < kBufferCount; ++i) {
                WAVEHDR& header = m_Headers[i];
                if (header.dwFlags & WHDR_INQUEUE) {
                    bQueued = true;
                    continue;
                }
                if (bEnd) {
                    continue;
                }
                int frames = Decode(m_Pcm[i].data());
                if (frames == 0) {
                    bEnd = true;
                    continue;
                }
                // The last buffer may be short: 1000 stereo frames are 4000 bytes, and the stale
                // samples behind them are not played.
                header.dwBufferLength = static_cast<DWORD>(frames * m_Channels * sizeof(int16_t));
                header.dwFlags &= ~WHDR_DONE;
                if (waveOutWrite(m_hWave, &header, sizeof header) != MMSYSERR_NOERROR) {
                    bEnd = true;
                    continue;
                }
                bQueued = true;
                cLock lock(m_Lock);
                m_FramesQueued += static_cast<uint32_t>(frames);
            }
            if (bEnd && !bQueued) {
                break;
            }
            // Several finished buffers can merge into one signal, so each pass looks at all
            // headers; the timeout bounds the wait if no signal comes.
            WaitForSingleObject(m_hEvent, 100);
        }
        // The device and the thread handle stay open after the natural end, until Stop releases
        // them.
        InterlockedExchange(&m_Playing, 0);
    }

    // Fills one buffer, going back to the beginning at the end while repeats remain.
    int Decode(int16_t* pOut)
    {
        // A repeat continues inside the same buffer, so there is no gap: with 1000 frames left,
        // the other 3096 come from the beginning. bRewound ends the loop when a rewind yields no
        // samples, which would otherwise spin forever on an endless count.
        int frames = 0;
        bool bRewound = false;
        while (frames < kBufferFrames) {
            int got = m_Stream.Decode(pOut + frames * m_Channels, kBufferFrames - frames);
            if (got > 0) {
                frames += got;
                bRewound = false;
                continue;
            }
            if (bRewound || !TakeRepeat()) {
                break;  // the end, or a file without samples
            }
            m_Stream.Rewind();
            bRewound = true;
        }
        return frames;
    }

    bool TakeRepeat()
    {
        cLock lock(m_Lock);
        if (m_LoopCount <= 0) {
            return false;
        }
        // A count of 2 goes to 1 and then 0, giving three plays in all; the endless count is never
        // lowered.
        if (m_LoopCount != kEndless) {
            --m_LoopCount;
        }
        InterlockedIncrement(&m_LoopsDone);
        return true;
    }

    CRITICAL_SECTION m_Lock;
    HANDLE m_hEvent = nullptr;
    HANDLE m_hThread = nullptr;
    HWAVEOUT m_hWave = nullptr;
    WAVEHDR m_Headers[kBufferCount] = {};
    std::vector<int16_t> m_Pcm[kBufferCount];
    cVorbisStream m_Stream;
    int m_Channels = 1;
    DWORD m_Rate = 44100;
    int32_t m_LoopCount = 0;
    uint32_t m_FramesQueued = 0;
    volatile LONG m_StopRequested = 0;
    volatile LONG m_Playing = 0;
    volatile LONG m_LoopsDone = 0;
};

}  // namespace

extern "C" __declspec(dllexport) VoxPlayer* CreateVox()
{
    auto* pPlayer = new (std::nothrow) cVoxPlayer;
    // Without the event the thread could neither be woken nor wait, so such a player is not handed
    // out.
    if (pPlayer && !pPlayer->IsUsable()) {
        delete pPlayer;
        pPlayer = nullptr;
    }
    return pPlayer;
}
