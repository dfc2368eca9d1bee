// The sound-effect reader both programs judge a WAV file by: what it takes,
// and each file it refuses with the reason the programs show.

#include <gtest/gtest.h>

#include "framework/WaveFile.h"
#include "support/TestFiles.h"
#include "support/WaveBuilder.h"

namespace {

// An empty vector comes through as size 0, possibly with a null pointer, so ParseWave has to
// settle the size before it reads a byte; the "empty" row below relies on that.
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
    // 41 is no multiple of the 4-byte block (ten blocks and one over), so the last check shows
    // that the reader hands the data back as it stands, without rounding to whole blocks.
    spec.Samples = ToneSamples(41);
    sWaveData wave;
    ASSERT_EQ(eWaveResult::Ok, Parse(MakeWave(spec), wave));
    EXPECT_EQ(kWaveFormatPcm, wave.Format.FormatTag);
    EXPECT_EQ(2, wave.Format.Channels);
    EXPECT_EQ(11025u, wave.Format.SamplesPerSec);
    // The spec gives neither this nor the block align: a block is 2 channels of 16 / 8 = 2 bytes,
    // so 4 bytes, and a second is 11025 of them, 44100 bytes.
    EXPECT_EQ(11025u * 4, wave.Format.AvgBytesPerSec);
    EXPECT_EQ(4, wave.Format.BlockAlign);
    EXPECT_EQ(16, wave.Format.BitsPerSample);
    EXPECT_EQ(spec.Samples, wave.Samples);
}

// The frames a player takes: whole bytes a sample up to 32 bits, up to
// eight channels.
TEST(WaveFileTest, TakesEveryDepthAndChannelCountAPlayerTakes)
{
    struct sCase {
        uint16_t Channels;
        uint16_t Bits;
    };
    // Blocks of 1 * 3 = 3, 2 * 4 = 8 and 8 * 1 = 8 bytes; the 96 bytes of samples divide evenly by
    // each.
    const sCase cases[] = {{1, 24}, {2, 32}, {kMaxWaveChannels, 8}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Channels << " channels of " << c.Bits << " bits");
        sWaveSpec spec;
        spec.Channels = c.Channels;
        spec.BitsPerSample = c.Bits;
        spec.Samples = ToneSamples(96);
        sWaveData wave;
        EXPECT_EQ(eWaveResult::Ok, Parse(MakeWave(spec), wave));
    }
}

TEST(WaveFileTest, StepsOverOtherChunksAndTheirPadBytes)
{
    sWaveSpec spec;
    spec.ExtraChunk = "LIST";
    // Two bytes more than the 16 of the plain PCM fields, so the reader must move on by the size
    // the chunk states, or it would look for the next chunk two bytes early.
    spec.FormatSize = 18;
    spec.Samples = ToneSamples(10);
    sWaveData wave;
    ASSERT_EQ(eWaveResult::Ok, Parse(MakeWave(spec), wave));
    EXPECT_EQ(spec.Samples, wave.Samples);
}

// Each damaged or foreign file is refused for what it is, in the words the
// game's report and the editor's boxes give, and leaves no samples.
TEST(WaveFileTest, RefusesWhatIsNotAWholePcmWaveAndSaysWhy)
{
    sWaveSpec pcm;
    pcm.Samples = ToneSamples(16);
    // One channel of 8 bits with a 16-byte format, which puts "data" at 12 + 8 + 16 = 36. The
    // edits of single bytes below count on that layout.
    const std::vector<uint8_t> good = MakeWave(pcm);
    sWaveSpec adpcm = pcm;
    adpcm.FormatTag = 2;
    sWaveSpec shortFormat = pcm;
    // The bits per sample sit in bytes 14 and 15 of the format, so 14 bytes end just before them.
    shortFormat.FormatSize = 14;
    sWaveSpec noChannels = pcm;
    noChannels.Channels = 0;
    sWaveSpec noBlock = pcm;
    noBlock.BitsPerSample = 4;  // 4 bits a frame: a block align of 0
    sWaveSpec noRate = pcm;
    noRate.SamplesPerSec = 0;
    sWaveSpec muLaw;
    muLaw.FormatTag = kWaveFormatMuLaw;
    muLaw.FormatSize = 18;
    muLaw.Samples = ToneSamples(16);
    std::vector<uint8_t> muLawCut = MakeWave(muLaw);
    // Takes 5 of the 16 sample bytes while the header still claims all 16.
    muLawCut.resize(muLawCut.size() - 5);
    std::vector<uint8_t> notWave = good;
    notWave[8] = 'X';
    std::vector<uint8_t> noData = good;
    noData[36] = 'x';  // "data" -> "xata"
    std::vector<uint8_t> cut = good;
    cut.resize(good.size() - 5);
    const std::vector<uint8_t> ogg = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0x12, 0x34};
    const std::string kBadPcm = "PCMの形式が壊れています（チャンネル数などが0）";
    struct sCase {
        const char* Name;
        std::vector<uint8_t> Bytes;
        eWaveResult Expect;
        std::string Reason;
    };
    // The rows also fix the order of the checks. ADPCM is NotPcm at once, even with no channels,
    // while mu-law is judged like PCM first: a damaged one reports NoSamples, BadFrame or
    // Truncated, and only a whole one ends as NotPcm. Zero fields come before the frame check, so
    // a block align of 0 is NoSamples and not BadFrame. The lambdas set header fields that
    // contradict each other, such as 16 bits in a block of 1 byte.
    const sCase cases[] = {
        {"empty", {}, eWaveResult::Empty, "ファイルが空です"},
        {"OGG bytes", ogg, eWaveResult::NotWave, "WAVEファイルではありません"},
        {"not WAVE", notWave, eWaveResult::NotWave, "WAVEファイルではありません"},
        {"mu-law", MuLawWave(100), eWaveResult::NotPcm, "PCM形式ではありません（形式番号 7）"},
        {"ADPCM", MakeWave(adpcm), eWaveResult::NotPcm, "PCM形式ではありません（形式番号 2）"},
        {"format too short", MakeWave(shortFormat), eWaveResult::NoFormat,
         "フォーマット情報（fmt チャンク）がありません"},
        {"no channels", MakeWave(noChannels), eWaveResult::NoSamples, kBadPcm},
        {"block align 0", MakeWave(noBlock), eWaveResult::NoSamples, kBadPcm},
        {"no sample rate", MakeWave(noRate), eWaveResult::NoSamples, kBadPcm},
        {"4 bits in a byte", MakeWave(pcm, [](sWaveSpec& w) { w.BitsPerSample = 4; w.BlockAlign = 1; }),
         eWaveResult::BadFrame, "PCMの形式が正しくありません（1チャンネル、4ビット、ブロック1バイト）"},
        {"12 bits", MakeWave(pcm, [](sWaveSpec& w) { w.BitsPerSample = 12; w.BlockAlign = 2; }),
         eWaveResult::BadFrame, "PCMの形式が正しくありません（1チャンネル、12ビット、ブロック2バイト）"},
        {"64 bits", MakeWave(pcm, [](sWaveSpec& w) { w.BitsPerSample = 64; }), eWaveResult::BadFrame,
         "PCMの形式が正しくありません（1チャンネル、64ビット、ブロック8バイト）"},
        {"a block narrower than a frame",
         MakeWave(pcm, [](sWaveSpec& w) { w.Channels = 2; w.BitsPerSample = 16; w.BlockAlign = 1; }),
         eWaveResult::BadFrame, "PCMの形式が正しくありません（2チャンネル、16ビット、ブロック1バイト）"},
        {"nine channels", MakeWave(pcm, [](sWaveSpec& w) { w.Channels = kMaxWaveChannels + 1; }),
         eWaveResult::BadFrame, "PCMの形式が正しくありません（9チャンネル、8ビット、ブロック9バイト）"},
        {"mu-law of no channels", MakeWave(muLaw, [](sWaveSpec& w) { w.Channels = 0; }), eWaveResult::NoSamples,
         "形式番号 7 の形式が壊れています（チャンネル数などが0）"},
        {"mu-law of no block", MakeWave(muLaw, [](sWaveSpec& w) { w.BlockAlign = 0; }), eWaveResult::NoSamples,
         "形式番号 7 の形式が壊れています（チャンネル数などが0）"},
        {"mu-law of 16 bits", MakeWave(muLaw, [](sWaveSpec& w) { w.BitsPerSample = 16; w.BlockAlign = 1; }),
         eWaveResult::BadFrame, "形式番号 7 の形式が正しくありません（1チャンネル、16ビット、ブロック1バイト）"},
        {"mu-law cut short", muLawCut, eWaveResult::Truncated, "ファイルが途中で切れています"},
        // The frame of another encoding is not the reader's to judge.
        {"ADPCM of no channels", MakeWave(adpcm, [](sWaveSpec& w) { w.Channels = 0; }), eWaveResult::NotPcm,
         "PCM形式ではありません（形式番号 2）"},
        {"no data chunk", noData, eWaveResult::NoData, "波形データ（data チャンク）がありません"},
        {"samples cut short", cut, eWaveResult::Truncated, "ファイルが途中で切れています"},
        {"a header claiming two seconds", CutShortWave(), eWaveResult::Truncated, "ファイルが途中で切れています"},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 12), eWaveResult::Truncated,
         "ファイルが途中で切れています"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new wave for each row, so that no format from the row before can show up in the
        // reason.
        sWaveData wave;
        const eWaveResult result = Parse(c.Bytes, wave);
        EXPECT_EQ(c.Expect, result);
        // The reason is built from wave.Format, so a refusing parse must still have filled in the
        // fields it read: the ADPCM row gets its 2 from FormatTag.
        EXPECT_EQ(c.Reason, WaveResultText(result, wave.Format));
        EXPECT_TRUE(wave.Samples.empty());
    }
}

// A file is read whole through the platform; one that is not there is
// told as such, and one that is goes through the same checks as bytes.
TEST(WaveFileTest, ReadsAFileAndSaysWhyOneIsRefused)
{
    cTempDir dir;
    sWaveSpec spec;
    spec.Samples = ToneSamples(100);
    ASSERT_TRUE(WriteFileBytes(dir.File("tone.wav"), MakeWave(spec)));
    ASSERT_TRUE(WriteFileBytes(dir.File("cut.wav"), CutShortWave()));
    sWaveData wave;
    ASSERT_EQ(eWaveResult::Ok, ReadWaveFile(dir.File("tone.wav").c_str(), wave));
    EXPECT_EQ(100u, wave.Samples.size());
    EXPECT_EQ("", WaveResultText(eWaveResult::Ok, wave.Format));
    // Empties the samples, so the refused reads below start from an empty wave and must leave it
    // so.
    FreeWaveData(wave);
    EXPECT_TRUE(wave.Samples.empty());

    EXPECT_EQ(eWaveResult::Truncated, ReadWaveFile(dir.File("cut.wav").c_str(), wave));
    EXPECT_EQ(eWaveResult::Missing, ReadWaveFile(dir.File("none.wav").c_str(), wave));
    EXPECT_EQ("ファイルがないか、読めません", WaveResultText(eWaveResult::Missing, wave.Format));
    EXPECT_TRUE(wave.Samples.empty());
}

}  // namespace
