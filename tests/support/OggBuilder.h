#pragma once
// OGG Vorbis files for the music tests and the fuzz seeds. The files
// themselves come from oggenc at build time (the tone files below); here
// they are taken apart into their three header packets and the audio pages
// after them, changed, and paged again, which is how the hostile files are
// made.

#include <cstdint>
#include <string>
#include <vector>

// The tone files oggenc makes at build time (cmake/OggTones.cmake), in the
// folder the tests run in: a square wave of 689 Hz, 4800 sample frames.
constexpr const char* kToneMonoOgg = "ToneMono.ogg";      // 22050 Hz, one channel
constexpr const char* kToneStereoOgg = "ToneStereo.ogg";  // 44100 Hz, two in opposite phase
constexpr int kToneFrames = 4800;

struct sOggParts {
    std::vector<uint8_t> Identification;
    std::vector<uint8_t> Comment;
    std::vector<uint8_t> Setup;
    std::vector<uint8_t> Audio;  // the pages after the headers, as they were
};

// False when the bytes do not start with three header packets ending at a
// page's end.
bool SplitOgg(const std::vector<uint8_t>& file, sOggParts& parts);
// The identification header on the first page, the comment and setup
// headers on the pages after it, then the audio pages.
std::vector<uint8_t> JoinOgg(const sOggParts& parts);

// A comment header: type, "vorbis", the vendor, the comment count, the
// comments and the framing byte, every length as the text's.
std::vector<uint8_t> CommentPacket(const std::string& vendor, const std::vector<std::string>& comments);

// The files that once broke the decoder, each made from an encoded file.
enum class eHostileOgg {
    CommentCountWraps,     // a count of 0x40000002: its pointer list's size wraps
    CommentListCutShort,   // a comment of length 0xFFFFFFFF after the first one
    VendorLengthNegative,  // a vendor of -20 MB: an allocation of nearly 2^64 bytes
    CommentCountCutOff,    // the packet ends after the vendor: the count is read past it
    OverfullSparseBook,    // more codewords than a sparse codebook's tree holds: refused with its tables held
    LoudCodebooks,         // every codebook's values 1024 times larger: samples far beyond full scale
};
struct sHostileOggCase {
    eHostileOgg Kind;
    const char* szName;
};
extern const sHostileOggCase kHostileOggs[6];

std::vector<uint8_t> MakeHostileOgg(eHostileOgg kind, const std::vector<uint8_t>& encoded);
