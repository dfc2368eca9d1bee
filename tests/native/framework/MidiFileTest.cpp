/*
 * Checks the reader that turns a standard MIDI file of format 0 or 1 into a single format-0 image
 * and works out its playing time. cMidiTrack collects events, cMidiBuilder puts header and chunks
 * around them, and the bytes go through cMidiFile, either by Parse or from a file on disk. The
 * image is compared with bytes laid out by hand or with the image of an equivalent track. A
 * refused file has no image and leaves its reason in the report log, which the fixture reads back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/MidiBuilder.h"
#include "support/ReportLogFixture.h"
#include "framework/Log.h"
#include "framework/MidiFile.h"

namespace {

using MidiFileTest = cReportLogTest;

// The expected format-0 image, laid out by hand: header, one track of events.
std::vector<uint8_t> Format0Image(uint16_t division, const std::vector<uint8_t>& events)
{
    // After the tag come the header length 6, format 0, one track and the division, all with the
    // high byte first: a division of 480 is written as 01 E0.
    std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1,
                             static_cast<uint8_t>(division >> 8), static_cast<uint8_t>(division),
                             'M', 'T', 'r', 'k'};
    const uint32_t length = static_cast<uint32_t>(events.size());
    // The track length is four bytes, highest first, so i runs from 3 down to 0. 300 bytes of
    // events give 00 00 01 2C.
    for (int i = 3; i >= 0; --i) {
        out.push_back(static_cast<uint8_t>(length >> (8 * i)));
    }
    out.insert(out.end(), events.begin(), events.end());
    return out;
}

std::unique_ptr<cMidiFile> ParsedFile(const std::vector<uint8_t>& bytes)
{
    auto file = std::make_unique<cMidiFile>();
    // The result of Parse is dropped. A caller has to look at HasImage or the image itself to
    // notice a file that was refused.
    file->Parse(bytes);
    return file;
}

TEST(MidiVlqTest, EncodesAndDecodesTheStandardQuantity)
{
    struct Case {
        uint32_t value;
        std::vector<uint8_t> bytes;
    };
    // The values lie on the edges where the length changes, at seven bits a byte. 0x7F still fits
    // one byte; 0x80 is 1 * 128 + 0 and becomes 81 00. Four bytes hold 28 bits, so 0x0FFFFFFF is
    // the largest value.
    const Case cases[] = {{0, {0x00}},
                          {0x7F, {0x7F}},
                          {0x80, {0x81, 0x00}},
                          {0x3FFF, {0xFF, 0x7F}},
                          {0x4000, {0x81, 0x80, 0x00}},
                          {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        uint8_t out[4] = {};
        ASSERT_EQ(static_cast<int>(c.bytes.size()), EncodeVlq(out, c.value));
        EXPECT_EQ(c.bytes, std::vector<uint8_t>(out, out + c.bytes.size()));
        // Starts at 1, not 0, so the first case shows that a decoded 0 was really stored.
        uint32_t value = 1;
        EXPECT_EQ(static_cast<int>(c.bytes.size()), DecodeVlq(c.bytes.data(), c.bytes.size(), value));
        EXPECT_EQ(c.value, value);
    }
    uint8_t out[4];
    // This value needs a 29th bit and so a fifth byte; the answer is 0 bytes and not a shortened
    // number.
    EXPECT_EQ(0, EncodeVlq(out, 0x10000000));
    uint32_t value = 0;
    // The fourth byte still announces another one, which is more than a quantity may have.
    const uint8_t tooLong[] = {0x81, 0x81, 0x81, 0x81, 0x00};
    EXPECT_EQ(0, DecodeVlq(tooLong, sizeof tooLong, value));
    // Both bytes announce another one, but the data ends there. The size passed in has to stop the
    // reading.
    const uint8_t cutOff[] = {0x81, 0x81};
    EXPECT_EQ(0, DecodeVlq(cutOff, sizeof cutOff, value));
}

TEST_F(MidiFileTest, Format0WithRunningStatusIsRebuiltWithExplicitStatus)
{
    cMidiTrack track;
    // The first argument of each call is the time since the event before. The 0x90 in the second
    // Raw call is therefore 144 ticks, not a status byte, and comes out as 81 10.
    track.Program(0, 0, 5)
        .NoteOn(0, 0, 60, 100)
        .Raw(96, {62, 100})  // running status
        .Raw(0x90, {60, 0})
        .Text(10, "cue")
        .Raw(0, {64, 90})
        .End(4);
    const auto file = ParsedFile(cMidiBuilder(0, 96).Add(track).Bytes());
    ASSERT_TRUE(file->HasImage());
    // Every note carries its own 0x90 here, also the one after the text event, where the source
    // gave only data bytes. The note with velocity 0 stays a 0x90 event and is not turned into a
    // note off.
    EXPECT_EQ(Format0Image(96, {0x00, 0xC0, 5,
                                0x00, 0x90, 60, 100,
                                0x60, 0x90, 62, 100,
                                0x81, 0x10, 0x90, 60, 0,
                                0x0A, 0xFF, 0x01, 0x03, 'c', 'u', 'e',
                                0x00, 0x90, 64, 90,
                                0x04, 0xFF, 0x2F, 0x00}),
              file->Image());
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(MidiFileTest, RunningStatusSurvivesMetaAndSystemExclusiveEvents)
{
    cMidiTrack running;
    running.NoteOn(0, 1, 60, 100).Text(0, "a").Raw(0, {61, 100}).SysEx(0, {0x7E, 0xF7}).Raw(0, {62, 100}).End();
    cMidiTrack explicitStatus;
    explicitStatus.NoteOn(0, 1, 60, 100).Text(0, "a").NoteOn(0, 1, 61, 100).SysEx(0, {0x7E, 0xF7})
        .NoteOn(0, 1, 62, 100).End();
    const auto a = ParsedFile(cMidiBuilder(0, 480).Add(running).Bytes());
    const auto b = ParsedFile(cMidiBuilder(0, 480).Add(explicitStatus).Bytes());
    ASSERT_TRUE(a->HasImage());
    // The same music written with and without running status must give the same image. This leaves
    // out the hand-made bytes and tests just the status carried past the text and the system
    // exclusive event.
    EXPECT_EQ(b->Image(), a->Image());
}

TEST_F(MidiFileTest, Format1TracksMergeByTimeAndTiesKeepTrackOrder)
{
    cMidiTrack conductor;
    conductor.Tempo(0, 400000).End(500);
    cMidiTrack first;
    // Times are relative, so these notes lie at ticks 10 and 20, and those of the second track at
    // 10 and 15.
    first.NoteOn(10, 0, 60, 1).NoteOn(10, 0, 61, 1).End(0);
    cMidiTrack second;
    second.NoteOn(10, 1, 70, 1).NoteOn(5, 1, 71, 1).End(1000);  // ends last, at 1015
    // Another kind of chunk between tracks is passed over.
    const auto file = ParsedFile(
        cMidiBuilder(1, 96).Add(conductor).Add(first).Chunk("XYZW", {1, 2, 3}).Add(second).Bytes());
    ASSERT_TRUE(file->HasImage());
    // At tick 10 both tracks have a note and the earlier track's goes first. The separate track
    // ends are not copied: a single end stands at the latest of them, 1015, and its delta counts
    // from the last note at 20.
    EXPECT_EQ(Format0Image(96, {0x00, 0xFF, 0x51, 0x03, 0x06, 0x1A, 0x80,
                                0x0A, 0x90, 60, 1,
                                0x00, 0x91, 70, 1,
                                0x05, 0x91, 71, 1,
                                0x05, 0x90, 61, 1,
                                0x87, 0x63, 0xFF, 0x2F, 0x00}),  // 1015 - 20 = 995
              file->Image());
    // 1015 ticks at 0.4 s a quarter of 96 ticks.
    EXPECT_NEAR(1015 * 0.4 / 96, file->PlayTime(), 1e-4);
}

TEST_F(MidiFileTest, PlayTimeFollowsTempoChanges)
{
    cMidiTrack hundredQuarters;
    for (int i = 0; i < 100; ++i) {
        hundredQuarters.NoteOn(0, 0, 60, 100).NoteOff(480, 0, 60);
    }
    hundredQuarters.End();
    // The track sets no tempo, so the MIDI default of 0.5 s a quarter applies, and 100 quarters of
    // 480 ticks take 50 s.
    EXPECT_FLOAT_EQ(50.0f, ParsedFile(cMidiBuilder(0, 480).Add(hundredQuarters).Bytes())->PlayTime());

    cMidiTrack changes;
    // The tempo change lies at tick 96, since the 48 ticks before the text event count as well.
    // The end is at tick 288, which leaves 192 ticks for the new tempo.
    changes.Text(48, "x").Tempo(48, 1000000).NoteOn(96, 0, 60, 1).End(96);
    // 96 ticks at 0.5 s a quarter, then 192 at 1 s.
    EXPECT_FLOAT_EQ(2.5f, ParsedFile(cMidiBuilder(1, 96).Add(changes).Bytes())->PlayTime());
}

TEST_F(MidiFileTest, LoadReadsTheFileAndReportsAMissingOne)
{
    cMidiTrack track;
    track.NoteOn(0, 0, 60, 100).End(96);
    const std::vector<uint8_t> bytes = cMidiBuilder(0, 96).Add(track).Bytes();
    const std::string path = m_Dir.File("song.mid");
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    cMidiFile loaded(path);
    EXPECT_EQ(path, loaded.FileName());
    // Loading by name must give the same image as parsing the same bytes from memory.
    EXPECT_EQ(ParsedFile(bytes)->Image(), loaded.Image());

    const std::string missing = m_Dir.File("none.mid");
    // The constructor reports a missing file through the log and leaves an object without an
    // image; nothing is thrown.
    cMidiFile none(missing);
    EXPECT_FALSE(none.HasImage());
    EXPECT_EQ((std::vector<std::string>{"Midi " + missing + " Create ファイルが開けません"}), ReportLines());
}

TEST_F(MidiFileTest, BadOrDamagedFilesAreRefusedWithTheirReason)
{
    cMidiTrack good;
    good.NoteOn(0, 0, 60, 100).SysEx(0, {1, 2, 0xF7}).End(96);
    const std::vector<uint8_t> file = cMidiBuilder(1, 96).Add(good).Bytes();
    // Overwrites bytes in place and keeps the size. The offsets used below are 0 for the tag, 7
    // for the low byte of the header length, 8 for the format, 10 for the track count and 14 for
    // the first track's tag.
    auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> out = file;
        std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
        return out;
    };
    // Keeps the first size bytes. cut(12) ends inside the 14-byte header, just before the
    // division.
    auto cut = [&](size_t size) { return std::vector<uint8_t>(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size)); };
    auto trackOf = [](const std::vector<uint8_t>& events) {
        cMidiTrack t;
        // The bytes follow a delta of 0 and no end of track is added, so a row that wants one has
        // to bring it along.
        t.Raw(0, events);
        return cMidiBuilder(0, 96).Add(t).Bytes();
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"not MThd", patched(0, {'R', 'I', 'F', 'F'}), "標準MIDIでない(4)"},
        {"empty", {}, "標準MIDIでない(4)"},
        {"header length 7", patched(7, {7}), "標準MIDIでない(6)"},
        {"header cut", cut(12), "ファイルが途中で切れている"},
        {"format 2", patched(8, {0, 2}), "対応フォーマットが2でない"},
        {"format 3", patched(8, {0, 3}), "対応フォーマットが0または1でない"},
        {"no MTrk", patched(14, {'M', 'T', 'r', 'x'}), "標準MIDIでない(4)"},
        {"no tracks", patched(10, {0, 0}), "トラックがない"},
        {"more tracks than chunks", patched(10, {0, 2}), "ファイルが途中で切れている"},
        {"track longer than file", cut(file.size() - 1), "ファイルが途中で切れている"},
        {"no end of track", trackOf({0x90, 60, 100}), "トラック1が壊れている"},
        {"data without status", trackOf({60, 100, 0, 0xFF, 0x2F, 0}), "トラック1が壊れている"},
        {"meta past the chunk", trackOf({0xFF, 0x01, 0x7F, 'a'}), "トラック1が壊れている"},
        {"sysex past the chunk", trackOf({0xF0, 0x05, 1}), "トラック1が壊れている"},
        {"note cut off", trackOf({0x90, 60}), "トラック1が壊れている"},
        {"delta too long", trackOf({0x00, 0x90, 60, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), "トラック1が壊れている"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening the log again empties it, so the comparison below sees the line of this case
        // alone.
        ASSERT_EQ(1, OpenReportLog(m_Dir.File("Report_Test.txt")));
        cMidiFile midi;
        EXPECT_FALSE(midi.Parse(c.bytes));
        EXPECT_FALSE(midi.HasImage());
        // Parse was given bytes and no file name, so nothing stands between the two spaces after
        // "Midi".
        EXPECT_EQ((std::vector<std::string>{std::string("Midi  Init ") + c.reason}), ReportLines());
    }
}

TEST_F(MidiFileTest, SecondTrackErrorNamesItsNumber)
{
    cMidiTrack good;
    good.End();
    cMidiTrack bad;
    // This track has no end event. Tracks are numbered from 1, so the report names track 2, and
    // the good first track does not save the file.
    bad.NoteOn(0, 0, 60, 1);
    cMidiFile midi;
    EXPECT_FALSE(midi.Parse(cMidiBuilder(1, 96).Add(good).Add(bad).Bytes()));
    EXPECT_EQ((std::vector<std::string>{"Midi  Init トラック2が壊れている"}), ReportLines());
}

}  // namespace
