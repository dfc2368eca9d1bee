/*
 * Takes an encoded OGG Vorbis file apart, alters a header packet and lays the packets into pages
 * again. SplitOgg collects the three header packets from their page segments, MakeHostileOgg
 * replaces the comment packet or edits bits of the setup packet in place, and JoinOgg writes new
 * header pages with fresh checksums. The setup edits take their bit positions from
 * CheckVorbisSetup and keep every field's width, so the positions stay right while they work.
 */
#include "support/OggBuilder.h"

#include <cstring>

#include "framework/vox/VorbisSetup.h"

namespace {

constexpr size_t kPageHeader = 27;
constexpr uint32_t kSerial = 42;
constexpr size_t kHeadBytes = 7;  // packet type and "vorbis"

uint32_t U32At(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

void SetU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    }
}

// The Ogg checksum works highest bit first, starts at 0 and has no final inversion, so it isn't
// the common zlib CRC-32. The page's own checksum field must be zero while it runs.
uint32_t OggCrc(const std::vector<uint8_t>& page)
{
    uint32_t crc = 0;
    for (uint8_t byte : page) {
        crc ^= static_cast<uint32_t>(byte) << 24;
        for (int i = 0; i < 8; ++i) {
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
        }
    }
    return crc;
}

void AddPage(std::vector<uint8_t>& out, uint8_t flags, uint32_t sequence, const std::vector<uint8_t>& lacing,
             const uint8_t* body, size_t bodySize)
{
    std::vector<uint8_t> page = {'O', 'g', 'g', 'S', 0, flags};
    page.insert(page.end(), 8, 0);  // granule position
    PutU32(page, kSerial);
    PutU32(page, sequence);
    PutU32(page, 0);  // CRC, filled in below
    page.push_back(static_cast<uint8_t>(lacing.size()));
    page.insert(page.end(), lacing.begin(), lacing.end());
    page.insert(page.end(), body, body + bodySize);
    // The checksum field stands at 4 + 1 + 1 + 8 + 4 + 4 = 22.
    SetU32(page, 22, OggCrc(page));
    out.insert(out.end(), page.begin(), page.end());
}

// Packets laid into pages of up to 255 segments, the first one starting a
// fresh page.
void AddPackets(std::vector<uint8_t>& out, uint32_t& sequence, const std::vector<std::vector<uint8_t>>& packets)
{
    std::vector<uint8_t> lacing;
    std::vector<uint8_t> body;
    bool bContinued = false;
    // Writes the page collected so far. Flag 1 tells that a page begins in the middle of a packet,
    // so each flush notes for the next page whether the current packet goes on.
    auto flush = [&](bool bNextContinues) {
        AddPage(out, bContinued ? 1 : 0, sequence++, lacing, body.data(), body.size());
        lacing.clear();
        body.clear();
        bContinued = bNextContinues;
    };
    for (const std::vector<uint8_t>& packet : packets) {
        size_t left = packet.size();
        const uint8_t* p = packet.data();
        for (;;) {
            // A segment shorter than 255 ends its packet: 600 bytes give 255, 255, 90, and 510
            // give 255, 255, 0. Without that empty last segment the next packet would be joined to
            // this one.
            const size_t n = left < 255 ? left : 255;
            lacing.push_back(static_cast<uint8_t>(n));
            body.insert(body.end(), p, p + n);
            p += n;
            left -= n;
            const bool bEnded = n < 255;
            if (lacing.size() == 255) {
                flush(!bEnded);
            }
            if (bEnded) {
                break;
            }
        }
    }
    // Ends the last page here, so that the audio starts on a page of its own.
    if (!lacing.empty()) {
        flush(false);
    }
}

// Bits at a bit position of a packet, as Vorbis packs them.
uint32_t BitsAt(const std::vector<uint8_t>& packet, uint64_t bit, int count = 32)
{
    uint32_t v = 0;
    for (int i = 0; i < count; ++i) {
        const uint64_t b = bit + static_cast<uint64_t>(i);
        // Bits count from the lowest of each byte: position 10 is bit 2 of byte 1.
        v |= static_cast<uint32_t>((packet[b >> 3] >> (b & 7)) & 1) << i;
    }
    return v;
}

void SetBitsAt(std::vector<uint8_t>& packet, uint64_t bit, uint32_t v, int count = 32)
{
    for (int i = 0; i < count; ++i) {
        const uint64_t b = bit + static_cast<uint64_t>(i);
        const uint8_t mask = static_cast<uint8_t>(1u << (b & 7));
        packet[b >> 3] = static_cast<uint8_t>(((v >> i) & 1) ? packet[b >> 3] | mask : packet[b >> 3] & ~mask);
    }
}

// A packed Vorbis float (21-bit mantissa, 10-bit exponent, sign) times 1024.
uint32_t Louder(uint32_t value)
{
    const uint32_t exponent = (value >> 21) & 0x3ff;
    // Adding 10 to the binary exponent multiplies by 1024. Zero stays as it is, and so does an
    // exponent above 1013, which would run over its 10 bits into the sign.
    if ((value & 0x1fffff) == 0 || exponent > 1023 - 10) {
        return value;
    }
    return (value & ~(0x3ffu << 21)) | ((exponent + 10) << 21);
}

void MakeLouder(std::vector<uint8_t>& setup)
{
    std::vector<sVorbisCodebook> books;
    CheckVorbisSetup(setup.data(), setup.size(), 2, &books);
    for (const sVorbisCodebook& book : books) {
        if (book.LookupType != 0) {
            // Two packed floats lie side by side, the smallest value and the step between values;
            // both must grow for the book's values to scale.
            for (uint64_t field = book.ValueBit; field < book.ValueBit + 64; field += 32) {
                SetBitsAt(setup, field, Louder(BitsAt(setup, field)));
            }
        }
    }
}

// The first sparse codebook that stays sparse in the decoder (fewer than a
// quarter of its entries present) gets codewords of one bit for at least
// three entries: more than a tree of codes can hold.
bool OverfillSparseBook(std::vector<uint8_t>& setup)
{
    std::vector<sVorbisCodebook> books;
    CheckVorbisSetup(setup.data(), setup.size(), 2, &books);
    for (const sVorbisCodebook& book : books) {
        if (!book.bSparse) {
            continue;
        }
        std::vector<uint64_t> lengths;  // where each present entry's length is
        // Skips the sync pattern (24 bits), dimensions (16), entry count (24) and the ordered and
        // sparse flags. Each entry then has a presence bit, followed by a 5-bit length if present.
        uint64_t bit = book.StartBit + 24 + 16 + 24 + 2;
        for (uint32_t i = 0; i < book.Entries; ++i) {
            if (BitsAt(setup, bit++, 1)) {
                lengths.push_back(bit);
                bit += 5;
            }
        }
        if (lengths.size() >= 3 && lengths.size() < book.Entries / 4) {
            for (uint64_t at : lengths) {
                // Lengths are stored less one, so 0 means one bit. Two such codewords fill the
                // tree, and a third has no place left.
                SetBitsAt(setup, at, 0, 5);
            }
            return true;
        }
    }
    return false;
}

// The comment header's bytes after the vendor string.
size_t AfterVendor(const std::vector<uint8_t>& comment)
{
    // With "vendor" as the vendor this is 7 + 4 + 6 = 17, where the comment count begins.
    return kHeadBytes + 4 + U32At(comment.data() + kHeadBytes);
}

}  // namespace

const sHostileOggCase kHostileOggs[6] = {
    {eHostileOgg::CommentCountWraps, "comment-count-wraps"},
    {eHostileOgg::CommentListCutShort, "comment-list-cut-short"},
    {eHostileOgg::VendorLengthNegative, "vendor-length-negative"},
    {eHostileOgg::CommentCountCutOff, "comment-count-cut-off"},
    {eHostileOgg::OverfullSparseBook, "overfull-sparse-book"},
    {eHostileOgg::LoudCodebooks, "loud-codebooks"},
};

bool SplitOgg(const std::vector<uint8_t>& file, sOggParts& parts)
{
    parts = sOggParts();
    std::vector<uint8_t>* const packets[3] = {&parts.Identification, &parts.Comment, &parts.Setup};
    // Counts finished packets across pages, as a header packet may span several.
    size_t packet = 0;
    size_t pos = 0;
    while (packet < 3) {
        if (file.size() - pos < kPageHeader || std::memcmp(file.data() + pos, "OggS", 4) != 0) {
            return false;
        }
        const size_t segments = file[pos + 26];
        size_t body = pos + kPageHeader + segments;
        for (size_t i = 0; i < segments && body <= file.size(); ++i) {
            const uint8_t length = file[pos + kPageHeader + i];
            // A segment after the third packet's end on the same page is refused, because the
            // audio is kept as whole pages.
            if (packet == 3 || file.size() - body < length) {
                return false;
            }
            packets[packet]->insert(packets[packet]->end(), file.begin() + static_cast<std::ptrdiff_t>(body),
                                    file.begin() + static_cast<std::ptrdiff_t>(body + length));
            body += length;
            if (length < 255) {
                ++packet;
            }
        }
        pos = body;
    }
    parts.Audio.assign(file.begin() + static_cast<std::ptrdiff_t>(pos), file.end());
    return true;
}

std::vector<uint8_t> JoinOgg(const sOggParts& parts)
{
    std::vector<uint8_t> out;
    const std::vector<uint8_t>& id = parts.Identification;
    // Flag 2 marks the start of the stream. One lacing byte is enough because a Vorbis
    // identification header has 30 bytes.
    AddPage(out, 2, 0, {static_cast<uint8_t>(id.size())}, id.data(), id.size());
    uint32_t sequence = 1;
    AddPackets(out, sequence, {parts.Comment, parts.Setup});
    out.insert(out.end(), parts.Audio.begin(), parts.Audio.end());
    return out;
}

std::vector<uint8_t> CommentPacket(const std::string& vendor, const std::vector<std::string>& comments)
{
    std::vector<uint8_t> packet = {3, 'v', 'o', 'r', 'b', 'i', 's'};
    PutU32(packet, static_cast<uint32_t>(vendor.size()));
    packet.insert(packet.end(), vendor.begin(), vendor.end());
    PutU32(packet, static_cast<uint32_t>(comments.size()));
    for (const std::string& comment : comments) {
        PutU32(packet, static_cast<uint32_t>(comment.size()));
        packet.insert(packet.end(), comment.begin(), comment.end());
    }
    packet.push_back(1);
    return packet;
}

std::vector<uint8_t> MakeHostileOgg(eHostileOgg kind, const std::vector<uint8_t>& encoded)
{
    sOggParts parts;
    if (!SplitOgg(encoded, parts)) {
        return {};
    }
    std::vector<uint8_t>& comment = parts.Comment;
    switch (kind) {
    case eHostileOgg::CommentCountWraps:
        // Room for two pointers, and three comments to put there.
        comment = CommentPacket("vendor", {"TITLE=tone", "ARTIST=tests", "DATE=2024"});
        // At 8 bytes a pointer the list needs 0x200000010 bytes, whose low 32 bits are 16.
        SetU32(comment, AfterVendor(comment), 0x40000002);
        break;
    case eHostileOgg::CommentListCutShort:
        // The offset below counts 4 bytes for the comment count, 4 for the first length and 10 for
        // TITLE=tone, so that text must keep its length.
        comment = CommentPacket("vendor", {"TITLE=tone", "ARTIST=tests", "DATE=2024"});
        // The second comment's length.
        SetU32(comment, AfterVendor(comment) + 4 + 4 + 10, 0xFFFFFFFF);
        break;
    case eHostileOgg::VendorLengthNegative:
        comment = CommentPacket("vendor", {});
        SetU32(comment, kHeadBytes, static_cast<uint32_t>(-20 * 1024 * 1024));
        break;
    case eHostileOgg::CommentCountCutOff:
        comment = CommentPacket("vendor", {});
        // Cuts off the count and the framing byte, leaving 17 bytes.
        comment.resize(AfterVendor(comment));
        break;
    case eHostileOgg::OverfullSparseBook:
        // An empty result tells the caller that no codebook qualified, rather than passing off an
        // unchanged file as this case.
        if (!OverfillSparseBook(parts.Setup)) {
            return {};
        }
        break;
    case eHostileOgg::LoudCodebooks:
        MakeLouder(parts.Setup);
        break;
    }
    return JoinOgg(parts);
}
