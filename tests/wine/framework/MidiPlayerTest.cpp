// The MIDI stream player against a stand-in stream (what it builds, queues
// and does on each callback), and against winmm's real one, which may have no
// device here.

#include <gtest/gtest.h>

#include <memory>

#include "MusicTestSupport.h"
#include "support/MidiBuilder.h"
#include "support/ReportLogFixture.h"
#include "framework/MidiStreamBuffer.h"
#include "framework/win32/MidiPlayer.h"

namespace {

class MidiPlayerTest : public cReportLogTest {
protected:
    // notes note-on events (12 stream bytes each): 2000 fill one buffer.
    std::string WriteSong(const std::string& name, int notes)
    {
        // Each note-on takes 4 file bytes, a one-byte delta and three message bytes, and the tempo
        // event takes 7. The position check in the play-through test counts on these sizes.
        cMidiTrack track;
        track.Tempo(0, 400000);
        for (int i = 0; i < notes; ++i) {
            track.NoteOn(1, 0, static_cast<uint8_t>(i % 128), 64);
        }
        track.End(1);
        const std::string path = m_Dir.File(name);
        EXPECT_TRUE(WriteFileBytes(path, cMidiBuilder(0, 120).Add(track).Bytes()));
        return path;
    }

    static std::vector<uint32_t> SongWords(int notes)
    {
        // The words WriteSong's track should turn into, in order. The note-on status is in the low
        // byte, then the note, then velocity 64 as 0x40: i = 60 gives 0x00403C90, and i = 130
        // wraps to note 2, 0x00400290.
        std::vector<uint32_t> words{kMidiEventTempo | 400000};
        for (int i = 0; i < notes; ++i) {
            words.push_back(0x00400090u | (static_cast<uint32_t>(i % 128) << 8));
        }
        // EventWords strips the callback flag from what was sent, so the expected end event must
        // go without it too.
        words.push_back(kMidiEndEvent & ~kMidiEventCallback);
        return words;
    }

    cFakeMidiStream m_Stream;
};

std::vector<std::string> Tail(const std::vector<std::string>& calls, size_t from)
{
    // A from past the end is cut to the size, which gives an empty list instead of an iterator out
    // of range.
    return std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(std::min(from, calls.size())),
                                    calls.end());
}

// 4500 notes don't fit in the two buffers that Play leaves queued, so the end event can only
// arrive if the callbacks refill them.
TEST_F(MidiPlayerTest, OpensWithTheFirstBufferQueuedAndPlaysThroughToTheEnd)
{
    const int notes = 4500;
    cMidiPlayer player(WriteSong("song.mid", notes));
    ASSERT_TRUE(player.IsOpen());
    EXPECT_EQ((std::vector<std::string>{"Open", "Property", "Prepare", "Out"}), m_Stream.Calls());
    EXPECT_EQ(120u, m_Stream.LastDivision());
    EXPECT_EQ(cMidiPlayer::Stopped, player.State());

    player.Play(false);
    EXPECT_EQ(cMidiPlayer::Playing, player.State());
    // Opening queued one buffer and Play added the second.
    EXPECT_EQ(2u, m_Stream.Queued());
    // Each buffer is refilled one callback after its own, while the other plays.
    for (int i = 0; i < 20 && m_Stream.PlayHead(player); ++i) {
    }
    const std::vector<std::vector<uint8_t>> sent = m_Stream.Sent();
    // The sent buffers hold the whole song and then the first buffer again from the rewind, so
    // only the leading words are compared with the song.
    std::vector<uint32_t> words = EventWords(sent);
    const std::vector<uint32_t> once = SongWords(notes);
    ASSERT_GE(words.size(), once.size());
    // After the end the player stops, rewinds and queues the first buffer again.
    EXPECT_EQ(once, std::vector<uint32_t>(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(once.size())));
    EXPECT_EQ(sent.front(), sent.back());
    EXPECT_EQ(cMidiPlayer::Stopped, player.State());
    // The rewound player stands just behind the events of its first buffer. At 12 stream bytes an
    // event, a buffer of 24000 bytes would hold the tempo and 1999 notes, which is 7 + 1999 * 4 =
    // 8003 file bytes after the first event.
    EXPECT_EQ(kMidiFirstEvent + 7 + (sent.front().size() / 12 - 1) * 4, player.Position());  // tempo, then notes
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(MidiPlayerTest, LoopingStartsAgainAfterTheEndEvent)
{
    cMidiPlayer player(WriteSong("loop.mid", 10));
    player.Play(true);
    // Taken after Play, so that Tail shows just what the end event's callback did.
    const size_t calls = m_Stream.Calls().size();
    ASSERT_TRUE(m_Stream.PlayHead(player));  // the whole song fits one buffer
    EXPECT_EQ((std::vector<std::string>{"Stop", "Prepare", "Out", "Restart"}), Tail(m_Stream.Calls(), calls));
    EXPECT_EQ(cMidiPlayer::Playing, player.State());
    ASSERT_TRUE(m_Stream.PlayHead(player));
    EXPECT_EQ(cMidiPlayer::Playing, player.State());
    const std::vector<std::vector<uint8_t>> sent = m_Stream.Sent();
    // One buffer from opening and one from each of the two loops, all holding the same whole song.
    ASSERT_EQ(3u, sent.size());
    EXPECT_EQ(sent[0], sent[1]);
    EXPECT_EQ(sent[0], sent[2]);
}

TEST_F(MidiPlayerTest, PauseResumesWithoutRequeuingAndStopRewinds)
{
    cMidiPlayer player(WriteSong("pause.mid", 4500));
    player.Play(false);
    ASSERT_TRUE(m_Stream.PlayHead(player));
    // Counted after a played buffer, so the resume is tested in the middle of the song, where a
    // wrong rewind would show up as extra calls.
    size_t calls = m_Stream.Calls().size();
    player.Stop(true);
    player.Stop(true);  // only while playing
    EXPECT_EQ(cMidiPlayer::Paused, player.State());
    player.Play(false);
    // The second Stop(true) adds no call, and resuming needs no Prepare or Out because a paused
    // stream keeps its queue.
    EXPECT_EQ((std::vector<std::string>{"Pause", "Restart"}), Tail(m_Stream.Calls(), calls));

    calls = m_Stream.Calls().size();
    player.Stop(false);
    EXPECT_EQ(cMidiPlayer::Stopped, player.State());
    // A full stop empties the queue, so the player rewinds and queues the first buffer at once.
    // The next Play then has to add just the second one.
    EXPECT_EQ((std::vector<std::string>{"Stop", "Prepare", "Out"}), Tail(m_Stream.Calls(), calls));
    const std::vector<std::vector<uint8_t>> sent = m_Stream.Sent();
    EXPECT_EQ(sent.front(), sent.back());
    player.Play(false);
    EXPECT_EQ(2u, m_Stream.Queued());
}

TEST_F(MidiPlayerTest, DestructionEndsTheCallbackThreadThenReleasesTheStream)
{
    auto player = std::make_unique<cMidiPlayer>(WriteSong("end.mid", 10));
    // Read now, because the id can't be asked for once the player is gone.
    const DWORD threadId = player->CallbackThreadId();
    ASSERT_NE(0u, threadId);
    player->Play(false);
    const size_t calls = m_Stream.Calls().size();
    player.reset();
    // Reset has to come first: it returns the queued buffer, and Unprepare refuses one still in
    // the queue. Both headers are unprepared although this short song fills one buffer.
    EXPECT_EQ((std::vector<std::string>{"Reset", "Unprepare", "Unprepare", "Close"}), Tail(m_Stream.Calls(), calls));
    // Posting to a thread that has ended fails, which shows the callback thread didn't outlive the
    // player.
    EXPECT_FALSE(PostThreadMessageW(threadId, WM_APP, 0, 0));
}

TEST_F(MidiPlayerTest, CallbacksAndCallerMayRaceWithoutHarm)
{
    // 3000 notes need more than one buffer, so the race meets both refills and loop ends.
    cMidiPlayer player(WriteSong("race.mid", 3000));
    player.Play(true);
    std::atomic<bool> bDone{false};
    std::thread caller([&] {
        for (int i = 0; i < 300 && !bDone; ++i) {
            // Every third round is a full stop and the others are pauses. Each round ends with
            // Play, so the player is left playing wherever bDone breaks the loop.
            player.Stop(i % 3 == 0 ? false : true);
            player.Play(true);
        }
    });
    for (int i = 0; i < 300; ++i) {
        // The result is ignored: false just means that the caller had the stream stopped or paused
        // at that moment.
        m_Stream.PlayHead(player);
    }
    bDone = true;
    caller.join();
    EXPECT_EQ(cMidiPlayer::Playing, player.State());
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(MidiPlayerTest, UnreadableFileOrStreamLeavesAPlayerThatDoesNothing)
{
    // The file is read before the stream is opened, so a missing file leaves no stream call at
    // all.
    cMidiPlayer missing(m_Dir.File("none.mid"));
    missing.Play(true);
    missing.Stop(false);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_TRUE(m_Stream.Calls().empty());

    m_Stream.m_OpenResult = MIDIERR_NODEVICE;
    const std::string path = WriteSong("nodev.mid", 10);
    cMidiPlayer noDevice(path);
    EXPECT_FALSE(noDevice.IsOpen());
    noDevice.Play(true);
    // Play on the player that failed to open adds nothing after the one Open.
    EXPECT_EQ((std::vector<std::string>{"Open"}), m_Stream.Calls());
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("Midi " + m_Dir.File("none.mid") + " Create ファイルが開けません", lines[0]);
    EXPECT_EQ("Midi " + path + " Open " + cMidiPlayer::ErrorText(MIDIERR_NODEVICE), lines[1]);
    EXPECT_FALSE(cMidiPlayer::ErrorText(MIDIERR_NODEVICE).empty());
}

TEST_F(MidiPlayerTest, MidiPlaysOnlyLowerCaseMidOnAFreshPlayer)
{
    const std::string path = WriteSong("a.mid", 10);
    cMidi midi;
    midi.Resize(2);
    EXPECT_EQ(1, midi.Play(1, path, false));
    cMidiPlayer* first = midi.Player(1);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(cMidiPlayer::Playing, first->State());
    // File names ignore case on Windows, so a.MID names the song just written and the refusal
    // comes from the extension alone. The slot's earlier player is gone all the same.
    EXPECT_EQ(0, midi.Play(1, m_Dir.File("a.MID"), false));
    EXPECT_EQ(nullptr, midi.Player(1));
    EXPECT_EQ(0, midi.Play(0, m_Dir.File("gone.mid"), false));
    EXPECT_NE(nullptr, midi.Player(0));  // stays in its place, without an image
}

class RealMidiStreamTest : public cReportLogTest {};

TEST_F(RealMidiStreamTest, PlaysOrFailsCleanlyWithoutADevice)
{
    cMidiTrack track;
    track.NoteOn(0, 0, 60, 100).NoteOff(60, 0, 60).End();
    const std::string path = m_Dir.File("real.mid");
    ASSERT_TRUE(WriteFileBytes(path, cMidiBuilder(0, 96).Add(track).Bytes()));
    cMidi midi;
    midi.Resize(1);
    const int played = midi.Play(0, path, true);
    if (midiOutGetNumDevs() == 0) {
        EXPECT_EQ(0, played);
        const std::vector<std::string> lines = ReportLines();
        ASSERT_FALSE(lines.empty());
        // rfind with position 0 tests for a prefix; the error text behind it is left open, as it
        // depends on the machine.
        EXPECT_EQ(0u, lines[0].rfind("Midi " + path + " Open ", 0)) << lines[0];
    } else {
        EXPECT_EQ(1, played);
        // Pause first, then the full stop, so that both paths run on a real device.
        midi.Stop(true);
        midi.Stop(false);
    }
    midi.Clear();
}

}  // namespace
