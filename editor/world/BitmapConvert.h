#pragma once
// The bitmap conversion tool's work on one 8-bit BMP file: its pixels moved
// onto the project's colour numbers (16 to 207, the transparent colour 0 and
// a chosen line colour), its colour table replaced by the project's. Only
// the headers are trusted as far as the file's size bears them out.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/BmpFile.h"

struct sBitmapConvertOptions {
    int32_t bTransparent = 0;  // the input's colour number Transparent becomes 0
    int32_t Transparent = 0;
    int32_t bLine = 0;  // the input's colour number LineIn becomes LineOut
    int32_t LineIn = 0;
    int32_t LineOut = 0;
};

// The palettes a conversion maps onto: the conversion palette
// (bmp\plt\Palette2.bmp) and the project palette (bmp\plt\Palette.bmp),
// whose line colours (10 to 15) and entries 208 to 239 the output keeps.
struct sConvertPalettes {
    const sPaletteEntry* Conversion = nullptr;  // 256 entries
    const sPaletteEntry* Project = nullptr;     // 256 entries
};

enum class eConvertResult {
    Converted,
    NotEightBit,  // the bit count is not 8
    Damaged,      // headers or sizes the file's bytes do not hold
};

// The entry of the palette nearest to a colour by the ordinary RGB
// distance (the first of equally near ones).
int32_t NearestPaletteIndex(const sPaletteEntry* palette, const sPaletteEntry& colour);
// The colour number a pixel of the input gets.
uint8_t ConvertedPixel(uint8_t value, const sPaletteEntry* inputTable, const sPaletteEntry* conversion,
                       const sBitmapConvertOptions& options);

// Converts the bytes of a whole file; output is set only when Converted.
eConvertResult ConvertBitmapBytes(const std::vector<uint8_t>& input, const sConvertPalettes& palettes,
                                  const sBitmapConvertOptions& options, std::vector<uint8_t>& output);

// Where a converted file goes: over its input, or into the output folder
// followed by the input's tail from its last "\" (an input in the project
// folder itself, without any "\", gets one before its name).
std::string BitmapOutputPath(const std::string& folder, const std::string& input, bool bOverInput);

enum class eConvertFileResult {
    Converted,
    LoadFailed,   // the input cannot be read, or its sizes are damaged
    NotEightBit,
    OpenFailed,   // the output cannot be created or written
};

// Reads the input whole (so that it may be the output too), converts it
// and writes the output.
eConvertFileResult ConvertBitmapFile(const std::string& outputPath, const std::string& inputPath,
                                     const sConvertPalettes& palettes, const sBitmapConvertOptions& options);
