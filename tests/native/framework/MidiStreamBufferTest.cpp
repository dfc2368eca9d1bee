/*
 * Checks how FillMidiStreamBuffer turns a format-0 image into the event records that Windows MIDI
 * streams play. A song is filled piece by piece: the first call starts at kMidiFirstEvent, the
 * next at that position plus Consumed, until bEnd is set. The tests build a track, take its image
 * from cMidiFile, fill one or two buffers and compare the bytes with records laid out by Event.
 * Much of the care goes to buffer edges, where neither events nor waiting time may get lost.
 */
#include <gtest/gtest.h>

#include "support/ByteBuilder.h"
#include "support/MidiBuilder.h"
#include "support/ReportLogFixture.h"
#include "framework/MidiFile.h"
#include "framework/MidiStreamBuffer.h"

namespace {

std::vector<uint8_t> ImageOf(const cMidiTrack& track)
{
    cMidiFile file;
    // Going through the parser gives the image in the form the filler gets it, with explicit
    // status bytes and a single track.
    file.Parse(cMidiBuilder(0, 96).Add(track).Bytes());
    return file.Image();
}

struct Filled {
    sMidiFill Fill;
    std::vector<uint8_t> Bytes;
};

Filled Fill(const std::vector<uint8_t>& image, uint32_t position, uint32_t capacity = kMidiStreamBufferSize)
{
    // The buffer is exactly as large as the capacity passed on, and its filling of 0xCC makes
    // bytes that were counted but not written show up in the comparison.
    std::vector<uint8_t> buffer(capacity, 0xCC);
    Filled out;
    out.Fill = FillMidiStreamBuffer(image, position, buffer.data(), capacity);
    out.Bytes.assign(buffer.begin(), buffer.begin() + out.Fill.BytesWritten);
    return out;
}

cByteBuilder& Event(cByteBuilder& b, uint32_t delta, uint32_t word)
{
    // A record is three 32-bit words, 12 bytes: the delta time, a stream number of 0 and the event
    // word. Data of a long event follows after it.
    return b.U32(delta).U32(0).U32(word);
}

using MidiStreamBufferTest = cReportLogTest;

TEST_F(MidiStreamBufferTest, EventsBecomeStreamEvents)
{
    cMidiTrack track;
    track.Program(0, 2, 7)
        .NoteOn(5, 2, 60, 100)
        .Text(7, "cue")   // leaves no event: its time goes to the next one
        .Tempo(3, 0x0A0B0C)
        .SysEx(1, {0x41, 0x10, 0xF7})
        .NoteOff(2, 2, 60)
        .End(4);
    const std::vector<uint8_t> image = ImageOf(track);
    const Filled f = Fill(image, kMidiFirstEvent);

    cByteBuilder expected;
    // A short event has its status in the lowest byte and the data bytes above it: C2 07 becomes
    // 0x000007C2.
    Event(expected, 0, 0x000007C2);
    Event(expected, 5, 0x00643C92);
    // The delta is 7 + 3, the text event's time and the tempo's own. The top byte 01 marks a
    // tempo, and the lower three bytes hold it.
    Event(expected, 10, 0x010A0B0C);
    // The top byte 80 marks a long event, and 4 is the number of data bytes after the record, with
    // F0 and F7 counted.
    Event(expected, 1, 0x80000004).U8(0xF0).U8(0x41).U8(0x10).U8(0xF7);
    Event(expected, 2, 0x00403C82);
    Event(expected, 4, 0x40002FFF);
    EXPECT_EQ(expected.Bytes(), f.Bytes) << DescribeDifference(expected.Bytes(), f.Bytes);
    EXPECT_TRUE(f.Fill.bEnd);
    // Consumed counts bytes of the image, not of the buffer, so it can be added to the position
    // for the next call.
    EXPECT_EQ(image.size() - kMidiFirstEvent, f.Fill.Consumed);
    EXPECT_TRUE(IsMidiEndEvent(0x40002FFF));
    EXPECT_FALSE(IsMidiEndEvent(0x41002FFF));  // a tempo of 12287 is no end
    EXPECT_FALSE(IsMidiEndEvent(0x80002FFF));
}

TEST_F(MidiStreamBufferTest, FullBufferFlagsItsLastEventAndTheNextGoesOn)
{
    cMidiTrack track;
    for (int i = 0; i < 2100; ++i) {
        track.NoteOn(1, 0, static_cast<uint8_t>(i % 128), 1);
    }
    track.Text(9, "t").End(1);
    const std::vector<uint8_t> image = ImageOf(track);

    const Filled first = Fill(image, kMidiFirstEvent);
    // 2100 notes do not fit: the default buffer takes 2000 records of 12 bytes. In the image each
    // note is 4 bytes, one for the delta and three for the event.
    ASSERT_EQ(2000u * 12, first.Fill.BytesWritten);
    EXPECT_FALSE(first.Fill.bEnd);
    EXPECT_EQ(2000u * 4, first.Fill.Consumed);
    cByteBuilder last;
    Event(last, 1, kMidiEventCallback | 0x00014F90);  // note 1999 % 128 = 79
    EXPECT_EQ(last.Bytes(), std::vector<uint8_t>(first.Bytes.end() - 12, first.Bytes.end()));
    // Byte 11 of a record is the top byte of its event word, where the callback flag is 0x40.
    // Record 1998 is the one before the last.
    EXPECT_EQ(0u, first.Bytes[11 + 12 * 1998] & 0x40);  // only the last is flagged

    const Filled second = Fill(image, kMidiFirstEvent + first.Fill.Consumed);
    EXPECT_TRUE(second.Fill.bEnd);
    // The 100 notes left over and the end event.
    EXPECT_EQ(101u * 12, second.Fill.BytesWritten);
    cByteBuilder end;
    // The text event's 9 ticks and the end's own 1 make 10.
    Event(end, 10, kMidiEndEvent);
    EXPECT_EQ(end.Bytes(), std::vector<uint8_t>(second.Bytes.end() - 12, second.Bytes.end()));
    // The two fills together cover the image from its first event to its last byte, with no gap or
    // overlap.
    EXPECT_EQ(image.size(), kMidiFirstEvent + first.Fill.Consumed + second.Fill.Consumed);
}

TEST_F(MidiStreamBufferTest, MetaAtABufferEdgeKeepsItsTimeForTheNextBuffer)
{
    cMidiTrack track;
    track.NoteOn(0, 0, 60, 1).NoteOn(1, 0, 61, 1).Text(6, "x").NoteOn(2, 0, 62, 1).End();
    const std::vector<uint8_t> image = ImageOf(track);
    // 24 bytes hold two records, so the buffer is full just before the text event.
    const Filled first = Fill(image, kMidiFirstEvent, 24);
    EXPECT_EQ(24u, first.Fill.BytesWritten);
    const Filled second = Fill(image, kMidiFirstEvent + first.Fill.Consumed, 24);
    cByteBuilder expected;
    // 6 + 2 ticks. Consumed must stop before the text event: had the first fill passed over it,
    // its 6 ticks would be missing here.
    Event(expected, 8, 0x00013E90);
    Event(expected, 0, kMidiEndEvent);
    EXPECT_EQ(expected.Bytes(), second.Bytes);
}

TEST_F(MidiStreamBufferTest, EndThatDoesNotFitStartsTheNextBuffer)
{
    cMidiTrack track;
    track.NoteOn(0, 0, 60, 1).NoteOn(3, 0, 61, 1).End(5);
    const std::vector<uint8_t> image = ImageOf(track);
    const Filled first = Fill(image, kMidiFirstEvent, 24);
    // All notes are written, but the end event is not, so the song must not count as finished yet.
    EXPECT_FALSE(first.Fill.bEnd);
    cByteBuilder expected;
    Event(expected, 0, 0x00013C90);
    // The last record of a full buffer carries the callback flag here too, although only the end
    // is still to come.
    Event(expected, 3, kMidiEventCallback | 0x00013D90);
    EXPECT_EQ(expected.Bytes(), first.Bytes);
    const Filled second = Fill(image, kMidiFirstEvent + first.Fill.Consumed, 24);
    EXPECT_TRUE(second.Fill.bEnd);
    cByteBuilder end;
    Event(end, 5, kMidiEndEvent);
    EXPECT_EQ(end.Bytes(), second.Bytes);
}

TEST_F(MidiStreamBufferTest, SystemExclusiveTooLongForAnyBufferIsLeftOut)
{
    cMidiTrack track;
    // The data alone is as large as the default buffer, so with its record it can never fit.
    // Waiting for the next buffer would stop the song at this point for good.
    track.SysEx(4, std::vector<uint8_t>(kMidiStreamBufferSize, 0x01)).NoteOn(3, 0, 60, 1).End();
    const Filled f = Fill(ImageOf(track), kMidiFirstEvent);
    cByteBuilder expected;
    // The time of the event left out is kept: 4 + 3 = 7 ticks before the note.
    Event(expected, 7, 0x00013C90);
    Event(expected, 0, kMidiEndEvent);
    EXPECT_EQ(expected.Bytes(), f.Bytes);
    EXPECT_TRUE(f.Fill.bEnd);
}

TEST_F(MidiStreamBufferTest, AtTheEndNothingIsFilled)
{
    cMidiTrack track;
    track.End();
    const std::vector<uint8_t> image = ImageOf(track);
    // A position at the image's end is allowed and gives an empty fill, not a second end event.
    const Filled f = Fill(image, static_cast<uint32_t>(image.size()));
    EXPECT_EQ(0u, f.Fill.BytesWritten);
    EXPECT_EQ(0u, f.Fill.Consumed);
}

}  // namespace
