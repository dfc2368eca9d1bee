#pragma once
// Builds Standard MIDI Files for tests, byte by byte from the file layout.

#include <cstdint>
#include <string>
#include <vector>

// The variable-length quantity of the file format (big-endian 7-bit groups).
std::vector<uint8_t> MidiVlq(uint32_t value);

class cMidiTrack {
public:
    // A delta time and the event's bytes as they stand in the file (status
    // byte included, or left out for running status).
    cMidiTrack& Raw(uint32_t delta, const std::vector<uint8_t>& bytes);
    cMidiTrack& NoteOn(uint32_t delta, uint8_t channel, uint8_t key, uint8_t velocity);
    cMidiTrack& NoteOff(uint32_t delta, uint8_t channel, uint8_t key);
    cMidiTrack& Program(uint32_t delta, uint8_t channel, uint8_t program);
    cMidiTrack& Tempo(uint32_t delta, uint32_t microsecondsPerQuarter);
    cMidiTrack& Text(uint32_t delta, const std::string& text);
    cMidiTrack& SysEx(uint32_t delta, const std::vector<uint8_t>& data);
    cMidiTrack& End(uint32_t delta = 0);

    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }

private:
    std::vector<uint8_t> m_Bytes;
};

class cMidiBuilder {
public:
    cMidiBuilder(uint16_t format, uint16_t division) : m_Format(format), m_Division(division) {}

    cMidiBuilder& Add(const cMidiTrack& track);
    // A chunk of another kind, between tracks.
    cMidiBuilder& Chunk(const std::string& id, const std::vector<uint8_t>& data);

    // MThd (length 6, format, the number of tracks added, division), then the chunks.
    std::vector<uint8_t> Bytes() const;

private:
    uint16_t m_Format;
    uint16_t m_Division;
    uint16_t m_Tracks = 0;
    std::vector<uint8_t> m_Chunks;
};
