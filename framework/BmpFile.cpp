/*
 * Turns the bytes of a BMP file into a checked description and then into pixels. The header fields
 * are read first, then the depth, size, bit masks, colour table and pixel range are checked in
 * that order, each check relying on the ones before it. Decoding starts only after all of them
 * pass, so it can use the offsets and counts in sBmpInfo without testing them again. Refusals
 * travel back as a result code, with the kind of damage kept in the same sBmpInfo.
 */
#include "framework/BmpFile.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <memory>
#include <new>

#include "framework/BmpPixels.h"
#include "framework/Platform.h"
#include "framework/WholeFile.h"

namespace {

// An RLE stream can claim any size in a few bytes (an early end of the
// picture skips the rest). Beyond what any picture may have, it may claim
// this many pixels per byte of its own: a few bytes standing for a huge
// picture are refused for the picture's size rather than filling memory
// (a stream that is damaged as well is told as damaged).
constexpr uint64_t kRleFreePixels = 4 * 1024 * 1024;
// A 4096 x 4096 picture has 16777216 pixels, so its stream must have at least 65536 bytes.
constexpr uint64_t kRlePixelsPerByte = 256;

// Put together from single bytes, low byte first, so the address needs no alignment.
uint16_t U16At(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t U32At(const uint8_t* p)
{
    // The top byte is widened to unsigned before the shift; as a plain int, a value of 128 or more
    // would run into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

eBmpResult Damaged(sBmpInfo& info, eBmpDamage damage)
{
    info.Damage = damage;
    return eBmpResult::Unreadable;
}

bool IsInfoHeaderSize(uint32_t size)
{
    // The 40-byte header, its two extensions with the bit masks inside
    // (52 and 56 bytes), and the version 4 and 5 headers.
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool DepthFitsCompression(uint32_t headerSize, int32_t bits, uint32_t compression)
{
    // A core header has no compression field, so only its depth is tested.
    if (headerSize == kBmpCoreHeaderSize) {
        return bits == 1 || bits == 4 || bits == 8 || bits == 24;
    }
    switch (compression) {
    case kBmpUncompressed:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kBmpRle8:
        return bits == 8;
    case kBmpRle4:
        return bits == 4;
    case kBmpBitFields:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

// The header fields up to the depth and compression. Ok when the file
// header and the information header are all there.
eBmpResult ReadHeaderFields(const uint8_t* pData, size_t size, sBmpInfo& info, uint32_t& colorsUsed)
{
    if (size < 2) {
        return Damaged(info, eBmpDamage::Empty);
    }
    if (pData[0] != 'B' || pData[1] != 'M') {
        return eBmpResult::NotBmp;
    }
    // 18 bytes reach just past the header's size field, which has to be read before the rest of
    // the header can be measured.
    if (size < kBmpFileHeaderSize + 4) {
        return Damaged(info, eBmpDamage::HeadersCut);
    }
    info.HeaderSize = U32At(pData + 14);
    if (info.HeaderSize != kBmpCoreHeaderSize && !IsInfoHeaderSize(info.HeaderSize)) {
        return eBmpResult::UnknownHeader;
    }
    // The size is at least 18 here, so the subtraction can't wrap.
    if (info.HeaderSize > size - kBmpFileHeaderSize) {
        return Damaged(info, eBmpDamage::HeadersCut);
    }
    const uint8_t* p = pData + kBmpFileHeaderSize;
    info.PixelOffset = U32At(pData + 10);
    info.ColorTableOffset = static_cast<uint32_t>(kBmpFileHeaderSize) + info.HeaderSize;
    colorsUsed = 0;
    if (info.HeaderSize == kBmpCoreHeaderSize) {
        // These are 16-bit unsigned values, so a core header can't give a negative height and its
        // rows are never top-down.
        info.Width = U16At(p + 4);
        info.Height = U16At(p + 6);
        info.Bits = U16At(p + 10);
        info.ColorEntrySize = 3;
        return eBmpResult::Ok;
    }
    info.Width = static_cast<int32_t>(U32At(p + 4));
    // The sign is kept for now: ReadBmpInfo turns a negative height into bTopDown.
    info.Height = static_cast<int32_t>(U32At(p + 8));
    info.Bits = U16At(p + 14);
    info.Compression = U32At(p + 16);
    info.PixelBytes = U32At(p + 20);  // the image size: the length of an RLE stream
    colorsUsed = U32At(p + 32);
    return eBmpResult::Ok;
}

// The bit masks of 16- and 32-bit pixels: the defaults without bit fields,
// else inside the later headers or in the three words after the 40-byte one.
bool ReadMasks(const uint8_t* pData, size_t size, sBmpInfo& info)
{
    if (info.Compression != kBmpBitFields) {
        const uint32_t defaults16[3] = {0x7C00, 0x03E0, 0x001F};
        const uint32_t defaults32[3] = {0xFF0000, 0x00FF00, 0x0000FF};
        std::memcpy(info.Masks, info.Bits == 16 ? defaults16 : defaults32, sizeof info.Masks);
        return true;
    }
    // Offset 54 serves both layouts: right after a 40-byte header, or inside a longer one whose
    // first 40 bytes are the same fields.
    const size_t at = kBmpFileHeaderSize + kBmpInfoHeaderSize;
    if (at + 12 > size) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        info.Masks[i] = U32At(pData + at + 4 * i);
    }
    // Here the masks stand between header and colour table, so the table starts 12 bytes later, at
    // 66 rather than 54. Longer headers already count the masks in their size.
    if (info.HeaderSize == kBmpInfoHeaderSize) {
        info.ColorTableOffset += 12;
    }
    return true;
}

eBmpResult CheckColorTable(size_t size, uint32_t colorsUsed, sBmpInfo& info)
{
    // Tested at every depth, as Colors holds 256 entries and deeper pictures may carry a table
    // too.
    if (colorsUsed > 256) {
        return Damaged(info, eBmpDamage::TooManyColours);
    }
    uint32_t count = colorsUsed;
    if (info.Bits <= 8) {
        const uint32_t full = 1u << info.Bits;
        // A count of zero means a full table, and a larger one is cut to what the depth can index:
        // 200 colours at 4 bits become 16.
        count = colorsUsed == 0 || colorsUsed > full ? full : colorsUsed;
        // A core header has no count: a table cut short by the pixels that
        // follow it holds what fits.
        if (info.HeaderSize == kBmpCoreHeaderSize && info.PixelOffset > info.ColorTableOffset) {
            // An 8-bit core file with its pixels at 74 has 74 - 26 = 48 bytes of room, so 16
            // entries instead of 256.
            const uint32_t room = (info.PixelOffset - info.ColorTableOffset) / info.ColorEntrySize;
            count = room < count ? room : count;
        }
    }
    // The header checks keep ColorTableOffset within the size, so the subtraction can't wrap.
    if (static_cast<uint64_t>(count) * info.ColorEntrySize > size - info.ColorTableOffset) {
        return Damaged(info, eBmpDamage::ColourTableCut);
    }
    info.ColorCount = count;
    return eBmpResult::Ok;
}

eBmpResult CheckPixelData(const uint8_t* pData, size_t size, sBmpInfo& info)
{
    const uint64_t tableEnd = static_cast<uint64_t>(info.ColorTableOffset) +
                              static_cast<uint64_t>(info.ColorCount) * info.ColorEntrySize;
    if (info.PixelOffset == 0) {
        info.PixelOffset = static_cast<uint32_t>(tableEnd);  // the pixels follow the table
    }
    // Only a start inside the headers is refused; pixels that overlap the colour table are let
    // through.
    if (info.PixelOffset < info.ColorTableOffset || info.PixelOffset > size) {
        return Damaged(info, eBmpDamage::PixelsOutside);
    }
    if (info.PixelOffset == size) {
        return Damaged(info, eBmpDamage::PixelsCut);  // the file ends where they start
    }
    const uint32_t available = static_cast<uint32_t>(size - info.PixelOffset);
    if (info.Compression == kBmpRle8 || info.Compression == kBmpRle4) {
        // The stored stream length is used only when it is smaller than what the file has left;
        // zero or too large a value means everything up to the end.
        info.PixelBytes = info.PixelBytes != 0 && info.PixelBytes < available ? info.PixelBytes : available;
        const uint64_t pixels = static_cast<uint64_t>(info.Width) * static_cast<uint64_t>(info.Height);
        if (pixels <= kRleFreePixels || pixels / kRlePixelsPerByte <= info.PixelBytes) {
            return eBmpResult::Ok;
        }
        // The stream is walked only for a picture already refused, to tell which of the two
        // reasons to report.
        const bool bWhole = IsWholeBmpRle(pData + info.PixelOffset, info);
        return Damaged(info, bWhole ? eBmpDamage::TooLarge : eBmpDamage::RleDamaged);
    }
    // Zero stands for a row length that can't be used, and it must be caught before the sum below.
    const int32_t rowBytes = DibRowBytes(info.Width, info.Bits);
    if (rowBytes == 0) {
        return Damaged(info, eBmpDamage::TooLarge);
    }
    // The last row may go without its padding.
    const uint64_t needed = static_cast<uint64_t>(rowBytes) * static_cast<uint64_t>(info.Height - 1) +
                            (static_cast<uint64_t>(info.Width) * static_cast<uint64_t>(info.Bits) + 7) / 8;
    // Two rows of three 24-bit pixels need 12 + 9 = 21 bytes: one padded row and one bare row.
    if (needed > available) {
        return Damaged(info, eBmpDamage::PixelsCut);
    }
    info.PixelBytes = available;
    return eBmpResult::Ok;
}

}  // namespace

eBmpResult ReadBmpInfo(const uint8_t* pData, size_t size, sBmpInfo& info)
{
    // Starting from defaults keeps values of an earlier file out of a refusal, and leaves
    // Compression uncompressed for core headers.
    info = sBmpInfo();
    uint32_t colorsUsed = 0;
    eBmpResult result = ReadHeaderFields(pData, size, info, colorsUsed);
    if (result != eBmpResult::Ok) {
        return result;
    }
    if (!DepthFitsCompression(info.HeaderSize, info.Bits, info.Compression)) {
        return eBmpResult::Unsupported;
    }
    const bool bRle = info.Compression == kBmpRle8 || info.Compression == kBmpRle4;
    // Compressed rows can only be stored bottom-up.
    if (info.Width <= 0 || info.Height == 0 || info.Height == INT32_MIN) {
        // INT32_MIN is refused because its positive counterpart doesn't fit, so the negation below
        // would overflow.
        return Damaged(info, eBmpDamage::BadSize);
    }
    if (bRle && info.Height < 0) {
        return Damaged(info, eBmpDamage::TopDownRle);
    }
    info.bTopDown = info.Height < 0;
    info.Height = info.bTopDown ? -info.Height : info.Height;
    // Must come before the colour table check, since reading the masks can move ColorTableOffset.
    if (info.Bits > 8 && !ReadMasks(pData, size, info)) {
        return Damaged(info, eBmpDamage::HeadersCut);
    }
    result = CheckColorTable(size, colorsUsed, info);
    return result == eBmpResult::Ok ? CheckPixelData(pData, size, info) : result;
}

eBmpResult DecodeBmp(const uint8_t* pData, size_t size, sBmpPicture& picture)
{
    picture.Image.Clear();
    std::fill(std::begin(picture.Colors), std::end(picture.Colors), sPaletteEntry());
    eBmpResult result = ReadBmpInfo(pData, size, picture.Info);
    if (result != eBmpResult::Ok) {
        return result;
    }
    sBmpInfo& info = picture.Info;
    // Tables of deeper pictures are skipped, as their pixels don't index them. ColorCount is at
    // most 256, so the index stays inside Colors.
    for (uint32_t i = 0; i < info.ColorCount && info.Bits <= 8; ++i) {
        const uint8_t* p = pData + info.ColorTableOffset + i * info.ColorEntrySize;
        picture.Colors[i] = sPaletteEntry{p[0], p[1], p[2], info.ColorEntrySize == 4 ? p[3] : uint8_t{0}};
    }
    // Only 8-bit files keep their indexes; 1 and 4 bits are widened to 24 through the table.
    const int32_t bits = info.Bits == 8 ? 8 : 24;
    // Asked before allocating, so that a picture over the size limit is told apart from memory
    // running out.
    if (!IsHoldableImage(info.Width, info.Height, bits)) {
        return Damaged(info, eBmpDamage::TooLarge);
    }
    if (!picture.Image.Create(info.Width, info.Height, bits)) {
        return eBmpResult::NoMemory;
    }
    if (!DecodeBmpPixels(pData + info.PixelOffset, info, picture.Colors, picture.Image.View())) {
        // Drops the partly decoded rows, so a failed call leaves no picture behind.
        picture.Image.Clear();
        return Damaged(info, eBmpDamage::RleDamaged);
    }
    return eBmpResult::Ok;
}

bool ReadBmpColorTable(const uint8_t* pData, size_t size, sPaletteEntry out[256])
{
    sBmpPicture picture;
    // The whole header check runs, pixel range included, so a file with a good table but cut
    // pixels gives false too. The output is then left as it was.
    if (ReadBmpInfo(pData, size, picture.Info) != eBmpResult::Ok || picture.Info.Bits > 8) {
        return false;
    }
    const sBmpInfo& info = picture.Info;
    for (uint32_t i = 0; i < 256; ++i) {
        sPaletteEntry entry;
        if (i < info.ColorCount) {
            const uint8_t* p = pData + info.ColorTableOffset + i * info.ColorEntrySize;
            entry = sPaletteEntry{p[0], p[1], p[2], info.ColorEntrySize == 4 ? p[3] : uint8_t{0}};
        }
        out[i] = entry;
    }
    return true;
}

uint32_t BmpPictureColour(const sBmpPicture& picture, int32_t x, int32_t y)
{
    const uint32_t value = picture.Image.Pixel(x, y);
    if (picture.Image.Bits() != 8) {
        return value;
    }
    const sPaletteEntry& e = picture.Colors[value];
    return (static_cast<uint32_t>(e.Red) << 16) | (e.Green << 8) | e.Blue;
}

eBmpResult ReadBmpBytes(const std::string& path, std::vector<uint8_t>& bytes, sBmpInfo* pInfo)
{
    bytes.clear();
    // The file is closed on every way out, also when reading throws; the deleter isn't called for
    // a null pointer.
    std::unique_ptr<FILE, int (*)(FILE*)> fp(Platform().OpenFile(path, "rb"), &std::fclose);
    uint64_t fileBytes = 0;
    switch (ReadWholeFile(fp.get(), kMaxBmpFileBytes, bytes, &fileBytes)) {
    case eWholeFile::Read:
        return eBmpResult::Ok;
    case eWholeFile::TooLarge:
        if (pInfo) {
            pInfo->FileBytes = fileBytes;
        }
        return eBmpResult::FileTooLarge;
    case eWholeFile::Unreadable:
        break;
    }
    return eBmpResult::Unreadable;
}

eBmpResult ReadBmpFile(const std::string& path, sBmpPicture& picture)
{
    // Clears any earlier damage, because a file that can't be read returns before DecodeBmp would
    // reset it.
    picture = sBmpPicture();
    std::vector<uint8_t> bytes;
    try {
        const eBmpResult read = ReadBmpBytes(path, bytes, &picture.Info);
        if (read != eBmpResult::Ok) {
            return read;
        }
    } catch (const std::bad_alloc&) {
        // Covers the file's bytes; during decoding, a failed Create gives the same result.
        return eBmpResult::NoMemory;
    }
    return DecodeBmp(bytes, picture);
}
