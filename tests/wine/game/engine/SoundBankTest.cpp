// The sound-effect bank on DirectSound under Wine, with no sound card (the
// ALSA null device): generated PCM files load and play, a file the reader
// refuses is reported with its reason.

#include <windows.h>

#include <gtest/gtest.h>

#include "framework/Log.h"
#include "game/engine/win32/SoundBank.h"
#include "support/TestFiles.h"
#include "support/WaveBuilder.h"

namespace {

class cSoundBankTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetErrorLog(true, m_Dir.File("EC_Game.txt"));
        sWaveSpec mono;
        mono.Samples = ToneSamples(2205);
        sWaveSpec stereo;
        stereo.Channels = 2;
        stereo.BitsPerSample = 16;
        stereo.Samples = ToneSamples(4410);
        sWaveSpec adpcm = mono;
        adpcm.FormatTag = 2;
        m_Mono = m_Dir.File("効果音.wav");
        m_Stereo = m_Dir.File("stereo.wav");
        m_NotPcm = m_Dir.File("adpcm.wav");
        ASSERT_TRUE(WriteFileBytes(m_Mono, MakeWave(mono)));
        ASSERT_TRUE(WriteFileBytes(m_Stereo, MakeWave(stereo)));
        ASSERT_TRUE(WriteFileBytes(m_NotPcm, MakeWave(adpcm)));
        m_hWnd = CreateWindowW(L"STATIC", L"sound", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
        ASSERT_TRUE(DSInit(m_Device, m_hWnd, 22050, 8, 1)) << "the null device gives DirectSound a device";
    }
    void TearDown() override
    {
        DSRelease(m_Device);
        DestroyWindow(m_hWnd);
        SetErrorLog(false, "");
    }
    DSSOUNDDEF Def(const std::string& file, int32_t duplicates, int32_t volume)
    {
        DSSOUNDDEF def;
        SetText(def.szFileName, file);
        def.nDuplicates = duplicates;
        def.nVolume = volume;
        return def;
    }
    static void SetText(char (&field)[260], const std::string& text)
    {
        text.copy(field, sizeof field - 1);
        field[std::min(text.size(), sizeof field - 1)] = '\0';
    }
    bool IsPlaying(DSSOUNDDATA& entry, size_t buffer)
    {
        DWORD status = 0;
        entry.lpBuffers[buffer]->GetStatus(&status);
        return (status & DSBSTATUS_PLAYING) != 0;
    }

    cTempDir m_Dir;
    std::string m_Mono, m_Stereo, m_NotPcm;
    HWND m_hWnd = nullptr;
    // Bound to the device, so made before it and gone after it.
    DSSoundVector m_Entries;
    cSoundDevice m_Device;
};

TEST_F(cSoundBankTest, TheBankLoadsEachDefinitionWithItsCopiesAndVolume)
{
    DSSoundDefVector defs;
    defs.push_back(Def(m_Mono, 3, -300));
    defs.push_back(Def(m_Stereo, 1, -500));
    ASSERT_EQ(1, DSBindBank(m_Device, m_Entries, defs, 0));
    ASSERT_EQ(2u, m_Entries.size());
    EXPECT_EQ(3, m_Entries[0].nCount);
    EXPECT_EQ(-300, DSGetVolume(m_Device, m_Entries[0], 2));
    EXPECT_EQ(-500, DSGetVolume(m_Device, m_Entries[1], 0));
    EXPECT_EQ(m_Mono, m_Entries[0].szName);
    // Binding again loads only what is not loaded, with the bank's own
    // volume when it is not 0.
    DSReleaseSound(m_Device, m_Entries[1]);
    DSBindBank(m_Device, m_Entries, defs, -800);
    EXPECT_EQ(-800, DSGetVolume(m_Device, m_Entries[1], 0));
    EXPECT_EQ(-300, DSGetVolume(m_Device, m_Entries[0], 0));
}

TEST_F(cSoundBankTest, ADeviceReleasesTheEntriesBoundToItWhenItGoes)
{
    DSSoundDefVector defs;
    defs.push_back(Def(m_Mono, 2, 0));
    DSSoundVector entries;  // outlives the device bound to it
    {
        cSoundDevice device;
        ASSERT_TRUE(DSInit(device, m_hWnd, 22050, 8, 1));
        DSBindBank(device, entries, defs, 0);
        ASSERT_EQ(2, entries[0].nCount);
    }
    EXPECT_TRUE(entries[0].lpBuffers.empty());
    EXPECT_EQ(0, entries[0].nCount);
}

TEST_F(cSoundBankTest, EachPlayTakesTheNextCopyInTurn)
{
    DSSOUNDDATA entry;
    ASSERT_TRUE(DSLoadSound(m_Device, entry, m_Mono.c_str(), 3, 0));
    for (int i = 0; i < 3; ++i) {
        DSPlay(m_Device, entry, 0);
        EXPECT_TRUE(IsPlaying(entry, static_cast<size_t>(i))) << i;
    }
    EXPECT_EQ(0, entry.nNext);
    DSPlay(m_Device, entry, 0);  // the fourth request restarts the first copy
    EXPECT_EQ(1, entry.nNext);
    EXPECT_TRUE(IsPlaying(entry, 0));
    DSPlay(m_Device, entry, DSBPLAY_LOOPING);
    DSReleaseSound(m_Device, entry);
    EXPECT_TRUE(entry.lpBuffers.empty());
}

TEST_F(cSoundBankTest, VolumesAreClampedAndRelativeOnesAdded)
{
    DSSOUNDDATA entry;
    ASSERT_TRUE(DSLoadSound(m_Device, entry, m_Stereo.c_str(), 2, 0));
    EXPECT_EQ(0, DSGetVolume(m_Device, entry, 1)) << "volume 0 leaves the creation volume (full)";
    EXPECT_EQ(-10000, DSSetVolume(m_Device, entry, 0, -12000, 0));
    EXPECT_EQ(-10000, DSGetVolume(m_Device, entry, 0));
    DSSetVolume(m_Device, entry, 1, -200, 0);
    EXPECT_EQ(0, DSSetVolume(m_Device, entry, 1, 500, 1));
    EXPECT_EQ(0, DSGetVolume(m_Device, entry, 1));
    EXPECT_EQ(0, DSSetVolume(m_Device, entry, 5, -100, 0)) << "no such copy";
    DSReleaseSound(m_Device, entry);
}

// A file the reader refuses is told in the report log as well as the
// error log, with the reason after the refusal line: the files a maker
// brings (an empty file, an OGG file named .wav, a file cut short, mu-law
// samples) and the formats the game cannot play or that are damaged.
TEST_F(cSoundBankTest, AFileThatCannotLoadIsToldInBothLogsWithItsReason)
{
    ASSERT_EQ(1, OpenReportLog(m_Dir.File("Report_Game.txt")));
    sWaveSpec silent;
    silent.Channels = 0;
    silent.Samples = ToneSamples(100);
    sWaveSpec deep = silent;  // a depth Wine's mixer reads past its samples with
    deep.Channels = 1;
    deep.BitsPerSample = 64;
    struct sCase {
        std::string File;
        std::vector<uint8_t> Bytes;
        const char* Reason;
        bool bThere = true;  // false: no file of that name
    };
    const sCase cases[] = {
        {m_Dir.File("empty.wav"), {}, "ファイルが空です"},
        {m_Dir.File("gone.wav"), {}, "ファイルがないか、読めません", false},
        {m_Dir.File("ogg.wav"), {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "WAVEファイルではありません"},
        {m_Dir.File("cut.wav"), CutShortWave(), "ファイルが途中で切れています"},
        {m_Dir.File("mulaw.wav"), MuLawWave(800), "PCM形式ではありません（形式番号 7）"},
        {m_NotPcm, ReadFileBytes(m_NotPcm), "PCM形式ではありません（形式番号 2）"},
        {m_Dir.File("nochannels.wav"), MakeWave(silent), "PCMの形式が壊れています（チャンネル数などが0）"},
        {m_Dir.File("deep.wav"), MakeWave(deep), "PCMの形式が正しくありません（1チャンネル、64ビット、ブロック8バイト）"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.File);
        if (c.bThere) {
            ASSERT_TRUE(WriteFileBytes(c.File, c.Bytes));
        }
        DSSOUNDDATA entry;
        EXPECT_FALSE(DSLoadSound(m_Device, entry, c.File.c_str(), 2, 0));
        const std::string line = c.File + "読み込み失敗！（" + c.Reason + "）";
        EXPECT_EQ(line, ReadLines(m_Dir.File("EC_Game.txt")).back());
        EXPECT_EQ(line, ReadLines(m_Dir.File("Report_Game.txt")).back());
        DSPlay(m_Device, entry, 0);  // an entry that did not load plays nothing
        DSReleaseSound(m_Device, entry);
    }
}

TEST_F(cSoundBankTest, WithoutDirectSoundNothingLoadsAndNothingFails)
{
    DSRelease(m_Device);
    DSSOUNDDATA entry;
    EXPECT_TRUE(DSLoadSound(m_Device, entry, m_Mono.c_str(), 2, 0));
    EXPECT_TRUE(entry.lpBuffers.empty());
    DSPlay(m_Device, entry, 0);
    EXPECT_EQ(0, DSSetVolume(m_Device, entry, 0, -100, 0));
}

}  // namespace
