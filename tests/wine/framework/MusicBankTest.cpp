// The music bank choosing its engine by slot: OGG through Vox.dll, MIDI
// through the stream player (on a stand-in stream).

#include <gtest/gtest.h>

#include <algorithm>

#include "MusicTestSupport.h"
#include "support/MidiBuilder.h"
#include "support/OggBuilder.h"
#include "support/ReportLogFixture.h"
#include "framework/Log.h"
#include "framework/win32/MusicBank.h"
#include "framework/win32/WideText.h"

namespace {

class MusicBankTest : public cReportLogTest {
protected:
    void SetUp() override
    {
        // The base comes first, since the song is written into its m_Dir.
        cReportLogTest::SetUp();
        cMidiTrack track;
        track.NoteOn(0, 0, 60, 100).End(480);
        m_Mid = m_Dir.File("song.mid");
        ASSERT_TRUE(WriteFileBytes(m_Mid, cMidiBuilder(0, 480).Add(track).Bytes()));
        m_Ogg = BesideTestProgram("Short.ogg");
    }

    // Counts the tries to open a MIDI stream. A player opens its stream when it is made, so a
    // higher count means the song was started afresh.
    int Opens()
    {
        int n = 0;
        for (const std::string& call : m_Stream.Calls()) {
            n += call == "Open";
        }
        return n;
    }

    // The index is tested first, so Player(0) is not touched while no OGG is playing.
    bool OggPlaying() { return m_Bank.Vox().PlayingIndex() >= 0 && m_Bank.Vox().Player(0)->IsPlaying(); }
    bool MidiPlaying()
    {
        cMidiPlayer* pPlayer = m_Bank.Midi().Player(0);
        // The slot may hold no player yet, which counts as not playing.
        return pPlayer && pPlayer->State() == cMidiPlayer::Playing;
    }

    cFakeMidiStream m_Stream;
    std::vector<std::string> m_OggNames;
    std::vector<std::string> m_MidiNames;
    cMusicBank m_Bank;
    std::string m_Mid;
    std::string m_Ogg;
};

TEST_F(MusicBankTest, SetFileSortsSlotsByExtension)
{
    // Both lists are empty before this, so Init has to size them to the one slot for the [0] below
    // to exist.
    ASSERT_EQ(1, m_Bank.Init(1, &m_OggNames, &m_MidiNames, 1));
    struct Case {
        const char* path;
        int result;
        int32_t kind;
        const char* ogg;
        const char* midi;
    };
    // A MIDI extension is stored in lower case, because cMidi plays nothing but ".mid", while an
    // OGG name keeps its case. An unknown extension goes into both lists, and a name without one
    // into neither, both with result 0.
    const Case cases[] = {
        {"bgm\\a.mid", 1, cMusicBank::KindMidi, "", "bgm\\a.mid"},
        {"bgm\\曲.MID", 1, cMusicBank::KindMidi, "", "bgm\\曲.mid"},
        {"bgm\\b.ogg", 1, cMusicBank::KindOgg, "bgm\\b.ogg", ""},
        {"bgm\\b.OGG", 1, cMusicBank::KindOgg, "bgm\\b.OGG", ""},
        {"bgm\\c.wav", 0, cMusicBank::KindUnknown, "bgm\\c.wav", "bgm\\c.wav"},
        {"bgm\\none", 0, cMusicBank::KindUnknown, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Every case uses slot 0, so names left by the case before would hide that a list was not
        // written.
        m_OggNames[0].clear();
        m_MidiNames[0].clear();
        EXPECT_EQ(c.result, m_Bank.SetFile(0, c.path));
        EXPECT_EQ(c.kind, m_Bank.Kind(0));
        EXPECT_EQ(c.ogg, m_OggNames[0]);
        EXPECT_EQ(c.midi, m_MidiNames[0]);
    }
}

TEST_F(MusicBankTest, EachEngineStopsTheOtherAndTheCurrentSlotIsNotRestarted)
{
    ASSERT_EQ(1, m_Bank.Init(1, &m_OggNames, &m_MidiNames, 2));
    ASSERT_EQ(1, m_Bank.SetFile(0, m_Mid));
    ASSERT_EQ(1, m_Bank.SetFile(1, m_Ogg));

    // The last argument forces a restart and the one before it is the stop mode for what was
    // playing.
    EXPECT_EQ(1, m_Bank.Play(0, 0, true, false, false));
    EXPECT_EQ(cMusicBank::EngineMidi, m_Bank.Engine(0));
    EXPECT_TRUE(MidiPlaying());
    EXPECT_EQ(1, m_Bank.Play(0, 0, true, false, false));
    EXPECT_EQ(1, Opens());  // the same slot again: not restarted
    EXPECT_EQ(1, m_Bank.Play(0, 0, true, false, true));
    EXPECT_EQ(2, Opens());  // unless forced

    EXPECT_EQ(1, m_Bank.Play(0, 1, true, false, false));
    // Changing the engine stops the other one: the song's player is no longer playing once the OGG
    // is.
    EXPECT_EQ(cMusicBank::EngineOgg, m_Bank.Engine(0));
    EXPECT_TRUE(OggPlaying());
    EXPECT_FALSE(MidiPlaying());

    EXPECT_EQ(1, m_Bank.Play(0, 0, true, false, false));
    EXPECT_TRUE(MidiPlaying());
    // The same in the other direction, with the OGG player kept but silent.
    EXPECT_EQ(0, m_Bank.Vox().Player(0)->IsPlaying());

    m_Bank.Stop();
    EXPECT_FALSE(MidiPlaying());
    EXPECT_EQ(0, m_Bank.CurrentSlot());  // stopping keeps the slot current
}

TEST_F(MusicBankTest, AnUnknownSlotTriesOggThenMidi)
{
    // The names are set directly and SetFile is not called, so the slot has no known kind and the
    // bank has to try the files themselves.
    m_OggNames = {m_Dir.File("Free.ogg")};  // missing
    m_MidiNames = {m_Mid};
    ASSERT_EQ(1, m_Bank.Init(1, &m_OggNames, &m_MidiNames, 1));
    EXPECT_EQ(1, m_Bank.Play(0, 0, false, false, false));
    EXPECT_EQ(cMusicBank::EngineMidi, m_Bank.Engine(0));

    m_OggNames[0] = m_Ogg;
    // Forced, because slot 0 is already current and would otherwise not be started again.
    EXPECT_EQ(1, m_Bank.Play(0, 0, false, true, true));
    EXPECT_EQ(cMusicBank::EngineOgg, m_Bank.Engine(0));
    EXPECT_EQ(cMidiPlayer::Paused, m_Bank.Midi().Player(0)->State());  // the given stop mode
}

TEST_F(MusicBankTest, AFileThatCannotPlayLeavesNothingPlaying)
{
    ASSERT_EQ(1, m_Bank.Init(1, &m_OggNames, &m_MidiNames, 2));
    m_Bank.SetFile(0, m_Ogg);
    // SetFile goes by the extension and doesn't look for the file, so the failure comes from Play.
    m_Bank.SetFile(1, m_Dir.File("gone.ogg"));
    ASSERT_EQ(1, m_Bank.Play(0, 0, true, false, false));
    EXPECT_EQ(0, m_Bank.Play(0, 1, true, false, false));
    // The failed start has already ended slot 0's music, so neither a slot nor an engine stays
    // current. A later Play of slot 0 is therefore not taken for a repeat.
    EXPECT_EQ(-1, m_Bank.CurrentSlot());
    EXPECT_EQ(cMusicBank::EngineNone, m_Bank.Engine(0));
    EXPECT_FALSE(OggPlaying());
}

// A file that can't be played is told with its reason in both logs, and
// in the box of the editor's previews.
TEST_F(MusicBankTest, AFileThatCannotPlayIsToldWithItsReason)
{
    SetErrorLog(true, m_Dir.File("EC_Test.txt"));
    // A good OGG that the damaged ones are made from; without it those cases would test nothing.
    const std::vector<uint8_t> tone = ReadFileBytes(BesideTestProgram(kToneStereoOgg));
    ASSERT_FALSE(tone.empty());
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;  // none: no file
        const char* reason;
    };
    // The cases go from a missing file through a wrong format to damage inside the right format.
    // The two bad MIDI files differ in their start: broken.mid has the MThd mark and then ends,
    // noise.mid lacks it, and the number in the reason tells them apart.
    const Case cases[] = {
        {"gone.ogg", {}, "ファイルがないか、読めません"},
        {"wave.ogg", SilentWav(10), "OGGファイルではありません"},
        {"count.ogg", MakeHostileOgg(eHostileOgg::CommentCountWraps, tone), "Vorbisのコメントヘッダが壊れています"},
        {"book.ogg", MakeHostileOgg(eHostileOgg::OverfullSparseBook, tone), "音声を復号できません"},
        {"gone.mid", {}, "ファイルが開けません"},
        {"noise.mid", {0x52, 0x13, 0xc7, 0x00, 0xfe, 0x41, 0x9a, 0x07, 0x66, 0xd1}, "標準MIDIでない(4)"},
        {"broken.mid", {'M', 'T', 'h', 'd'}, "標準MIDIでない(6)"},
    };
    ASSERT_EQ(1, m_Bank.Init(1, &m_OggNames, &m_MidiNames, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_Dir.File(c.name);
        if (!c.bytes.empty()) {
            ASSERT_TRUE(WriteFileBytes(path, c.bytes));
        }
        ASSERT_EQ(1, m_Bank.SetFile(0, path));
        // Forced, so that the rule about the current slot can't skip the attempt.
        EXPECT_EQ(0, m_Bank.Play(0, 0, true, false, true));
        EXPECT_EQ(path, m_Bank.LastFailure().Path);
        EXPECT_EQ(c.reason, m_Bank.LastFailure().Reason);
        EXPECT_EQ("読み込み失敗！\n" + path + "\n" + c.reason, MusicFailureMessage(m_Bank));
        const std::string line = "BGM " + path + " を再生できません（" + c.reason + "）";
        // Only the last line is compared, since the MIDI player reports its own failure before the
        // bank does.
        EXPECT_EQ(line, ReportLines().back());
        EXPECT_EQ(line, ReadLines(m_Dir.File("EC_Test.txt")).back());
    }
    // A whole MIDI file on a machine without a MIDI device: the device's
    // failure, not the file's.
    m_Stream.m_OpenResult = MMSYSERR_NODRIVER;
    ASSERT_EQ(1, m_Bank.SetFile(0, m_Mid));
    EXPECT_EQ(0, m_Bank.Play(0, 0, true, false, true));
    EXPECT_EQ("読み込み失敗！\n" + m_Mid + "\nMIDIファイルを再生できません", MusicFailureMessage(m_Bank));
    m_Stream.m_OpenResult = MMSYSERR_NOERROR;
    // A file that plays leaves no failure behind.
    ASSERT_EQ(1, m_Bank.SetFile(0, m_Ogg));
    // Success clears the failure, and the message shrinks to its heading with no path or reason.
    EXPECT_EQ(1, m_Bank.Play(0, 0, true, false, true));
    EXPECT_TRUE(m_Bank.LastFailure().Path.empty());
    EXPECT_EQ("読み込み失敗！", MusicFailureMessage(m_Bank));
}

TEST_F(MusicBankTest, WithoutTheDllTheBankIsDisabledAndEverythingSucceeds)
{
    SetErrorLog(true, m_Dir.File("EC_Test.txt"));
    // Must come before Init, which loads the DLL. The temporary folder holds no Vox.dll, so
    // loading fails.
    m_Bank.Vox().SetDllPath(Cp932ToWide(m_Dir.File("Vox.dll")));
    EXPECT_EQ(0, m_Bank.Init(1, &m_OggNames, &m_MidiNames, 1));
    EXPECT_FALSE(m_Bank.IsEnabled());
    // The framework's error box (the fixture's platform takes it).
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    const std::string told = "oggの初期化に失敗！\n" + m_Dir.File("Vox.dll") +
                             " を読み込めません。\n理由：ファイルが見つかりません。\n"
                             "OGG の音楽は鳴りません（MIDI の音楽と効果音は鳴ります）。";
    EXPECT_EQ(told, m_Platform.m_Boxes[0].Text);
    EXPECT_EQ("エラー", m_Platform.m_Boxes[0].Caption);
    std::string logged = told;
    // The log keeps an entry on one line, so the box's line breaks appear there as spaces.
    std::replace(logged.begin(), logged.end(), '\n', ' ');
    EXPECT_EQ((std::vector<std::string>{logged, "m_Vox.Init失敗！"}), ReadLines(m_Dir.File("EC_Test.txt")));

    EXPECT_EQ(1, m_Bank.SetFile(0, m_Mid));
    // A disabled bank answers 1 without doing anything; the Open count of 0 below shows that no
    // player was made.
    EXPECT_EQ(1, m_Bank.Play(0, 0, true, false, true));
    m_Bank.Stop();
    EXPECT_EQ(0, Opens());
}

}  // namespace
