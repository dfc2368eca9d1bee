#include "framework/BmpLoad.h"

#include <utility>

#include "framework/BitmapPixels.h"
#include "framework/FormatString.h"
#include "framework/GdiPalette.h"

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
    FormatString(name, "圧縮形式 %u", static_cast<unsigned>(compression));
    return name;
}

}  // namespace

std::string BmpLoadErrorText(eBmpResult result, const sBmpInfo& info, const std::string& path)
{
    std::string text;
    switch (result) {
    case eBmpResult::Ok:
        break;
    case eBmpResult::Unreadable:
        FormatString(text, "%s が読み込めません！", path.c_str());
        break;
    case eBmpResult::NotBmp:
        FormatString(text, "%s の読み込みに失敗しました！\nBMP 形式のファイルではありません。", path.c_str());
        break;
    case eBmpResult::UnknownHeader:
        FormatString(text, "%s の読み込みに失敗しました！\n情報ヘッダーが %u バイトの BMP には対応していません。",
                     path.c_str(), static_cast<unsigned>(info.HeaderSize));
        break;
    case eBmpResult::Unsupported:
        FormatString(text, "%s の読み込みに失敗しました！\n%s・%d bit の BMP には対応していません。", path.c_str(),
                     CompressionName(info.Compression).c_str(), static_cast<int>(info.Bits));
        break;
    }
    return text;
}

std::string BmpFileRefusal(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!ReadBmpBytes(path, bytes)) {
        return std::string();
    }
    sBmpPicture picture;
    const eBmpResult result = DecodeBmp(bytes, picture);
    return BmpLoadErrorText(result, picture.Info, path);
}

void FinishLoadedPixels(const sPixelView& image, const sPixelView& mask, int32_t cellWidth, int32_t cellHeight)
{
    const sGdiPalette& palette = GdiPalette();
    MirrorCells(image, cellWidth, cellHeight);
    if (!mask.IsEmpty()) {
        if (image.Bits == 8) {
            BuildMask8(image, mask, palette.TransparentIndex, kMaskOpaqueIndex);
        } else {
            BuildMask24(image, mask, palette.TransparentRGB);
        }
    }
    BlackOutColor24(image, palette.TransparentRGB);
}

eBmpResult DecodeBmpImage(const std::vector<uint8_t>& bytes, int32_t cellWidth, int32_t cellHeight, bool bMask,
                          cPixelImage& image, cPixelImage& mask)
{
    image.Clear();
    mask.Clear();
    sBmpPicture picture;
    eBmpResult result = DecodeBmp(bytes, picture);
    if (result != eBmpResult::Ok) {
        return result;
    }
    const sPixelView view = picture.Image.View();
    if (bMask && !mask.Create(view.Width, view.Height, view.Bits)) {
        return eBmpResult::Unreadable;
    }
    FinishLoadedPixels(view, mask.View(), cellWidth, cellHeight);
    std::swap(image, picture.Image);
    return eBmpResult::Ok;
}
