// The sound-effect files and the bank's volume rules.

#include <gtest/gtest.h>

#include "game/engine/SoundDefs.h"
#include "game/engine/WaveFile.h"
#include "support/TestFiles.h"
#include "support/WaveBuilder.h"

namespace {

eWaveResult Parse(const std::vector<uint8_t>& bytes, sWaveData& wave)
{
    return ParseWave(bytes.data(), bytes.size(), wave);
}

TEST(WaveFileTest, ReadsTheFormatAndTheSamples)
{
    sWaveSpec spec;
    spec.Channels = 2;
    spec.BitsPerSample = 16;
    spec.SamplesPerSec = 11025;
    spec.Samples = ToneSamples(41);
    sWaveData wave;
    ASSERT_EQ(eWaveResult::Ok, Parse(MakeWave(spec), wave));
    EXPECT_EQ(kWaveFormatPcm, wave.Format.FormatTag);
    EXPECT_EQ(2, wave.Format.Channels);
    EXPECT_EQ(11025u, wave.Format.SamplesPerSec);
    EXPECT_EQ(11025u * 4, wave.Format.AvgBytesPerSec);
    EXPECT_EQ(4, wave.Format.BlockAlign);
    EXPECT_EQ(16, wave.Format.BitsPerSample);
    EXPECT_EQ(spec.Samples, wave.Samples);
}

TEST(WaveFileTest, StepsOverOtherChunksAndTheirPadBytes)
{
    sWaveSpec spec;
    spec.ExtraChunk = "LIST";
    spec.FormatSize = 18;
    spec.Samples = ToneSamples(10);
    sWaveData wave;
    ASSERT_EQ(eWaveResult::Ok, Parse(MakeWave(spec), wave));
    EXPECT_EQ(spec.Samples, wave.Samples);
}

TEST(WaveFileTest, RefusesWhatIsNotAPcmWave)
{
    sWaveSpec pcm;
    pcm.Samples = ToneSamples(16);
    const std::vector<uint8_t> good = MakeWave(pcm);
    sWaveSpec adpcm = pcm;
    adpcm.FormatTag = 2;
    sWaveSpec shortFormat = pcm;
    shortFormat.FormatSize = 14;
    sWaveSpec noChannels = pcm;
    noChannels.Channels = 0;
    sWaveSpec noBlock = pcm;
    noBlock.BitsPerSample = 4;  // 4 bits a frame: a block align of 0
    sWaveSpec noRate = pcm;
    noRate.SamplesPerSec = 0;
    std::vector<uint8_t> notWave = good;
    notWave[8] = 'X';
    std::vector<uint8_t> noData = good;
    noData[36] = 'x';  // "data" -> "xata"
    std::vector<uint8_t> cut = good;
    cut.resize(good.size() - 5);
    struct sCase {
        const char* Name;
        std::vector<uint8_t> Bytes;
        eWaveResult Expect;
    };
    const sCase cases[] = {
        {"not PCM", MakeWave(adpcm), eWaveResult::NotPcm},
        {"format too short", MakeWave(shortFormat), eWaveResult::NoFormat},
        {"no channels", MakeWave(noChannels), eWaveResult::NoSamples},
        {"block align 0", MakeWave(noBlock), eWaveResult::NoSamples},
        {"no sample rate", MakeWave(noRate), eWaveResult::NoSamples},
        {"not WAVE", notWave, eWaveResult::NotWave},
        {"no data chunk", noData, eWaveResult::NoData},
        {"samples cut short", cut, eWaveResult::Truncated},
        {"empty", {}, eWaveResult::NotWave},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 12), eWaveResult::Truncated},
    };
    for (const sCase& c : cases) {
        sWaveData wave;
        EXPECT_EQ(c.Expect, Parse(c.Bytes, wave)) << c.Name;
        EXPECT_TRUE(wave.Samples.empty()) << c.Name;
    }
}

TEST(WaveFileTest, ReadsAFileAndFreesItsSamples)
{
    cTempDir dir;
    sWaveSpec spec;
    spec.Samples = ToneSamples(100);
    ASSERT_TRUE(WriteFileBytes(dir.File("tone.wav"), MakeWave(spec)));
    sWaveData wave;
    ASSERT_TRUE(ReadWaveFile(dir.File("tone.wav").c_str(), wave));
    EXPECT_EQ(100u, wave.Samples.size());
    FreeWaveData(wave);
    EXPECT_TRUE(wave.Samples.empty());
    EXPECT_FALSE(ReadWaveFile(dir.File("none.wav").c_str(), wave));
}

TEST(SoundVolumeTest, VolumesStayWithinTheirRange)
{
    EXPECT_EQ(-10000, ClampSoundVolume(-12000, 0, false));
    EXPECT_EQ(0, ClampSoundVolume(500, -200, true));
    EXPECT_EQ(-700, ClampSoundVolume(-500, -200, true));
    EXPECT_EQ(-10000, SoundVolumeForSetting(0));
    EXPECT_EQ(-800, SoundVolumeForSetting(4));
    EXPECT_EQ(0, SoundVolumeForSetting(10));
    EXPECT_EQ(0, SoundVolumeForSetting(11));
    EXPECT_EQ(-10000, SoundVolumeForSetting(-1));
}

}  // namespace
