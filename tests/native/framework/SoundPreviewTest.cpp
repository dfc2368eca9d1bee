// Which sound files the editor's preview hands to the system's players,
// after the game's reader has read them: a file it finds damaged never
// reaches them (the wave player divides by a format's zero fields, reads
// past samples of a depth it does not expect and overruns its memory with
// many channels), nor does one in an encoding whose frame it cannot judge.

#include <gtest/gtest.h>

#include "framework/SoundPreview.h"
#include "support/TestFiles.h"
#include "support/WaveBuilder.h"

namespace {

TEST(SoundPreviewTest, OnlyFilesTheReaderFindsWholeReachTheWavePlayer)
{
    sWaveSpec pcm;
    pcm.Samples = ToneSamples(400);
    sWaveSpec aLaw = pcm;
    aLaw.FormatTag = kWaveFormatALaw;
    aLaw.FormatSize = 18;
    std::vector<uint8_t> huge = MakeWave(pcm);
    for (size_t i = 40; i < 44; ++i) {
        huge[i] = 0xFF;  // a data chunk of 4 GB
    }
    const std::vector<uint8_t> noise = {0x52, 0x13, 0xc7, 0x00, 0xfe, 0x41, 0x9a, 0x07, 0x66, 0xd1, 0x3b, 0x8e};
    struct sCase {
        const char* Name;
        std::vector<uint8_t> Bytes;
        bool bMayPlay;
        bool bThere = true;  // false: no file of that name
    };
    const sCase cases[] = {
        {"pcm.wav", MakeWave(pcm), true},
        {"mulaw.wav", MuLawWave(400), true},
        {"alaw.WAV", MakeWave(aLaw), true},
        {"Chan0.wav", MakeWave(pcm, [](sWaveSpec& w) { w.Channels = 0; }), false},
        {"nibbles.wav", MakeWave(pcm, [](sWaveSpec& w) { w.BitsPerSample = 4; w.BlockAlign = 1; }), false},
        {"deep.wav", MakeWave(pcm, [](sWaveSpec& w) { w.BitsPerSample = 64; }), false},
        {"crowd.wav", MakeWave(pcm, [](sWaveSpec& w) { w.Channels = 96; }), false},
        {"rate0.wav", MakeWave(pcm, [](sWaveSpec& w) { w.SamplesPerSec = 0; }), false},
        {"alaw0.wav", MakeWave(aLaw, [](sWaveSpec& w) { w.Channels = 0; }), false},
        // MS ADPCM whose coefficients are not there.
        {"adpcm.wav", MakeWave(pcm, [](sWaveSpec& w) { w.FormatTag = 2; w.BitsPerSample = 4; w.BlockAlign = 256; }),
         false},
        {"cut.wav", CutShortWave(), false},
        {"huge.wav", huge, false},
        {"ogg.wav", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"noise.wav", noise, false},
        {"empty.wav", {}, false},
        {"none.wav", {}, false, false},
        // The sequencer plays a MIDI file: no WAV file for the reader to judge.
        {"song.mid", noise, true},
    };
    cTempDir dir;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = dir.File(c.Name);
        if (c.bThere) {
            ASSERT_TRUE(WriteFileBytes(path, c.Bytes));
        }
        sWaveData wave;
        const eWaveResult read = ReadWaveFile(path.c_str(), wave);
        EXPECT_EQ(c.bMayPlay, SoundPreviewMayPlay(path, read, wave.Format)) << WaveResultText(read, wave.Format);
    }
}

}  // namespace
