// The MCI sound table on Wine's wave device (null ALSA output); the MIDI
// sequencer may have no device here, so only what happens around it is checked.

#include <gtest/gtest.h>

#include "MusicTestSupport.h"
#include "support/ReportLogFixture.h"
#include "framework/win32/MciSound.h"

namespace {

// Asks the entry's open device directly, so the tests see its real state and not just the set's
// bookkeeping. A failed query gives -1, which equals no mode and no position compared here.
DWORD_PTR Status(const cMciSound& set, int32_t index, DWORD item)
{
    MCI_STATUS_PARMS parms = {};
    parms.dwItem = item;
    if (mciSendCommandW(set.Entries[static_cast<size_t>(index)].DeviceId, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT,
                        reinterpret_cast<DWORD_PTR>(&parms)) != 0) {
        return static_cast<DWORD_PTR>(-1);
    }
    return parms.dwReturn;
}

class MciSoundTest : public cReportLogTest {
protected:
    void SetUp() override
    {
        // m_Dir comes from the base fixture, so the base is set up first. TearDown goes the other
        // way round and releases the devices before the base finishes.
        cReportLogTest::SetUp();
        m_Long = m_Dir.File("long.wav");
        m_Long2 = m_Dir.File("long2.wav");
        m_Short = m_Dir.File("short.wav");
        ASSERT_TRUE(WriteFileBytes(m_Long, SilentWav(3000)));
        ASSERT_TRUE(WriteFileBytes(m_Long2, SilentWav(3000)));
        ASSERT_TRUE(WriteFileBytes(m_Short, SilentWav(150)));
        // This call is what makes the set usable; the last test leaves it out on a set of its own.
        InitMci(m_Set);
    }
    void TearDown() override
    {
        ReleaseMci(m_Set);
        cReportLogTest::TearDown();
    }

    cMciSound m_Set;
    std::string m_Long;
    std::string m_Long2;  // a file is opened by one wave device at a time
    std::string m_Short;
};

TEST_F(MciSoundTest, OpensEachFileAndLeavesFailuresClosed)
{
    const std::string missing = m_Dir.File("none.wav");
    // The null pointer ends the list. A file that fails to open keeps its place with DeviceId 0,
    // so later sounds keep their index, and the call as a whole still succeeds.
    const char* files[] = {m_Long.c_str(), missing.c_str(), m_Short.c_str(), nullptr};
    ASSERT_TRUE(OpenMciSounds(m_Set, "waveaudio", files));
    ASSERT_EQ(3, m_Set.Count());
    EXPECT_NE(0u, m_Set.Entries[0].DeviceId);
    EXPECT_EQ(0u, m_Set.Entries[1].DeviceId);
    EXPECT_NE(0u, m_Set.Entries[2].DeviceId);
    EXPECT_EQ(-1, m_Set.Playing);
    PlayMci(nullptr, m_Set, 1, false, false, 0);  // closed: plays nothing
    EXPECT_EQ(-1, m_Set.Playing);
    CloseMci(m_Set);
    EXPECT_EQ(0, m_Set.Count());
}

TEST_F(MciSoundTest, PlayingOneStopsAndRewindsTheOtherAndPauseResumes)
{
    const char* files[] = {m_Long.c_str(), m_Long2.c_str(), nullptr};
    ASSERT_TRUE(OpenMciSounds(m_Set, "waveaudio", files));
    PlayMci(nullptr, m_Set, 0, false, false, 0);
    EXPECT_EQ(0, m_Set.Playing);
    EXPECT_EQ(static_cast<DWORD_PTR>(MCI_MODE_PLAY), Status(m_Set, 0, MCI_STATUS_MODE));
    // Waits until the sound has moved on, so that position 0 further down proves a rewind.
    ASSERT_TRUE(PollUntil([&] { return Status(m_Set, 0, MCI_STATUS_POSITION) >= 200; }));

    PlayMci(nullptr, m_Set, 1, false, false, 0);
    EXPECT_EQ(1, m_Set.Playing);
    EXPECT_EQ(static_cast<DWORD_PTR>(MCI_MODE_STOP), Status(m_Set, 0, MCI_STATUS_MODE));
    EXPECT_EQ(0u, Status(m_Set, 0, MCI_STATUS_POSITION));

    ASSERT_TRUE(PollUntil([&] { return Status(m_Set, 1, MCI_STATUS_POSITION) >= 300; }));
    // With true the device is paused and keeps its position, though Playing still goes back to -1.
    StopMci(m_Set, true);
    EXPECT_EQ(-1, m_Set.Playing);
    EXPECT_EQ(static_cast<DWORD_PTR>(MCI_MODE_PAUSE), Status(m_Set, 1, MCI_STATUS_MODE));
    const DWORD_PTR paused = Status(m_Set, 1, MCI_STATUS_POSITION);
    EXPECT_GE(paused, 300u);
    // The fifth argument resumes: the position must not fall below the paused one, as it would on
    // a start from the beginning.
    PlayMci(nullptr, m_Set, 1, false, true, 0);
    EXPECT_EQ(static_cast<DWORD_PTR>(MCI_MODE_PLAY), Status(m_Set, 1, MCI_STATUS_MODE));
    EXPECT_GE(Status(m_Set, 1, MCI_STATUS_POSITION), paused);
}

TEST_F(MciSoundTest, PlayMciFileChoosesTheDeviceByExtension)
{
    // Entry 2 only provides a slot for the MIDI call below, so whether its second use of m_Long
    // opens is not checked.
    const char* files[] = {m_Long.c_str(), m_Long2.c_str(), m_Long.c_str(), nullptr};
    ASSERT_TRUE(OpenMciSounds(m_Set, "waveaudio", files));
    std::string wav = m_Short;
    // The entry is reopened with the new file, replacing m_Long2, and becomes the playing one.
    EXPECT_EQ(1, PlayMciFile(nullptr, m_Set, 1, wav, 0));
    EXPECT_EQ(L"waveaudio", m_Set.Entries[1].DeviceType);
    EXPECT_EQ(1, m_Set.Playing);

    std::string text = m_Dir.File("a.txt");
    // An extension without a device and a name without an extension both return 0.
    EXPECT_EQ(0, PlayMciFile(nullptr, m_Set, 1, text, 0));
    std::string none = "noextension";
    EXPECT_EQ(0, PlayMciFile(nullptr, m_Set, 1, none, 0));

    // A MIDI file closes every other entry first (one sequencer at a time).
    std::string mid = m_Dir.File("song.MID");
    // The path is passed by reference and comes back with its extension in lower case. Whether it
    // plays is left open, but after a 0 the entry itself must be closed too.
    const int played = PlayMciFile(nullptr, m_Set, 2, mid, 0);
    EXPECT_EQ(m_Dir.File("song.mid"), mid);
    EXPECT_EQ(0u, m_Set.Entries[0].DeviceId);
    EXPECT_EQ(0u, m_Set.Entries[1].DeviceId);
    if (played == 0) {
        EXPECT_EQ(0u, m_Set.Entries[2].DeviceId);
    }
}

TEST_F(MciSoundTest, NotifiesTheWindowWhenTheSoundEnds)
{
    // A message-only window is never shown but has a queue to which MCI can post its notification.
    HWND hWnd = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, hWnd);
    const char* files[] = {m_Short.c_str(), nullptr};
    ASSERT_TRUE(OpenMciSounds(m_Set, "waveaudio", files));
    PlayMci(hWnd, m_Set, 0, true, false, 0);
    bool bNotified = false;
    PollUntil([&] {
        MSG msg;
        // No message loop runs in the test, so each poll empties the window's queue itself. The
        // flag is only ever added to, so later messages cannot clear it.
        while (PeekMessageW(&msg, hWnd, 0, 0, PM_REMOVE)) {
            bNotified |= msg.message == MM_MCINOTIFY && msg.wParam == MCI_NOTIFY_SUCCESSFUL;
        }
        return bNotified;
    });
    EXPECT_TRUE(bNotified);
    DestroyWindow(hWnd);
}

TEST_F(MciSoundTest, ADisabledSetSucceedsAndPlaysNothing)
{
    // InitMci is not called on this set, which leaves it disabled: calls report success so that
    // callers carry on, yet no entry is added.
    cMciSound set;
    const char* files[] = {m_Long.c_str(), nullptr};
    EXPECT_TRUE(OpenMciSounds(set, "waveaudio", files));
    EXPECT_TRUE(ChangeSound(set, 0, "waveaudio", m_Long));
    std::string wav = m_Long;
    EXPECT_EQ(1, PlayMciFile(nullptr, set, 0, wav, 0));
    EXPECT_EQ(0, set.Count());
    EXPECT_EQ(-1, set.Playing);
}

}  // namespace
