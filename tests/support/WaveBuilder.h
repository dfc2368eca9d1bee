#pragma once
// RIFF WAVE files for the sound tests and the fuzz seeds: a format chunk of
// any tag and size, optional chunks around it, and the samples.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct sWaveSpec {
    uint16_t FormatTag = 1;  // 1: PCM
    uint16_t Channels = 1;
    uint32_t SamplesPerSec = 22050;
    uint16_t BitsPerSample = 8;
    // The format's block size; by default one sample a channel.
    std::optional<uint16_t> BlockAlign;
    uint32_t FormatSize = 16;  // bytes of the "fmt " chunk (18 with the extra-size word)
    std::vector<uint8_t> Samples;
    // A chunk of this id (with an odd size, so that its pad byte counts)
    // before the format chunk and between it and the samples; empty for none.
    std::string ExtraChunk;
};

// Samples of a short tone: count bytes of 8-bit unsigned PCM.
std::vector<uint8_t> ToneSamples(size_t count);
std::vector<uint8_t> MakeWave(const sWaveSpec& spec);
// The file of spec with a change made to it: one variant in a table of them.
std::vector<uint8_t> MakeWave(sWaveSpec spec, const std::function<void(sWaveSpec&)>& change);

// Sound files a maker meets that the game's reader refuses though the
// system's players take them: a file cut short (a 44-byte header whose
// samples claim two seconds, 88,200 bytes, with only 16 of them there: 60
// bytes in all), and mu-law samples (format tag 7, 8000 a second).
std::vector<uint8_t> CutShortWave();
std::vector<uint8_t> MuLawWave(size_t samples);
