#pragma once
// Conversion of a format-0 image (cMidiFile) into the timed events of the
// platform's MIDI stream interface: each event is a 32-bit delta time, a
// 32-bit stream id (0) and a 32-bit event word, long events followed by their
// bytes padded to a multiple of 4. Laid out little-endian like the platform's
// MIDIEVENT.

#include <cstdint>
#include <vector>

constexpr uint32_t kMidiStreamBufferSize = 24000;
constexpr uint32_t kMidiEventCallback = 0x40000000;  // the stream reports when it plays the event
constexpr uint32_t kMidiEventTempo = 0x01000000;
constexpr uint32_t kMidiEventLong = 0x80000000;
// The last event of the song: a short event carrying FF 2F 00 and the callback flag.
constexpr uint32_t kMidiEndEvent = kMidiEventCallback | 0x00002FFF;

struct sMidiFill {
    uint32_t Consumed = 0;      // image bytes used
    uint32_t BytesWritten = 0;  // stream bytes written into the buffer
    bool bEnd = false;          // the end event was written
};

// Fills buffer (cleared first) with the events from image position on, as many
// as fit in capacity bytes. A buffer that fills up before the end gets the
// callback flag on its last event. Meta events other than tempo give no
// stream event; their delta time goes to the next event. A system exclusive
// message too long for any buffer is left out the same way.
sMidiFill FillMidiStreamBuffer(const std::vector<uint8_t>& image, uint32_t position, uint8_t* buffer,
                               uint32_t capacity);

// True for the event word of the end event (with or without the callback flag).
inline bool IsMidiEndEvent(uint32_t eventWord)
{
    return (eventWord & ~kMidiEventCallback) == (kMidiEndEvent & ~kMidiEventCallback);
}
