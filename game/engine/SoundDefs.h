#pragma once
// The definition of one sound effect, as the game's data loading prepares
// it for the sound-effect bank.

#include <cstdint>

#include "framework/CheckedVector.h"

struct DSSOUNDDEF {
    char szFileName[260] = {};
    int32_t nDuplicates = 1;  // buffers for this sound, 1 or more
    int32_t nVolume = 0;  // hundredths of a decibel, 0 full
    int32_t nSpare = 0;
};
static_assert(sizeof(DSSOUNDDEF) == 272, "reported as 272 by a bad index");

using DSSoundDefVector = cCheckedVector<DSSOUNDDEF, eIndexClose::PostClose>;

// The bank's volume for the player's sound-volume setting 0-10 (a setting
// outside is brought into the range).
int32_t SoundVolumeForSetting(int32_t setting);
// A volume set on a buffer: relative adds it to the current one; the
// result stays within -10000 .. 0.
int32_t ClampSoundVolume(int32_t volume, int32_t current, bool bRelative);
