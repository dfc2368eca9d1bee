// Vox.dll (built beside the tests) and the OGG engine over it, with the
// short OGG file the build makes; sound goes to the null ALSA device.

#include <gtest/gtest.h>

#include <climits>

#include "MusicTestSupport.h"
#include "support/OggBuilder.h"
#include "support/ReportLogFixture.h"
#include "framework/Log.h"
#include "framework/win32/MusicBank.h"
#include "framework/win32/Vox.h"
#include "framework/win32/WideText.h"

namespace {

// Drives the player interface straight from the DLL's CreateVox export, without cVox in between.
class VoxDllTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_hModule = LoadLibraryW((ProgramFolder() + L"Vox.dll").c_str());
        ASSERT_NE(nullptr, m_hModule);
        // The cast goes through void* because some compilers warn about a direct cast between
        // unlike function pointer types.
        auto create = reinterpret_cast<VoxCreateProc>(reinterpret_cast<void*>(GetProcAddress(m_hModule, "CreateVox")));
        ASSERT_NE(nullptr, create);
        m_pPlayer = create();
        ASSERT_NE(nullptr, m_pPlayer);
    }
    // Also runs when an assertion in SetUp failed, hence both checks. The player is released
    // before the DLL is unloaded, because its code lives in the DLL.
    void TearDown() override
    {
        if (m_pPlayer) {
            m_pPlayer->Release();
        }
        if (m_hModule) {
            FreeLibrary(m_hModule);
        }
    }

    HMODULE m_hModule = nullptr;
    VoxPlayer* m_pPlayer = nullptr;
    cTempDir m_Dir;
};

TEST_F(VoxDllTest, LoadsOnlyOggVorbisFiles)
{
    EXPECT_NE(0, m_pPlayer->Load(BesideTestProgram("Short.ogg").c_str()));
    EXPECT_EQ(0, m_pPlayer->Load(m_Dir.File("none.ogg").c_str()));
    const std::string wav = m_Dir.File("not.ogg");
    // A WAV under an .ogg name: the load has to judge the content, not the extension.
    ASSERT_TRUE(WriteFileBytes(wav, SilentWav(100)));
    EXPECT_EQ(0, m_pPlayer->Load(wav.c_str()));
    EXPECT_EQ(0, m_pPlayer->Play());  // nothing loaded

    // A Japanese file name reaches the file system.
    const std::string japanese = m_Dir.File("曲ソ.ogg");
    // In CP932 ソ is 83 5C, and its second byte is also the code of a backslash, so handling the
    // path byte by byte could split the name there.
    ASSERT_TRUE(WriteFileBytes(japanese, ReadFileBytes(BesideTestProgram("Short.ogg"))));
    EXPECT_NE(0, m_pPlayer->Load(japanese.c_str()));
}

TEST_F(VoxDllTest, PlaysOnceOrRepeatsAndStops)
{
    ASSERT_NE(0, m_pPlayer->Load(BesideTestProgram("Short.ogg").c_str()));
    m_pPlayer->SetLoop(0);
    ASSERT_NE(0, m_pPlayer->Play());
    EXPECT_TRUE(PollUntil([&] { return m_pPlayer->IsPlaying() == 0; }));  // 0.2 s, once
    // LoopsDone counts repeats, not passes: a single pass with the loop set to 0 leaves it at 0.
    EXPECT_EQ(0, m_pPlayer->LoopsDone());
    // The frames of exactly one pass; 4410 in 0.2 s makes 22050 a second. A pass cut short or
    // played twice would change the count.
    EXPECT_EQ(4410u, m_pPlayer->FramesQueued());

    m_pPlayer->SetLoop(INT_MAX);
    ASSERT_NE(0, m_pPlayer->Play());
    EXPECT_TRUE(PollUntil([&] { return m_pPlayer->LoopsDone() >= 3; }));
    EXPECT_NE(0, m_pPlayer->IsPlaying());
    m_pPlayer->Stop();
    EXPECT_EQ(0, m_pPlayer->IsPlaying());
    m_pPlayer->Close();
    // Close drops the loaded file, so Play fails just as it does before a first load.
    EXPECT_EQ(0, m_pPlayer->Play());
}

// The files that once broke the decoder are refused; the one whose samples
// go far beyond full scale plays to its end.
TEST_F(VoxDllTest, RefusesHostileFilesAndPlaysTheLoudOne)
{
    const std::vector<uint8_t> tone = ReadFileBytes(BesideTestProgram(kToneStereoOgg));
    ASSERT_FALSE(tone.empty());
    for (const sHostileOggCase& c : kHostileOggs) {
        // Names the case in a failure message, since all of them share the checks below.
        SCOPED_TRACE(c.szName);
        const std::string path = m_Dir.File(std::string(c.szName) + ".ogg");
        ASSERT_TRUE(WriteFileBytes(path, MakeHostileOgg(c.Kind, tone)));
        if (c.Kind != eHostileOgg::LoudCodebooks) {
            EXPECT_EQ(0, m_pPlayer->Load(path.c_str()));
            continue;
        }
        ASSERT_NE(0, m_pPlayer->Load(path.c_str()));
        m_pPlayer->SetLoop(0);
        ASSERT_NE(0, m_pPlayer->Play());
        EXPECT_TRUE(PollUntil([&] { return m_pPlayer->IsPlaying() == 0; }));
        // The full count shows that decoding went through to the end; IsPlaying at 0 alone would
        // also fit a player that gave up early.
        EXPECT_EQ(static_cast<uint32_t>(kToneFrames), m_pPlayer->FramesQueued());
    }
}

TEST(VoxTest, PlaysOnItsPlayersAndForgetsAFailedFile)
{
    cTempDir dir;
    cVox vox;
    ASSERT_EQ(1, vox.Init());
    ASSERT_EQ(1, vox.Create(2));
    const std::string ogg = BesideTestProgram("Short.ogg");
    EXPECT_EQ(1, vox.Play(1, ogg.c_str(), true));
    EXPECT_EQ(1, vox.PlayingIndex());
    EXPECT_TRUE(PollUntil([&] { return vox.Player(1)->LoopsDone() >= 1; }));
    EXPECT_EQ(1, vox.Play(0, ogg.c_str(), false));
    // Starting player 0 stops player 1, which was set to repeat and would not have ended by
    // itself.
    EXPECT_EQ(0, vox.Player(1)->IsPlaying());  // the other one was stopped
    EXPECT_EQ(0, vox.Play(0, dir.File("none.ogg").c_str(), true));
    // Player 0 was the playing one before the failed load, so -1 shows that the failure cleared
    // the index instead of leaving it at 0.
    EXPECT_EQ(-1, vox.PlayingIndex());
    EXPECT_EQ(0, vox.Play(0, "", true));
    vox.Release();
    EXPECT_FALSE(vox.IsLoaded());
}

// The box names the file, why it could not be used, and what goes without
// it.
std::string NoVoxText(const std::string& path, const char* reason)
{
    return std::string("エラー:oggの初期化に失敗！\n") + path + " を読み込めません。\n理由：" + reason +
           "\nOGG の音楽は鳴りません（MIDI の音楽と効果音は鳴ります）。";
}

TEST(VoxTest, MissingDllIsReportedAndNotLookedForElsewhere)
{
    cTempDir dir;
    // A Vox.dll in the current folder must not stand in for the missing one.
    wchar_t current[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, current);
    ASSERT_TRUE(SetCurrentDirectoryW(Cp932ToWide(dir.Path()).c_str()));
    ASSERT_TRUE(WriteFileBytes(dir.File("Vox.dll"), ReadFileBytes(BesideTestProgram("Vox.dll"))));
    // Must exist before Init, because the error box is modal and would hold up this thread until
    // something answers it.
    cMessageBoxCloser closer;
    cVox vox;
    // Nothing is written under sub, so this path names a missing file while a usable Vox.dll lies
    // one level up, in the current folder.
    const std::string path = dir.File("sub") + "\\Vox.dll";
    vox.SetDllPath(Cp932ToWide(path));
    EXPECT_EQ(0, vox.Init());
    // Put back before dir goes out of scope, because Windows does not remove a folder that is the
    // current one of a process.
    SetCurrentDirectoryW(current);
    EXPECT_FALSE(vox.IsLoaded());
    EXPECT_EQ((std::vector<std::string>{NoVoxText(path, "ファイルが見つかりません。")}), closer.Texts());
    EXPECT_EQ(ProgramFolder() + L"Vox.dll", cVox().DllPath());
}

TEST(VoxTest, AFileThatIsNoPlayerIsToldSo)
{
    cTempDir dir;
    wchar_t system[MAX_PATH] = {};
    ASSERT_NE(0u, GetSystemDirectoryW(system, MAX_PATH));
    const std::vector<uint8_t> cases[] = {
        {'n', 'o', 't', ' ', 'a', ' ', 'D', 'L', 'L'},             // not a program at all
        ReadFileBytes(WideToCp932(system) + "\\version.dll"),     // a DLL without the player
    };
    for (const std::vector<uint8_t>& bytes : cases) {
        ASSERT_FALSE(bytes.empty());
        const std::string path = dir.File("Vox.dll");
        // Both rounds write to the same path. Windows refuses to overwrite a loaded DLL, so the
        // second write also needs the first round to have left nothing loaded.
        ASSERT_TRUE(WriteFileBytes(path, bytes));
        cMessageBoxCloser closer;
        cVox vox;
        vox.SetDllPath(Cp932ToWide(path));
        EXPECT_EQ(0, vox.Init());
        EXPECT_FALSE(vox.IsLoaded());
        EXPECT_EQ((std::vector<std::string>{NoVoxText(path, "このプログラムでは使えない形式のファイルです。")}),
                  closer.Texts());
    }
}

}  // namespace
