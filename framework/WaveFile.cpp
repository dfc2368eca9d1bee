#include "framework/WaveFile.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "framework/FormatString.h"
#include "framework/Platform.h"
#include "framework/WholeFile.h"

namespace {

constexpr size_t kChunkHeader = 8;
constexpr size_t kPcmFormatSize = 16;

uint32_t U32At(const uint8_t* p)
{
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
        const bool bFits = size <= end - contents;
        if (std::memcmp(data + pos, id, 4) == 0) {
            chunk = {contents, bFits ? size : end - contents, !bFits};
            return true;
        }
        if (!bFits) {
            return false;
        }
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
        pos = riff.Data + riff.Size + (riff.Size & 1);
    }
    return false;
}

}  // namespace

eWaveResult ParseWave(const uint8_t* data, size_t size, sWaveData& wave)
{
    wave = sWaveData();
    if (size == 0) {
        return eWaveResult::Empty;
    }
    sChunk riff;
    if (!data || !FindWaveForm(data, size, riff)) {
        return eWaveResult::NotWave;
    }
    const size_t formBegin = riff.Data + 4;
    const size_t formEnd = riff.Data + riff.Size;
    sChunk fmt;
    if (!FindChunk(data, formBegin, formEnd, "fmt ", fmt)) {
        return riff.bTruncated ? eWaveResult::Truncated : eWaveResult::NoFormat;
    }
    if (fmt.bTruncated) {
        return eWaveResult::Truncated;
    }
    if (fmt.Size < kPcmFormatSize) {
        return eWaveResult::NoFormat;
    }
    sWaveFormat& format = wave.Format;
    std::memcpy(&format, data + fmt.Data, fmt.Size < sizeof format ? fmt.Size : sizeof format);
    if (format.FormatTag != kWaveFormatPcm) {
        return eWaveResult::NotPcm;
    }
    if (format.Channels == 0 || format.BlockAlign == 0 || format.BitsPerSample == 0 || format.SamplesPerSec == 0) {
        return eWaveResult::NoSamples;
    }
    // The samples follow the format.
    sChunk samples;
    const size_t afterFmt = fmt.Data + fmt.Size + (fmt.Size & 1);
    if (afterFmt > formEnd || !FindChunk(data, afterFmt, formEnd, "data", samples)) {
        return riff.bTruncated ? eWaveResult::Truncated : eWaveResult::NoData;
    }
    if (samples.bTruncated) {
        return eWaveResult::Truncated;
    }
    wave.Samples.assign(data + samples.Data, data + samples.Data + samples.Size);
    return eWaveResult::Ok;
}

eWaveResult ReadWaveFile(const char* file, sWaveData& wave)
{
    wave = sWaveData();
    FILE* fp = file ? Platform().OpenFile(file, "rb") : nullptr;
    if (!fp) {
        return eWaveResult::Missing;
    }
    eWaveResult result = eWaveResult::Missing;
    try {
        std::vector<uint8_t> bytes;
        switch (ReadWholeFile(fp, kMaxWaveFile, bytes)) {
        case eWholeFile::Read:
            result = ParseWave(bytes.data(), bytes.size(), wave);
            break;
        case eWholeFile::TooLarge:
            result = eWaveResult::TooLarge;
            break;
        case eWholeFile::Unreadable:
            break;
        }
    } catch (const std::bad_alloc&) {
        wave = sWaveData();
        result = eWaveResult::NoMemory;
    }
    std::fclose(fp);
    return result;
}

void FreeWaveData(sWaveData& wave)
{
    std::vector<uint8_t>().swap(wave.Samples);
}

std::string WaveResultText(eWaveResult result, const sWaveFormat& format)
{
    std::string text;
    switch (result) {
    case eWaveResult::Ok:
        break;
    case eWaveResult::Missing:
        text = "ファイルがないか、読めません";
        break;
    case eWaveResult::TooLarge:
        FormatString(text, "ファイルが大きすぎます（%u MB まで）", static_cast<unsigned>(kMaxWaveFile >> 20));
        break;
    case eWaveResult::NoMemory:
        text = "メモリが不足しています";
        break;
    case eWaveResult::Empty:
        text = "ファイルが空です";
        break;
    case eWaveResult::NotWave:
        text = "WAVEファイルではありません";
        break;
    case eWaveResult::NoFormat:
        text = "フォーマット情報（fmt チャンク）がありません";
        break;
    case eWaveResult::NotPcm:
        FormatString(text, "PCM形式ではありません（形式番号 %u）", static_cast<unsigned>(format.FormatTag));
        break;
    case eWaveResult::NoSamples:
        text = "PCMの形式が壊れています（チャンネル数などが0）";
        break;
    case eWaveResult::NoData:
        text = "波形データ（data チャンク）がありません";
        break;
    case eWaveResult::Truncated:
        text = "ファイルが途中で切れています";
        break;
    }
    return text;
}
