/*
 * Converts 256-colour BMP files to the project's numbering of colours and builds the messages for
 * what went wrong. A file is read whole, decoded, renumbered through a 256-entry table, given a
 * colour table mixed from two palettes and encoded again, all in memory. The result then goes to a
 * temporary file, is read back and compared, and only after that takes the output's place. Each
 * stage narrows its failure to one result code plus details, from which the text functions at the
 * end choose the reason.
 */
#include "editor/world/BitmapConvert.h"

#include <cstdio>
#include <cstring>

#include "framework/BmpLoad.h"
#include "framework/BmpWrite.h"
#include "framework/FileDialogAnswer.h"
#include "framework/FormatString.h"
#include "framework/PathText.h"
#include "framework/Platform.h"
#include "framework/TemporaryFile.h"

namespace {

// The conversion's own colour numbers stay within the project's usable
// range: the reserved 1 to 15 and 208 to 254 become 16, 0 (never
// transparent by nearness) becomes 52 and 255 becomes 31.
uint8_t UsableNumber(int32_t n)
{
    // Applied after the nearest colour is found, without a second search: a pixel whose nearest
    // entry is 210 is written as 16, whatever colour entry 16 has.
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

// These slots of the written colour table show the project's colours, the rest the conversion's.
// UsableNumber never yields a number among them, so a pixel gets one only through the line
// option's LineOut.
bool TakesProjectEntry(int32_t i)
{
    return (i >= 10 && i <= 15) || (i >= 208 && i <= 239);
}

// A file of another depth is named so even when it is damaged or its form
// is refused: the depth is what the tool asks for.
eConvertResult ConvertResultOf(eBmpResult result, const sBmpInfo& info)
{
    const bool bDepthKnown = result == eBmpResult::Ok || result == eBmpResult::Unreadable ||
                             result == eBmpResult::Unsupported;
    // A depth of 0 does not count as another depth; the result then decides. A damaged 24-bit file
    // is thus reported as not 8-bit, while a damaged 8-bit file stays Damaged.
    if (bDepthKnown && info.Bits != 0 && info.Bits != 8) {
        return eConvertResult::NotEightBit;
    }
    switch (result) {
    case eBmpResult::Ok: return eConvertResult::Converted;
    case eBmpResult::Unreadable: return eConvertResult::Damaged;
    case eBmpResult::NotBmp:
    case eBmpResult::UnknownHeader:
    case eBmpResult::Unsupported:
    case eBmpResult::NoMemory:
    case eBmpResult::FileTooLarge: break;  // refused with the reader's reason
    }
    return eConvertResult::Unsupported;
}

// The written file read back: the same bytes, and a picture of the same
// indexes and colour table.
bool ReadsBack(const std::string& path, const std::vector<uint8_t>& written)
{
    std::vector<uint8_t> bytes;
    // The bytes are compared first. Decoding and encoding them again can then be checked against
    // the same bytes, because they came from EncodeBmp in the first place.
    if (ReadBmpBytes(path, bytes) != eBmpResult::Ok || bytes != written) {
        return false;
    }
    sBmpPicture again;
    return DecodeBmp(bytes, again) == eBmpResult::Ok && again.Image.Bits() == 8 &&
           EncodeBmp(again.Image.View(), again.Colors) == written;
}

// Whether the path is one the program can keep: its full form shorter than
// the platform's path limit in the program's bytes.
bool FitsPathLimit(const std::string& path)
{
    std::string full = path;
    // The limit applies to the full path: a short relative name can still be too long once its
    // folder is put in front.
    MakeAbsolutePath(full);
    return FitOfPath(full, kPathBytes) == eAnswerFit::Fits;
}

// The output through a temporary of its own; why says what kept the
// temporary from being made (OpenFailed).
eConvertFileResult WriteThroughTemporary(const std::string& path, const std::vector<uint8_t>& bytes, sFileResult& why)
{
    // The tests run before anything is created, so a refused output leaves no temporary behind.
    // The parameter why is set for OpenFailed alone.
    if (!FitsPathLimit(path)) {
        why = FileFailure(eFileError::PathTooLong);
        return eConvertFileResult::OpenFailed;
    }
    if (!CheckSaveTarget(path)) {
        return eConvertFileResult::ReadOnly;
    }
    const sSaveTemporary temporary = CreateSaveTemporary(path);
    if (!temporary.pFile) {
        why = temporary.Why;
        return eConvertFileResult::OpenFailed;
    }
    FILE* fp = temporary.pFile;
    const bool bWritten = std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    // Closed even after a short write. fclose also flushes what is still buffered, so its failure
    // means lost data and counts as a failed write. The read-back below needs the file closed for
    // the same reason.
    const bool bClosed = std::fclose(fp) == 0;
    eConvertFileResult result = eConvertFileResult::Converted;
    if (!bWritten || !bClosed) {
        result = eConvertFileResult::WriteFailed;
    } else if (!ReadsBack(temporary.Path, bytes)) {
        result = eConvertFileResult::ReadBackFailed;
    }
    const sFileResult written =
        result == eConvertFileResult::Converted ? sFileResult{} : FileFailure(eFileError::Other);
    // FinishSave is called after a failure too and learns of it through its last argument. Its own
    // failure is reported only if everything before went well, so the first cause is kept.
    if (!FinishSave(path, temporary.Path, written) && result == eConvertFileResult::Converted) {
        result = eConvertFileResult::PlaceFailed;
    }
    return result;
}

// The folder without its trailing separator: "out\a.bmp" gives "out", and a bare "a.bmp" gives an
// empty string.
std::string FolderOf(const std::string& path)
{
    const size_t slash = FindLastSeparator(path);
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Why the input was not taken.
std::string InputReason(const sConvertFileOutcome& outcome, const std::string& inputPath)
{
    if (outcome.Result == eConvertFileResult::Refused) {
        return BmpRefusalReason(outcome.Bmp, outcome.Info);
    }
    // The file could not be read, so the path is looked at now to find out why. Existence is
    // tested first, since a missing path is not a folder either.
    if (!Platform().PathExists(inputPath)) {
        return "ファイルがありません。";
    }
    return Platform().IsFolder(inputPath) ? "ファイルではなくフォルダです。" : "ファイルを開けません。";
}

// Why no temporary could be made beside the output: a path too long is
// told before anything else (the folder of one can't be looked at either).
std::string OpenReason(const sFileResult& why, const std::string& outputPath)
{
    std::string text;
    const std::string folder = FolderOf(outputPath);
    if (why.Error == eFileError::PathTooLong) {
        text = FileErrorReason(why);
    } else if (!folder.empty() && !Platform().IsFolder(folder)) {
        FormatString(text, "出力先のフォルダ %s がありません。", folder.c_str());
    } else if (!why.Ok()) {
        text = FileErrorReason(why);
    } else {
        text = "出力先のフォルダに一時ファイルを作れません。";
    }
    return text;
}

// Why the output was not written.
std::string OutputReason(const sConvertFileOutcome& outcome, const std::string& outputPath)
{
    std::string text;
    // Results that do not concern the output fall to the default and leave the text empty.
    switch (outcome.Result) {
    case eConvertFileResult::OpenFailed: text = OpenReason(outcome.Why, outputPath); break;
    case eConvertFileResult::WriteFailed: text = "一時ファイルを最後まで書き込めませんでした。"; break;
    case eConvertFileResult::ReadBackFailed: text = "書き込んだ一時ファイルを読み戻すと内容が違っていました。"; break;
    case eConvertFileResult::PlaceFailed:
        text = Platform().IsFolder(outputPath) ? "同じ名前のフォルダがあります。"
                                               : "変換したファイルを出力先に置けませんでした。";
        break;
    case eConvertFileResult::ReadOnly: text = FileErrorReason(FileFailure(eFileError::AccessDenied)); break;
    default: break;
    }
    return text;
}

}  // namespace

// Compares squared distances in red, green and blue, which order the entries as true distances
// would. With components of 0 to 255 the largest is 3 * 255 * 255 = 195075, well within int32_t. A
// tie keeps the lower index, and the -1 makes the first entry always count.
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

// Both options look at the pixel's number, not its colour, and transparency wins if the same
// number is set for both. Their results bypass UsableNumber, so LineOut may be a reserved number.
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

sConvertOutcome ConvertBitmapBytes(const std::vector<uint8_t>& input, const sConvertPalettes& palettes,
                                   const sBitmapConvertOptions& options, std::vector<uint8_t>& output)
{
    sConvertOutcome outcome;
    sBmpPicture picture;
    outcome.Bmp = DecodeBmp(input, picture);
    // Filled in for refused files as well, since the message needs it. The output parameter stays
    // untouched in that case.
    outcome.Info = picture.Info;
    outcome.Result = ConvertResultOf(outcome.Bmp, picture.Info);
    if (outcome.Result != eConvertResult::Converted) {
        return outcome;
    }
    // Each input number is searched once, 256 * 256 = 65536 comparisons in all; doing it per pixel
    // would cost 256 for every pixel of the picture.
    uint8_t converted[256];
    for (int32_t v = 0; v < 256; ++v) {
        converted[v] = ConvertedPixel(static_cast<uint8_t>(v), picture.Colors, palettes.Conversion, options);
    }
    const sPixelView view = picture.Image.View();
    for (int32_t y = 0; y < view.Height; ++y) {
        uint8_t* row = view.Row(y);
        for (int32_t x = 0; x < view.Width; ++x) {
            // The view writes into the decoded picture itself, so the same view can be encoded
            // below. A byte index cannot leave the 256 entries.
            row[x] = converted[row[x]];
        }
    }
    sPaletteEntry table[256];
    for (int32_t i = 0; i < 256; ++i) {
        table[i] = TakesProjectEntry(i) ? palettes.Project[i] : palettes.Conversion[i];
    }
    output = EncodeBmp(view, table);
    return outcome;
}

std::string BitmapOutputPath(const std::string& folder, const std::string& input, bool bOverInput)
{
    if (bOverInput) {
        return input;
    }
    const size_t slash = FindLastSeparator(input);
    // The separator is kept with the file name: folder "out" and input "in\a.bmp" give
    // "out\a.bmp", and so does a bare "a.bmp". The folder is therefore expected without a trailing
    // separator.
    return folder + (slash == std::string::npos ? "\\" + input : input.substr(slash));
}

sConvertFileOutcome ConvertBitmapFile(const std::string& outputPath, const std::string& inputPath,
                                      const sConvertPalettes& palettes, const sBitmapConvertOptions& options)
{
    sConvertFileOutcome file;
    std::vector<uint8_t> input;
    const eBmpResult read = ReadBmpBytes(inputPath, input, &file.Info);
    if (read == eBmpResult::FileTooLarge) {
        file.Bmp = read;
        file.Result = eConvertFileResult::Refused;  // told with the reader's reason
        return file;
    }
    if (read != eBmpResult::Ok) {
        return file;
    }
    std::vector<uint8_t> output;
    const sConvertOutcome outcome = ConvertBitmapBytes(input, palettes, options, output);
    file.Bmp = outcome.Bmp;
    file.Info = outcome.Info;
    switch (outcome.Result) {
    case eConvertResult::NotEightBit: file.Result = eConvertFileResult::NotEightBit; return file;
    case eConvertResult::Damaged:
    case eConvertResult::Unsupported: file.Result = eConvertFileResult::Refused; return file;
    case eConvertResult::Converted: break;
    }
    // The input has been read completely and closed over in memory by now, so the output path may
    // be the input path itself.
    file.Result = WriteThroughTemporary(outputPath, output, file.Why);
    return file;
}

// Returns an empty text for a success. Loading failures name the input path, opening and writing
// failures the output path.
std::string ConvertFailureText(const sConvertFileOutcome& outcome, const std::string& inputPath,
                               const std::string& outputPath)
{
    std::string text;
    switch (outcome.Result) {
    case eConvertFileResult::Converted: break;
    case eConvertFileResult::LoadFailed:
    case eConvertFileResult::Refused:
        FormatString(text, "%s のロードに失敗！\n%s", inputPath.c_str(), InputReason(outcome, inputPath).c_str());
        break;
    case eConvertFileResult::NotEightBit: FormatString(text, "%s は256色ではありません！", inputPath.c_str()); break;
    case eConvertFileResult::OpenFailed:
        FormatString(text, "%s のオープンに失敗！\n%s", outputPath.c_str(), OutputReason(outcome, outputPath).c_str());
        break;
    case eConvertFileResult::WriteFailed:
    case eConvertFileResult::ReadBackFailed:
    case eConvertFileResult::PlaceFailed:
    case eConvertFileResult::ReadOnly:
        FormatString(text, "%s の書き込みに失敗！\n%s", outputPath.c_str(), OutputReason(outcome, outputPath).c_str());
        break;
    }
    return text;
}

std::string ConvertSummaryText(size_t files, size_t failed)
{
    std::string text = "変換完了";
    // The counts appear only if something failed: 5 files with 2 failures give "5 個のうち 2 個". The
    // casts match %u, as size_t can be wider than unsigned.
    if (failed != 0) {
        FormatString(text, "変換完了\n（%u 個のうち %u 個は変換できませんでした）", static_cast<unsigned>(files),
                     static_cast<unsigned>(failed));
    }
    return text;
}
