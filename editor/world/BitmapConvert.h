#pragma once
// The bitmap conversion tool's work on one 8-bit BMP file of any form the
// BMP reader takes (every header, RLE8, rows either way up, short colour
// tables): its pixels moved onto the project's colour numbers (16 to 207,
// the transparent colour 0 and a chosen line colour), written as a plain
// 8-bit BMP whose colour table is the project's.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/BmpFile.h"
#include "framework/FileError.h"

struct sBitmapConvertOptions {
    bool bTransparent = false;  // the input's colour number Transparent becomes 0
    int32_t Transparent = 0;
    bool bLine = false;  // the input's colour number LineIn becomes LineOut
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
    NotEightBit,  // a picture of another depth
    Damaged,      // headers or pixel data the file's bytes do not hold
    Unsupported,  // not a BMP, or a form no reader shows (Bmp and Info say which)
};

struct sConvertOutcome {
    eConvertResult Result = eConvertResult::Damaged;
    eBmpResult Bmp = eBmpResult::Ok;  // what the reader said of the input
    sBmpInfo Info;
};

// The entry of the palette nearest to a colour by the ordinary RGB
// distance (the first of equally near ones).
int32_t NearestPaletteIndex(const sPaletteEntry* palette, const sPaletteEntry& colour);
// The colour number a pixel of the input gets.
uint8_t ConvertedPixel(uint8_t value, const sPaletteEntry* inputTable, const sPaletteEntry* conversion,
                       const sBitmapConvertOptions& options);

// Converts the bytes of a whole file; output is set only when Converted.
sConvertOutcome ConvertBitmapBytes(const std::vector<uint8_t>& input, const sConvertPalettes& palettes,
                                   const sBitmapConvertOptions& options, std::vector<uint8_t>& output);

// Where a converted file goes: over its input, or into the output folder
// followed by the input's tail from its last "\" (an input in the project
// folder itself, without any "\", gets one before its name).
std::string BitmapOutputPath(const std::string& folder, const std::string& input, bool bOverInput);

enum class eConvertFileResult {
    Converted,
    LoadFailed,      // the input can't be opened or read whole
    Refused,         // the reader refuses the input: larger than it reads, not a BMP, a form no reader shows, damaged
    NotEightBit,
    OpenFailed,      // no temporary file can be made beside the output, or its path is too long
    WriteFailed,     // the temporary file was not written whole
    ReadBackFailed,  // the temporary file does not read back as it was written
    PlaceFailed,     // the converted file can't be put in the output's place
    ReadOnly,        // the output is a read-only file, left as it is
};

struct sConvertFileOutcome {
    eConvertFileResult Result = eConvertFileResult::LoadFailed;
    eBmpResult Bmp = eBmpResult::Ok;  // what the reader said of the input
    sBmpInfo Info;
    sFileResult Why;  // OpenFailed: why no temporary could be made
};

// Reads the input whole (so that it may be the output too) and converts it.
// An output whose full path is as long as the platform's path limit or
// longer (FileDialogAnswer.h) is refused as too long. The output is
// written to a temporary file of its own beside it (CreateSaveTemporary),
// read back and checked, and only then put in the output's place: a
// failure, and a read-only output, leave the output path (and so an input
// converted over itself) and every other file as it was.
sConvertFileOutcome ConvertBitmapFile(const std::string& outputPath, const std::string& inputPath,
                                      const sConvertPalettes& palettes, const sBitmapConvertOptions& options);

// The error box's text for a file that was not converted (empty for
// Converted): what failed ("%s のロードに失敗！", "%s は256色ではありません！",
// "%s のオープンに失敗！", "%s の書き込みに失敗！") and, on a line of its own,
// why.
std::string ConvertFailureText(const sConvertFileOutcome& outcome, const std::string& inputPath,
                               const std::string& outputPath);

// The closing box's text: "変換完了", with the number of files left
// unconverted when there are any.
std::string ConvertSummaryText(size_t files, size_t failed);
