#include "editor/world/BitmapConvert.h"

#include <cstdio>
#include <cstring>

#include "framework/PathText.h"
#include "framework/Platform.h"

namespace {

constexpr size_t kHeadersSize = kBmpFileHeaderSize + kBmpInfoHeaderSize;
constexpr size_t kTableSize = 256 * 4;
constexpr size_t kWidthAt = kBmpFileHeaderSize + 4;
constexpr size_t kHeightAt = kBmpFileHeaderSize + 8;
constexpr size_t kBitCountAt = kBmpFileHeaderSize + 14;

int32_t ReadInt32(const std::vector<uint8_t>& bytes, size_t at)
{
    const uint32_t v = static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                       static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
    return static_cast<int32_t>(v);
}

sPaletteEntry TableEntry(const uint8_t* p)
{
    return sPaletteEntry{p[0], p[1], p[2], p[3]};
}

// The conversion's own colour numbers stay within the project's usable
// range: the reserved 1 to 15 and 208 to 254 become 16, 0 (never
// transparent by nearness) becomes 52 and 255 becomes 31.
uint8_t UsableNumber(int32_t n)
{
    if ((n >= 1 && n <= 15) || (n >= 208 && n <= 254)) {
        return 16;
    }
    if (n == 0) {
        return 52;
    }
    if (n == 255) {
        return 31;
    }
    return static_cast<uint8_t>(n);
}

bool TakesProjectEntry(int32_t i)
{
    return (i >= 10 && i <= 15) || (i >= 208 && i <= 239);
}

}  // namespace

int32_t NearestPaletteIndex(const sPaletteEntry* palette, const sPaletteEntry& colour)
{
    int32_t best = 0;
    int32_t bestDistance = -1;
    for (int32_t i = 0; i < 256; ++i) {
        const int32_t r = palette[i].Red - colour.Red;
        const int32_t g = palette[i].Green - colour.Green;
        const int32_t b = palette[i].Blue - colour.Blue;
        const int32_t distance = r * r + g * g + b * b;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

uint8_t ConvertedPixel(uint8_t value, const sPaletteEntry* inputTable, const sPaletteEntry* conversion,
                       const sBitmapConvertOptions& options)
{
    if (options.bTransparent && value == options.Transparent) {
        return 0;
    }
    if (options.bLine && value == options.LineIn) {
        return static_cast<uint8_t>(options.LineOut);
    }
    return UsableNumber(NearestPaletteIndex(conversion, inputTable[value]));
}

eConvertResult ConvertBitmapBytes(const std::vector<uint8_t>& input, const sConvertPalettes& palettes,
                                  const sBitmapConvertOptions& options, std::vector<uint8_t>& output)
{
    if (input.size() < kHeadersSize) {
        return eConvertResult::Damaged;
    }
    if ((input[kBitCountAt] | input[kBitCountAt + 1] << 8) != 8) {
        return eConvertResult::NotEightBit;
    }
    // The sizes come from the file: they are checked against its length
    // (in 64 bits) before anything is sized by them. A negative height is a
    // picture stored top row first; its rows convert all the same.
    const int64_t width = ReadInt32(input, kWidthAt);
    const int64_t rawHeight = ReadInt32(input, kHeightAt);
    const int64_t height = rawHeight < 0 ? -rawHeight : rawHeight;
    if (width <= 0 || height <= 0) {
        return eConvertResult::Damaged;
    }
    const int64_t rowBytes = ((8 * width + 31) / 32) * 4;
    const int64_t available = static_cast<int64_t>(input.size() - kHeadersSize) - static_cast<int64_t>(kTableSize);
    if (available < 0 || rowBytes * height > available) {
        return eConvertResult::Damaged;
    }
    const size_t pixelsAt = kHeadersSize + kTableSize;
    const size_t pixelBytes = static_cast<size_t>(rowBytes * height);

    sPaletteEntry inputTable[256];
    for (size_t i = 0; i < 256; ++i) {
        inputTable[i] = TableEntry(&input[kHeadersSize + i * 4]);
    }
    std::vector<uint8_t> result(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(pixelsAt + pixelBytes));
    for (int32_t i = 0; i < 256; ++i) {
        const sPaletteEntry& e = TakesProjectEntry(i) ? palettes.Project[i] : palettes.Conversion[i];
        uint8_t* p = &result[kHeadersSize + static_cast<size_t>(i) * 4];
        p[0] = e.Blue;
        p[1] = e.Green;
        p[2] = e.Red;
        p[3] = e.Reserved;
    }
    for (int64_t y = 0; y < height; ++y) {
        uint8_t* row = &result[pixelsAt + static_cast<size_t>(y * rowBytes)];
        for (int64_t x = 0; x < width; ++x) {
            row[x] = ConvertedPixel(row[x], inputTable, palettes.Conversion, options);
        }
    }
    output.swap(result);
    return eConvertResult::Converted;
}

std::string BitmapOutputPath(const std::string& folder, const std::string& input, bool bOverInput)
{
    if (bOverInput) {
        return input;
    }
    const size_t slash = FindLastSeparator(input);
    return folder + (slash == std::string::npos ? "\\" + input : input.substr(slash));
}

eConvertFileResult ConvertBitmapFile(const std::string& outputPath, const std::string& inputPath,
                                     const sConvertPalettes& palettes, const sBitmapConvertOptions& options)
{
    std::vector<uint8_t> input;
    if (!ReadBmpBytes(inputPath, input)) {
        return eConvertFileResult::LoadFailed;
    }
    std::vector<uint8_t> output;
    switch (ConvertBitmapBytes(input, palettes, options, output)) {
    case eConvertResult::NotEightBit: return eConvertFileResult::NotEightBit;
    case eConvertResult::Damaged: return eConvertFileResult::LoadFailed;
    case eConvertResult::Converted: break;
    }
    FILE* fp = Platform().OpenFile(outputPath, "wb");
    if (!fp) {
        return eConvertFileResult::OpenFailed;
    }
    const bool bWritten = std::fwrite(output.data(), 1, output.size(), fp) == output.size();
    return std::fclose(fp) == 0 && bWritten ? eConvertFileResult::Converted : eConvertFileResult::OpenFailed;
}
