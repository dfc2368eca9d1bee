#pragma once
// The sound-effect bank: each effect loaded once into a static DirectSound
// buffer and duplicated into buffers that share its samples, so that one
// effect can sound several times at once. Without DirectSound every call
// does nothing and reports success.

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

bool DSInit(HWND hWnd, int32_t samplesPerSec, int32_t bitsPerSample, int32_t channels);
// Binds both vectors and loads every entry not loaded yet from its
// definition (the volume when not 0, else the definition's).
int DSBindBank(DSSoundVector& entries, DSSoundDefVector& defs, int32_t volume);
bool DSLoadSound(DSSOUNDDATA& entry, const char* file, int32_t count, int32_t volume);
// Plays the entry's next buffer from its start (DSBPLAY_LOOPING loops).
void DSPlay(DSSOUNDDATA& entry, DWORD flags);
int32_t DSSetVolume(DSSOUNDDATA& entry, int32_t buffer, int32_t volume, int32_t bRelative);
int32_t DSGetVolume(DSSOUNDDATA& entry, int32_t buffer);
void DSReleaseSound(DSSOUNDDATA& entry);
void DSRelease();
bool DSCreateBuffer(IDirectSoundBuffer** lpSlot, const char* file);
bool DSDuplicate(IDirectSoundBuffer** lpSlot, IDirectSoundBuffer* lpFirst);
bool DSIsOpen();
