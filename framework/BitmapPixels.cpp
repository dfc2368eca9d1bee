/*
 * Works directly on the pixel memory behind a view, without allocating or returning anything.
 * Mirroring walks the picture cell by cell and swaps bytes in place, while the mask builders
 * compare each pixel with the transparent value and write the answer to a second view of the same
 * shape. A view that is empty or of the wrong depth is left untouched without an error.
 */
#include "framework/BitmapPixels.h"

#include <algorithm>
#include <cstring>

namespace {

bool SameShape(const sPixelView& a, const sPixelView& b)
{
    return !a.IsEmpty() && !b.IsEmpty() && a.Width == b.Width && a.Height == b.Height && a.Bits == b.Bits;
}

void MirrorRowSegment(uint8_t* pLeft, int32_t count, int32_t pixelBytes)
{
    // Both pointers move inwards a whole pixel at a time, so the bytes inside a pixel keep their
    // order. The middle pixel of an odd count stays where it is.
    uint8_t* pRight = pLeft + static_cast<ptrdiff_t>(count - 1) * pixelBytes;
    while (pLeft < pRight) {
        std::swap_ranges(pLeft, pLeft + pixelBytes, pRight);
        pLeft += pixelBytes;
        pRight -= pixelBytes;
    }
}

void MirrorCell(const sPixelView& view, int32_t x, int32_t y, int32_t width, int32_t height, bool bLeftRight,
                bool bTopBottom)
{
    const int32_t pixelBytes = view.PixelBytes();
    const size_t segmentBytes = static_cast<size_t>(width) * pixelBytes;
    if (bTopBottom) {
        for (int32_t top = y, bottom = y + height - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(view.At(x, top), view.At(x, top) + segmentBytes, view.At(x, bottom));
        }
    }
    if (bLeftRight) {
        for (int32_t row = y; row < y + height; ++row) {
            MirrorRowSegment(view.At(x, row), width, pixelBytes);
        }
    }
}

}  // namespace

void MirrorCells(const sPixelView& view, int32_t cellWidth, int32_t cellHeight)
{
    const bool bLeftRight = cellWidth > 0;
    const bool bTopBottom = cellHeight > 0;
    // Pixels smaller than a byte can't be swapped bytewise, so such depths are left alone.
    if (view.IsEmpty() || view.Bits % 8 != 0 || (!bLeftRight && !bTopBottom)) {
        return;
    }
    const int32_t stepX = bLeftRight ? cellWidth : view.Width;
    const int32_t stepY = bTopBottom ? cellHeight : view.Height;
    // Stepping by what is left ends the loop exactly at the edge and can't overflow with a huge
    // cell size. A width of 100 with cells of 32 gives cells at 0, 32, 64 and 96, the last 4 wide.
    for (int32_t y = 0; y < view.Height; y += std::min(stepY, view.Height - y)) {
        for (int32_t x = 0; x < view.Width; x += std::min(stepX, view.Width - x)) {
            MirrorCell(view, x, y, std::min(stepX, view.Width - x), std::min(stepY, view.Height - y), bLeftRight,
                       bTopBottom);
        }
    }
}

void BuildMask8(const sPixelView& image, const sPixelView& mask, int32_t transparentIndex, int32_t opaqueIndex)
{
    if (!SameShape(image, mask) || image.Bits != 8) {
        return;
    }
    for (int32_t y = 0; y < image.Height; ++y) {
        const uint8_t* pImage = image.Row(y);
        uint8_t* pMask = mask.Row(y);
        for (int32_t x = 0; x < image.Width; ++x) {
            pMask[x] = static_cast<uint8_t>(pImage[x] == transparentIndex ? kMaskTransparentIndex : opaqueIndex);
        }
    }
}

void BuildMask24(const sPixelView& image, const sPixelView& mask, const uint8_t bgr[3])
{
    if (!SameShape(image, mask) || image.Bits != 24) {
        return;
    }
    for (int32_t y = 0; y < image.Height; ++y) {
        for (int32_t x = 0; x < image.Width; ++x) {
            const bool bTransparent = std::memcmp(image.At(x, y), bgr, 3) == 0;
            std::memset(mask.At(x, y), bTransparent ? 255 : 0, 3);
        }
    }
}

void BlackOutColor24(const sPixelView& image, const uint8_t bgr[3])
{
    if (image.IsEmpty() || image.Bits != 24) {
        return;
    }
    for (int32_t y = 0; y < image.Height; ++y) {
        for (int32_t x = 0; x < image.Width; ++x) {
            // The match is exact on all three bytes; a nearly equal colour stays.
            if (std::memcmp(image.At(x, y), bgr, 3) == 0) {
                std::memset(image.At(x, y), 0, 3);
            }
        }
    }
}
