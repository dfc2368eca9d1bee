/*
 * Builds the sample's sounds from short tone descriptions instead of recorded files. The effects
 * run from the table in Effects() through EffectFile(), which joins the tones and encodes them,
 * and WriteSampleSounds() stores the results along with the MIDI title tune. StageTune() instead
 * mixes overlapping voices into one buffer and hands back raw samples, which WriteSampleSounds()
 * does not store. The name tables below repeat the paths of Effects() as separate literals, so a
 * path must be changed in both places.
 */
#include "sample/SampleSounds.h"

#include "sample/MidiWriter.h"

namespace {

using cTones = std::vector<sTone>;

// A tone of steady pitch: both ends of the pitch range get the same frequency. The fade takes a
// third of the length in whole milliseconds, so a 50 ms tone fades over 16 ms.
sTone Blip(eWave wave, double hz, int32_t ms, double volume = 0.45)
{
    sTone tone;
    tone.Wave = wave;
    tone.FromHz = hz;
    tone.ToHz = hz;
    tone.Ms = ms;
    tone.Volume = volume;
    tone.FadeOutMs = ms / 3;
    return tone;
}

// Starts from a Blip at the first pitch, so the fade and volume follow the same rules, and then
// moves only the end pitch.
sTone Slide(eWave wave, double fromHz, double toHz, int32_t ms, double volume = 0.45)
{
    sTone tone = Blip(wave, fromHz, ms, volume);
    tone.ToHz = toHz;
    return tone;
}

// Works on a copy and returns it, so it can wrap a Blip or Slide inside a table entry.
sTone Duty(sTone tone, double duty)
{
    tone.Duty = duty;
    return tone;
}

// Each sound effect is its tones played one after another.
struct sEffect {
    const char* Path;
    cTones Tones;
};

// The order here does not matter, since each effect is written under its own path. The path has to
// match the one in kSystemSoundFiles or kDbSounds letter for letter, or the settings name a file
// that was not written.
std::vector<sEffect> Effects()
{
    const eWave sq = eWave::Square;
    const eWave tri = eWave::Triangle;
    const eWave noise = eWave::Noise;
    return {
        {"wave\\Cursor.wav", {Blip(sq, 880, 30, 0.3)}},
        {"wave\\Decide.wav", {Blip(sq, 660, 50), Blip(sq, 990, 70)}},
        {"wave\\Cancel.wav", {Slide(sq, 660, 440, 90)}},
        {"wave\\Error.wav", {Blip(sq, 150, 90), Blip(sq, 120, 110)}},
        {"wave\\Menu.wav", {Blip(tri, 523, 40, 0.6), Blip(tri, 659, 40, 0.6), Blip(tri, 784, 60, 0.6)}},
        {"wave\\Save.wav", {Blip(tri, 784, 110, 0.6), Blip(tri, 1047, 180, 0.6)}},
        {"wave\\Page.wav", {Slide(noise, 2000, 4000, 80, 0.25)}},
        {"wave\\Damage.wav", {Slide(sq, 220, 80, 150), Blip(noise, 1000, 60, 0.3)}},
        {"wave\\Death.wav", {Slide(sq, 600, 100, 500)}},
        {"wave\\EnemyDeath.wav", {Slide(noise, 1000, 200, 220, 0.5)}},
        {"wave\\Spring.wav", {Duty(Slide(sq, 200, 1200, 200), 0.25)}},
        {"wave\\Notice.wav", {Blip(tri, 988, 70, 0.6), Blip(tri, 1319, 120, 0.6)}},
        {"wave\\Advance.wav", {Blip(sq, 1319, 25, 0.3)}},
        {"wave\\Warning.wav", {Blip(sq, 1760, 60, 0.35)}},
        {"wave\\Clear.wav",
         {Blip(tri, 523, 110, 0.6), Blip(tri, 659, 110, 0.6), Blip(tri, 784, 110, 0.6), Blip(tri, 1047, 400, 0.6)}},
        {"wave\\OneUp.wav",
         {Blip(sq, 1047, 50, 0.35), Blip(sq, 1319, 50, 0.35), Blip(sq, 1568, 50, 0.35), Blip(sq, 2093, 90, 0.35)}},
        {"wave\\Ranking.wav",
         {Blip(tri, 784, 80, 0.6), Blip(tri, 988, 80, 0.6), Blip(tri, 1175, 80, 0.6), Blip(tri, 1568, 200, 0.6)}},
        {"wave\\Jump.wav", {Duty(Slide(sq, 300, 700, 120, 0.35), 0.25)}},
        {"wave\\Shot.wav", {Slide(eWave::Saw, 1200, 400, 80, 0.35)}},
        {"wave\\Heal.wav", {Blip(tri, 659, 60, 0.6), Blip(tri, 880, 60, 0.6), Blip(tri, 1319, 140, 0.6)}},
        {"wave\\Coin.wav", {Blip(sq, 988, 60, 0.3), Blip(sq, 1319, 200, 0.3)}},
        {"wave\\EnemyShot.wav", {Slide(sq, 500, 250, 70, 0.35)}},
    };
}

// Appending puts the tones end to end, so the length is their sum: Clear.wav lasts 110 + 110 + 110
// + 400 = 730 ms.
std::vector<uint8_t> EffectFile(const cTones& tones)
{
    cWaveBuffer buffer(kEffectRate);
    for (const sTone& tone : tones) {
        buffer.Append(tone);
    }
    return buffer.EncodeWav(8);
}

// A note of a tune in beats.
struct sBeatNote {
    int32_t Key;     // MIDI note number; 0 rests
    double Beats;
};

// The title tune: eight bars in C at 120 beats a minute; flute over strings,
// bass and drums.
const sBeatNote kTitleMelody[] = {
    {76, 1}, {79, 1}, {84, 2},          {83, 1}, {81, 1}, {76, 2},          {77, 1}, {81, 1}, {84, 1}, {81, 1},
    {79, 3}, {74, 1},                   {76, 1}, {79, 1}, {84, 1}, {88, 1}, {86, 1}, {84, 1}, {81, 2},
    {77, 1}, {81, 1}, {79, 1}, {83, 1}, {84, 4},
};
// Chords by half bar.
const int32_t kTitleChords[16][3] = {
    {60, 64, 67}, {60, 64, 67}, {57, 60, 64}, {57, 60, 64}, {53, 57, 60}, {53, 57, 60}, {55, 59, 62}, {55, 59, 62},
    {60, 64, 67}, {60, 64, 67}, {57, 60, 64}, {57, 60, 64}, {50, 53, 57}, {55, 59, 62}, {60, 64, 67}, {60, 64, 67},
};

}  // namespace

const char* const kSystemSoundFiles[kSampleSystemSounds] = {
    "wave\\Cursor.wav", "wave\\Decide.wav",     "wave\\Cancel.wav",  "wave\\Error.wav",   "wave\\Menu.wav",
    "wave\\Save.wav",   "wave\\Page.wav",       "wave\\Damage.wav",  "wave\\Death.wav",   "wave\\EnemyDeath.wav",
    "wave\\Spring.wav", "wave\\Notice.wav",     "wave\\Advance.wav", "wave\\Warning.wav", "wave\\Clear.wav",
    "wave\\OneUp.wav",  "wave\\Ranking.wav",
};

// Too many rows for kSampleSoundRows fail to compile, but too few leave null pointers at the end,
// so the constant and the rows must grow together.
const sDbSound kDbSounds[kSampleSoundRows] = {
    {"なし", ""},
    {"ジャンプ", "wave\\Jump.wav"},
    {"ショット", "wave\\Shot.wav"},
    {"回復", "wave\\Heal.wav"},
    {"コイン", "wave\\Coin.wav"},
    {"敵のショット", "wave\\EnemyShot.wav"},
};

const char* const kTitleMusicFile = "bgm\\Title.mid";
const char* const kStageMusicFile = "bgm\\Stage.ogg";

std::vector<uint8_t> TitleTune()
{
    constexpr uint16_t kQuarter = 480;
    // MIDI channels count from 0 here, so 9 is the General MIDI percussion channel, where the key
    // picks a drum and not a pitch.
    constexpr uint8_t kDrums = 9;
    cMidiSong song(kQuarter);
    // Microseconds per quarter note: 60,000,000 / 500,000 gives 120 beats a minute.
    song.SetTempo(500000);
    song.SetProgram(0, 73);  // flute
    song.SetProgram(1, 48);  // strings
    song.SetProgram(2, 33);  // bass
    uint32_t tick = 0;
    for (const sBeatNote& note : kTitleMelody) {
        const uint32_t length = static_cast<uint32_t>(note.Beats * kQuarter);
        // Each note ends 24 ticks early, so that a repeated key is heard as two notes. The
        // subtraction is unsigned, so a note must last longer than 24 ticks; the shortest here is
        // one beat, 480 - 24 = 456.
        song.AddNote({0, static_cast<uint8_t>(note.Key), tick, length - 24, 100});
        tick += length;
    }
    // The accompaniment goes back to tick 0 after the melody. Each half bar is two beats or 960
    // ticks, so half bar 3 starts at 2880.
    for (uint32_t half = 0; half < 16; ++half) {
        const uint32_t start = half * 2 * kQuarter;
        for (int32_t key : kTitleChords[half]) {
            song.AddNote({1, static_cast<uint8_t>(key), start, 2 * kQuarter, 60});
        }
        // The bass plays the chord's first key an octave down, for example 60 - 12 = 48, and stops
        // 40 ticks before the next chord.
        song.AddNote({2, static_cast<uint8_t>(kTitleChords[half][0] - 12), start, 2 * kQuarter - 40, 90});
        for (uint32_t eighth = 0; eighth < 4; ++eighth) {
            const uint32_t at = start + eighth * kQuarter / 2;
            song.AddNote({kDrums, 42, at, 60, 50});  // closed hi-hat
        }
        song.AddNote({kDrums, static_cast<uint8_t>(half % 2 == 0 ? 36 : 38), start, 120, 80});  // kick, snare
    }
    // 32 beats match both the melody's total and the 16 half bars. The last melody note stops 24
    // ticks short of this, so the full length is set separately.
    song.SetLength(32 * kQuarter);
    return song.Encode();
}

cWaveBuffer StageTune()
{
    // Four bars in G at 120 beats a minute, eighth notes of 250 ms.
    const int32_t melody[32] = {67, 71, 74, 71, 67, 71, 74, 79, 76, 74, 71, 67, 64, 67, 71, 76,
                                72, 76, 79, 76, 72, 76, 81, 79, 78, 76, 74, 72, 71, 69, 66, 62};
    const int32_t bass[4] = {43, 40, 36, 38};
    cWaveBuffer buffer(kEffectRate);
    // 250 ms at 22050 Hz is 5512.5 samples, not a whole number. Placing all voices and the end at
    // multiples of this one value keeps them together.
    const int32_t eighth = buffer.Samples(250);
    for (int32_t i = 0; i < 32; ++i) {
        // 230 ms in a 250 ms step leaves a short gap between melody notes.
        sTone lead = Duty(Blip(eWave::Square, NoteHz(melody[i]), 230, 0.16), 0.25);
        lead.FadeOutMs = 60;
        buffer.Mix(i * eighth, lead);
        sTone hat = Blip(eWave::Noise, 1000, 30, i % 2 == 0 ? 0.06 : 0.03);
        buffer.Mix(i * eighth, hat);
        if (i % 2 == 0) {
            // A bass note sounds on every second eighth and lasts nearly two of them; i / 8 picks
            // one pitch per bar.
            sTone low = Blip(eWave::Triangle, NoteHz(bass[i / 8]), 480, 0.35);
            low.FadeOutMs = 80;
            buffer.Mix(i * eighth, low);
        }
        // A fast fall from 120 to 45 Hz serves as a drum beat, twice a bar.
        if (i % 4 == 0) {
            buffer.Mix(i * eighth, Slide(eWave::Sine, 120, 45, 90, 0.5));
        }
    }
    // The last notes end before the bar does; the padding fills it up so that a repeat stays in
    // time.
    buffer.PadTo(32 * eighth);
    return buffer;
}

void WriteSampleSounds(cSampleOutput& out)
{
    for (const sEffect& effect : Effects()) {
        out.Write(effect.Path, EffectFile(effect.Tones));
    }
    out.Write(kTitleMusicFile, TitleTune());
}
