#include "framework/BmpLoad.h"

#include "framework/BitmapPixels.h"
#include "framework/FormatString.h"
#include "framework/GdiPalette.h"

bool IsEmptySurfacePath(const std::string& path)
{
    return path == "E";
}

std::string BmpLoadErrorText(eBmpResult result, const std::string& path)
{
    std::string text;
    switch (result) {
    case eBmpResult::Ok:
        break;
    case eBmpResult::Unreadable:
        FormatString(text, "%s が読み込めません！", path.c_str());
        break;
    case eBmpResult::Unsupported:
        FormatString(text, "%s の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。",
                     path.c_str());
        break;
    }
    return text;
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
    sBmpInfo info;
    eBmpResult result = ReadBmpInfo(bytes, info);
    if (result != eBmpResult::Ok) {
        return result;
    }
    if (!image.Create(info.Width, info.Height, info.Bits) ||
        (bMask && !mask.Create(info.Width, info.Height, info.Bits))) {
        image.Clear();
        mask.Clear();
        return eBmpResult::Unreadable;
    }
    CopyBmpRows(bytes.data(), info, image.View());
    FinishLoadedPixels(image.View(), mask.View(), cellWidth, cellHeight);
    return eBmpResult::Ok;
}
