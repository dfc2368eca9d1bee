#pragma once
// The sound-effect bank: each effect loaded once into a static DirectSound
// buffer and duplicated into buffers that share its samples, so that one
// effect can sound several times at once. On a device that is not open
// (no sound card) every call does nothing and reports success.

#include <windows.h>

#include <mmsystem.h>

#include <dsound.h>

#include <cstdint>
#include <vector>

#include "framework/CheckedVector.h"
#include "game/engine/SoundDefs.h"

struct DSSOUNDDATA {
    char szName[260] = {};
    // Buffer 0 holds the samples, the others are duplicates of it. An entry
    // without buffers is not loaded.
    std::vector<IDirectSoundBuffer*> lpBuffers;
    int32_t nCount = 0;
    int32_t nNext = 0;
    int32_t nSpare[3] = {};
};

using DSSoundVector = cCheckedVector<DSSOUNDDATA, eIndexClose::PostClose>;

// The device the bank plays through: DirectSound, its primary buffer, the
// window it was opened for, and the entries and definitions bound to it.
// Closed until DSInit opens it; DSRelease (or its end) releases the bound
// entries' buffers, then the primary buffer and DirectSound.
class cSoundDevice {
public:
    cSoundDevice() = default;
    ~cSoundDevice();
    cSoundDevice(const cSoundDevice&) = delete;
    cSoundDevice& operator=(const cSoundDevice&) = delete;

    bool IsOpen() const { return m_lpDS != nullptr; }

    IDirectSound* m_lpDS = nullptr;
    IDirectSoundBuffer* m_lpPrimary = nullptr;
    HWND m_hWnd = nullptr;
    DSSoundVector* m_lpEntries = nullptr;
    DSSoundDefVector* m_lpDefs = nullptr;
};

bool DSInit(cSoundDevice& device, HWND hWnd, int32_t samplesPerSec, int32_t bitsPerSample, int32_t channels);
// Binds both vectors and loads every entry not loaded yet from its
// definition (the volume when not 0, else the definition's). The vectors
// must outlive the binding: DSRelease releases the entries' buffers.
int DSBindBank(cSoundDevice& device, DSSoundVector& entries, DSSoundDefVector& defs, int32_t volume);
bool DSLoadSound(const cSoundDevice& device, DSSOUNDDATA& entry, const char* file, int32_t count, int32_t volume);
// Plays the entry's next buffer from its start (DSBPLAY_LOOPING loops).
void DSPlay(const cSoundDevice& device, DSSOUNDDATA& entry, DWORD flags);
int32_t DSSetVolume(const cSoundDevice& device, DSSOUNDDATA& entry, int32_t buffer, int32_t volume,
                    int32_t bRelative);
int32_t DSGetVolume(const cSoundDevice& device, DSSOUNDDATA& entry, int32_t buffer);
void DSReleaseSound(const cSoundDevice& device, DSSOUNDDATA& entry);
// Closes the device; a closed device stays closed.
void DSRelease(cSoundDevice& device);
bool DSCreateBuffer(const cSoundDevice& device, IDirectSoundBuffer** lpSlot, const char* file);
bool DSDuplicate(const cSoundDevice& device, IDirectSoundBuffer** lpSlot, IDirectSoundBuffer* lpFirst);
