/*
 * Builds RIFF WAVE files in memory from an sWaveSpec. MakeWave fills the inner form first, because
 * the RIFF header in front of it needs its finished size. The other file builders prepare a spec
 * and call MakeWave; CutShortWave then overwrites two sizes in the result.
 */
#include "support/WaveBuilder.h"

#include <algorithm>

#include "support/ByteBuilder.h"

namespace {

void Id(cByteBuilder& b, const std::string& id)
{
    for (size_t i = 0; i < 4; ++i) {
        b.U8(static_cast<uint8_t>(i < id.size() ? id[i] : ' '));
    }
}

void ExtraChunk(cByteBuilder& b, const std::string& id)
{
    if (id.empty()) {
        return;
    }
    Id(b, id);
    b.U32(3).U8('a').U8('b').U8('c').U8(0);  // three bytes and the pad
}

}  // namespace

std::vector<uint8_t> ToneSamples(size_t count)
{
    std::vector<uint8_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        // Eight samples low, then eight high: a square wave of period 16 around the 8-bit midpoint
        // 0x80.
        samples[i] = static_cast<uint8_t>((i / 8) % 2 ? 0xA0 : 0x60);
    }
    return samples;
}

std::vector<uint8_t> MakeWave(const sWaveSpec& spec)
{
    const uint16_t blockAlign =
        spec.BlockAlign.value_or(static_cast<uint16_t>(spec.Channels * spec.BitsPerSample / 8));
    cByteBuilder form;
    Id(form, "WAVE");
    ExtraChunk(form, spec.ExtraChunk);
    Id(form, "fmt ");
    form.U32(spec.FormatSize);
    cByteBuilder format;
    format.I16(static_cast<int16_t>(spec.FormatTag))
        .I16(static_cast<int16_t>(spec.Channels))
        .U32(spec.SamplesPerSec)
        .U32(spec.SamplesPerSec * blockAlign)
        .I16(static_cast<int16_t>(blockAlign))
        .I16(static_cast<int16_t>(spec.BitsPerSample))
        .I16(0);
    std::vector<uint8_t> formatBytes = format.Bytes();
    // The 18 bytes built above are cut to the default 16, or filled with zeros up to a larger
    // FormatSize.
    formatBytes.resize(spec.FormatSize, 0);
    form.Raw(formatBytes);
    // RIFF chunks start at even offsets; the pad byte is not counted in the chunk's own size.
    if (spec.FormatSize & 1) {
        form.U8(0);
    }
    ExtraChunk(form, spec.ExtraChunk);
    Id(form, "data");
    form.U32(static_cast<uint32_t>(spec.Samples.size())).Raw(spec.Samples);
    if (spec.Samples.size() & 1) {
        form.U8(0);
    }
    cByteBuilder file;
    Id(file, "RIFF");
    file.U32(static_cast<uint32_t>(form.Size())).Raw(form.Bytes());
    return file.Bytes();
}

std::vector<uint8_t> MakeWave(sWaveSpec spec, const std::function<void(sWaveSpec&)>& change)
{
    change(spec);
    return MakeWave(spec);
}

std::vector<uint8_t> CutShortWave()
{
    constexpr uint32_t kClaimed = 88200;
    sWaveSpec spec;
    spec.Samples = ToneSamples(16);
    std::vector<uint8_t> bytes = MakeWave(spec);
    cByteBuilder sizes;
    // Besides the samples, the RIFF size covers "WAVE" (4), the format chunk (8 + 16) and the data
    // header (8), 36 in all. That size lies at offset 4 and the data size at offset 40.
    sizes.U32(36 + kClaimed).U32(kClaimed);
    const std::vector<uint8_t>& claimed = sizes.Bytes();
    std::copy(claimed.begin(), claimed.begin() + 4, bytes.begin() + 4);
    std::copy(claimed.begin() + 4, claimed.end(), bytes.begin() + 40);
    return bytes;
}

std::vector<uint8_t> MuLawWave(size_t samples)
{
    sWaveSpec spec;
    spec.FormatTag = 7;
    spec.SamplesPerSec = 8000;
    spec.FormatSize = 18;
    spec.Samples = ToneSamples(samples);
    return MakeWave(spec);
}
