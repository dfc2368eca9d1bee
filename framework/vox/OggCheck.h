#pragma once
// The checks an OGG Vorbis file passes before the decoder sees it. Music
// files come with projects that people share, so the three Vorbis headers
// (identification, comment, setup) are read here first, every length and
// count against the bytes of its packet, and a file they do not describe
// consistently is refused with what was wrong.

#include <cstddef>
#include <cstdint>
#include <string>

// The largest OGG file the player takes (it holds the whole file).
constexpr size_t kMaxOggFile = 256 * 1024 * 1024;

// What became of an OGG file.
enum class eOggFile {
    Ok,
    Missing,            // no file at the path, or it could not be read
    TooLarge,           // above kMaxOggFile
    NotOgg,             // it does not start with an Ogg page
    BrokenPage,         // a header page cut short or out of order
    NotVorbis,          // the first packet is not a Vorbis identification header
    BadIdentification,  // channels, rate or block sizes out of range
    BadComment,         // vendor, comment count or a comment beyond its packet
    BadSetup,           // the setup header does not read whole or asks for too much
    Unsupported,        // a Vorbis feature the decoder lacks (floor type 0)
    Undecodable,        // the headers passed, but the decoder refused the file
};

// Checks the headers of a whole file held in memory.
eOggFile CheckOggVorbis(const uint8_t* data, size_t size);
// Reads the file named by a project path and checks it.
eOggFile CheckOggFile(const std::string& path);
// The reason, for messages ("" for Ok).
const char* OggFileText(eOggFile result);
