// Sound-effect files from the tests' WAV writer: PCM of each depth and
// channel count, format chunks with and without the extra-size word, other
// chunks around the format, formats that are not PCM (ADPCM, mu-law), a
// header whose samples run past the file's end, and an empty file.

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
    sink.Add("cut-short", CutShortWave());
    sink.Add("empty", {});
    for (const char* word : {"RIFF", "WAVE", "fmt ", "data", "LIST"}) {
        sink.Keyword(word);
    }
}
