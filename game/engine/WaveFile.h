#pragma once
// Sound-effect files: RIFF WAVE with PCM samples. The reader walks the
// chunks as the multimedia file functions do (the RIFF chunk of form
// "WAVE", its "fmt " chunk, then its "data" chunk) and checks every size
// against the bytes that are there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The format record, laid out as WAVEFORMATEX.
#pragma pack(push, 1)
struct sWaveFormat {
    uint16_t FormatTag = 0;
    uint16_t Channels = 0;
    uint32_t SamplesPerSec = 0;
    uint32_t AvgBytesPerSec = 0;
    uint16_t BlockAlign = 0;
    uint16_t BitsPerSample = 0;
    uint16_t ExtraSize = 0;
};
#pragma pack(pop)
static_assert(sizeof(sWaveFormat) == 18, "the format record is WAVEFORMATEX");

constexpr uint16_t kWaveFormatPcm = 1;

struct sWaveData {
    sWaveFormat Format;
    std::vector<uint8_t> Samples;
};

enum class eWaveResult {
    Ok,
    NotWave,  // no RIFF chunk of form "WAVE"
    NoFormat,  // no "fmt " chunk, or one too short for a PCM format
    NotPcm,  // a format other than PCM
    NoSamples,  // a PCM format of no channels, no block size, no bits or no rate
    NoData,  // no "data" chunk
    Truncated,  // a chunk reaches past the end of the file
};

eWaveResult ParseWave(const uint8_t* data, size_t size, sWaveData& wave);
// The whole file through the platform; false when it cannot be read or is
// not a PCM wave.
bool ReadWaveFile(const char* file, sWaveData& wave);
void FreeWaveData(sWaveData& wave);
