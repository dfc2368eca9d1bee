/*
 * Computes padded bitmap sizes and keeps pixels in one zero-filled byte vector. Create accepts a
 * size only if IsHoldableImage does, and that rests on DibRowBytes returning 0 for anything
 * unusable. View lends out the raw pointer with its dimensions, and Pixel reads through such a
 * view, so Create or Clear ends the use of earlier views.
 */
#include "framework/PixelImage.h"

#include <new>

namespace {

// Larger pictures than any the programs show; keeps the arithmetic in range.
constexpr int64_t kMaxPixelBytes = 256 * 1024 * 1024;

}  // namespace

int32_t DibRowBytes(int32_t width, int32_t bits)
{
    if (width <= 0 || bits <= 0) {
        return 0;
    }
    // Rounds up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3 words,
    // so 12 bytes. The 64-bit product can't overflow.
    int64_t rowBytes = (static_cast<int64_t>(width) * bits + 31) / 32 * 4;
    return rowBytes > kMaxPixelBytes ? 0 : static_cast<int32_t>(rowBytes);
}

bool IsHoldableImage(int32_t width, int32_t height, int32_t bits)
{
    const int32_t rowBytes = DibRowBytes(width, bits);
    return rowBytes != 0 && height > 0 && static_cast<int64_t>(rowBytes) * height <= kMaxPixelBytes;
}

bool cPixelImage::Create(int32_t width, int32_t height, int32_t bits)
{
    Clear();
    if (!IsHoldableImage(width, height, bits)) {
        return false;
    }
    const int32_t rowBytes = DibRowBytes(width, bits);
    try {
        m_Bytes.assign(static_cast<size_t>(rowBytes) * static_cast<size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Set only after the allocation succeeded, so a failed Create leaves every size at 0.
    m_Width = width;
    m_Height = height;
    m_Bits = bits;
    m_RowBytes = rowBytes;
    return true;
}

void cPixelImage::Clear()
{
    std::vector<uint8_t>().swap(m_Bytes);  // the memory goes back at once
    m_Width = m_Height = m_Bits = m_RowBytes = 0;
}

sPixelView cPixelImage::View()
{
    sPixelView view;
    view.pBits = m_Bytes.empty() ? nullptr : m_Bytes.data();
    view.Width = m_Width;
    view.Height = m_Height;
    view.Bits = m_Bits;
    view.RowBytes = m_RowBytes;
    return view;
}

uint32_t cPixelImage::Pixel(int32_t x, int32_t y) const
{
    sPixelView view = const_cast<cPixelImage*>(this)->View();
    return ReadPixel(view, x, y);
}

uint32_t ReadPixel(const sPixelView& view, int32_t x, int32_t y)
{
    // Outside the picture the answer is 0, the same as a black pixel or index 0.
    if (view.IsEmpty() || x < 0 || y < 0 || x >= view.Width || y >= view.Height) {
        return 0;
    }
    const uint8_t* p = view.At(x, y);
    switch (view.Bits) {
    case 8:
        return p[0];
    case 24:
        return (static_cast<uint32_t>(p[2]) << 16) | (p[1] << 8) | p[0];
    case 32:
        return (static_cast<uint32_t>(p[2]) << 16) | (p[1] << 8) | p[0];
    default:
        return 0;
    }
}
