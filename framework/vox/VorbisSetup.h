#pragma once
// The Vorbis setup header read field by field: codebooks, time-domain
// placeholders, floors, residues, mappings and modes, every field within
// the packet and every reference to a codebook, floor, residue, mapping or
// channel in range. The memory the decoder would take for the codebooks is
// added up and bounded.

#include <cstddef>
#include <cstdint>
#include <vector>

// Bits as Vorbis packs them: each byte from its lowest bit up.
class cVorbisBits {
public:
    cVorbisBits(const uint8_t* data, size_t size) : m_pData(data), m_Bits(static_cast<uint64_t>(size) * 8) {}
    // n (0 to 32) bits; false, and nothing read, when fewer are left.
    bool Read(int n, uint32_t& value);
    // Steps over count bits; false when fewer are left.
    bool Skip(uint64_t count);
    uint64_t Position() const { return m_Pos; }
    uint64_t Left() const { return m_Bits - m_Pos; }

private:
    const uint8_t* m_pData;
    uint64_t m_Bits;
    uint64_t m_Pos = 0;
};

// Bits needed for a value (0 for 0).
int VorbisILog(uint32_t value);

// The largest r with r to the power dimensions not above entries (the
// value count of a lookup type 1 codebook); 0 when dimensions is 0.
uint32_t VorbisLookup1Values(uint32_t entries, uint32_t dimensions);

// What the check learnt of a codebook.
struct sVorbisCodebook {
    uint32_t Dimensions = 0;
    uint32_t Entries = 0;
    bool bSparse = false;  // a presence flag before each codeword length
    uint32_t LookupType = 0;
    // Bit positions in the packet: the codebook's sync pattern, and the
    // minimum value of lookup types 1 and 2 (the delta value follows it).
    uint64_t StartBit = 0;
    uint64_t ValueBit = 0;
};

enum class eVorbisSetup {
    Ok,
    Broken,       // a field beyond the packet, or a value out of range
    TooLarge,     // the codebooks would take more memory than the player allows
    Unsupported,  // floor type 0
};

// The memory the codebooks of one file may take in the decoder: some twenty
// times what the largest setups oggenc writes take (under half a megabyte),
// so that a few bytes of header can't make the decoder build and sort tables
// of millions of entries.
constexpr uint64_t kMaxCodebookBytes = 8 * 1024 * 1024;

// Checks a whole setup packet (its type byte and "vorbis" included) of a
// stream with this many channels; the codebooks read are added to
// pCodebooks when given.
eVorbisSetup CheckVorbisSetup(const uint8_t* packet, size_t size, uint32_t channels,
                              std::vector<sVorbisCodebook>* pCodebooks = nullptr);
