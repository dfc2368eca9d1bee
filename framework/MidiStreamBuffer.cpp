/*
 * Walks a format-0 image from a given position and writes its events as records for the MIDI
 * stream. ReadImageEvent checks and splits off one event at a time, and FillMidiStreamBuffer
 * translates it or passes it over. No state is kept between calls: a caller goes on by adding
 * Consumed to its position and calling again, until bEnd is set.
 */
#include "framework/MidiStreamBuffer.h"

#include <cstring>

#include "framework/MidiFile.h"

namespace {

void PutU32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

uint32_t GetU32(const uint8_t* p)
{
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// One image event, as read.
struct sImageEvent {
    uint32_t Delta = 0;
    uint8_t Status = 0;
    const uint8_t* pData = nullptr;  // after the status
    uint32_t Length = 0;
    uint32_t Next = 0;  // image position after the event
};

bool ReadImageEvent(const std::vector<uint8_t>& image, uint32_t pos, sImageEvent& e)
{
    const size_t size = image.size();
    int n = DecodeVlq(image.data() + pos, size - pos, e.Delta);
    if (n == 0 || pos + static_cast<size_t>(n) >= size) {
        return false;
    }
    size_t at = pos + static_cast<size_t>(n);
    e.Status = image[at++];
    size_t length = MidiEventDataLength(e.Status, image.data() + at, size - at);
    if (length == 0) {
        return false;
    }
    e.pData = image.data() + at;
    e.Length = static_cast<uint32_t>(length);
    e.Next = static_cast<uint32_t>(at + length);
    return true;
}

// Offset of the data of a length-prefixed event (after its quantity) and its size.
void SizedData(const uint8_t* pData, uint32_t length, const uint8_t*& pOut, uint32_t& count)
{
    uint32_t value = 0;
    int n = DecodeVlq(pData, length, value);
    // n is at least 1 here, since ReadImageEvent has already checked this quantity and its data.
    pOut = pData + n;
    count = value;
}

void WriteEvent(uint8_t* out, uint32_t delta, uint32_t word)
{
    PutU32(out, delta);
    PutU32(out + 4, 0);
    PutU32(out + 8, word);
}

}  // namespace

sMidiFill FillMidiStreamBuffer(const std::vector<uint8_t>& image, uint32_t position, uint8_t* buffer,
                               uint32_t capacity)
{
    std::memset(buffer, 0, capacity);
    sMidiFill fill;
    uint32_t pos = position;
    // Moves only when an event is written. If skipped events are followed by one that doesn't fit,
    // the next call starts at the skipped ones again and so gathers their delta time anew;
    // counting them as consumed would lose it.
    uint32_t consumedTo = position;
    uint32_t pendingDelta = 0;
    int64_t lastEvent = -1;
    sImageEvent e;
    while (pos < image.size() && ReadImageEvent(image, pos, e)) {
        const uint32_t delta = pendingDelta + e.Delta;
        uint32_t word = 0;
        uint32_t size = 12;
        const uint8_t* pLong = nullptr;
        uint32_t longLength = 0;
        bool bEnd = false;
        if (e.Status == 0xFF) {
            if (e.pData[0] == 0x2F) {
                word = kMidiEndEvent;
                bEnd = true;
            } else if (e.Length == 5 && e.pData[0] == 0x51 && e.pData[1] == 0x03) {
                // 51 03 07 A1 20 gives the word 0x0107A120.
                word = kMidiEventTempo | (uint32_t{e.pData[2]} << 16) | (uint32_t{e.pData[3]} << 8) | e.pData[4];
            } else {
                pendingDelta = delta;
                pos = e.Next;
                continue;
            }
        } else if (e.Status == 0xF0 || e.Status == 0xF7) {
            const uint8_t* pData = nullptr;
            uint32_t count = 0;
            SizedData(e.pData, e.Length, pData, count);
            // One more than the data, for the status byte stored in front of it. Five data bytes
            // make a length of 6, padded to 8, and a record of 20 bytes; the word keeps the
            // unpadded 6.
            longLength = count + 1;
            size = 12 + ((longLength + 3) & ~3u);
            // Such a message would not fit an empty buffer either, so waiting for the next one
            // would stop the song here for good.
            if (size > capacity) {
                pendingDelta = delta;
                pos = e.Next;
                continue;
            }
            word = kMidiEventLong | longLength;
            pLong = pData;
        } else {
            // Status in the lowest byte, then the data: 90 3C 40 becomes 0x00403C90.
            word = e.Status;
            if (e.Length >= 1) {
                word |= uint32_t{e.pData[0]} << 8;
            }
            if (e.Length >= 2) {
                word |= uint32_t{e.pData[1]} << 16;
            }
        }
        if (fill.BytesWritten + size > capacity) {
            break;
        }
        uint8_t* out = buffer + fill.BytesWritten;
        WriteEvent(out, delta, word);
        if (pLong) {
            out[12] = e.Status;
            std::memcpy(out + 13, pLong, longLength - 1);
        }
        lastEvent = fill.BytesWritten;
        fill.BytesWritten += size;
        pendingDelta = 0;
        pos = e.Next;
        consumedTo = e.Next;
        if (bEnd) {
            fill.bEnd = true;
            break;
        }
    }
    // The end event carries the flag already. With nothing written, lastEvent is still -1 and
    // there is no word to mark.
    if (!fill.bEnd && lastEvent >= 0) {
        uint8_t* pWord = buffer + lastEvent + 8;
        PutU32(pWord, GetU32(pWord) | kMidiEventCallback);
    }
    fill.Consumed = consumedTo - position;
    return fill;
}
