/*
 * Builds BMP files in memory: headers, then a palette for 8-bit pictures, then pixel rows. The
 * image size in the headers and the row padding come from one stride, so they agree. The pixel
 * function is called once per pixel in file order, so its first calls are for the bottom row.
 */
#include "EngineBitmaps.h"

#include "support/ByteBuilder.h"

namespace {

cByteBuilder Headers(int32_t width, int32_t height, int32_t bits, int32_t colours, uint32_t imageSize)
{
    // 1078 with 256 colours, 54 with none.
    const uint32_t offset = 14 + 40 + 4 * colours;
    cByteBuilder b;
    b.U8('B').U8('M').U32(offset + imageSize).I16(0).I16(0).U32(offset);
    b.U32(40).I32(width).I32(height).I16(1).I16(static_cast<int16_t>(bits)).U32(0).U32(imageSize);
    b.I32(2835).I32(2835).U32(static_cast<uint32_t>(colours)).U32(0);
    return b;
}

// Bytes in a row, rounded up to a multiple of four as BMP demands: 5 pixels of 24 bits are 15
// bytes, which gives 16.
int32_t Stride(int32_t width, int32_t bits)
{
    return ((width * bits + 31) / 32) * 4;
}

}  // namespace

std::vector<uint8_t> MakeBitmap8(int32_t width, int32_t height, const std::vector<sBmpColour>& palette,
                                 const std::function<uint8_t(int32_t, int32_t)>& pixel)
{
    const int32_t stride = Stride(width, 8);
    cByteBuilder b = Headers(width, height, 8, 256, static_cast<uint32_t>(stride * height));
    for (int32_t i = 0; i < 256; ++i) {
        // The headers promise 256 entries, so a short palette is filled up with black.
        const sBmpColour c = i < static_cast<int32_t>(palette.size()) ? palette[i] : sBmpColour();
        b.U8(c.Blue).U8(c.Green).U8(c.Red).U8(0);
    }
    for (int32_t y = height - 1; y >= 0; --y) {
        for (int32_t x = 0; x < width; ++x) {
            b.U8(pixel(x, y));
        }
        b.Zeros(static_cast<size_t>(stride - width));
    }
    return b.Bytes();
}

std::vector<uint8_t> MakeBitmap24(int32_t width, int32_t height,
                                  const std::function<sBmpColour(int32_t, int32_t)>& pixel)
{
    const int32_t stride = Stride(width, 24);
    cByteBuilder b = Headers(width, height, 24, 0, static_cast<uint32_t>(stride * height));
    for (int32_t y = height - 1; y >= 0; --y) {
        for (int32_t x = 0; x < width; ++x) {
            const sBmpColour c = pixel(x, y);
            b.U8(c.Blue).U8(c.Green).U8(c.Red);
        }
        b.Zeros(static_cast<size_t>(stride - width * 3));
    }
    return b.Bytes();
}
