#include <gtest/gtest.h>

#include "support/BmpBuilder.h"
#include "framework/BmpFile.h"
#include "framework/BmpLoad.h"

namespace {

uint32_t PatternPixel(int32_t bits, int32_t x, int32_t y)
{
    if (bits == 8) {
        return static_cast<uint32_t>((x * 7 + y * 13 + 1) & 0xFF);
    }
    return (static_cast<uint32_t>(x * 40 + y) << 16) | (static_cast<uint32_t>(y * 50) << 8) |
           static_cast<uint32_t>(x + y * 3 + 1);
}

cBmpBuilder PatternBmp(int32_t width, int32_t height, int32_t bits)
{
    cBmpBuilder bmp(width, height, bits);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            bmp.Pixel(x, y, PatternPixel(bits, x, y));
        }
    }
    return bmp;
}

eBmpResult Decode(const std::vector<uint8_t>& bytes, cPixelImage& image)
{
    sBmpInfo info;
    eBmpResult result = ReadBmpInfo(bytes, info);
    if (result == eBmpResult::Ok) {
        EXPECT_TRUE(image.Create(info.Width, info.Height, info.Bits));
        CopyBmpRows(bytes.data(), info, image.View());
    }
    return result;
}

void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
    }
}

struct sLayoutCase {
    int32_t Bits;
    int32_t Width;
    int32_t Height;
    uint32_t HeaderSize;
    uint32_t ColorsUsed;
    uint32_t Gap;
    bool bTopDown;
};

TEST(BmpFileTest, RowsOfEveryLayoutComeOutTopDown)
{
    const sLayoutCase cases[] = {
        // widths 1 to 5: every row padding of both depths
        {8, 1, 3, 40, 0, 0, false}, {8, 2, 3, 40, 0, 0, false}, {8, 3, 2, 40, 0, 0, false},
        {8, 5, 3, 40, 0, 0, false}, {8, 4, 1, 40, 0, 0, false},
        {24, 1, 3, 40, 0, 0, false}, {24, 2, 2, 40, 0, 0, false}, {24, 3, 3, 40, 0, 0, false},
        {24, 5, 2, 40, 0, 0, false},
        // later header versions, short colour tables, gaps before the pixels
        {8, 5, 3, 108, 0, 0, false}, {8, 5, 3, 124, 16, 0, false}, {8, 3, 3, 40, 16, 6, false},
        {24, 3, 2, 124, 0, 10, false}, {24, 3, 2, 40, 2, 0, false},
        // rows stored top row first
        {8, 5, 3, 40, 0, 0, true}, {24, 3, 2, 40, 0, 0, true},
    };
    for (const sLayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Bits << "-bit " << c.Width << "x" << c.Height << " header "
                                        << c.HeaderSize << " colours " << c.ColorsUsed << " gap " << c.Gap
                                        << (c.bTopDown ? " top-down" : ""));
        cBmpBuilder bmp = PatternBmp(c.Width, c.Height, c.Bits);
        bmp.HeaderSize(c.HeaderSize).ColorsUsed(c.ColorsUsed).GapBeforePixels(c.Gap);
        if (c.bTopDown) {
            bmp.TopDown();
        }
        cPixelImage image;
        ASSERT_EQ(eBmpResult::Ok, Decode(bmp.Bytes(), image));
        ASSERT_EQ(c.Width, image.Width());
        ASSERT_EQ(c.Height, image.Height());
        ASSERT_EQ(c.Bits, image.Bits());
        for (int32_t y = 0; y < c.Height; ++y) {
            for (int32_t x = 0; x < c.Width; ++x) {
                ASSERT_EQ(bmp.PixelAt(x, y), image.Pixel(x, y)) << "at " << x << "," << y;
            }
        }
    }
}

TEST(BmpFileTest, LastRowMayGoWithoutItsPadding)
{
    std::vector<uint8_t> bytes = PatternBmp(5, 3, 8).Bytes();  // rows of 5 + 3 padding bytes
    bytes.resize(bytes.size() - 3);
    cPixelImage image;
    ASSERT_EQ(eBmpResult::Ok, Decode(bytes, image));
    EXPECT_EQ(PatternPixel(8, 4, 0), image.Pixel(4, 0));  // the top row is stored last

    bytes.pop_back();
    EXPECT_EQ(eBmpResult::Unreadable, Decode(bytes, image));
}

TEST(BmpFileTest, BadFilesAreRefused)
{
    const std::vector<uint8_t> good8 = PatternBmp(5, 3, 8).Bytes();
    const std::vector<uint8_t> good24 = PatternBmp(3, 2, 24).Bytes();
    auto patched = [](std::vector<uint8_t> bytes, size_t offset, uint32_t value) {
        PutU32(bytes, offset, value);
        return bytes;
    };
    auto cut = [](std::vector<uint8_t> bytes, size_t size) {
        bytes.resize(size);
        return bytes;
    };
    struct sCase {
        const char* What;
        std::vector<uint8_t> Bytes;
        eBmpResult Expected;
    };
    const sCase cases[] = {
        {"empty file", {}, eBmpResult::Unreadable},
        {"file header only", cut(good8, 14), eBmpResult::Unreadable},
        {"information header cut", cut(good8, 40), eBmpResult::Unreadable},
        {"colour table cut", cut(good8, 14 + 40 + 100), eBmpResult::Unreadable},
        {"24-bit rows cut", cut(good24, good24.size() - 5), eBmpResult::Unreadable},
        {"pixels beyond the end", patched(good8, 10, static_cast<uint32_t>(good8.size())), eBmpResult::Unreadable},
        {"pixels inside the header", patched(good8, 10, 20), eBmpResult::Unreadable},
        {"header larger than the file", patched(good8, 14, 0x7FFFFFF0), eBmpResult::Unreadable},
        {"zero width", patched(good8, 18, 0), eBmpResult::Unreadable},
        {"negative width", patched(good8, 18, 0xFFFFFFFF), eBmpResult::Unreadable},
        {"zero height", patched(good8, 22, 0), eBmpResult::Unreadable},
        {"most negative height", patched(good8, 22, 0x80000000), eBmpResult::Unreadable},
        {"huge height", patched(good8, 22, 0x7FFFFFFF), eBmpResult::Unreadable},
        {"more than 256 colours", patched(good8, 46, 257), eBmpResult::Unreadable},
        {"not a BMP", patched(good8, 0, 0x474E5089), eBmpResult::Unsupported},
        {"core header", cBmpBuilder(2, 2, 8).HeaderSize(12).Bytes(), eBmpResult::Unsupported},
        {"1-bit", PatternBmp(9, 2, 1).Bytes(), eBmpResult::Unsupported},
        {"4-bit", PatternBmp(3, 2, 4).Bytes(), eBmpResult::Unsupported},
        {"16-bit", PatternBmp(3, 2, 16).Bytes(), eBmpResult::Unsupported},
        {"32-bit", PatternBmp(3, 2, 32).Bytes(), eBmpResult::Unsupported},
        {"RLE8", PatternBmp(4, 2, 8).Compression(1).Bytes(), eBmpResult::Unsupported},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.What);
        cPixelImage image;
        cPixelImage mask;
        EXPECT_EQ(c.Expected, Decode(c.Bytes, image));
        EXPECT_EQ(c.Expected, DecodeBmpImage(c.Bytes, 0, 0, true, image, mask));
        EXPECT_EQ(0, image.Width());
    }
}

TEST(BmpFileTest, FailureTexts)
{
    EXPECT_EQ("bmp\\表.bmp が読み込めません！", BmpLoadErrorText(eBmpResult::Unreadable, "bmp\\表.bmp"));
    EXPECT_EQ("a.bmp の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。",
              BmpLoadErrorText(eBmpResult::Unsupported, "a.bmp"));
    EXPECT_EQ("", BmpLoadErrorText(eBmpResult::Ok, "a.bmp"));
}

TEST(BmpFileTest, ColourTableHonoursColoursUsedAndHeaderSize)
{
    cBmpBuilder bmp(2, 2, 8);
    bmp.Color(0, 1, 2, 3).Color(1, 250, 251, 252).Color(2, 9, 9, 9).ColorsUsed(2).HeaderSize(124);
    const std::vector<uint8_t> bytes = bmp.Bytes();
    sPaletteEntry table[256];
    for (sPaletteEntry& entry : table) {
        entry = sPaletteEntry{0x77, 0x77, 0x77, 0x77};
    }
    ASSERT_TRUE(ReadBmpColorTable(bytes.data(), bytes.size(), table));
    EXPECT_EQ(1, table[0].Red);
    EXPECT_EQ(2, table[0].Green);
    EXPECT_EQ(3, table[0].Blue);
    EXPECT_EQ(252, table[1].Blue);
    for (int i = 2; i < 256; ++i) {
        ASSERT_EQ(0, table[i].Red | table[i].Green | table[i].Blue) << i;
    }

    const std::vector<uint8_t> noTable = PatternBmp(2, 2, 24).Bytes();
    EXPECT_FALSE(ReadBmpColorTable(noTable.data(), noTable.size(), table));
    const std::vector<uint8_t> full = cBmpBuilder(2, 2, 8).Bytes();
    EXPECT_FALSE(ReadBmpColorTable(full.data(), 14 + 40 + 1023, table));
    EXPECT_TRUE(ReadBmpColorTable(full.data(), 14 + 40 + 1024, table));
}

}  // namespace
