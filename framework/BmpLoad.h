#pragma once
// Loading a project picture: what to load (the request the surfaces take),
// the pixel steps after the rows are read, and the texts of the failures.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/BmpFile.h"
#include "framework/PixelImage.h"

struct sGdiLoadRequest {
    char szPath[260];  // "E": no file, an empty surface of the empty size
    int32_t Bits;  // depth of an empty surface
    int32_t bMask;  // 1: build the transparency mask
    int32_t CellWidth;  // mirrored cells (0: none)
    int32_t CellHeight;
    int32_t EmptyWidth;
    int32_t EmptyHeight;
};

bool IsEmptySurfacePath(const std::string& path);

// Why the reader refused a file (info: as ReadBmpInfo or DecodeBmp left
// it): what the file is, or what of a damaged one is missing or impossible
// ("BMP 形式のファイルではありません。", "ファイルが画素データの途中で終わって
// います。", ...). Empty for eBmpResult::Ok and for a file that could not be
// read at all.
std::string BmpRefusalReason(eBmpResult result, const sBmpInfo& info);

// The reason for a picture that memory ran out for: "メモリが不足しています。",
// with the picture's size when it is known (width and height above 0).
std::string BmpNoMemoryReason(int32_t width, int32_t height);

// What the user is told about a picture that can't be shown, in both
// programs: "%s が読み込めません！" for a file that can't be read whole, is
// larger than the reader reads or is damaged,
// "%s の読み込みに失敗しました！" for one of a form no reader shows or one
// that memory ran out for, each followed by the reason on a line of its own
// when there is one; empty for eBmpResult::Ok.
std::string BmpLoadErrorText(eBmpResult result, const sBmpInfo& info, const std::string& path);

// The text of BmpLoadErrorText for a picture file that is there but
// refused; empty when it can't be read at all or is a picture.
std::string BmpFileRefusal(const std::string& path);

// The steps after the rows are in: mirrored cells, the mask (when the mask
// view is not empty), then the 24-bit transparent colour turned black.
// Uses the process palette state.
void FinishLoadedPixels(const sPixelView& image, const sPixelView& mask, int32_t cellWidth, int32_t cellHeight);

// The whole load into memory: what a surface holds after loading these
// bytes (8-bit files as palette indexes, the others in 24 bits). NoMemory
// when memory runs out for the mask.
eBmpResult DecodeBmpImage(const std::vector<uint8_t>& bytes, int32_t cellWidth, int32_t cellHeight, bool bMask,
                          cPixelImage& image, cPixelImage& mask);
