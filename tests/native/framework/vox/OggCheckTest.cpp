/*
 * Judges Ogg Vorbis files at three levels: CheckOggVorbis on the raw bytes, cVorbisStream opening
 * and decoding them, and stb_vorbis alone. Encoded tones are the sound starting point, and nearly
 * all the refused files are made from them by changing a page or by splitting them into header
 * packets, altering one and joining them again. The setup check and its root arithmetic are also
 * called directly, on a packet written bit by bit and on plain numbers. Expected results name the
 * exact reason, so a file refused for another cause fails too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/vox/OggCheck.h"
#include "framework/vox/VorbisSetup.h"
#include "framework/vox/VorbisStream.h"
#include "support/OggBuilder.h"
#include "support/TestFiles.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace {

// A missing tone is recorded as a failure but does not stop the test, because ASSERT cannot be
// used in a function that returns a value; the caller goes on with an empty vector.
std::vector<uint8_t> Tone(const char* name)
{
    std::vector<uint8_t> bytes = ReadFileBytes(name);
    EXPECT_FALSE(bytes.empty()) << name << " (made by oggenc at build time) is missing";
    return bytes;
}

// Every sample frame of a file, interleaved.
std::vector<int16_t> DecodeAll(const std::vector<uint8_t>& file)
{
    cVorbisStream stream;
    EXPECT_EQ(eOggFile::Ok, stream.Open(file));
    std::vector<int16_t> samples;
    int16_t buffer[1000];
    // Decode counts frames, not single values, so the buffer of 1000 holds 500 stereo frames, and
    // each round adds got times the channel count.
    const int frames = 1000 / stream.Channels();
    for (int got; (got = stream.Decode(buffer, frames)) > 0;) {
        samples.insert(samples.end(), buffer, buffer + got * stream.Channels());
    }
    return samples;
}

// The decoder alone, without the checks in front of it.
bool DecoderOpens(const std::vector<uint8_t>& file)
{
    int error = 0;
    stb_vorbis* pDecoder = stb_vorbis_open_memory(file.data(), static_cast<int>(file.size()), &error, nullptr);
    // stb_vorbis_close accepts null, so a refused file needs no branch of its own.
    stb_vorbis_close(pDecoder);
    return pDecoder != nullptr;
}

// Bits as Vorbis packs them, for setup headers built by hand.
class cBitWriter {
public:
    // Puts the lowest bit of the value first, into the lowest free bit of the last byte. From a
    // byte boundary, Put(1, 1).Put(23, 5) gives 1 + 23 * 2 = 47. The count must not pass 32, the
    // width of the value.
    cBitWriter& Put(uint32_t value, int bits)
    {
        for (int i = 0; i < bits; ++i, ++m_Bit) {
            // A new byte starts at zero, so the bits left over in the last byte of a packet are
            // zero.
            if (m_Bit % 8 == 0) {
                m_Bytes.push_back(0);
            }
            m_Bytes.back() = static_cast<uint8_t>(m_Bytes.back() | ((value >> i) & 1) << (m_Bit % 8));
        }
        return *this;
    }
    std::vector<uint8_t> Packet() const
    {
        // A setup header opens with packet type 5 and "vorbis"; the written bits follow from byte
        // 7.
        std::vector<uint8_t> packet = {5, 'v', 'o', 'r', 'b', 'i', 's'};
        packet.insert(packet.end(), m_Bytes.begin(), m_Bytes.end());
        return packet;
    }

private:
    std::vector<uint8_t> m_Bytes;
    int m_Bit = 0;
};

TEST(OggCheckTest, EncodedTonesPassAndDecodeWhole)
{
    struct Case {
        const char* file;
        int channels;
        uint32_t rate;
    };
    for (const Case& c : {Case{kToneMonoOgg, 1, 22050}, Case{kToneStereoOgg, 2, 44100}}) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> file = Tone(c.file);
        EXPECT_EQ(eOggFile::Ok, CheckOggVorbis(file.data(), file.size()));
        cVorbisStream stream;
        ASSERT_EQ(eOggFile::Ok, stream.Open(file));
        EXPECT_EQ(c.channels, stream.Channels());
        EXPECT_EQ(c.rate, stream.Rate());

        const std::vector<int16_t> samples = DecodeAll(file);
        // The exact length shows that nothing is lost or added at the end, and the indexes below
        // depend on it.
        ASSERT_EQ(static_cast<size_t>(kToneFrames * c.channels), samples.size());
        // The square wave at half of full scale, 16 frames up, 16 down (the
        // second channel the other way).
        for (int channel = 0; channel < c.channels; ++channel) {
            const int up = channel == 0 ? 1 : -1;
            // Frame 2408 is 75 * 32 + 8, the middle of an up half, and 2424 the middle of a down
            // half, away from the edges that lossy coding blurs. 8000 is about half of the level
            // expected there.
            EXPECT_GT(up * samples[(2408 * c.channels) + channel], 8000);
            EXPECT_LT(up * samples[(2424 * c.channels) + channel], -8000);
        }

        // Once more from the start after a rewind.
        int16_t first[64];
        ASSERT_EQ(64 / c.channels, stream.Decode(first, 64 / c.channels));
        // Runs to the end of the stream, so the rewind is tried from there and not from the
        // middle.
        while (stream.Decode(first, 64 / c.channels) > 0) {
        }
        stream.Rewind();
        ASSERT_EQ(64 / c.channels, stream.Decode(first, 64 / c.channels));
        EXPECT_EQ(std::vector<int16_t>(samples.begin(), samples.begin() + 64), std::vector<int16_t>(first, first + 64));
    }
}

// The files that once corrupted memory or leaked in the decoder are
// refused by the checks or, where their headers hold together, by the
// decoder, which also refuses them on its own; the loud one plays.
TEST(OggCheckTest, HostileFilesAreRefusedByTheChecksAndByTheDecoder)
{
    struct Case {
        eHostileOgg kind;
        eOggFile check;
        eOggFile open;
    };
    // The second column is the check's answer, the third that of opening. The comment faults stop
    // at the check, while the overfull book passes it and is only refused by the decoder, as
    // Undecodable.
    const Case cases[] = {
        {eHostileOgg::CommentCountWraps, eOggFile::BadComment, eOggFile::BadComment},
        {eHostileOgg::CommentListCutShort, eOggFile::BadComment, eOggFile::BadComment},
        {eHostileOgg::VendorLengthNegative, eOggFile::BadComment, eOggFile::BadComment},
        {eHostileOgg::CommentCountCutOff, eOggFile::BadComment, eOggFile::BadComment},
        {eHostileOgg::OverfullSparseBook, eOggFile::Ok, eOggFile::Undecodable},
        {eHostileOgg::LoudCodebooks, eOggFile::Ok, eOggFile::Ok},
    };
    const std::vector<uint8_t> tone = Tone(kToneStereoOgg);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const std::vector<uint8_t> file = MakeHostileOgg(c.kind, tone);
        // An empty file would be refused as well, but for the wrong reason.
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(c.check, CheckOggVorbis(file.data(), file.size()));
        EXPECT_EQ(c.open == eOggFile::Ok, DecoderOpens(file));
        cVorbisStream stream;
        EXPECT_EQ(c.open, stream.Open(file));
        EXPECT_EQ(c.open == eOggFile::Ok, stream.IsOpen());
    }
}

// Samples far beyond full scale clip to the end of their own sign.
TEST(OggCheckTest, LoudSamplesClipOnTheirOwnSide)
{
    const std::vector<uint8_t> tone = Tone(kToneStereoOgg);
    const std::vector<int16_t> normal = DecodeAll(tone);
    const std::vector<int16_t> loud = DecodeAll(MakeHostileOgg(eHostileOgg::LoudCodebooks, tone));
    ASSERT_EQ(normal.size(), loud.size());
    size_t clipped = 0;
    for (size_t i = 0; i < normal.size(); ++i) {
        // Quiet samples are left out, since only clearly loud ones are sure to pass full scale
        // once amplified. A value that wrapped instead of clipping would come out with the wrong
        // sign or short of the limit.
        if (normal[i] < -1000 || normal[i] > 1000) {
            ASSERT_EQ(normal[i] < 0 ? -32768 : 32767, loud[i]) << "sample " << i << " was " << normal[i];
            ++clipped;
        }
    }
    // Keeps the loop from passing with hardly a sample compared.
    EXPECT_GT(clipped, normal.size() / 2);
}

TEST(OggCheckTest, DamagedPagesAndHeadersAreRefusedWithTheirReason)
{
    const std::vector<uint8_t> tone = Tone(kToneMonoOgg);
    sOggParts parts;
    ASSERT_TRUE(SplitOgg(tone, parts));
    struct Case {
        const char* what;
        void (*damage)(sOggParts& parts);
        eOggFile expected;
    };
    // In the identification packet byte 11 is the channel count, 12 to 15 the rate and 28 both
    // block sizes as powers of two, short in the low half. 22050 fits in two bytes, so clearing 12
    // and 13 makes the rate 0. 0xE8 means 2^8 and 2^14, above the limit of 2^13; 0x9B means short
    // blocks of 2^11 and long ones of 2^9. A vendor length of 12 overruns the 6 + 4 + 1 = 11 bytes
    // that follow it.
    const Case cases[] = {
        {"no channels", [](sOggParts& p) { p.Identification[11] = 0; }, eOggFile::BadIdentification},
        {"17 channels", [](sOggParts& p) { p.Identification[11] = 17; }, eOggFile::BadIdentification},
        {"no sample rate", [](sOggParts& p) { p.Identification[12] = p.Identification[13] = 0; },
         eOggFile::BadIdentification},
        {"block size 2^14", [](sOggParts& p) { p.Identification[28] = 0xE8; }, eOggFile::BadIdentification},
        {"short blocks longer", [](sOggParts& p) { p.Identification[28] = 0x9B; }, eOggFile::BadIdentification},
        {"not vorbis", [](sOggParts& p) { p.Identification[1] = 'V'; }, eOggFile::NotVorbis},
        {"vendor past the packet", [](sOggParts& p) { p.Comment = CommentPacket("vendor", {}); p.Comment[7] = 12; },
         eOggFile::BadComment},
        {"no framing byte",
         [](sOggParts& p) {
             p.Comment = CommentPacket("vendor", {"A=b"});
             p.Comment.pop_back();
         },
         eOggFile::BadComment},
        {"no codebook sync", [](sOggParts& p) { p.Setup[8] ^= 0xFF; }, eOggFile::BadSetup},
        {"setup cut in half", [](sOggParts& p) { p.Setup.resize(p.Setup.size() / 2); }, eOggFile::BadSetup},
        {"setup without framing bit", [](sOggParts& p) { p.Setup.pop_back(); p.Setup.push_back(0); },
         eOggFile::BadSetup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row damages its own copy, so the faults do not add up.
        sOggParts damaged = parts;
        c.damage(damaged);
        const std::vector<uint8_t> file = JoinOgg(damaged);
        EXPECT_EQ(c.expected, CheckOggVorbis(file.data(), file.size()));
    }
    // The file as it came, paged again, still passes.
    const std::vector<uint8_t> again = JoinOgg(parts);
    // Shows that the refusals above come from the damage and not from splitting and joining.
    EXPECT_EQ(eOggFile::Ok, CheckOggVorbis(again.data(), again.size()));
}

TEST(OggCheckTest, PagesOutOfPlaceAreRefused)
{
    const std::vector<uint8_t> tone = Tone(kToneMonoOgg);
    const std::vector<uint8_t> text = {'R', 'I', 'F', 'F', 0, 0, 0, 0};
    EXPECT_EQ(eOggFile::NotOgg, CheckOggVorbis(text.data(), text.size()));
    // Shorter than the 27 bytes of a page header.
    EXPECT_EQ(eOggFile::NotOgg, CheckOggVorbis(tone.data(), 20));
    // Cut inside the second page's segment table, then inside its body.
    EXPECT_EQ(eOggFile::BrokenPage, CheckOggVorbis(tone.data(), 58 + 27 + 1));
    // The first page takes 27 + 1 + 30 = 58 bytes. The second has a 27-byte header and 3 segment
    // entries, so this cut leaves 10 bytes of its body.
    EXPECT_EQ(eOggFile::BrokenPage, CheckOggVorbis(tone.data(), 58 + 27 + 3 + 10));
    // The second page marked as going on with a packet that never started.
    std::vector<uint8_t> continued = tone;
    continued[58 + 5] |= 1;
    EXPECT_EQ(eOggFile::BrokenPage, CheckOggVorbis(continued.data(), continued.size()));
    // The first page not marked as first.
    std::vector<uint8_t> notFirst = tone;
    // Byte 5 of a page holds its flags, so this clears the mark of a first page.
    notFirst[5] = 0;
    EXPECT_EQ(eOggFile::NotVorbis, CheckOggVorbis(notFirst.data(), notFirst.size()));
}

// One ordered codebook of 2^24 - 1 entries, all of 24 bits: a few bytes
// that would make the decoder allocate hundreds of megabytes.
TEST(OggCheckTest, ACodebookBeyondTheMemoryBoundIsTooLarge)
{
    cBitWriter setup;
    // Counts and lengths are stored less one: 0 is one book here, and the 23 below is a length of
    // 24 bits.
    setup.Put(0, 8).Put(0x564342, 24).Put(1, 16).Put(0xFFFFFF, 24);  // one book: one dimension
    setup.Put(1, 1).Put(23, 5).Put(0xFFFFFF, 24);                      // ordered: every entry 24 bits
    // The zero bits after the book keep the packet from ending right there, so the answer can only
    // be about size.
    const std::vector<uint8_t> packet = setup.Put(0, 4).Put(0, 32).Packet();
    EXPECT_EQ(eVorbisSetup::TooLarge, CheckVorbisSetup(packet.data(), packet.size(), 1));
}

TEST(OggCheckTest, Lookup1ValuesIsTheLargestRootNotAboveTheEntries)
{
    struct Case {
        uint32_t entries;
        uint32_t dimensions;
        uint32_t expected;
    };
    // The rows sit on both sides of exact powers: 3^4 = 81 and 5^4 = 625, and 4096^2 is one more
    // than 0xFFFFFF, hence 4095. No dimensions gives 0. With 65535 dimensions even 2 is far too
    // large a root, so the power must not be allowed to wrap.
    const Case cases[] = {
        {0, 1, 0},       {1, 1, 1},      {80, 4, 2},   {81, 4, 3},          {624, 4, 4},
        {625, 4, 5},     {5, 0, 0},      {1, 65535, 1}, {0xFFFFFF, 65535, 1}, {0xFFFFFF, 1, 0xFFFFFF},
        {0xFFFFFF, 2, 4095},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, VorbisLookup1Values(c.entries, c.dimensions)) << c.entries << " " << c.dimensions;
    }
}

}  // namespace
