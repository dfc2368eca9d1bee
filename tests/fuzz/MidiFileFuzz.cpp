// Arbitrary bytes as a Standard MIDI File, as they are and as the track data
// of a well-formed header; a file refused says why, and one that parses is
// then converted to stream buffers to its end.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/MidiFile.h"
#include "framework/MidiStreamBuffer.h"

namespace {

void ParseAndStream(const std::vector<uint8_t>& bytes, uint32_t capacity)
{
    cMidiFile file;
    const bool bRead = file.Parse(bytes);
    // A refused file says why; one read has nothing to say.
    if (bRead != file.Refusal().empty()) {
        std::abort();
    }
    if (!bRead) {
        return;
    }
    std::vector<uint8_t> buffer(capacity);
    uint32_t position = kMidiFirstEvent;
    while (position < file.Image().size()) {
        sMidiFill fill = FillMidiStreamBuffer(file.Image(), position, buffer.data(), capacity);
        if (fill.bEnd || fill.Consumed == 0) {
            break;
        }
        position += fill.Consumed;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> raw(data, data + size);
    ParseAndStream(raw, kMidiStreamBufferSize);

    // Two tracks split at the first byte's value.
    const size_t split = size > 0 ? data[0] % (size + 1) : 0;
    std::vector<uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0, 96};
    auto addTrack = [&](const uint8_t* p, size_t n) {
        file.insert(file.end(), {'M', 'T', 'r', 'k', 0, 0, static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)});
        file.insert(file.end(), p, p + n);
    };
    addTrack(data, split);
    addTrack(data + split, size - split);
    ParseAndStream(file, 48);
    return 0;
}
