// The bitmap conversion of one file: the pixel rules in their order, the
// colour table the output takes, sizes the file does not bear, and where
// the output goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/world/BitmapConvert.h"
#include "sample/PixelCanvas.h"
#include "support/TestFiles.h"
#include "sample/SampleColors.h"

namespace {

constexpr size_t kTableAt = 54;
constexpr size_t kPixelsAt = 54 + 1024;

// Palettes whose entries are told apart by their blue byte: the conversion
// palette's entry n is grey n, the project palette's is red.
class BitmapConvertTest : public ::testing::Test {
protected:
    BitmapConvertTest()
    {
        for (int32_t i = 0; i < 256; ++i) {
            const uint8_t v = static_cast<uint8_t>(i);
            m_Conversion[i] = {v, v, v, 0};
            m_Project[i] = {0, 0, v, 0};
            m_Input[i] = {v, v, v};
        }
    }
    // A picture of one row whose pixels are the given colour numbers, the
    // input's colour number n showing grey n unless set otherwise.
    std::vector<uint8_t> Picture(const std::vector<uint8_t>& pixels) const
    {
        cPixelCanvas canvas(static_cast<int32_t>(pixels.size()), 1);
        for (size_t x = 0; x < pixels.size(); ++x) {
            canvas.Set(static_cast<int32_t>(x), 0, pixels[x]);
        }
        return canvas.EncodeBmp(m_Input);
    }
    std::vector<uint8_t> Convert(const std::vector<uint8_t>& input, eConvertResult expected = eConvertResult::Converted)
    {
        std::vector<uint8_t> output;
        EXPECT_EQ(expected, ConvertBitmapBytes(input, {m_Conversion, m_Project}, m_Options, output));
        return output;
    }

    sPaletteEntry m_Conversion[256];
    sPaletteEntry m_Project[256];
    cColorTable m_Input{};
    sBitmapConvertOptions m_Options;
};

TEST_F(BitmapConvertTest, PixelsTakeTheNearestUsableNumberAfterTransparentAndLineRules)
{
    m_Options = {1, 40, 1, 40, 12};  // 40 is both: transparent wins
    m_Input[41] = {255, 255, 255};   // nearest 255 -> 31
    m_Input[42] = {0, 0, 0};         // nearest 0 -> 52, never transparent
    m_Input[43] = {5, 5, 5};         // nearest 5 -> 16
    m_Input[44] = {230, 230, 230};   // nearest 230 -> 16
    m_Input[45] = {100, 101, 99};    // nearest 100 stays
    const std::vector<uint8_t> out = Convert(Picture({40, 41, 42, 43, 44, 45}));
    ASSERT_EQ(kPixelsAt + 8, out.size());
    EXPECT_EQ((std::vector<uint8_t>{0, 31, 52, 16, 16, 100}),
              std::vector<uint8_t>(out.begin() + kPixelsAt, out.begin() + kPixelsAt + 6));

    m_Options = {0, 40, 1, 40, 12};
    EXPECT_EQ(12, Convert(Picture({40}))[kPixelsAt]);
}

TEST_F(BitmapConvertTest, OutputTableIsTheConversionPaletteWithTheProjectsLineAndReservedColours)
{
    const std::vector<uint8_t> in = Picture({1, 2, 3});
    const std::vector<uint8_t> out = Convert(in);
    for (size_t i = 0; i < 256; ++i) {
        const bool bProject = (i >= 10 && i <= 15) || (i >= 208 && i <= 239);
        const uint8_t* e = &out[kTableAt + i * 4];
        EXPECT_EQ(bProject ? 0 : i, e[0]) << i;
        EXPECT_EQ(i, e[2]) << i;
    }
    EXPECT_EQ(std::vector<uint8_t>(in.begin(), in.begin() + kTableAt),
              std::vector<uint8_t>(out.begin(), out.begin() + kTableAt));
}

TEST_F(BitmapConvertTest, SizesTheFileDoesNotHoldAreDamagedAndNothingIsWritten)
{
    const std::vector<uint8_t> good = Picture({1, 2, 3, 4, 5});
    struct sCase {
        const char* Name;
        size_t At;
        std::vector<uint8_t> Bytes;
        eConvertResult Result;
    } cases[] = {
        {"huge width", 18, {0xFF, 0xFF, 0xFF, 0x7F}, eConvertResult::Damaged},
        {"huge height", 22, {0x00, 0x00, 0x00, 0x40}, eConvertResult::Damaged},
        {"lowest height", 22, {0x00, 0x00, 0x00, 0x80}, eConvertResult::Damaged},
        {"zero width", 18, {0, 0, 0, 0}, eConvertResult::Damaged},
        {"24-bit", 28, {24, 0}, eConvertResult::NotEightBit},
        {"top-down", 22, {0xFF, 0xFF, 0xFF, 0xFF}, eConvertResult::Converted},
    };
    for (const sCase& c : cases) {
        std::vector<uint8_t> in = good;
        std::copy(c.Bytes.begin(), c.Bytes.end(), in.begin() + static_cast<std::ptrdiff_t>(c.At));
        std::vector<uint8_t> out;
        EXPECT_EQ(c.Result, ConvertBitmapBytes(in, {m_Conversion, m_Project}, m_Options, out)) << c.Name;
        EXPECT_EQ(c.Result == eConvertResult::Converted, !out.empty()) << c.Name;
    }
    for (size_t size : {size_t{0}, size_t{53}, kPixelsAt - 1, good.size() - 1}) {
        Convert(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)),
                eConvertResult::Damaged);
    }
}

TEST_F(BitmapConvertTest, AFileIsConvertedOverItselfAndFailuresSayWhich)
{
    cTempDir dir;
    const std::string path = dir.File("a.bmp");
    const std::vector<uint8_t> picture = Picture({7, 8});
    ASSERT_TRUE(WriteFileBytes(path, picture));
    EXPECT_EQ(eConvertFileResult::Converted, ConvertBitmapFile(path, path, {m_Conversion, m_Project}, m_Options));
    EXPECT_EQ(Convert(picture), ReadFileBytes(path));

    EXPECT_EQ(eConvertFileResult::LoadFailed,
              ConvertBitmapFile(path, dir.File("none.bmp"), {m_Conversion, m_Project}, m_Options));
    EXPECT_EQ(eConvertFileResult::OpenFailed,
              ConvertBitmapFile(dir.File("no\\such\\b.bmp"), path, {m_Conversion, m_Project}, m_Options));
}

TEST(BitmapOutputPathTest, OutputFolderTakesTheInputsNameOrTheInputIsOverwritten)
{
    EXPECT_EQ("bmp\\out\\a.bmp", BitmapOutputPath("bmp\\out", "bmp\\in\\a.bmp", false));
    EXPECT_EQ("bmp\\in\\a.bmp", BitmapOutputPath("bmp\\out", "bmp\\in\\a.bmp", true));
    // A file in the project folder itself.
    EXPECT_EQ("bmp\\out\\a.bmp", BitmapOutputPath("bmp\\out", "a.bmp", false));
    // A trail byte 0x5C is no separator (表 = 95 5C).
    EXPECT_EQ("out\\\x95\x5C.bmp", BitmapOutputPath("out", "\x95\x5C.bmp", false));
}

}  // namespace
