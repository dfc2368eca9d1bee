// Standard MIDI Files of both formats with every kind of event the parser
// and the stream filler handle, and files the parser refuses.

#include <string>

#include "seeds/SeedSink.h"
#include "support/MidiBuilder.h"

namespace {

cMidiTrack Melody(uint8_t channel)
{
    cMidiTrack track;
    track.Program(0, channel, 5).NoteOn(0, channel, 60, 100).NoteOff(48, channel, 60);
    // Running status: the same note-on status twice.
    track.NoteOn(0, channel, 64, 90).Raw(0, {67, 90}).NoteOff(96, channel, 64).NoteOff(0, channel, 67);
    return track;
}

}  // namespace

void WriteMidiFileSeeds(cSeedSink& sink)
{
    cMidiTrack single = Melody(0);
    single.Tempo(0, 500000).Text(10, "メロディ").SysEx(0, {0x7e, 0x7f, 0x09, 0x01, 0xf7});
    single.Raw(5, {0xe0, 0x00, 0x40}).Raw(0, {0xb0, 7, 100}).Raw(0, {0xd0, 20}).Raw(0, {0xa0, 60, 10});
    sink.Add("format0", cMidiBuilder(0, 96).Add(single.End()).Bytes());

    cMidiTrack conductor;
    conductor.Tempo(0, 400000).Raw(0, {0xff, 0x58, 4, 4, 2, 24, 8}).Tempo(192, 600000).End();
    sink.Add("format1", cMidiBuilder(1, 480).Add(conductor).Add(Melody(1).End()).Add(Melody(9).End(30)).Bytes());

    // A chunk of another kind between the tracks, and a track that runs
    // without its end event.
    sink.Add("other-chunk", cMidiBuilder(1, 96).Add(Melody(2).End()).Chunk("XFIH", {1, 2, 3}).Add(Melody(3)).Bytes());
    // Long delta times (four-byte quantities) and an empty track.
    cMidiTrack slow;
    slow.NoteOn(0x0fffffff, 0, 70, 1).NoteOff(0x200000, 0, 70).End();
    sink.Add("long-deltas", cMidiBuilder(1, 24).Add(slow).Add(cMidiTrack().End()).Bytes());

    // What a maker may name .mid that is none: bytes of no header at all,
    // and a header cut off after its length.
    sink.Add("not-midi", {0x52, 0x13, 0xc7, 0x00, 0xfe, 0x41, 0x9a, 0x07, 0x66, 0xd1});
    sink.Add("cut-header", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0});

    // Chunk names, and the meta events the filler acts on (tempo, end of
    // track) with their lengths.
    sink.Keyword("MThd");
    sink.Keyword("MTrk");
    sink.Keyword(std::string("\xff\x51\x03", 3));
    sink.Keyword(std::string("\xff\x2f\x00", 3));
}
