// Bitmap pixels into locked surfaces, index maps and palette read-back.

#include <gtest/gtest.h>

#include <vector>

#include "game/engine/BitmapCopy.h"
#include "game/engine/BlitRules.h"
#include "game/engine/SurfaceData.h"

namespace {

// A bitmap in memory together with the view the copy functions take. View.pBits points into Bytes,
// so the object must outlive each use of its view, and a copied object would still view the
// original's bytes.
struct sTestBitmap {
    std::vector<uint8_t> Bytes;
    sBitmapView View;
    // Bottom-up rows padded to 4 bytes; pixel (x, y) from the value function.
    template <class tValue>
    sTestBitmap(int32_t w, int32_t h, int32_t bits, tValue value)
    {
        const int32_t bytesPerPixel = bits / 8;
        // Rounds the row length up to a multiple of 4: two 24-bit pixels take 6 bytes, and (6 + 3)
        // & ~3 gives 8.
        View.Stride = (w * bytesPerPixel + 3) & ~3;
        View.Width = w;
        View.Height = h;
        View.BitCount = bits;
        Bytes.assign(static_cast<size_t>(View.Stride) * h, 0);
        for (int32_t y = 0; y < h; ++y) {
            uint8_t* row = Bytes.data() + static_cast<size_t>(h - 1 - y) * View.Stride;
            for (int32_t x = 0; x < w; ++x) {
                const uint32_t v = value(x, y);
                for (int32_t b = 0; b < bytesPerPixel; ++b) {
                    // Stores the low byte first, so a 24-bit value written as 0xRRGGBB lands in
                    // memory as blue, green, red.
                    row[x * bytesPerPixel + b] = static_cast<uint8_t>(v >> (8 * b));
                }
            }
        }
        View.pBits = Bytes.data();
    }
};

// A pixel buffer with its own storage. Pitch counts pixels, not bytes, which is why the allocation
// multiplies it by bytesPerPixel. The 0xEE fill marks pixels that a copy never wrote.
struct sTestSurface {
    std::vector<uint8_t> Bytes;
    sPixelBuffer Buffer;
    sTestSurface(int32_t w, int32_t h, int32_t bytesPerPixel, int32_t pitch)
    {
        Buffer.Width = w;
        Buffer.Height = h;
        Buffer.Pitch = pitch;
        Buffer.BytesPerPixel = bytesPerPixel;
        Bytes.assign(static_cast<size_t>(pitch) * h * bytesPerPixel, 0xEE);
        Buffer.pBits = Bytes.data();
    }
};

TEST(BitmapCopyTest, EightBitCopyMirrorsWholeCellsAndSkipsWhatFallsOutside)
{
    // 100 x 50 with cells of 32: columns 0-95 mirror per cell; 96-99 would
    // land on 124-127, outside the surface, so the rest of each row is skipped.
    sTestBitmap bmp(100, 50, 8, [](int32_t x, int32_t y) { return static_cast<uint32_t>((x + y) & 0xFF); });
    // The pitch of 128 exceeds the width of 100, so columns 124-127 exist in storage though they
    // lie outside the picture. The limit being tested is therefore the width and not the end of
    // the row's memory.
    sTestSurface s(100, 50, 1, 128);
    ASSERT_TRUE(CopyBitmap8(s.Buffer, bmp.View, {32, 0}));
    for (int32_t x = 0; x < 96; ++x) {
        // In row 3 the source pixel x holds x + 3, and column 0 is expected at column 31, the far
        // end of its cell. The largest value in the picture is 99 + 49 = 148, so none can be
        // mistaken for the 0xEE (238) marker.
        EXPECT_EQ(static_cast<uint32_t>((x + 3) & 0xFF), s.Buffer.Get(MirrorPosition(x, 32), 3)) << x;
    }
    EXPECT_EQ(0xEEu, s.Buffer.Get(96, 3));
    EXPECT_EQ(0xEEu, s.Buffer.Get(99, 49));
    // Bitmap rows are stored bottom-up: row 0 of the picture is the last in memory.
    ASSERT_TRUE(CopyBitmap8(s.Buffer, bmp.View, {0, 0}));
    EXPECT_EQ(0u, s.Buffer.Get(0, 0));
    // The second copy has no mirroring, so it also fills columns 96-99, which the first one left
    // at the marker.
    EXPECT_EQ(49u + 99u, s.Buffer.Get(99, 49));
}

TEST(BitmapCopyTest, MirroredRowsStopAtTheSurfaceEdge)
{
    // Each row holds its number plus one, so a value read back tells which source row arrived.
    // With cells four rows high, row 3 (value 4) lands on row 0 and row 0 (value 1) on row 3.
    sTestBitmap bmp(4, 6, 8, [](int32_t, int32_t y) { return static_cast<uint32_t>(y + 1); });
    sTestSurface s(4, 6, 1, 4);
    ASSERT_TRUE(CopyBitmap8(s.Buffer, bmp.View, {0, 4}));
    EXPECT_EQ(4u, s.Buffer.Get(0, 0));
    EXPECT_EQ(1u, s.Buffer.Get(0, 3));
    EXPECT_EQ(0xEEu, s.Buffer.Get(0, 4));  // row 4 maps to 7: no further rows
}

TEST(BitmapCopyTest, OtherDepthsAndSizesAreRefusedNotOverread)
{
    sTestBitmap rgb(8, 8, 24, [](int32_t, int32_t) { return 0x123456u; });
    sTestSurface s8(8, 8, 1, 8);
    EXPECT_FALSE(CopyBitmap8(s8.Buffer, rgb.View, {0, 0}));
    // A refused copy must leave the destination untouched, so the fill is still there.
    EXPECT_EQ(0xEEu, s8.Buffer.Get(0, 0));
    sTestBitmap pal(8, 8, 8, [](int32_t, int32_t) { return 1u; });
    sTestSurface s16(8, 8, 2, 8);
    const uint8_t key[3] = {};
    EXPECT_FALSE(CopyBitmap24To16(s16.Buffer, pal.View, {0, 0}, R5G6B5Format(), key, 0));
    // A short row stride (a damaged header) is refused as well.
    sBitmapView shortRows = pal.View;
    // Eight 8-bit pixels need 8 bytes a row, so a stride of 4 cannot hold the stated width.
    shortRows.Stride = 4;
    EXPECT_FALSE(CopyBitmap8(s8.Buffer, shortRows, {0, 0}));
    // A bitmap larger than the surface is cut to it.
    sTestBitmap big(20, 20, 8, [](int32_t x, int32_t) { return static_cast<uint32_t>(x); });
    sTestSurface small(4, 4, 1, 4);
    EXPECT_TRUE(CopyBitmap8(small.Buffer, big.View, {0, 0}));
    // Pixels hold their column number, so 3 at the last corner shows that the picture was cut and
    // not scaled down.
    EXPECT_EQ(3u, small.Buffer.Get(3, 3));
}

TEST(BitmapCopyTest, TwentyFourBitPicturesConvertToSixteenBits)
{
    const sPixelFormat f = R5G6B5Format();
    const uint8_t key[3] = {255, 0, 255};
    const uint32_t transparent = ScaleRgbToPixel(f, 255, 0, 255);
    sTestBitmap bmp(2, 1, 24, [](int32_t x, int32_t) { return x == 0 ? 0xFF00FFu : 0x808080u; });
    sTestSurface s(2, 1, 2, 2);
    // The caller supplies the converted transparent pixel along with the 24-bit key, so both have
    // to describe the same colour in the surface's format.
    ASSERT_TRUE(CopyBitmap24To16(s.Buffer, bmp.View, {0, 0}, f, key, transparent));
    EXPECT_EQ(transparent, s.Buffer.Get(0, 0));
    EXPECT_EQ(ScaleRgbToPixel(f, 128, 128, 128), s.Buffer.Get(1, 0));
}

TEST(IndexMapTest, EachPixelGetsTheFirstMatchingPaletteEntry)
{
    sPalEntry pal[256] = {};
    pal[3] = {10, 20, 30, 0};
    // A duplicate of entry 3, there to show that the lowest matching index wins.
    pal[4] = {10, 20, 30, 0};
    pal[9] = {1, 2, 3, 0};
    sTestSurface s32(2, 1, 4, 3);
    s32.Buffer.Set(0, 0, (10u << 16) | (20u << 8) | 30u);
    s32.Buffer.Set(1, 0, 0x00FFFFFF);
    std::vector<uint8_t> map = BuildIndexMap(s32.Buffer, PixelFormatFromMasks(0xFF0000, 0xFF00, 0xFF, 32), pal);
    // The map has one byte for each pixel of pitch, not of width: a pitch of 3 over one row gives
    // 3 bytes for a picture 2 wide. Indexing it must therefore use the pitch.
    ASSERT_EQ(3u, map.size());
    EXPECT_EQ(3, map[0]);
    // White is not in the palette, and a colour without a match gets index 0.
    EXPECT_EQ(0, map[1]);
    const sPixelFormat f = R5G6B5Format();
    sTestSurface s16(1, 1, 2, 1);
    s16.Buffer.Set(0, 0, PalEntryToPixel(f, pal[9]));
    map = BuildIndexMap(s16.Buffer, f, pal);
    // The pixel made from entry 9 has to differ from that of the black entry 0, or the first match
    // would be 0.
    EXPECT_EQ(9, map[0]);
    sTestSurface s8(1, 1, 1, 1);
    // An 8-bit surface already holds indexes, so the result is an empty map.
    EXPECT_TRUE(BuildIndexMap(s8.Buffer, f, pal).empty());
}

TEST(PaletteReadTest, ReadsTheGridInEachDirectColourRegime)
{
    struct sCase {
        eDisplayRegime Regime;
        int32_t Bytes;
        sPixelFormat Format;
    };
    const sCase cases[] = {
        {eDisplayRegime::DirectDraw16, 2, R5G6B5Format()},
        {eDisplayRegime::Direct3D16, 2, A1R5G5B5Format()},
        {eDisplayRegime::DirectDraw32, 4, PixelFormatFromMasks(0xFF0000, 0xFF00, 0xFF, 32)},
        {eDisplayRegime::Direct3D32, 4, Direct3DSurfaceFormat(32)},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Regime));
        sTestSurface s(16, 24, c.Bytes, 16);
        // Entry 17 at (1, 9): a colour with full red and half blue.
        const uint32_t p = (static_cast<uint32_t>(c.Format.RedMax) << c.Format.RedShift) |
                           (static_cast<uint32_t>(c.Format.BlueMax / 2) << c.Format.BlueShift);
        // The palette is a 16 x 16 grid that starts at row 8, so entry n sits at (n % 16, 8 + n /
        // 16), and 17 gives (1, 9). The extra 0x07 fills the fourth byte, which only 32-bit pixels
        // have.
        s.Buffer.Set(1, 9, p | (c.Bytes == 4 ? 0x07000000u : 0u));
        sPalEntry pal[256];
        for (sPalEntry& e : pal) {
            // A marker that shows which regimes write Flags and which leave it alone.
            e.Flags = 0x55;
        }
        ASSERT_TRUE(ReadPaletteFromPixels(s.Buffer, c.Regime, c.Format, pal));
        const sPalEntry& e = pal[17];
        switch (c.Regime) {
        case eDisplayRegime::DirectDraw16:
            EXPECT_EQ(31, e.Red);  // channel units
            EXPECT_EQ(15, e.Blue);
            break;
        case eDisplayRegime::Direct3D16:
            EXPECT_EQ(255, e.Red);  // expanded to 0-255
            // BlueMax / 2 is 15 in a five-bit channel, and 15 * 255 / 31 truncates to 123.
            EXPECT_EQ(15 * 255 / 31, e.Blue);
            break;
        case eDisplayRegime::DirectDraw32:
            EXPECT_EQ(255, e.Red);
            EXPECT_EQ(7, e.Flags);  // the fourth byte
            break;
        default:
            EXPECT_EQ(127, e.Blue);
            EXPECT_EQ(0x55, e.Flags);  // left as it was
            break;
        }
    }
}

TEST(PaletteReadTest, APictureSmallerThanTheGridIsRefused)
{
    sPalEntry pal[256] = {};
    pal[255].Red = 9;
    // The grid needs 16 columns and 24 rows, counting the 8 rows above it. These two surfaces each
    // fall short by exactly one.
    sTestSurface narrow(15, 24, 4, 15);
    EXPECT_FALSE(ReadPaletteFromPixels(narrow.Buffer, eDisplayRegime::DirectDraw32, Direct3DSurfaceFormat(32), pal));
    sTestSurface low(16, 23, 4, 16);
    EXPECT_FALSE(ReadPaletteFromPixels(low.Buffer, eDisplayRegime::DirectDraw32, Direct3DSurfaceFormat(32), pal));
    sTestSurface eight(16, 24, 1, 16);
    EXPECT_FALSE(ReadPaletteFromPixels(eight.Buffer, eDisplayRegime::DirectDraw8, {}, pal));
    // Refusal must not disturb the caller's palette, not even its last entry.
    EXPECT_EQ(9, pal[255].Red);
}

TEST(PaletteReadTest, ColourTableBecomesThePaletteWithFlags)
{
    // Two entries of four bytes each, in the order blue, green, red, unused, as bitmap files store
    // them.
    const uint8_t table[] = {1, 2, 3, 0, 4, 5, 6, 0};
    sPalEntry pal[256];
    for (sPalEntry& e : pal) {
        // Starting from a non-zero red proves that entries past the table are overwritten with
        // black and not just skipped.
        e.Red = 99;
    }
    PaletteFromColourTable(table, 2, pal);
    EXPECT_EQ(3, pal[0].Red);
    EXPECT_EQ(1, pal[0].Blue);
    EXPECT_EQ(6, pal[1].Red);
    EXPECT_EQ(0, pal[2].Red);  // past the table: black
    EXPECT_EQ(2, pal[0].Flags);
    EXPECT_EQ(1, pal[100].Flags);
}

// The list keeps plain pointers to the records, so the container must not relocate its elements as
// it grows. Adding 2000 records while listing each one's address would expose any move.
TEST(TextureListTest, RecordsAddedLaterDoNotMoveListedOnes)
{
    DDSurfaceVector surfaces;
    cTextureList list;
    for (int32_t i = 0; i < 2000; ++i) {
        surfaces.emplace_back();
        surfaces.back().nWidth = i;
        list.Add(i + 1, &surfaces.back());
    }
    ASSERT_EQ(2000u, list.Size());
    for (size_t i = 0; i < list.Size(); ++i) {
        ASSERT_EQ(&surfaces[i], list.At(i));
        ASSERT_EQ(static_cast<int32_t>(i), list.At(i)->nWidth);
    }
    // Ids were given as i + 1, so id 5 belongs to surfaces[4]. Its neighbour must stay listed.
    list.RemoveId(5);
    EXPECT_EQ(1999u, list.Size());
    EXPECT_FALSE(list.Contains(&surfaces[4]));
    EXPECT_TRUE(list.Contains(&surfaces[5]));
}

}  // namespace
