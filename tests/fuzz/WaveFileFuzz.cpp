// Arbitrary bytes as a sound-effect file, as they are and as the contents of
// a RIFF chunk of form "WAVE"; a file that reads holds no more samples than
// the bytes it came from in a frame a player takes (as does a companded
// file refused only for its encoding), and one refused has a reason in
// words.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/WaveFile.h"

namespace {

// Channels, a rate, whole bytes a sample, a block of a sample a channel.
bool IsWholeFrame(const sWaveFormat& format)
{
    const unsigned bytes = format.BitsPerSample / 8u;
    return format.Channels >= 1 && format.Channels <= kMaxWaveChannels && format.SamplesPerSec != 0 &&
           bytes >= 1 && bytes <= 4 && bytes * 8u == format.BitsPerSample &&
           format.BlockAlign == format.Channels * bytes;
}

void Read(const uint8_t* data, size_t size)
{
    sWaveData wave;
    const eWaveResult result = ParseWave(data, size, wave);
    if (result == eWaveResult::Ok) {
        if (wave.Samples.size() > size || wave.Format.FormatTag != kWaveFormatPcm || !IsWholeFrame(wave.Format)) {
            std::abort();
        }
    } else if (!wave.Samples.empty() || WaveResultText(result, wave.Format).empty() ||
               (result == eWaveResult::NotPcm && IsCompandedWave(wave.Format) && !IsWholeFrame(wave.Format))) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Read(data, size);
    std::vector<uint8_t> form = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    const uint32_t length = static_cast<uint32_t>(size + 4);
    for (int i = 0; i < 4; ++i) {
        form[4 + i] = static_cast<uint8_t>(length >> (8 * i));
    }
    form.insert(form.end(), data, data + size);
    Read(form.data(), form.size());
    return 0;
}
