/*
 * Joins the BMP reader to what the programs show: it words a refusal for the user and prepares
 * decoded pixels for drawing. Error texts are built in layers, from the kind of damage to the
 * reason and then to a message naming the file, with the reason on a second line. The pixel side
 * decodes into a local picture, changes it by the palette from GdiPalette, and hands it over only
 * once everything has succeeded.
 */
#include "framework/BmpLoad.h"

#include <utility>

#include "framework/BitmapPixels.h"
#include "framework/FormatString.h"
#include "framework/GdiPalette.h"

// Only this exact one-letter path counts; a longer path that begins with it does not.
bool IsEmptySurfacePath(const std::string& path)
{
    return path == "E";
}

namespace {

std::string CompressionName(uint32_t compression)
{
    switch (compression) {
    case kBmpUncompressed: return "無圧縮";
    case kBmpRle8: return "RLE8 圧縮";
    case kBmpRle4: return "RLE4 圧縮";
    case kBmpBitFields: return "ビットフィールド";
    case kBmpJpeg: return "JPEG 圧縮";
    case kBmpPng: return "PNG 圧縮";
    default: break;
    }
    std::string name;
    // Values without a name are shown as their number, so the user still learns what the file
    // holds.
    FormatString(name, "圧縮形式 %u", static_cast<unsigned>(compression));
    return name;
}

std::string DamageText(const sBmpInfo& info)
{
    std::string text;
    switch (info.Damage) {
    // Stays empty, which makes BmpLoadErrorText leave out the reason line.
    case eBmpDamage::None: break;
    case eBmpDamage::Empty: text = "ファイルが空です。"; break;
    case eBmpDamage::HeadersCut: text = "ファイルがヘッダーの途中で終わっています。"; break;
    case eBmpDamage::BadSize:
        FormatString(text, "画像の大きさ（幅 %d、高さ %d）が正しくありません。", static_cast<int>(info.Width),
                     static_cast<int>(info.Height));
        break;
    case eBmpDamage::TopDownRle: text = "RLE 圧縮なのに行が上から順に並んでいます。"; break;
    case eBmpDamage::TooManyColours: text = "カラーテーブルの色数が 256 を超えています。"; break;
    case eBmpDamage::ColourTableCut: text = "ファイルがカラーテーブルの途中で終わっています。"; break;
    case eBmpDamage::PixelsOutside: text = "画素データの位置がファイルの範囲外です。"; break;
    case eBmpDamage::PixelsCut: text = "ファイルが画素データの途中で終わっています。"; break;
    case eBmpDamage::RleDamaged: text = "圧縮された画素データが壊れています。"; break;
    case eBmpDamage::TooLarge:
        FormatString(text, "画像が大きすぎます（幅 %d、高さ %d）。", static_cast<int>(info.Width),
                     static_cast<int>(info.Height));
        break;
    }
    return text;
}

// The size of a file the reader does not read, in whole megabytes rounded
// up (a file just over the limit shows above it), beside the limit.
std::string FileTooLargeText(uint64_t fileBytes)
{
    constexpr uint64_t kMegabyte = 1024 * 1024;
    const unsigned limit = static_cast<unsigned>(kMaxBmpFileBytes / kMegabyte);
    std::string text;
    // Zero means that the size was not found out, so only the limit is named.
    if (fileBytes == 0) {
        FormatString(text, "ファイルが読み込める大きさ（%u MB まで）を超えています。", limit);
    } else {
        // One byte over 256 MB gives 257; rounding down would show a size equal to the limit.
        const unsigned long long megabytes = (fileBytes + kMegabyte - 1) / kMegabyte;
        FormatString(text, "ファイルの大きさ（%llu MB）が読み込める大きさ（%u MB まで）を超えています。", megabytes,
                     limit);
    }
    return text;
}

}  // namespace

std::string BmpNoMemoryReason(int32_t width, int32_t height)
{
    // Memory can run out before the headers are read, and then there is no size to show.
    if (width <= 0 || height <= 0) {
        return "メモリが不足しています。";
    }
    std::string text;
    FormatString(text, "メモリが不足しています（画像の大きさ：幅 %d、高さ %d）。", static_cast<int>(width),
                 static_cast<int>(height));
    return text;
}

std::string BmpRefusalReason(eBmpResult result, const sBmpInfo& info)
{
    std::string text;
    switch (result) {
    case eBmpResult::Ok:
        break;
    case eBmpResult::Unreadable:
        text = DamageText(info);
        break;
    case eBmpResult::NotBmp:
        text = "BMP 形式のファイルではありません。";
        break;
    case eBmpResult::UnknownHeader:
        FormatString(text, "情報ヘッダーが %u バイトの BMP には対応していません。", static_cast<unsigned>(info.HeaderSize));
        break;
    case eBmpResult::Unsupported:
        FormatString(text, "%s・%d bit の BMP には対応していません。", CompressionName(info.Compression).c_str(),
                     static_cast<int>(info.Bits));
        break;
    case eBmpResult::NoMemory:
        text = BmpNoMemoryReason(info.Width, info.Height);
        break;
    case eBmpResult::FileTooLarge:
        text = FileTooLargeText(info.FileBytes);
        break;
    }
    return text;
}

std::string BmpLoadErrorText(eBmpResult result, const sBmpInfo& info, const std::string& path)
{
    std::string text;
    if (result == eBmpResult::Ok) {
        return text;
    }
    const std::string reason = BmpRefusalReason(result, info);
    // Files that are damaged, can't be read or are too large get one wording; those of a wrong or
    // unsupported format, or that memory ran out for, get the other.
    if (result == eBmpResult::Unreadable || result == eBmpResult::FileTooLarge) {
        FormatString(text, "%s が読み込めません！", path.c_str());
    } else {
        FormatString(text, "%s の読み込みに失敗しました！", path.c_str());
    }
    return reason.empty() ? text : text + "\n" + reason;
}

std::string BmpFileRefusal(const std::string& path)
{
    sBmpPicture picture;
    const eBmpResult result = ReadBmpFile(path, picture);
    // No damage means that the file couldn't be opened or read. The answer is then empty, just as
    // for a good file, so an empty text doesn't prove that the picture exists.
    if (result == eBmpResult::Unreadable && picture.Info.Damage == eBmpDamage::None) {
        return std::string();
    }
    return BmpLoadErrorText(result, picture.Info, path);
}

void FinishLoadedPixels(const sPixelView& image, const sPixelView& mask, int32_t cellWidth, int32_t cellHeight)
{
    const sGdiPalette& palette = GdiPalette();
    // The order matters. Mirroring comes first so that the mask is built from the final pixels,
    // and the mask comes before the black-out, which wipes the very colour the mask looks for.
    MirrorCells(image, cellWidth, cellHeight);
    if (!mask.IsEmpty()) {
        if (image.Bits == 8) {
            BuildMask8(image, mask, palette.TransparentIndex, kMaskOpaqueIndex);
        } else {
            BuildMask24(image, mask, palette.TransparentRGB);
        }
    }
    // Does nothing to an 8-bit picture, whose transparent index stays in place.
    BlackOutColor24(image, palette.TransparentRGB);
}

eBmpResult DecodeBmpImage(const std::vector<uint8_t>& bytes, int32_t cellWidth, int32_t cellHeight, bool bMask,
                          cPixelImage& image, cPixelImage& mask)
{
    // Both outputs are emptied first, so after a refusal the caller doesn't hold an earlier
    // picture.
    image.Clear();
    mask.Clear();
    sBmpPicture picture;
    eBmpResult result = DecodeBmp(bytes, picture);
    if (result != eBmpResult::Ok) {
        return result;
    }
    const sPixelView view = picture.Image.View();
    // Without bMask the mask stays empty, and FinishLoadedPixels then skips building it.
    if (bMask && !mask.Create(view.Width, view.Height, view.Bits)) {
        return eBmpResult::NoMemory;
    }
    FinishLoadedPixels(view, mask.View(), cellWidth, cellHeight);
    // Done last, so image stays empty on every failing path.
    std::swap(image, picture.Image);
    return eBmpResult::Ok;
}
