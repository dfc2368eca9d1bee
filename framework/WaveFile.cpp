/*
 * Reads a WAV file into a format and its sample bytes, or tells why it can't. ReadWaveFile loads
 * the bytes and hands them to ParseWave, which narrows the range step by step: the RIFF chunk of
 * form WAVE, the format chunk in it, then the data chunk after that. Each search stays inside the
 * range found before it, so sizes claimed by the file can't lead reads outside the buffer.
 * WaveResultText words the result, using the format ParseWave left behind for the reasons that
 * quote it.
 */
#include "framework/WaveFile.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "framework/FormatString.h"
#include "framework/Platform.h"
#include "framework/WholeFile.h"

namespace {

// A four-byte id and a 32-bit little-endian size that does not count the header.
constexpr size_t kChunkHeader = 8;
constexpr size_t kPcmFormatSize = 16;

uint32_t U32At(const uint8_t* p)
{
    // Put together byte by byte, as chunks need not be aligned. The top byte is widened first
    // because shifting it as a signed int could reach the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Size is clipped to the searched range, so Data + Size never passes its end, even for a truncated
// chunk.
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
        // Compared with the room left, not added to contents, so that a huge size can't wrap
        // round.
        const bool bFits = size <= end - contents;
        if (std::memcmp(data + pos, id, 4) == 0) {
            chunk = {contents, bFits ? size : end - contents, !bFits};
            return true;
        }
        // A chunk reaching past the range leaves no place where a next one could begin.
        if (!bFits) {
            return false;
        }
        // With contents at 20 and a size of 5, the next header is at 26.
        pos = contents + size + (size & 1);
    }
    return false;
}

// The top-level RIFF chunk whose form is "WAVE".
bool FindWaveForm(const uint8_t* data, size_t size, sChunk& riff)
{
    size_t pos = 0;
    while (FindChunk(data, pos, size, "RIFF", riff)) {
        // The size test keeps the four-byte form type inside the chunk.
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

// The frame of PCM or companded samples: channels, a rate, whole bytes a
// sample, a block of one sample a channel. The system's players divide by
// these fields, and read past the samples with a depth they do not expect.
eWaveResult CheckFrame(const sWaveFormat& format)
{
    const uint16_t bits = format.BitsPerSample;
    // Zeros are told apart first, so that they give NoSamples and not BadFrame.
    if (format.Channels == 0 || format.BlockAlign == 0 || bits == 0 || format.SamplesPerSec == 0) {
        return eWaveResult::NoSamples;
    }
    // PCM may have 8, 16, 24 or 32 bits, companded samples only 8. In 16-bit stereo the block must
    // be 2 * 2 = 4 bytes.
    const bool bDepth = format.FormatTag == kWaveFormatPcm ? bits % 8 == 0 && bits <= 32 : bits == 8;
    const bool bBlock = format.BlockAlign == format.Channels * (bits / 8);
    return bDepth && bBlock && format.Channels <= kMaxWaveChannels ? eWaveResult::Ok : eWaveResult::BadFrame;
}

// The format a reason names: "PCM", or "形式番号 7 ".
std::string FormatName(const sWaveFormat& format)
{
    std::string name = "PCM";
    if (format.FormatTag != kWaveFormatPcm) {
        FormatString(name, "形式番号 %u ", static_cast<unsigned>(format.FormatTag));
    }
    return name;
}

}  // namespace

eWaveResult ParseWave(const uint8_t* data, size_t size, sWaveData& wave)
{
    // Reset first, so a failed read leaves no samples from an earlier one. Once the format chunk
    // has been read, the format stays filled even on failure, for the message.
    wave = sWaveData();
    if (size == 0) {
        return eWaveResult::Empty;
    }
    sChunk riff;
    if (!data || !FindWaveForm(data, size, riff)) {
        return eWaveResult::NotWave;
    }
    // The chunks begin after the four-byte form type.
    const size_t formBegin = riff.Data + 4;
    const size_t formEnd = riff.Data + riff.Size;
    sChunk fmt;
    if (!FindChunk(data, formBegin, formEnd, "fmt ", fmt)) {
        // In a file that was cut off, a chunk not found counts as lost with the rest and not as
        // absent.
        return riff.bTruncated ? eWaveResult::Truncated : eWaveResult::NoFormat;
    }
    if (fmt.bTruncated) {
        return eWaveResult::Truncated;
    }
    if (fmt.Size < kPcmFormatSize) {
        return eWaveResult::NoFormat;
    }
    sWaveFormat& format = wave.Format;
    // Needs sWaveFormat laid out in memory as in the file. What a longer chunk holds beyond the
    // structure is ignored; a shorter one leaves the remaining bytes as reset.
    std::memcpy(&format, data + fmt.Data, fmt.Size < sizeof format ? fmt.Size : sizeof format);
    const bool bPcm = format.FormatTag == kWaveFormatPcm;
    if (!bPcm && !IsCompandedWave(format)) {
        return eWaveResult::NotPcm;
    }
    const eWaveResult frame = CheckFrame(format);
    if (frame != eWaveResult::Ok) {
        return frame;
    }
    // The samples follow the format.
    sChunk samples;
    const size_t afterFmt = fmt.Data + fmt.Size + (fmt.Size & 1);
    // The pad byte of an odd-sized format chunk can put afterFmt one past the end of the form.
    if (afterFmt > formEnd || !FindChunk(data, afterFmt, formEnd, "data", samples)) {
        return riff.bTruncated ? eWaveResult::Truncated : eWaveResult::NoData;
    }
    if (samples.bTruncated) {
        return eWaveResult::Truncated;
    }
    // Companded files are turned down only here, after the frame and data checks, so NotPcm with a
    // companded format means the file is whole. SoundPreviewMayPlay depends on that order.
    if (!bPcm) {
        return eWaveResult::NotPcm;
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
    // Stays Missing for a file that opens but can't be read.
    eWaveResult result = eWaveResult::Missing;
    // Both loading the file and copying its samples can run out of memory; catching that here lets
    // the file still be closed below.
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
    // clear() could keep the memory reserved; the swap hands it to a temporary that frees it at
    // once. The format is kept.
    std::vector<uint8_t>().swap(wave.Samples);
}

bool IsCompandedWave(const sWaveFormat& format)
{
    return format.FormatTag == kWaveFormatALaw || format.FormatTag == kWaveFormatMuLaw;
}

std::string WaveResultText(eWaveResult result, const sWaveFormat& format)
{
    std::string text;
    // Ok leaves the text empty. Only NotPcm, NoSamples and BadFrame look at format, so for the
    // others it need not be filled.
    switch (result) {
    case eWaveResult::Ok:
        break;
    case eWaveResult::Missing:
        text = "ファイルがないか、読めません";
        break;
    case eWaveResult::TooLarge:
        // The shift turns bytes into units of 1024 * 1024.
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
        text = FormatName(format) + "の形式が壊れています（チャンネル数などが0）";
        break;
    case eWaveResult::BadFrame:
        FormatString(text, "%sの形式が正しくありません（%uチャンネル、%uビット、ブロック%uバイト）",
                     FormatName(format).c_str(), static_cast<unsigned>(format.Channels),
                     static_cast<unsigned>(format.BitsPerSample), static_cast<unsigned>(format.BlockAlign));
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
