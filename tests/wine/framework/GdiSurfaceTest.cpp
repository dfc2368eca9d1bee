/*
 * Checks a GDI drawing surface against pixels worked out separately. BMP bytes are built in
 * memory, decoded with DecodeBmpImage and also written to a temporary file that the surface loads;
 * both results must agree, and a blit to a second surface must then show the expected colours. The
 * fixture sets the shared palette and transparent colour that these comparisons depend on. After a
 * blit, GdiFlush comes before pixels are read through View(). Other tests cover load errors, blank
 * surfaces, lines, text, stretching and moving.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "support/BmpBuilder.h"
#include "support/TestFiles.h"
#include "framework/BmpLoad.h"
#include "framework/GdiPalette.h"
#include "framework/win32/GdiSurface.h"

namespace {

// A COLORREF keeps red in its low byte, so this is 0x1E140A as a number, while ReadPixel gives the
// same colour as 0x0A141E. The tests use whichever form fits the call.
constexpr COLORREF kBackground = RGB(10, 20, 30);

class GdiSurfaceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // GdiPalette() hands out one shared object, so its contents are copied before being
        // overwritten and put back in TearDown. Without that, the test colours would leak into
        // later tests.
        m_Saved = GdiPalette();
        sGdiPalette& palette = GdiPalette();
        palette = sGdiPalette();
        for (int i = 0; i < 256; ++i) {
            // The cast wraps the red value modulo 256: entry 200 gets red 232 (1000 - 768), green
            // 55 and blue 200. The three channels run differently, so a mixed-up channel shows in
            // the checks.
            palette.Entries[i] = sPaletteEntry{static_cast<uint8_t>(i * 5), static_cast<uint8_t>(255 - i),
                                               static_cast<uint8_t>(i), 0};
        }
        palette.Entries[0] = sPaletteEntry{0, 177, 0, 0};  // the transparent colour
        // The transparent colour is set twice, as a COLORREF and as three bytes. Both are the
        // colour of entry 0, since 0xB1 is 177.
        SetTransparentColor(ColorRefOf(palette.Entries[0]));
        const uint8_t key[3] = {0x00, 0xB1, 0x00};
        SetTransparentRGB(key);
    }
    void TearDown() override { GdiPalette() = m_Saved; }

    std::string WriteBmp(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        const std::string path = m_Dir.File(name);
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }

    // The colour an 8-bit surface shows for an index.
    static uint32_t TableColour(uint32_t index)
    {
        // Goes through BuildSurfaceColorTable because a surface does not show the raw palette
        // entries: the first test expects black at index 0 although entry 0 is green. The result
        // is packed as 0xRRGGBB to compare with ReadPixel.
        sPaletteEntry table[256];
        BuildSurfaceColorTable(GdiPalette().Entries, table);
        const sPaletteEntry& e = table[index];
        return (static_cast<uint32_t>(e.Red) << 16) | (e.Green << 8) | e.Blue;
    }

    // The sizes and depth are asserted first, so the loops never read past a smaller picture. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    static void ExpectSamePixels(const cPixelImage& expected, const sPixelView& actual)
    {
        ASSERT_EQ(expected.Width(), actual.Width);
        ASSERT_EQ(expected.Height(), actual.Height);
        ASSERT_EQ(expected.Bits(), actual.Bits);
        for (int32_t y = 0; y < actual.Height; ++y) {
            for (int32_t x = 0; x < actual.Width; ++x) {
                ASSERT_EQ(expected.Pixel(x, y), ReadPixel(actual, x, y)) << "at " << x << "," << y;
            }
        }
    }

    cTempDir m_Dir;
    sGdiPalette m_Saved;
};

TEST_F(GdiSurfaceTest, EightBitPictureWithMaskAndMirroredCellsDrawsOverTheBackground)
{
    // 37 columns: rows padded in the file; cells of 8 leave a cut-off cell of 5.
    cBmpBuilder bmp(37, 5, 8);
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 37; ++x) {
            // The formula yields 1 to 255, so index 0 occurs only where x + y is a multiple of 3.
            // At (1, 0) it gives 1 + 11 = 12.
            bmp.Pixel(x, y, (x + y) % 3 == 0 ? 0 : static_cast<uint32_t>(1 + (x * 11 + y * 29) % 255));
        }
    }
    const std::vector<uint8_t> bytes = bmp.Bytes();
    cPixelImage image, mask;
    // The reference decode takes the same cell width of 8 as the Load call below, so both pictures
    // are mirrored alike.
    ASSERT_EQ(eBmpResult::Ok, DecodeBmpImage(bytes, 8, 0, true, image, mask));

    cGdiSurface picture;
    ASSERT_EQ(1, picture.Load(WriteBmp("chara.bmp", bytes), 8, true, 8, 0));
    ASSERT_TRUE(picture.HasMask());
    // GDI may batch drawing calls; flushing completes them before the bitmap's memory is read
    // directly.
    GdiFlush();
    ExpectSamePixels(image, picture.View());
    ExpectSamePixels(mask, picture.MaskView());

    RGBQUAD table[256];
    ASSERT_EQ(256u, GetDIBColorTable(picture.Dc(), 0, 256, table));
    // Index 0 must be black and 255 white whatever the palette holds: its entry 0 is (0, 177, 0)
    // and its entry 255 is (251, 0, 255).
    EXPECT_EQ(0, table[0].rgbRed + table[0].rgbGreen + table[0].rgbBlue);
    EXPECT_EQ(255 * 3, table[255].rgbRed + table[255].rgbGreen + table[255].rgbBlue);
    // Palette entry 200 has red 232 and blue 200, so the red found here is the entry's blue byte.
    EXPECT_EQ(200, table[200].rgbRed);

    cGdiSurface screen;
    ASSERT_EQ(1, screen.Create(37, 5, 24, false));
    screen.Fill(kBackground);
    ASSERT_TRUE(screen.Blt(0, 0, 37, 5, picture, 0, 0));
    GdiFlush();
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 37; ++x) {
            // Index 0 must let the fill show through; other indexes must appear in their table
            // colour, converted from 8 to 24 bits by the blit.
            const uint32_t expected = image.Pixel(x, y) == 0 ? 0x0A141E : TableColour(image.Pixel(x, y));
            ASSERT_EQ(expected, ReadPixel(screen.View(), x, y)) << "at " << x << "," << y;
        }
    }
    EXPECT_EQ(RGB(10, 20, 30), GetPixel(screen.Dc(), 36, 4));  // (32, 4) before mirroring: transparent

    // without the mask the transparent index shows as black
    ASSERT_TRUE(screen.Blt(0, 0, 37, 5, picture, 0, 0, true));
    GdiFlush();
    EXPECT_EQ(0u, ReadPixel(screen.View(), 36, 4));
}

TEST_F(GdiSurfaceTest, TwentyFourBitPictureWithMaskAndMirroredRows)
{
    cBmpBuilder bmp(5, 4, 24);
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            // The diagonal gets the key colour from SetUp. Elsewhere red is at least 0x10, so no
            // other pixel can match the key; the largest value, at (4, 3), is 0x50A0F3.
            bmp.Pixel(x, y, x == y ? 0x00B100 : static_cast<uint32_t>(0x102030 * (x + 1) + y));
        }
    }
    const std::vector<uint8_t> bytes = bmp.Bytes();
    cPixelImage image, mask;
    // Here the cell width is 0 and the cell height 3, so four rows leave a last cell of a single
    // row.
    ASSERT_EQ(eBmpResult::Ok, DecodeBmpImage(bytes, 0, 3, true, image, mask));

    cGdiSurface picture;
    ASSERT_EQ(1, picture.Load(WriteBmp("back.bmp", bytes), 8, true, 0, 3));
    GdiFlush();
    ExpectSamePixels(image, picture.View());
    ExpectSamePixels(mask, picture.MaskView());

    cGdiSurface screen;
    ASSERT_EQ(1, screen.Create(5, 4, 32, false));
    screen.FillRGB(10, 20, 30);
    ASSERT_TRUE(screen.Blt(0, 0, 5, 4, picture, 0, 0));
    GdiFlush();
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            // A white mask pixel marks a transparent spot, where the background must survive the
            // blit.
            const uint32_t expected = mask.Pixel(x, y) == 0xFFFFFF ? 0x0A141E : image.Pixel(x, y);
            ASSERT_EQ(expected, ReadPixel(screen.View(), x, y)) << "at " << x << "," << y;
        }
    }
}

TEST_F(GdiSurfaceTest, FilesThatCannotBeLoadedSayWhy)
{
    struct sCase {
        const char* Name;
        std::vector<uint8_t> Bytes;
    };
    std::vector<uint8_t> cut = cBmpBuilder(6, 6, 8).Bytes();
    // A row of 6 pixels takes 8 bytes in the file, so removing 9 cuts off more than one stored
    // row.
    cut.resize(cut.size() - 9);
    const sCase cases[] = {
        {"jpeg.bmp", cBmpBuilder(4, 4, 24).Compression(kBmpJpeg).Bytes()},
        {"os2v2.bmp", cBmpBuilder(4, 4, 8).HeaderSize(64).Bytes()},
        {"cut.bmp", cut},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = WriteBmp(c.Name, c.Bytes);
        sBmpPicture picture;
        // Decoding the same bytes directly gives the result code and header info from which the
        // expected message is built, so the surface must report the decoder's own reason.
        const eBmpResult result = DecodeBmp(c.Bytes, picture);
        ASSERT_NE(eBmpResult::Ok, result);
        cGdiSurface surface;
        EXPECT_EQ(0, surface.Load(path, 8, true, 0, 0));
        EXPECT_EQ(BmpLoadErrorText(result, picture.Info, path), surface.LoadError());
        EXPECT_EQ(nullptr, surface.Dc());
    }
    cGdiSurface surface;
    const std::string missing = m_Dir.File("missing.bmp");
    EXPECT_EQ(0, surface.Load(missing, 8, false, 0, 0));
    EXPECT_EQ(missing + " が読み込めません！", surface.LoadError());
    // A file larger than the reader reads: refused unread, with its size.
    const std::string huge = m_Dir.File("huge.bmp");
    // The rows need 16000 * 3 = 48000 bytes each, 768,000,000 in total. That is about 732.4 MB,
    // which the message rounds up to 733.
    ASSERT_TRUE(WriteHollowFile(huge, Bmp24Headers(16000, 16000), Bmp24FileBytes(16000, 16000)));
    EXPECT_EQ(0, surface.Load(huge, 8, false, 0, 0));
    EXPECT_EQ(huge + " が読み込めません！\nファイルの大きさ（733 MB）が読み込める大きさ（256 MB まで）を超えています。",
              surface.LoadError());
}

TEST_F(GdiSurfaceTest, EmptySurfaceRequestGivesAWhiteSurface)
{
    // The name "E" asks for a blank surface instead of a file; the last two values are its width
    // and height.
    const sGdiLoadRequest request = {"E", 24, 0, 0, 0, 64, 32};
    cGdiSurface surface;
    ASSERT_EQ(1, surface.LoadBmp(request));
    EXPECT_EQ(64, surface.BitmapInfo().bmWidth);
    EXPECT_EQ(32, surface.BitmapInfo().bmHeight);
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 64; ++x) {
            ASSERT_EQ(0xFFFFFFu, ReadPixel(surface.View(), x, y));
        }
    }
    // The 1 in the third place asks for a mask. The same surface object is loaded again without
    // being released first.
    const sGdiLoadRequest eightBit = {"E", 8, 1, 0, 0, 3, 2};
    ASSERT_EQ(1, surface.LoadBmp(eightBit));
    EXPECT_TRUE(surface.HasMask());
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(surface.Dc(), 2, 1));

    // A width of 0 is refused, and the name takes the place of the path in the message.
    const sGdiLoadRequest bad = {"E", 24, 0, 0, 0, 0, 32};
    EXPECT_EQ(0, surface.LoadBmp(bad));
    EXPECT_EQ("E が読み込めません！", surface.LoadError());
}

TEST_F(GdiSurfaceTest, GridFrameTextAndStretch)
{
    cGdiSurface surface;
    ASSERT_EQ(1, surface.Create(70, 70, 24, false));
    surface.Fill(RGB(0, 0, 0));
    surface.Grid(0, 0, 64, 64, 32, 32, RGB(255, 0, 0));
    const HDC dc = surface.Dc();
    // Lines fall on each multiple of 32 up to and including 64, plus one on 63, the last pixel
    // inside the area.
    for (int x : {0, 32, 63, 64}) {
        EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, x, 10)) << "column " << x;
    }
    for (int y : {0, 32, 63, 64}) {
        EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 10, y)) << "row " << y;
    }
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc, 10, 10));
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc, 10, 66));
    // A cell width of 0 must draw nothing; otherwise green would replace the red at (0, 10).
    surface.Grid(0, 0, 64, 64, 0, 32, RGB(0, 255, 0));
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 0, 10));

    ASSERT_EQ(1, surface.SetPen(PS_SOLID, 1, RGB(0, 0, 255)));
    // The right and bottom edges lie at 40 + 10 = 50, so the frame spans 11 pixels each way and
    // leaves its inside alone.
    surface.Frame(40, 40, 10, 10);
    surface.ReleasePen();
    EXPECT_EQ(RGB(0, 0, 255), GetPixel(dc, 40, 45));
    EXPECT_EQ(RGB(0, 0, 255), GetPixel(dc, 50, 45));
    EXPECT_EQ(RGB(0, 0, 255), GetPixel(dc, 45, 50));
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc, 45, 45));

    cGdiSurface text;
    ASSERT_EQ(1, text.Create(80, 60, 24, false));
    text.Fill(RGB(0, 0, 0));
    text.SetFont("ＭＳ ゴシック", 0, 12);
    DrawTextF(text, 0, 0, "表%d\n%s", 1, "ア");
    GdiFlush();
    // Counts the non-black pixels in a band of rows. The line break must put ink in both the first
    // and second band of 20 rows, and none in the third.
    auto litRows = [&](int top, int bottom) {
        int lit = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 80; ++x) {
                lit += ReadPixel(text.View(), x, y) != 0 ? 1 : 0;
            }
        }
        return lit;
    };
    EXPECT_GT(litRows(0, 20), 0);
    EXPECT_GT(litRows(20, 40), 0);
    EXPECT_EQ(0, litRows(40, 60));

    cGdiSurface big;
    ASSERT_EQ(1, big.Create(10, 10, 24, false));
    // Source columns 30 to 34 each become two wide, so the grid line at 32 lands on (32 - 30) * 2
    // = 4 and 5.
    ASSERT_TRUE(big.StretchBlt(0, 0, 10, 10, surface, 30, 30, 5, 5, false));
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(big.Dc(), 4, 1));  // column 32 doubled
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(big.Dc(), 5, 1));
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(big.Dc(), 1, 1));
}

TEST_F(GdiSurfaceTest, MovedSurfaceKeepsItsBitmap)
{
    std::vector<cGdiSurface> surfaces(1);
    ASSERT_EQ(1, surfaces[0].Create(4, 4, 24, true));
    const HDC dc = surfaces[0].Dc();
    // Growing the vector moves the element to new storage. The same DC afterwards shows that the
    // handles were handed over, not recreated.
    surfaces.resize(8);
    EXPECT_EQ(dc, surfaces[0].Dc());
    EXPECT_TRUE(surfaces[0].HasMask());
    cGdiSurface other = std::move(surfaces[0]);
    // The moved-from surface must give up its DC, or two objects would own the same one.
    EXPECT_EQ(nullptr, surfaces[0].Dc());
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(other.Dc(), 3, 3));
}

}  // namespace
