#pragma once
// Reading BMP files from memory: the headers, the colour table and the
// pixel rows of uncompressed 8-bit and 24-bit images.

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
    Unreadable,   // missing, truncated or with impossible header values
    Unsupported,  // not a BMP, or not an uncompressed 8-bit or 24-bit one
};

struct sBmpInfo {
    int32_t Width = 0;
    int32_t Height = 0;  // always positive; see bTopDown
    int32_t Bits = 0;
    bool bTopDown = false;  // rows stored top row first (negative height in the file)
    uint32_t PixelOffset = 0;
    int32_t FileRowBytes = 0;  // a stored row with its padding
    uint32_t ColorTableOffset = 0;
    uint32_t ColorCount = 0;  // entries of the colour table (at most 256)
};

constexpr size_t kBmpFileHeaderSize = 14;
constexpr uint32_t kBmpInfoHeaderSize = 40;

// Reads the headers of an image and checks that the data holds every row.
eBmpResult ReadBmpInfo(const uint8_t* pData, size_t size, sBmpInfo& info);
inline eBmpResult ReadBmpInfo(const std::vector<uint8_t>& bytes, sBmpInfo& info)
{
    return ReadBmpInfo(bytes.data(), bytes.size(), info);
}

// Copies the rows of a checked image into a view of the same size and depth.
void CopyBmpRows(const uint8_t* pData, const sBmpInfo& info, const sPixelView& view);

// The colour table of any BMP that has one; the entries after the file's
// own are black. False when the data has no colour table or is too short.
bool ReadBmpColorTable(const uint8_t* pData, size_t size, sPaletteEntry out[256]);

// The whole file; false when it can't be opened or read.
bool ReadBmpBytes(const std::string& path, std::vector<uint8_t>& bytes);
