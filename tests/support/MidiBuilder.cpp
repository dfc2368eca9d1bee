/*
 * Puts together MIDI files in memory: each event method of a track passes its bytes to Raw, which
 * writes the delta time in front, and the builder wraps finished tracks in chunks. Add copies the
 * track's bytes, so events put on the track later don't reach the file. A track gets no end event
 * unless End is called.
 */
#include "support/MidiBuilder.h"

namespace {

// Highest byte first: 480 in two bytes is 01 E0.
void AppendBe(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<uint8_t> MidiVlq(uint32_t value)
{
    std::vector<uint8_t> groups{static_cast<uint8_t>(value & 0x7F)};
    while ((value >>= 7) != 0) {
        // Groups come out lowest first, so each goes in front; the top bit tells that more follow.
        // 200 gives 48, then 81 before it: 81 48 in hex.
        groups.insert(groups.begin(), static_cast<uint8_t>(0x80 | (value & 0x7F)));
    }
    return groups;
}

cMidiTrack& cMidiTrack::Raw(uint32_t delta, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> vlq = MidiVlq(delta);
    m_Bytes.insert(m_Bytes.end(), vlq.begin(), vlq.end());
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

cMidiTrack& cMidiTrack::NoteOn(uint32_t delta, uint8_t channel, uint8_t key, uint8_t velocity)
{
    // The channel is not masked, so it must be 0 to 15, or it would change the status bits.
    return Raw(delta, {static_cast<uint8_t>(0x90 | channel), key, velocity});
}

cMidiTrack& cMidiTrack::NoteOff(uint32_t delta, uint8_t channel, uint8_t key)
{
    return Raw(delta, {static_cast<uint8_t>(0x80 | channel), key, 0x40});
}

cMidiTrack& cMidiTrack::Program(uint32_t delta, uint8_t channel, uint8_t program)
{
    return Raw(delta, {static_cast<uint8_t>(0xC0 | channel), program});
}

cMidiTrack& cMidiTrack::Tempo(uint32_t delta, uint32_t microsecondsPerQuarter)
{
    // The length is fixed at three bytes, so bits above the 24th are dropped; 500000 gives 07 A1
    // 20.
    return Raw(delta, {0xFF, 0x51, 0x03, static_cast<uint8_t>(microsecondsPerQuarter >> 16),
                       static_cast<uint8_t>(microsecondsPerQuarter >> 8),
                       static_cast<uint8_t>(microsecondsPerQuarter)});
}

cMidiTrack& cMidiTrack::Text(uint32_t delta, const std::string& text)
{
    std::vector<uint8_t> bytes{0xFF, 0x01};
    std::vector<uint8_t> length = MidiVlq(static_cast<uint32_t>(text.size()));
    bytes.insert(bytes.end(), length.begin(), length.end());
    bytes.insert(bytes.end(), text.begin(), text.end());
    return Raw(delta, bytes);
}

cMidiTrack& cMidiTrack::SysEx(uint32_t delta, const std::vector<uint8_t>& data)
{
    // The length counts data without the F0; a closing F7 has to be part of data.
    std::vector<uint8_t> bytes{0xF0};
    std::vector<uint8_t> length = MidiVlq(static_cast<uint32_t>(data.size()));
    bytes.insert(bytes.end(), length.begin(), length.end());
    bytes.insert(bytes.end(), data.begin(), data.end());
    return Raw(delta, bytes);
}

cMidiTrack& cMidiTrack::End(uint32_t delta)
{
    return Raw(delta, {0xFF, 0x2F, 0x00});
}

cMidiBuilder& cMidiBuilder::Add(const cMidiTrack& track)
{
    // Chunks added directly through Chunk are not counted as tracks.
    ++m_Tracks;
    return Chunk("MTrk", track.Bytes());
}

cMidiBuilder& cMidiBuilder::Chunk(const std::string& id, const std::vector<uint8_t>& data)
{
    m_Chunks.insert(m_Chunks.end(), id.begin(), id.end());
    AppendBe(m_Chunks, static_cast<uint32_t>(data.size()), 4);
    m_Chunks.insert(m_Chunks.end(), data.begin(), data.end());
    return *this;
}

std::vector<uint8_t> cMidiBuilder::Bytes() const
{
    std::vector<uint8_t> out{'M', 'T', 'h', 'd'};
    AppendBe(out, 6, 4);
    AppendBe(out, m_Format, 2);
    AppendBe(out, m_Tracks, 2);
    AppendBe(out, m_Division, 2);
    out.insert(out.end(), m_Chunks.begin(), m_Chunks.end());
    return out;
}
