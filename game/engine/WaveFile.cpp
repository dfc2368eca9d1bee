/*
 * Reads a PCM wave file into its format and sample bytes. ReadWaveFile loads the whole file and
 * hands it to ParseWave, which looks for the RIFF chunk of form WAVE, then the format chunk inside
 * it, then the data chunk behind that. The searches go through FindChunk, which reports contents
 * lying inside the range it was given, so the later steps can read them directly.
 */
#include "game/engine/WaveFile.h"

#include <cstdio>
#include <cstring>

#include "framework/Platform.h"

namespace {

constexpr long kMaxWaveFile = 256 * 1024 * 1024;
constexpr size_t kChunkHeader = 8;
constexpr size_t kPcmFormatSize = 16;

uint32_t U32At(const uint8_t* p)
{
    // Little-endian. The top byte is cast first because shifting a byte of 0x80 or more by 24
    // would overflow an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct sChunk {
    size_t Data = 0;  // offset of the chunk's contents
    size_t Size = 0;
    bool bTruncated = false;
};

// The first chunk with this id in [begin, end), stepping over the others
// (each padded to an even size). Found with its contents inside the range,
// or marked truncated when its size reaches past it.
bool FindChunk(const uint8_t* data, size_t begin, size_t end, const char* id, sChunk& chunk)
{
    size_t pos = begin;
    while (pos + kChunkHeader <= end) {
        const size_t size = U32At(data + pos + 4);
        const size_t contents = pos + kChunkHeader;
        // Compared with the room left, because contents + size could wrap where size_t has 32
        // bits. The loop condition keeps the subtraction from going below zero.
        const bool bFits = size <= end - contents;
        if (std::memcmp(data + pos, id, 4) == 0) {
            chunk = {contents, bFits ? size : end - contents, !bFits};
            return true;
        }
        if (!bFits) {
            return false;
        }
        // An odd size is followed by one padding byte: contents at 20 with size 5 put the next
        // chunk at 26.
        pos = contents + size + (size & 1);
    }
    return false;
}

// The top-level RIFF chunk whose form is "WAVE".
bool FindWaveForm(const uint8_t* data, size_t size, sChunk& riff)
{
    size_t pos = 0;
    while (FindChunk(data, pos, size, "RIFF", riff)) {
        if (riff.Size >= 4 && std::memcmp(data + riff.Data, "WAVE", 4) == 0) {
            return true;
        }
        if (riff.bTruncated) {
            return false;
        }
        // A RIFF chunk of another form is stepped over, and the search goes on behind it.
        pos = riff.Data + riff.Size + (riff.Size & 1);
    }
    return false;
}

}  // namespace

eWaveResult ParseWave(const uint8_t* data, size_t size, sWaveData& wave)
{
    wave = sWaveData();
    sChunk riff;
    if (!data || !FindWaveForm(data, size, riff)) {
        return eWaveResult::NotWave;
    }
    // The inner chunks start after the four bytes of the form name.
    const size_t formBegin = riff.Data + 4;
    const size_t formEnd = riff.Data + riff.Size;
    sChunk fmt;
    if (!FindChunk(data, formBegin, formEnd, "fmt ", fmt)) {
        // In a file cut short the chunk may have been in the lost part, so Truncated is reported
        // before NoFormat.
        return riff.bTruncated ? eWaveResult::Truncated : eWaveResult::NoFormat;
    }
    if (fmt.bTruncated) {
        return eWaveResult::Truncated;
    }
    if (fmt.Size < kPcmFormatSize) {
        return eWaveResult::NoFormat;
    }
    sWaveFormat format;
    // The smaller of the two sizes is copied, so a long chunk cannot overrun the struct and a
    // short one is not read past its end.
    std::memcpy(&format, data + fmt.Data, fmt.Size < sizeof format ? fmt.Size : sizeof format);
    if (format.FormatTag != kWaveFormatPcm) {
        return eWaveResult::NotPcm;
    }
    if (format.Channels == 0 || format.BlockAlign == 0 || format.BitsPerSample == 0 || format.SamplesPerSec == 0) {
        return eWaveResult::NoSamples;
    }
    // The samples follow the format.
    sChunk samples;
    // The padding byte can carry this one past formEnd, which the next test catches.
    const size_t afterFmt = fmt.Data + fmt.Size + (fmt.Size & 1);
    if (afterFmt > formEnd || !FindChunk(data, afterFmt, formEnd, "data", samples)) {
        return riff.bTruncated ? eWaveResult::Truncated : eWaveResult::NoData;
    }
    if (samples.bTruncated) {
        return eWaveResult::Truncated;
    }
    // Filled only after the checks have passed; on a failure wave stays empty.
    wave.Format = format;
    wave.Samples.assign(data + samples.Data, data + samples.Data + samples.Size);
    return eWaveResult::Ok;
}

bool ReadWaveFile(const char* file, sWaveData& wave)
{
    wave = sWaveData();
    FILE* fp = file ? Platform().OpenFile(file, "rb") : nullptr;
    if (!fp) {
        return false;
    }
    std::vector<uint8_t> bytes;
    // Stays -1 when the seek fails, and ftell also gives -1 on failure, so one test below covers
    // both.
    long size = -1;
    if (std::fseek(fp, 0, SEEK_END) == 0) {
        size = std::ftell(fp);
    }
    bool bRead = size >= 0 && size <= kMaxWaveFile && std::fseek(fp, 0, SEEK_SET) == 0;
    if (bRead) {
        bytes.resize(static_cast<size_t>(size));
        // An empty file passes this read and is then refused by ParseWave as NotWave.
        bRead = std::fread(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    }
    std::fclose(fp);
    return bRead && ParseWave(bytes.data(), bytes.size(), wave) == eWaveResult::Ok;
}

void FreeWaveData(sWaveData& wave)
{
    // The swap hands the memory to a temporary that frees it, while clear() would keep the
    // capacity. The format is left as it was.
    std::vector<uint8_t>().swap(wave.Samples);
}
