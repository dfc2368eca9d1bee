// An OGG file as the music player takes it: the header checks, then the
// decoder on a file that passes them, decoding every sample to the end,
// then once more from the start after a rewind.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/vox/VorbisStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cVorbisStream stream;
    if (stream.Open(std::vector<uint8_t>(data, data + size)) != eOggFile::Ok) {
        return 0;
    }
    if (stream.Channels() < 1 || stream.Channels() > 2) {
        std::abort();
    }
    constexpr int kFrames = 1024;
    int16_t buffer[kFrames * 2];
    while (stream.Decode(buffer, kFrames) > 0) {
    }
    stream.Rewind();
    stream.Decode(buffer, kFrames);
    return 0;
}
