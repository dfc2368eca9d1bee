#pragma once
// The sample project's sounds: the seventeen system sound effects that
// System.dat names, the database's sound effects, a MIDI tune for the
// title and the world map, and the tune of the stages, which the build
// encodes to OGG Vorbis.

#include <cstdint>
#include <string>
#include <vector>

#include "sample/SampleIds.h"
#include "sample/SampleOutput.h"
#include "sample/WaveSynth.h"

constexpr int32_t kSampleSystemSounds = 17;
// In the order of the system settings' sound list (cursor, decide, ...).
extern const char* const kSystemSoundFiles[kSampleSystemSounds];

struct sDbSound {
    const char* Name;  // the database row's name
    const char* Path;  // empty for row 0
};
extern const sDbSound kDbSounds[kSampleSoundRows];

extern const char* const kTitleMusicFile;  // bgm\Title.mid
extern const char* const kStageMusicFile;  // bgm\Stage.ogg

constexpr int32_t kEffectRate = 22050;

// Writes every sound effect and the MIDI tune.
void WriteSampleSounds(cSampleOutput& out);

// The tune of the stages as samples (22050 Hz, one channel), to be encoded.
cWaveBuffer StageTune();
std::vector<uint8_t> TitleTune();
