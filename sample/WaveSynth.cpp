/*
 * Turns tone descriptions into sample values, sums them in a buffer of doubles and writes that
 * buffer as WAV bytes. Mix steps a phase through the tone, asks Sample for the waveform's value
 * there and scales it by volume and Envelope. m_End, which Mix moves and Append reads, places
 * tones one after another. Levels are not limited until EncodeWav clamps them, so overlapping
 * tones can simply be added.
 */
#include "sample/WaveSynth.h"

#include <algorithm>

#include "sample/ByteWriter.h"

namespace {

// A sine from a parabola with one correction step; x is the phase in
// periods, 0 to 1.
double ApproxSine(double x)
{
    const double t = x < 0.5 ? 4.0 * x - 1.0 : 3.0 - 4.0 * x;  // -1 .. 1 .. -1
    const double y = 1.0 - t * t;                               // 0 at the ends, 1 in the middle
    const double parabola = x < 0.5 ? y : -y;
    const double magnitude = parabola < 0 ? -parabola : parabola;
    // Pulls the parabola towards a true sine but leaves 0, 1 and -1 alone: at x = 1/12 it turns
    // 0.5556 into 0.5.
    return 0.225 * (parabola * magnitude - parabola) + parabola;
}

double Sample(const sTone& tone, double phase, uint32_t& noise)
{
    switch (tone.Wave) {
    case eWave::Square: return phase < tone.Duty ? 1.0 : -1.0;
    case eWave::Triangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case eWave::Saw: return 2.0 * phase - 1.0;
    case eWave::Sine: return ApproxSine(phase);
    case eWave::Noise:
        // The state must not be 0, or these shifts would keep it 0.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<double>(noise % 2001u) / 1000.0 - 1.0;
    }
    return 0.0;
}

double Envelope(int32_t i, int32_t length, int32_t fadeIn, int32_t fadeOut)
{
    double level = 1.0;
    if (fadeIn > 0 && i < fadeIn) {
        level = static_cast<double>(i) / fadeIn;
    }
    if (fadeOut > 0 && length - i < fadeOut) {
        // The smaller level wins where the fades overlap in a short tone.
        level = std::min(level, static_cast<double>(length - i) / fadeOut);
    }
    return level;
}

void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int32_t i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(tag[i]));
    }
}

// The integer nearest to v, for v above -0.5.
int32_t RoundUp(double v)
{
    // The offset makes the sum positive, so the cast's cut towards zero rounds down: -2.7 becomes
    // 65533.8, 65533, then -3.
    return static_cast<int32_t>(v + 0.5 + 65536.0) - 65536;
}

}  // namespace

int32_t cWaveBuffer::Samples(int32_t ms) const
{
    return static_cast<int32_t>(static_cast<int64_t>(ms) * m_Rate / 1000);
}

void cWaveBuffer::Mix(int32_t at, const sTone& tone)
{
    const int32_t length = Samples(tone.Ms);
    if (static_cast<size_t>(at + length) > m_Samples.size()) {
        m_Samples.resize(static_cast<size_t>(at + length), 0.0);
    }
    uint32_t noise = 0x1234567u;
    double phase = 0.0;
    for (int32_t i = 0; i < length; ++i) {
        const double hz = tone.FromHz + (tone.ToHz - tone.FromHz) * i / length;
        m_Samples[static_cast<size_t>(at + i)] +=
            Sample(tone, phase, noise) * tone.Volume * Envelope(i, length, Samples(tone.FadeInMs), Samples(tone.FadeOutMs));
        phase += hz / m_Rate;
        while (phase >= 1.0) {
            phase -= 1.0;
        }
    }
    // A tone mixed in before the end must not move Append's position back.
    m_End = std::max(m_End, at + length);
}

void cWaveBuffer::Append(const sTone& tone)
{
    Mix(m_End, tone);
}

void cWaveBuffer::PadTo(int32_t samples)
{
    // m_End stays put, so a later Append starts inside the silence, not after it.
    if (static_cast<size_t>(samples) > m_Samples.size()) {
        m_Samples.resize(static_cast<size_t>(samples), 0.0);
    }
}

std::vector<uint8_t> cWaveBuffer::EncodeWav(int32_t bits) const
{
    const uint32_t bytesPerSample = bits == 16 ? 2 : 1;
    const uint32_t dataSize = static_cast<uint32_t>(m_Samples.size()) * bytesPerSample;
    const uint32_t padding = dataSize % 2;  // chunks are padded to an even length
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // Counts what follows this field: WAVE, both chunk headers, the 16 format bytes, data and
    // padding.
    PutLe32(out, 4 + 8 + 16 + 8 + dataSize + padding);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe32(out, 16);
    PutLe16(out, 1);  // PCM
    PutLe16(out, 1);  // one channel
    PutLe32(out, static_cast<uint32_t>(m_Rate));
    PutLe32(out, static_cast<uint32_t>(m_Rate) * bytesPerSample);
    PutLe16(out, bytesPerSample);
    PutLe16(out, static_cast<uint32_t>(bits));
    PutTag(out, "data");
    // The pad byte is not counted here.
    PutLe32(out, dataSize);
    for (double v : m_Samples) {
        v = std::clamp(v, -1.0, 1.0);
        if (bits == 16) {
            PutLe16(out, static_cast<uint32_t>(RoundUp(v * 32767.0) & 0xFFFF));
        } else {
            // Unsigned samples have silence at 128 and reach from 1 to 255.
            out.push_back(static_cast<uint8_t>(RoundUp(v * 127.0 + 128.0)));
        }
    }
    out.insert(out.end(), padding, 0);
    return out;
}

double NoteHz(int32_t note)
{
    // Equal temperament within one octave from A 440, then octave steps.
    static const double kOctave[12] = {440.0,          466.1637615181, 493.8833012561, 523.2511306012,
                                       554.3652619537, 587.3295358348, 622.2539674442, 659.2551138257,
                                       698.4564628660, 739.9888454233, 783.9908719635, 830.6093951599};
    // Note 60 gives -9; one octave step makes it 3 and hz 0.5, so 523.25 becomes 261.63.
    int32_t steps = note - 69;
    double hz = 1.0;
    while (steps < 0) {
        steps += 12;
        hz *= 0.5;
    }
    while (steps >= 12) {
        steps -= 12;
        hz *= 2.0;
    }
    return hz * kOctave[steps];
}
