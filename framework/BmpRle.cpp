// RLE8 and RLE4 streams: pairs of a count and a value (a run), or of a zero
// and an escape code: 0 ends the row, 1 ends the picture, 2 moves by the
// two bytes that follow (right, then up), 3 and more start that many pixels
// stored as they are, padded to an even number of bytes.

#include "framework/BmpPixels.h"

#include <cstring>

namespace {

enum : uint8_t { kEndOfRow = 0, kEndOfPicture = 1, kMove = 2 };

// Where the stream draws: x within the row and the stored row (0 is the
// bottom one). 64 bits, so that no number of codes can overflow them.
struct sRlePen {
    int64_t X = 0;
    int64_t Row = 0;
};

// The picture the stream draws into; one without pixels (a null view of
// the picture's size) only follows the pen, to weigh the stream.
class cRleTarget {
public:
    cRleTarget(const sBmpInfo& info, const sPaletteEntry* colors, const sPixelView& image)
        : m_Colors(colors), m_Image(image), m_bFour(info.Compression == kBmpRle4)
    {
    }

    bool IsFour() const { return m_bFour; }
    bool HasPixels() const { return m_Image.pBits != nullptr; }
    bool IsPast(const sRlePen& pen) const { return pen.Row >= m_Image.Height; }
    // The stream has drawn up to the end of the top row.
    bool IsComplete(const sRlePen& pen) const
    {
        return IsPast(pen) || (pen.Row == m_Image.Height - 1 && pen.X >= m_Image.Width);
    }
    void Put(const sRlePen& pen, int64_t offset, uint8_t index) const
    {
        const int64_t x = pen.X + offset;
        if (x < m_Image.Width && !IsPast(pen)) {
            PutBmpIndex(m_Image, m_Colors, static_cast<int32_t>(x), static_cast<int32_t>(m_Image.Height - 1 - pen.Row),
                        index);
        }
    }
    // Skipped pixels show entry 0: a 24-bit image starts in its colour
    // (an 8-bit one starts at 0 already).
    void Clear() const
    {
        if (!HasPixels() || m_Image.Bits == 8) {
            return;
        }
        for (int32_t x = 0; x < m_Image.Width; ++x) {
            PutBmpIndex(m_Image, m_Colors, x, 0, 0);
        }
        for (int32_t y = 1; y < m_Image.Height; ++y) {
            std::memcpy(m_Image.Row(y), m_Image.Row(0), static_cast<size_t>(m_Image.RowBytes));
        }
    }

private:
    const sPaletteEntry* m_Colors;
    sPixelView m_Image;
    bool m_bFour;
};

// The run's pixels: RLE4 alternates the value's two halves, high first.
void DrawRun(const cRleTarget& target, sRlePen& pen, uint8_t count, uint8_t value)
{
    for (int32_t i = 0; i < count && target.HasPixels(); ++i) {
        const uint8_t index = target.IsFour() ? static_cast<uint8_t>(i % 2 == 0 ? value >> 4 : value & 0x0F) : value;
        target.Put(pen, i, index);
    }
    pen.X += count;
}

// Pixels stored as they are; false when they run past the stream.
bool DrawLiteral(const cRleTarget& target, sRlePen& pen, uint8_t count, const uint8_t*& p, const uint8_t* pEnd)
{
    const ptrdiff_t bytes = target.IsFour() ? (count + 1) / 2 : count;
    if (pEnd - p < bytes) {
        return false;
    }
    for (int32_t i = 0; i < count && target.HasPixels(); ++i) {
        const uint8_t index =
            target.IsFour() ? static_cast<uint8_t>(i % 2 == 0 ? p[i / 2] >> 4 : p[i / 2] & 0x0F) : p[i];
        target.Put(pen, i, index);
    }
    pen.X += count;
    // The padding byte may be missing at the very end.
    p += bytes + (bytes % 2 != 0 && pEnd - p > bytes ? 1 : 0);
    return true;
}

// The stream's codes into the target; false when it is damaged (see
// DecodeBmpRle).
bool DrawRle(const uint8_t* pStream, const sBmpInfo& info, const cRleTarget& target)
{
    target.Clear();
    const uint8_t* p = pStream;
    const uint8_t* const pEnd = pStream + info.PixelBytes;
    sRlePen pen;
    while (!target.IsPast(pen)) {
        if (pEnd - p < 2) {
            return target.IsComplete(pen);
        }
        const uint8_t count = p[0];
        const uint8_t code = p[1];
        p += 2;
        if (count != 0) {
            DrawRun(target, pen, count, code);
            continue;
        }
        switch (code) {
        case kEndOfRow:
            pen.X = 0;
            ++pen.Row;
            break;
        case kEndOfPicture:
            return true;
        case kMove:
            if (pEnd - p < 2) {
                return false;
            }
            pen.X += p[0];
            pen.Row += p[1];
            p += 2;
            break;
        default:
            if (!DrawLiteral(target, pen, code, p, pEnd)) {
                return false;
            }
            break;
        }
    }
    return true;
}

}  // namespace

bool DecodeBmpRle(const uint8_t* pStream, const sBmpInfo& info, const sPaletteEntry colors[256],
                  const sPixelView& image)
{
    return DrawRle(pStream, info, cRleTarget(info, colors, image));
}

bool IsWholeBmpRle(const uint8_t* pStream, const sBmpInfo& info)
{
    sPixelView size;
    size.Width = info.Width;
    size.Height = info.Height;
    return DrawRle(pStream, info, cRleTarget(info, nullptr, size));
}
