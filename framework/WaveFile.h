#pragma once
// Sound-effect files: RIFF WAVE with PCM samples, read whole. The reader
// walks the chunks as the multimedia file functions do (the RIFF chunk of
// form "WAVE", its "fmt " chunk, then its "data" chunk) and checks every
// size against the bytes that are there. It is the one judge of a sound
// effect for both programs: the game's sound bank plays what it takes, and
// the editor tells the maker of a file it refuses, with its reason.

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
// Companded samples, one byte each: formats the game does not play, whose
// frame the reader checks as it does PCM's.
constexpr uint16_t kWaveFormatALaw = 6;
constexpr uint16_t kWaveFormatMuLaw = 7;
// The largest sound-effect file the reader takes.
constexpr size_t kMaxWaveFile = 256 * 1024 * 1024;
// The most channels a sound card plays (7.1).
constexpr uint16_t kMaxWaveChannels = 8;

struct sWaveData {
    sWaveFormat Format;
    std::vector<uint8_t> Samples;
};

enum class eWaveResult {
    Ok,
    Missing,    // no file, or it could not be read
    TooLarge,   // larger than kMaxWaveFile: not read
    NoMemory,   // memory had no room for it
    Empty,      // a file of no bytes
    NotWave,    // no RIFF chunk of form "WAVE"
    NoFormat,   // no "fmt " chunk, or one too short for a PCM format
    NotPcm,     // a format other than PCM; a companded one is whole but for that
    NoSamples,  // a format of no channels, no block size, no bits or no rate
    BadFrame,   // a depth other than 8 to 32 bits in whole bytes (8 when
                // companded), more than kMaxWaveChannels channels, or a block
                // that is not one sample a channel
    NoData,     // no "data" chunk
    Truncated,  // a chunk reaches past the end of the file
};

// A refused file leaves no samples; the format stays as read when the
// reader got that far (the format tag of a file that is not PCM). A
// companded file (IsCompandedWave) is judged whole before it is refused as
// NotPcm; the frame of any other format is not the reader's to know.
eWaveResult ParseWave(const uint8_t* data, size_t size, sWaveData& wave);
// The whole file through the platform.
eWaveResult ReadWaveFile(const char* file, sWaveData& wave);
void FreeWaveData(sWaveData& wave);
bool IsCompandedWave(const sWaveFormat& format);
// Why a file was refused, in the words both programs show
// ("PCM形式ではありません（形式番号 7）"); empty for Ok. format is what
// the reader left of it.
std::string WaveResultText(eWaveResult result, const sWaveFormat& format);
