#pragma once
// Reading BMP files from memory as Windows reads them: the OS/2 core header
// and the 40-byte information header with its later versions; 1, 4, 8, 16,
// 24 and 32 bits per pixel, bit fields, RLE8 and RLE4, rows stored either
// way up, short colour tables and pixels wherever the file header says.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/PixelImage.h"

// One colour-table entry as BMP files and DIB sections store it.
struct sPaletteEntry {
    uint8_t Blue = 0;
    uint8_t Green = 0;
    uint8_t Red = 0;
    uint8_t Reserved = 0;
};

enum class eBmpResult {
    Ok,
    Unreadable,     // missing, truncated, damaged pixel data or impossible header values
    NotBmp,         // the file does not start with "BM"
    UnknownHeader,  // an information header of a size no version has
    Unsupported,    // a depth or compression (sBmpInfo says which) that no reader shows
    NoMemory,       // memory ran out for the file's bytes or its pixels (sBmpInfo has the size when known)
    FileTooLarge,   // a file larger than the reader reads (kMaxBmpFileBytes; sBmpInfo::FileBytes its size)
};

// The largest file the reader reads: a larger one is refused unread.
constexpr size_t kMaxBmpFileBytes = 256 * 1024 * 1024;

// The compression field of the information header.
enum : uint32_t {
    kBmpUncompressed = 0,
    kBmpRle8 = 1,
    kBmpRle4 = 2,
    kBmpBitFields = 3,
    kBmpJpeg = 4,
    kBmpPng = 5,
};

constexpr size_t kBmpFileHeaderSize = 14;
constexpr uint32_t kBmpCoreHeaderSize = 12;
constexpr uint32_t kBmpInfoHeaderSize = 40;

// What of a file that was read whole makes it Unreadable.
enum class eBmpDamage {
    None,            // not damaged (or the file could not be read at all)
    Empty,           // no bytes, or just the first one
    HeadersCut,      // the file ends inside its headers
    BadSize,         // a width or height that no picture has (Width and Height as stored)
    TopDownRle,      // compressed rows stored top row first
    TooManyColours,  // a colour count above 256
    ColourTableCut,  // the file ends inside its colour table
    PixelsOutside,   // the pixel data would start past the file's end or inside its headers
    PixelsCut,       // the file ends before the last pixel row
    RleDamaged,      // a compressed stream that ends before the picture does or runs past its end
    TooLarge,        // more pixels than memory holds, or than so short an RLE stream may stand for
};

// What the headers say, checked against the file's size.
struct sBmpInfo {
    uint32_t HeaderSize = 0;
    int32_t Width = 0;
    int32_t Height = 0;  // always positive; see bTopDown
    int32_t Bits = 0;
    uint32_t Compression = kBmpUncompressed;
    bool bTopDown = false;  // rows stored top row first (negative height in the file)
    uint32_t PixelOffset = 0;
    uint32_t PixelBytes = 0;  // bytes of pixel data from PixelOffset on
    uint32_t ColorTableOffset = 0;
    uint32_t ColorCount = 0;  // entries of the colour table (at most 256)
    uint32_t ColorEntrySize = 4;  // 3 in the core header
    uint32_t Masks[3] = {};  // red, green, blue of a 16- or 32-bit pixel
    eBmpDamage Damage = eBmpDamage::None;  // why the file is Unreadable
    uint64_t FileBytes = 0;  // the size of a FileTooLarge file, when the system tells it
};

// Reads and checks the headers. A refused file leaves the fields read so far
// in info: its header size, size, depth and compression name what it is,
// and Damage says what makes a damaged one Unreadable.
eBmpResult ReadBmpInfo(const uint8_t* pData, size_t size, sBmpInfo& info);
inline eBmpResult ReadBmpInfo(const std::vector<uint8_t>& bytes, sBmpInfo& info)
{
    return ReadBmpInfo(bytes.data(), bytes.size(), info);
}

// A whole picture: 8-bit files give their palette indexes, every other
// depth blue, green, red (24 bits) through its colour table or bit fields.
// Rows top-down, as cPixelImage keeps them.
struct sBmpPicture {
    sBmpInfo Info;
    cPixelImage Image;
    sPaletteEntry Colors[256] = {};  // the file's table; black past its entries
};

// Reads the headers and every pixel. Pixels that an RLE stream skips are
// colour-table entry 0; an RLE stream that ends before its last row or
// whose codes run past its end is Unreadable as damaged. A picture larger
// than the programs hold, or whose RLE stream is far too short for its size
// (more than 4M pixels and 256 for each of its bytes), is Unreadable as too
// large. A picture within the size the programs hold for which memory runs
// out is NoMemory.
eBmpResult DecodeBmp(const uint8_t* pData, size_t size, sBmpPicture& picture);
inline eBmpResult DecodeBmp(const std::vector<uint8_t>& bytes, sBmpPicture& picture)
{
    return DecodeBmp(bytes.data(), bytes.size(), picture);
}

// The colour table of any BMP that has one; the entries after the file's
// own are black. False when the data has no colour table or is too short.
bool ReadBmpColorTable(const uint8_t* pData, size_t size, sPaletteEntry out[256]);

// The colour of a decoded pixel as 0xRRGGBB: an index through the table.
uint32_t BmpPictureColour(const sBmpPicture& picture, int32_t x, int32_t y);

// The whole file: Ok, Unreadable (no damage) when it can't be opened or
// read, or FileTooLarge, not read (its size in info, when given). Throws
// std::bad_alloc when memory runs out for its bytes.
eBmpResult ReadBmpBytes(const std::string& path, std::vector<uint8_t>& bytes, sBmpInfo* pInfo = nullptr);

// The whole file read and decoded: Unreadable with no damage when it can't
// be opened or read, FileTooLarge when it is larger than the reader reads,
// NoMemory when memory runs out for its bytes or pixels.
eBmpResult ReadBmpFile(const std::string& path, sBmpPicture& picture);
