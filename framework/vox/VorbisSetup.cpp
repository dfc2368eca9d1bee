/*
 * Walks a Vorbis setup header field by field without decoding audio, and adds up the memory its
 * codebooks would cost the decoder. CheckVorbisSetup runs the parts in stream order: codebooks,
 * time entries, floors, residues, mappings, modes, framing bit. Each part yields the counts that
 * limit the indices in later ones. All share one sSetupWalk and its cFieldReader, whose failure is
 * permanent, so a bad field anywhere ends in a refusal. The bit reading at the bottom takes the
 * lowest bit of each byte first.
 */
#include "framework/vox/VorbisSetup.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kCodebookSync = 0x564342;
constexpr uint8_t kHead[7] = {5, 'v', 'o', 'r', 'b', 'i', 's'};
constexpr int kLongestCodeword = 31;  // the decoder refuses codewords of 32 bits
constexpr uint32_t kMaxFloor1Class = 15;

// Reads fields until the first one that is not there; after that every
// field reads as 0 and Ok() is false, so a walk checks once per loop.
class cFieldReader {
public:
    cFieldReader(const uint8_t* data, size_t size) : m_Bits(data, size) {}
    uint32_t Get(int n)
    {
        uint32_t value = 0;
        if (m_bOk && !m_Bits.Read(n, value)) {
            m_bOk = false;
        }
        return value;
    }
    bool Skip(uint64_t count)
    {
        m_bOk = m_bOk && m_Bits.Skip(count);
        return m_bOk;
    }
    // A value that must be below a limit; out of range stops the walk.
    uint32_t Below(int n, uint32_t limit)
    {
        // The value comes back even when it is out of range, so a caller that uses it as an index
        // must look at Ok() first. A limit of 0 refuses everything, as when no codebook exists.
        const uint32_t value = Get(n);
        if (value >= limit) {
            m_bOk = false;
        }
        return value;
    }
    bool Require(bool bCondition)
    {
        m_bOk = m_bOk && bCondition;
        return m_bOk;
    }
    bool Ok() const { return m_bOk; }
    uint64_t Position() const { return m_Bits.Position(); }

private:
    cVorbisBits m_Bits;
    bool m_bOk = true;
};

// In refers to the caller's reader, so a failure in any step is seen by all of them. Memory is a
// running total over all codebooks and residues, not a figure for each.
struct sSetupWalk {
    cFieldReader& In;
    uint32_t Channels;
    std::vector<sVorbisCodebook> Books;
    uint64_t Memory = 0;  // what the decoder would allocate for the codebooks
    eVorbisSetup Verdict = eVorbisSetup::Ok;  // TooLarge or Unsupported once found

    // Adds to the memory; false, and the walk stopped, beyond the bound.
    bool AddMemory(uint64_t bytes)
    {
        Memory += bytes;
        return Memory <= kMaxCodebookBytes || Stop(eVorbisSetup::TooLarge);
    }
    bool Stop(eVorbisSetup verdict)
    {
        Verdict = verdict;
        // Failing the reader as well makes every loop that tests Ok() end, and since memory is
        // added only while the reader is still good, the first verdict stays.
        In.Require(false);
        return false;
    }
    uint32_t BookCount() const { return static_cast<uint32_t>(Books.size()); }
};

bool ReadCodewordLengths(cFieldReader& in, sVorbisCodebook& book)
{
    if (in.Get(1)) {  // ordered: runs of entries with increasing lengths
        uint32_t entry = 0;
        uint32_t length = in.Get(5) + 1;
        while (in.Ok() && entry < book.Entries) {
            // The field is just wide enough for the entries left: with 5 left it has 3 bits, which
            // can also say 6 or 7, so the run is tested below. A run of 0 is allowed but still
            // raises the length, which bounds the loop by kLongestCodeword.
            const uint32_t run = in.Get(VorbisILog(book.Entries - entry));
            in.Require(length <= kLongestCodeword && run <= book.Entries - entry);
            entry += run;
            ++length;
        }
        return in.Ok();
    }
    book.bSparse = in.Get(1) != 0;
    for (uint32_t i = 0; i < book.Entries && in.Ok(); ++i) {
        // In a sparse book one bit tells whether the entry is used, and an unused entry has no
        // length field.
        if (!book.bSparse || in.Get(1)) {
            in.Require(in.Get(5) + 1 <= kLongestCodeword);
        }
    }
    return in.Ok();
}

void ReadCodebook(sSetupWalk& walk)
{
    cFieldReader& in = walk.In;
    sVorbisCodebook book;
    // Position() counts from behind the 7-byte head, so its 56 bits are added to make the offset
    // relative to the packet. The first book follows the 8-bit book count and starts at bit 64.
    book.StartBit = sizeof kHead * 8 + in.Position();
    in.Require(in.Get(24) == kCodebookSync);
    book.Dimensions = in.Get(16);
    book.Entries = in.Get(24);
    // Lengths, codewords and the sorted tables take 17 bytes an entry.
    if (!in.Require(book.Dimensions != 0 || book.Entries == 0) || !walk.AddMemory(uint64_t{book.Entries} * 17) ||
        !ReadCodewordLengths(in, book)) {
        return;
    }
    book.LookupType = in.Get(4);
    in.Require(book.LookupType <= 2);
    if (book.LookupType != 0) {
        book.ValueBit = sizeof kHead * 8 + in.Position();
        in.Get(32);  // minimum value
        in.Get(32);  // delta value
        const uint32_t valueBits = in.Get(4) + 1;
        in.Get(1);  // sequence flag
        // Type 1 stores one short list that all dimensions share: 81 entries of 4 dimensions need
        // 3 values, as 3 to the power 4 is 81. Type 2 stores a value for each entry and dimension.
        const uint64_t values = book.LookupType == 1 ? VorbisLookup1Values(book.Entries, book.Dimensions)
                                                     : uint64_t{book.Entries} * book.Dimensions;
        // The multiplicands are expanded to a float per entry and dimension.
        if (!in.Require(values != 0) || !walk.AddMemory(uint64_t{book.Entries} * book.Dimensions * 4 + values * 2)) {
            return;
        }
        in.Skip(values * valueBits);
    }
    // Also reached when the values ran past the packet; the failed reader then refuses the setup,
    // not the absence of the book.
    walk.Books.push_back(book);
}

void ReadFloor1(sSetupWalk& walk)
{
    cFieldReader& in = walk.In;
    const uint32_t partitions = in.Get(5);
    uint32_t classOf[32] = {};
    uint32_t classes = 0;
    for (uint32_t i = 0; i < partitions; ++i) {
        // Four bits keep a class at 15 or less, and five bits keep partitions at 31 or less, so
        // both arrays are large enough. Classes are described up to the highest one used: a list
        // of 0, 2, 1 makes three descriptions follow.
        classOf[i] = in.Get(4);
        classes = std::max(classes, classOf[i] + 1);
    }
    uint32_t dimensions[kMaxFloor1Class + 1] = {};
    for (uint32_t c = 0; c < classes && in.Ok(); ++c) {
        dimensions[c] = in.Get(3) + 1;
        const uint32_t subclasses = in.Get(2);
        if (subclasses != 0) {
            in.Below(8, walk.BookCount());  // master book
        }
        for (uint32_t k = 0; k < (1u << subclasses); ++k) {
            in.Require(in.Get(8) <= walk.BookCount());  // the book + 1; 0 for none
        }
    }
    in.Get(2);  // multiplier
    const int rangeBits = static_cast<int>(in.Get(4));
    for (uint32_t i = 0; i < partitions && in.Ok(); ++i) {
        // A class adds 1 to 8 positions for each partition that uses it. With rangeBits 0 the
        // reads take no bits and succeed.
        for (uint32_t k = 0; k < dimensions[classOf[i]]; ++k) {
            in.Get(rangeBits);
        }
    }
}

uint32_t ReadFloors(sSetupWalk& walk)
{
    cFieldReader& in = walk.In;
    const uint32_t count = in.Get(6) + 1;
    for (uint32_t i = 0; i < count && in.Ok(); ++i) {
        const uint32_t type = in.Get(16);
        if (type == 0) {
            // The fields of type 0 are not walked, so nothing behind them could be found; the walk
            // ends here.
            walk.Stop(eVorbisSetup::Unsupported);
        } else if (in.Require(type == 1)) {
            ReadFloor1(walk);
        }
    }
    return count;
}

uint32_t ReadResidues(sSetupWalk& walk)
{
    cFieldReader& in = walk.In;
    const uint32_t count = in.Get(6) + 1;
    for (uint32_t i = 0; i < count && in.Ok(); ++i) {
        in.Require(in.Get(16) <= 2);  // type
        const uint32_t begin = in.Get(24);
        const uint32_t end = in.Get(24);
        in.Require(begin <= end);
        in.Get(24);  // partition size - 1
        const uint32_t classifications = in.Get(6) + 1;
        const uint32_t classBook = in.Below(8, walk.BookCount());
        // classBook may be out of range or stand for a field that was not there, so this test must
        // come before it indexes Books.
        if (!in.Ok()) {
            break;
        }
        // The classification table: a row per entry of the class book.
        const sVorbisCodebook& book = walk.Books[classBook];
        if (!walk.AddMemory(uint64_t{book.Entries} * (8 + book.Dimensions))) {
            break;
        }
        uint32_t cascade[64] = {};
        for (uint32_t c = 0; c < classifications; ++c) {
            // Three low bits and, behind a flag, five high bits form a mask of eight passes, and
            // each set bit is followed by a book number. Low bits 5 with high bits 2 give 5 + 16 =
            // 21, so passes 0, 2 and 4 read a book.
            cascade[c] = in.Get(3);
            if (in.Get(1)) {
                cascade[c] |= in.Get(5) << 3;
            }
        }
        for (uint32_t c = 0; c < classifications; ++c) {
            for (int pass = 0; pass < 8; ++pass) {
                if (cascade[c] & (1u << pass)) {
                    in.Below(8, walk.BookCount());
                }
            }
        }
    }
    return count;
}

uint32_t ReadMappings(sSetupWalk& walk, uint32_t floors, uint32_t residues)
{
    cFieldReader& in = walk.In;
    const uint32_t count = in.Get(6) + 1;
    // Channels is at least 1, which CheckVorbisSetup sees to; 0 would wrap. Six channels need 3
    // bits, which can also say 6 and 7, hence the limit on each channel number below.
    const int channelBits = VorbisILog(walk.Channels - 1);
    for (uint32_t i = 0; i < count && in.Ok(); ++i) {
        in.Require(in.Get(16) == 0);  // type
        const uint32_t submaps = in.Get(1) ? in.Get(4) + 1 : 1;
        if (in.Get(1)) {
            const uint32_t steps = in.Get(8) + 1;
            in.Require(steps <= walk.Channels);
            for (uint32_t s = 0; s < steps && in.Ok(); ++s) {
                const uint32_t magnitude = in.Below(channelBits, walk.Channels);
                const uint32_t angle = in.Below(channelBits, walk.Channels);
                // With one channel both numbers are read from 0 bits and are equal, so coupling in
                // a mono stream is refused.
                in.Require(magnitude != angle);
            }
        }
        in.Require(in.Get(2) == 0);  // reserved
        // The channels carry a submap number only when there is a choice.
        if (submaps > 1) {
            for (uint32_t c = 0; c < walk.Channels; ++c) {
                in.Below(4, submaps);
            }
        }
        for (uint32_t s = 0; s < submaps; ++s) {
            in.Get(8);  // unused time configuration
            in.Below(8, floors);
            in.Below(8, residues);
        }
    }
    return count;
}

void ReadModes(sSetupWalk& walk, uint32_t mappings)
{
    cFieldReader& in = walk.In;
    const uint32_t count = in.Get(6) + 1;
    for (uint32_t i = 0; i < count && in.Ok(); ++i) {
        in.Get(1);                     // block flag
        in.Require(in.Get(16) == 0);   // window type
        in.Require(in.Get(16) == 0);   // transform type
        in.Below(8, mappings);
    }
}

}  // namespace

bool cVorbisBits::Read(int n, uint32_t& value)
{
    // On failure neither the position nor value changes, so cFieldReader's 0 stands. Reading 0
    // bits succeeds even at the end.
    if (n < 0 || n > 32 || static_cast<uint64_t>(n) > Left()) {
        return false;
    }
    uint64_t result = 0;
    for (int i = 0; i < n; ++i) {
        const uint64_t bit = m_Pos + static_cast<uint64_t>(i);
        // The first bit read becomes the lowest bit of the value: from the byte 0xB5, reading 3
        // bits gives 5 and the next 5 bits give 22.
        result |= static_cast<uint64_t>((m_pData[bit >> 3] >> (bit & 7)) & 1) << i;
    }
    m_Pos += static_cast<uint64_t>(n);
    value = static_cast<uint32_t>(result);
    return true;
}

bool cVorbisBits::Skip(uint64_t count)
{
    // Compared with what is left rather than added first, so a huge count can't wrap the position.
    if (count > Left()) {
        return false;
    }
    m_Pos += count;
    return true;
}

int VorbisILog(uint32_t value)
{
    // The number of bits needed to write the value: 0 gives 0, 1 gives 1, 5 gives 3 and 8 gives 4.
    int bits = 0;
    while (value != 0) {
        ++bits;
        value >>= 1;
    }
    return bits;
}

uint32_t VorbisLookup1Values(uint32_t entries, uint32_t dimensions)
{
    if (dimensions == 0) {
        return 0;
    }
    // r to the power dimensions, or entries + 1 once it exceeds entries.
    auto power = [entries, dimensions](uint64_t r) {
        uint64_t p = 1;
        for (uint32_t i = 0; i < dimensions; ++i) {
            // p is at most entries before each step, so the product of two 32-bit values fits in
            // 64 bits.
            p *= r;
            if (p > entries) {
                return uint64_t{entries} + 1;
            }
        }
        return p;
    };
    // Binary search for the largest r whose power still fits. low always fits and high never does,
    // so low is the answer once they are neighbours: 100 entries of 2 dimensions give 10. No
    // entries give 0, without a round.
    uint64_t low = 0;
    uint64_t high = uint64_t{entries} + 1;  // power(high) > entries for every dimension count
    while (high - low > 1) {
        const uint64_t mid = low + (high - low) / 2;
        (power(mid) <= entries ? low : high) = mid;
    }
    return static_cast<uint32_t>(low);
}

eVorbisSetup CheckVorbisSetup(const uint8_t* packet, size_t size, uint32_t channels,
                              std::vector<sVorbisCodebook>* pCodebooks)
{
    if (size < sizeof kHead || std::memcmp(packet, kHead, sizeof kHead) != 0 || channels == 0) {
        return eVorbisSetup::Broken;
    }
    cFieldReader in(packet + sizeof kHead, size - sizeof kHead);
    sSetupWalk walk{in, channels, {}};
    const uint32_t books = in.Get(8) + 1;
    for (uint32_t i = 0; i < books && in.Ok(); ++i) {
        ReadCodebook(walk);
    }
    // The time entries carry nothing, but each must be 0.
    const uint32_t times = in.Get(6) + 1;
    for (uint32_t i = 0; i < times; ++i) {
        in.Require(in.Get(16) == 0);
    }
    const uint32_t floors = ReadFloors(walk);
    const uint32_t residues = ReadResidues(walk);
    // The mappings are read first, as the argument, and their count limits the mapping number of
    // each mode. After an earlier failure these steps read zeros and end quickly.
    ReadModes(walk, ReadMappings(walk, floors, residues));
    in.Require(in.Get(1) == 1);  // framing
    if (pCodebooks) {
        // Books are appended behind what the vector holds, and also when the setup is refused, so
        // the caller must go by the result.
        pCodebooks->insert(pCodebooks->end(), walk.Books.begin(), walk.Books.end());
    }
    // Stop() fails the reader too, so the verdict has to be looked at before Ok(), or it would be
    // reported as Broken.
    if (walk.Verdict != eVorbisSetup::Ok) {
        return walk.Verdict;
    }
    return in.Ok() ? eVorbisSetup::Ok : eVorbisSetup::Broken;
}
