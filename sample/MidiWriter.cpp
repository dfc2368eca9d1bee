/*
 * Turns a list of notes into the bytes of a MIDI file. Encode gathers tempo, programs and notes as
 * events at absolute ticks, sorts them, writes them as a track of time differences and puts the
 * headers in front. The setters may be called in any order before it.
 */
#include "sample/MidiWriter.h"

#include <algorithm>

#include "framework/MidiFile.h"

namespace {

struct sEvent {
    uint32_t Time;
    int32_t Order;  // at one time: releases first, then the rest as added
    std::vector<uint8_t> Bytes;
};

// MIDI files store the high byte first: 480 becomes 01 E0.
void PutU16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    PutU16(out, value >> 16);
    PutU16(out, value & 0xFFFF);
}

// Times are written seven bits to a byte, with the high bit set on all but the last: 200 becomes
// 81 48.
void PutDelta(std::vector<uint8_t>& out, uint32_t delta)
{
    uint8_t bytes[4];
    const int count = EncodeVlq(bytes, delta);
    out.insert(out.end(), bytes, bytes + count);
}

}  // namespace

void cMidiSong::SetProgram(uint8_t channel, uint8_t program)
{
    m_Programs.emplace_back(channel, program);
}

std::vector<uint8_t> cMidiSong::Encode() const
{
    std::vector<sEvent> events;
    // The tempo has three bytes, so 500000 is written as 07 A1 20. Being added first keeps it
    // ahead of the programs and notes that start at tick 0.
    events.push_back({0, 1, {0xFF, 0x51, 0x03, static_cast<uint8_t>(m_Tempo >> 16),
                             static_cast<uint8_t>(m_Tempo >> 8), static_cast<uint8_t>(m_Tempo)}});
    for (const auto& [channel, program] : m_Programs) {
        // The channel shares a byte with the event code and must be 0 to 15.
        events.push_back({0, 1, {static_cast<uint8_t>(0xC0 | channel), program}});
    }
    uint32_t end = m_Length;
    for (const sMidiNote& note : m_Notes) {
        events.push_back({note.Start, 1, {static_cast<uint8_t>(0x90 | note.Channel), note.Key, note.Velocity}});
        events.push_back({note.Start + note.Length, 0, {static_cast<uint8_t>(0x80 | note.Channel), note.Key, 0}});
        end = std::max(end, note.Start + note.Length);
    }
    // Has to be stable, as programs and note starts at one tick share Order 1 and must stay as
    // added.
    std::stable_sort(events.begin(), events.end(), [](const sEvent& a, const sEvent& b) {
        return a.Time != b.Time ? a.Time < b.Time : a.Order < b.Order;
    });

    std::vector<uint8_t> track;
    uint32_t now = 0;
    for (const sEvent& event : events) {
        PutDelta(track, event.Time - now);
        track.insert(track.end(), event.Bytes.begin(), event.Bytes.end());
        now = event.Time;
    }
    // Waits out the rest of the song: with a length of 1920 and the last event at 1900, the end
    // mark comes 20 ticks later.
    PutDelta(track, end - now);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
    PutU32(out, 6);
    PutU16(out, 0);  // format 0
    PutU16(out, 1);  // one track
    PutU16(out, m_Division);
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    // The size goes before the data, which is why the track is built in a buffer of its own.
    PutU32(out, static_cast<uint32_t>(track.size()));
    out.insert(out.end(), track.begin(), track.end());
    return out;
}
