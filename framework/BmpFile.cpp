#include "framework/BmpFile.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "framework/Platform.h"

namespace {

constexpr int64_t kMaxFileSize = 256 * 1024 * 1024;

uint16_t U16At(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t U32At(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The fields of the file header and of the first 40 bytes of the
// information header that every later header version starts with.
struct sBmpHeaders {
    uint32_t OffBits;
    uint32_t HeaderSize;
    int32_t Width;
    int32_t Height;
    uint16_t BitCount;
    uint32_t Compression;
    uint32_t ClrUsed;
};

eBmpResult ReadHeaders(const uint8_t* pData, size_t size, sBmpHeaders& h)
{
    if (size < kBmpFileHeaderSize + 4) {
        return eBmpResult::Unreadable;
    }
    if (pData[0] != 'B' || pData[1] != 'M') {
        return eBmpResult::Unsupported;
    }
    h.OffBits = U32At(pData + 10);
    h.HeaderSize = U32At(pData + 14);
    if (h.HeaderSize < kBmpInfoHeaderSize) {
        return eBmpResult::Unsupported;  // the old 12-byte core header
    }
    if (h.HeaderSize > size - kBmpFileHeaderSize) {
        return eBmpResult::Unreadable;
    }
    const uint8_t* p = pData + kBmpFileHeaderSize;
    h.Width = static_cast<int32_t>(U32At(p + 4));
    h.Height = static_cast<int32_t>(U32At(p + 8));
    h.BitCount = U16At(p + 14);
    h.Compression = U32At(p + 16);
    h.ClrUsed = U32At(p + 32);
    return eBmpResult::Ok;
}

uint32_t ColorTableEntries(const sBmpHeaders& h)
{
    if (h.BitCount <= 8) {
        return h.ClrUsed != 0 ? h.ClrUsed : (1u << h.BitCount);
    }
    return h.ClrUsed;
}

}  // namespace

eBmpResult ReadBmpInfo(const uint8_t* pData, size_t size, sBmpInfo& info)
{
    info = sBmpInfo();
    sBmpHeaders h;
    eBmpResult result = ReadHeaders(pData, size, h);
    if (result != eBmpResult::Ok) {
        return result;
    }
    if ((h.BitCount != 8 && h.BitCount != 24) || h.Compression != 0) {
        return eBmpResult::Unsupported;
    }
    const uint32_t headersEnd = static_cast<uint32_t>(kBmpFileHeaderSize) + h.HeaderSize;
    uint32_t colorCount = ColorTableEntries(h);
    if (h.Width <= 0 || h.Height == 0 || h.Height == INT32_MIN || colorCount > 256 || h.OffBits < headersEnd) {
        return eBmpResult::Unreadable;
    }
    info.Width = h.Width;
    info.Height = h.Height < 0 ? -h.Height : h.Height;
    info.Bits = h.BitCount;
    info.bTopDown = h.Height < 0;
    info.PixelOffset = h.OffBits;
    info.FileRowBytes = DibRowBytes(info.Width, info.Bits);
    info.ColorTableOffset = headersEnd;
    info.ColorCount = colorCount;
    if (info.FileRowBytes == 0) {
        return eBmpResult::Unreadable;
    }
    // The last row may go without its padding.
    uint64_t end = static_cast<uint64_t>(info.PixelOffset) +
                   static_cast<uint64_t>(info.FileRowBytes) * static_cast<uint64_t>(info.Height - 1) +
                   static_cast<uint64_t>(info.Width) * static_cast<uint64_t>(info.Bits / 8);
    if (end > size) {
        return eBmpResult::Unreadable;
    }
    return eBmpResult::Ok;
}

void CopyBmpRows(const uint8_t* pData, const sBmpInfo& info, const sPixelView& view)
{
    if (view.IsEmpty() || view.Width != info.Width || view.Height != info.Height || view.Bits != info.Bits) {
        return;
    }
    const size_t rowLength = static_cast<size_t>(info.Width) * static_cast<size_t>(info.Bits / 8);
    for (int32_t row = 0; row < info.Height; ++row) {
        const uint8_t* pSource = pData + info.PixelOffset + static_cast<size_t>(row) * info.FileRowBytes;
        int32_t y = info.bTopDown ? row : info.Height - 1 - row;
        std::memcpy(view.Row(y), pSource, rowLength);
    }
}

bool ReadBmpColorTable(const uint8_t* pData, size_t size, sPaletteEntry out[256])
{
    sBmpHeaders h;
    if (ReadHeaders(pData, size, h) != eBmpResult::Ok || h.BitCount == 0) {
        return false;
    }
    uint32_t count = ColorTableEntries(h);
    if (count == 0 || count > 256) {
        return false;
    }
    const size_t offset = kBmpFileHeaderSize + h.HeaderSize;
    if (count * 4 > size - offset) {
        return false;
    }
    for (uint32_t i = 0; i < 256; ++i) {
        sPaletteEntry entry;
        if (i < count) {
            const uint8_t* p = pData + offset + i * 4;
            entry.Blue = p[0];
            entry.Green = p[1];
            entry.Red = p[2];
            entry.Reserved = p[3];
        }
        out[i] = entry;
    }
    return true;
}

bool ReadBmpBytes(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    std::unique_ptr<FILE, int (*)(FILE*)> fp(Platform().OpenFile(path, "rb"), &std::fclose);
    if (!fp || std::fseek(fp.get(), 0, SEEK_END) != 0) {
        return false;
    }
    long size = std::ftell(fp.get());
    if (size < 0 || size > kMaxFileSize || std::fseek(fp.get(), 0, SEEK_SET) != 0) {
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    return size == 0 || std::fread(bytes.data(), 1, bytes.size(), fp.get()) == bytes.size();
}
