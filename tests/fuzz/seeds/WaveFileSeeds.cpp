// Sound-effect files from the tests' WAV writer: PCM of each depth and
// channel count, format chunks with and without the extra-size word, other
// chunks around the format, formats that are not PCM (ADPCM, mu-law, A-law),
// frames the reader refuses (no channels, a depth of 64 bits, a block that
// is not a frame, an A-law file of no channels), a header whose samples run
// past the file's end, and an empty file.

#include "framework/WaveFile.h"
#include "seeds/SeedSink.h"
#include "support/WaveBuilder.h"

void WriteWaveFileSeeds(cSeedSink& sink)
{
    sWaveSpec mono;
    mono.Samples = ToneSamples(64);
    sink.Add("pcm8-mono", MakeWave(mono));
    sWaveSpec stereo = mono;
    stereo.Channels = 2;
    stereo.BitsPerSample = 16;
    stereo.SamplesPerSec = 44100;
    stereo.Samples = ToneSamples(129);  // odd: a pad byte after the samples
    sink.Add("pcm16-stereo", MakeWave(stereo));
    sWaveSpec extended = mono;
    extended.FormatSize = 18;
    extended.ExtraChunk = "LIST";
    sink.Add("extra-chunks", MakeWave(extended));
    sWaveSpec adpcm = mono;
    adpcm.FormatTag = 2;
    adpcm.FormatSize = 20;
    sink.Add("not-pcm", MakeWave(adpcm));
    sink.Add("mu-law", MuLawWave(64));
    sWaveSpec aLaw = mono;
    aLaw.FormatTag = kWaveFormatALaw;
    aLaw.FormatSize = 18;
    sink.Add("a-law", MakeWave(aLaw));
    sink.Add("no-channels", MakeWave(mono, [](sWaveSpec& w) { w.Channels = 0; }));
    sink.Add("deep", MakeWave(mono, [](sWaveSpec& w) { w.BitsPerSample = 64; }));
    sink.Add("narrow-block", MakeWave(stereo, [](sWaveSpec& w) { w.BlockAlign = 1; }));
    sink.Add("a-law-no-channels", MakeWave(aLaw, [](sWaveSpec& w) { w.Channels = 0; }));
    sink.Add("cut-short", CutShortWave());
    sink.Add("empty", {});
    for (const char* word : {"RIFF", "WAVE", "fmt ", "data", "LIST"}) {
        sink.Keyword(word);
    }
}
