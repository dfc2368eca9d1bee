#pragma once
// A Standard MIDI File (format 0, one track) written from a list of notes.

#include <cstdint>
#include <vector>

struct sMidiNote {
    uint8_t Channel;
    uint8_t Key;
    uint32_t Start;   // ticks
    uint32_t Length;  // ticks
    uint8_t Velocity;
};

class cMidiSong {
public:
    explicit cMidiSong(uint16_t ticksPerQuarter) : m_Division(ticksPerQuarter) {}

    void SetTempo(uint32_t microsecondsPerQuarter) { m_Tempo = microsecondsPerQuarter; }
    void SetProgram(uint8_t channel, uint8_t program);
    void AddNote(const sMidiNote& note) { m_Notes.push_back(note); }
    // The track ends here even when the last note ends earlier (for loops).
    void SetLength(uint32_t ticks) { m_Length = ticks; }

    // MThd, then one MTrk: tempo, programs, the notes in time order (a note
    // that ends at the same tick as another starts is released first), end
    // of track.
    std::vector<uint8_t> Encode() const;

private:
    uint16_t m_Division;
    uint32_t m_Tempo = 500000;
    uint32_t m_Length = 0;
    std::vector<std::pair<uint8_t, uint8_t>> m_Programs;
    std::vector<sMidiNote> m_Notes;
};
