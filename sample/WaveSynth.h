#pragma once
// Sounds made by code: tones of simple waveforms with pitch slides and
// short fades, mixed into a buffer and written as a PCM WAV file. Only the
// basic arithmetic operations are used, so every build makes the same
// samples.

#include <cstddef>
#include <cstdint>
#include <vector>

enum class eWave { Square, Triangle, Saw, Sine, Noise };

struct sTone {
    eWave Wave = eWave::Square;
    double FromHz = 440.0;  // pitch at the start
    double ToHz = 440.0;    // pitch at the end (a straight slide)
    int32_t Ms = 100;       // length
    double Volume = 0.5;    // 0 to 1
    double Duty = 0.5;      // share of the period a square wave is high
    int32_t FadeInMs = 2;
    int32_t FadeOutMs = 20;
};

class cWaveBuffer {
public:
    explicit cWaveBuffer(int32_t rate) : m_Rate(rate) {}

    int32_t Rate() const { return m_Rate; }
    // Milliseconds to samples at this rate.
    int32_t Samples(int32_t ms) const;
    // Adds a tone starting at a sample position, growing the buffer.
    void Mix(int32_t at, const sTone& tone);
    // Mixes a tone at the end, after the tones appended before it.
    void Append(const sTone& tone);
    // Silence up to a length in samples.
    void PadTo(int32_t samples);

    // A RIFF WAVE file: PCM, one channel, 8 bits (unsigned) or 16 bits.
    std::vector<uint8_t> EncodeWav(int32_t bits) const;
    size_t Size() const { return m_Samples.size(); }

private:
    int32_t m_Rate;
    int32_t m_End = 0;  // where Append goes on
    std::vector<double> m_Samples;
};

// Frequency of a MIDI note number (69 is A 440 Hz), from a table.
double NoteHz(int32_t note);
