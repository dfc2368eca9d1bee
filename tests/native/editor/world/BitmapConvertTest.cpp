// The bitmap conversion of one file: the pixel rules in their order, the
// colour table the output takes, every 8-bit form of input, files the tool
// refuses, writing through a temporary file, and where the output goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/world/BitmapConvert.h"
#include "framework/BmpLoad.h"
#include "framework/FileDialogAnswer.h"
#include "framework/Platform.h"
#include "sample/PixelCanvas.h"
#include "sample/SampleColors.h"
#include "support/BmpBuilder.h"
#include "support/BmpVariants.h"
#include "support/TestFiles.h"

namespace {

constexpr size_t kTableAt = 54;
constexpr size_t kPixelsAt = 54 + 1024;

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t fromEnd)
{
    bytes.resize(bytes.size() - fromEnd);
    return bytes;
}

sConvertFileOutcome Outcome(eConvertFileResult result)
{
    sConvertFileOutcome outcome;
    outcome.Result = result;
    return outcome;
}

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
        EXPECT_EQ(expected, ConvertBitmapBytes(input, Palettes(), m_Options, output).Result);
        return output;
    }
    sConvertPalettes Palettes() const { return {m_Conversion, m_Project}; }
    sConvertFileOutcome ConvertFile(const std::string& output, const std::string& input) const
    {
        return ConvertBitmapFile(output, input, Palettes(), m_Options);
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

TEST_F(BitmapConvertTest, OutputIsAPlainEightBitFileWithTheConversionPaletteAndTheProjectsLineAndReservedColours)
{
    const std::vector<uint8_t> out = Convert(Picture({1, 2, 3}));
    sBmpPicture picture;
    ASSERT_EQ(eBmpResult::Ok, DecodeBmp(out, picture));
    EXPECT_EQ(kBmpInfoHeaderSize, picture.Info.HeaderSize);
    EXPECT_EQ(kBmpUncompressed, picture.Info.Compression);
    EXPECT_EQ(256u, picture.Info.ColorCount);
    EXPECT_EQ(kPixelsAt, picture.Info.PixelOffset);
    EXPECT_FALSE(picture.Info.bTopDown);
    for (size_t i = 0; i < 256; ++i) {
        const bool bProject = (i >= 10 && i <= 15) || (i >= 208 && i <= 239);
        const uint8_t* e = &out[kTableAt + i * 4];
        EXPECT_EQ(bProject ? 0 : i, e[0]) << i;
        EXPECT_EQ(i, e[2]) << i;
    }
}

// Every 8-bit form (headers, RLE8, rows either way up, short tables, gaps)
// converts by the colours its own table gives its pixels.
TEST_F(BitmapConvertTest, EveryEightBitFormConvertsByItsOwnColours)
{
    m_Options = {1, 40, 1, 56, 12};  // colour numbers the picture has
    for (const sBmpVariant& variant : BmpVariants()) {
        const cBmpBuilder& in = variant.Picture;
        if (in.Bits() != 8) {
            continue;
        }
        SCOPED_TRACE(variant.Name);
        sBmpPicture out;
        ASSERT_EQ(eBmpResult::Ok, DecodeBmp(Convert(in.Bytes()), out));
        ASSERT_EQ(8, out.Image.Bits());
        for (int32_t y = 0; y < in.Height(); ++y) {
            for (int32_t x = 0; x < in.Width(); ++x) {
                const uint8_t index = static_cast<uint8_t>(in.PixelAt(x, y));
                const uint32_t shown = in.ShownColor(x, y);
                sPaletteEntry table[256] = {};
                table[index] = sPaletteEntry{static_cast<uint8_t>(shown), static_cast<uint8_t>(shown >> 8),
                                             static_cast<uint8_t>(shown >> 16), 0};
                ASSERT_EQ(ConvertedPixel(index, table, m_Conversion, m_Options), out.Image.Pixel(x, y))
                    << "at " << x << "," << y;
            }
        }
    }
}

TEST_F(BitmapConvertTest, FilesTheToolCannotTakeAreNamedAndNothingIsWritten)
{
    const std::vector<uint8_t> good = Picture({1, 2, 3, 4, 5});
    auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> in = good;
        std::copy(bytes.begin(), bytes.end(), in.begin() + static_cast<std::ptrdiff_t>(at));
        return in;
    };
    const std::vector<uint8_t> rle = cBmpBuilder(8, 2, 8).Fill(3).Rle().Bytes();
    struct sCase {
        const char* Name;
        std::vector<uint8_t> Bytes;
        eConvertResult Result;
    } cases[] = {
        {"huge width", patched(18, {0xFF, 0xFF, 0xFF, 0x7F}), eConvertResult::Damaged},
        {"huge height", patched(22, {0x00, 0x00, 0x00, 0x40}), eConvertResult::Damaged},
        {"lowest height", patched(22, {0x00, 0x00, 0x00, 0x80}), eConvertResult::Damaged},
        {"zero width", patched(18, {0, 0, 0, 0}), eConvertResult::Damaged},
        {"RLE stream cut", std::vector<uint8_t>(rle.begin(), rle.end() - 6), eConvertResult::Damaged},
        {"24-bit", cBmpBuilder(2, 2, 24).Bytes(), eConvertResult::NotEightBit},
        {"24-bit cut", patched(28, {24, 0}), eConvertResult::NotEightBit},
        {"4-bit RLE4", cBmpBuilder(2, 2, 4).Rle().Bytes(), eConvertResult::NotEightBit},
        {"RLE4 of 8 bits", cBmpBuilder(2, 2, 8).Compression(kBmpRle4).Bytes(), eConvertResult::Unsupported},
        {"OS/2 2.x header", cBmpBuilder(2, 2, 8).HeaderSize(64).Bytes(), eConvertResult::Unsupported},
        {"not a BMP", patched(0, {'P', 'K'}), eConvertResult::Unsupported},
        {"top-down", patched(22, {0xFF, 0xFF, 0xFF, 0xFF}), eConvertResult::Converted},
    };
    for (const sCase& c : cases) {
        std::vector<uint8_t> out;
        EXPECT_EQ(c.Result, ConvertBitmapBytes(c.Bytes, Palettes(), m_Options, out).Result) << c.Name;
        EXPECT_EQ(c.Result == eConvertResult::Converted, !out.empty()) << c.Name;
    }
    for (size_t size : {size_t{0}, size_t{53}, kPixelsAt - 1, good.size() - 8}) {
        Convert(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)),
                eConvertResult::Damaged);
    }
}

// Nothing is left beside the files but what was there before.
void ExpectFolderHolds(const cTempDir& dir, std::vector<std::string> names)
{
    std::vector<sFolderEntry> entries;
    ASSERT_TRUE(Platform().ListFolder(dir.Path(), entries));
    std::vector<std::string> found;
    for (const sFolderEntry& entry : entries) {
        found.push_back(entry.Name);
    }
    std::sort(found.begin(), found.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, found);
}

TEST_F(BitmapConvertTest, AFileIsConvertedOverItselfLeavingNothingBehind)
{
    cTempDir dir;
    const std::string path = dir.File("a.bmp");
    const std::vector<uint8_t> picture = Picture({7, 8});
    ASSERT_TRUE(WriteFileBytes(path, picture));
    EXPECT_EQ(eConvertFileResult::Converted, ConvertFile(path, path).Result);
    EXPECT_EQ(Convert(picture), ReadFileBytes(path));
    ExpectFolderHolds(dir, {"a.bmp"});
}

// Files beside the output that look like temporary files are the user's:
// the conversion writes under a name none of them has and leaves them be.
TEST_F(BitmapConvertTest, TheUsersFilesBesideTheOutputSurviveAConversion)
{
    cTempDir dir;
    const std::string input = dir.File("in.bmp");
    const std::string output = dir.File("out.bmp");
    ASSERT_TRUE(WriteFileBytes(input, Picture({7, 8})));
    const std::vector<std::string> kept = {"out.bmp.tmp", "out.bmp.~1.tmp", "out.bmp.~2.tmp"};
    for (const std::string& name : kept) {
        ASSERT_TRUE(WriteFileBytes(dir.File(name), {'m', 'i', 'n', 'e'}));
    }
    EXPECT_EQ(eConvertFileResult::Converted, ConvertFile(output, input).Result);
    EXPECT_EQ(Convert(Picture({7, 8})), ReadFileBytes(output));
    for (const std::string& name : kept) {
        EXPECT_EQ((std::vector<uint8_t>{'m', 'i', 'n', 'e'}), ReadFileBytes(dir.File(name))) << name;
    }
    ExpectFolderHolds(dir, {"in.bmp", "out.bmp", "out.bmp.tmp", "out.bmp.~1.tmp", "out.bmp.~2.tmp"});
}

// Every refusal says what failed and, on its second line, why.
TEST_F(BitmapConvertTest, EveryRefusalNamesItsReason)
{
    cTempDir dir;
    const std::string good = dir.File("a.bmp");
    ASSERT_TRUE(WriteFileBytes(good, Picture({7, 8})));
    const std::vector<uint8_t> eightBit = Picture({1, 2, 3, 4, 5});
    struct sInput {
        const char* Name;
        std::vector<uint8_t> Bytes;
        const char* Text;  // after the input's path
    } inputs[] = {
        {"text.bmp", {'h', 'e', 'l', 'l', 'o'}, " のロードに失敗！\nBMP 形式のファイルではありません。"},
        {"cut.bmp", std::vector<uint8_t>(eightBit.begin(), eightBit.end() - 8),
         " のロードに失敗！\nファイルが画素データの途中で終わっています。"},
        {"table.bmp", std::vector<uint8_t>(eightBit.begin(), eightBit.begin() + 100),
         " のロードに失敗！\nファイルがカラーテーブルの途中で終わっています。"},
        {"empty.bmp", {}, " のロードに失敗！\nファイルが空です。"},
        {"rle.bmp", Cut(cBmpBuilder(8, 2, 8).Fill(3).Rle().Bytes(), 6),
         " のロードに失敗！\n圧縮された画素データが壊れています。"},
        {"jpeg.bmp", cBmpBuilder(2, 2, 8).Compression(kBmpJpeg).Bytes(),
         " のロードに失敗！\nJPEG 圧縮・8 bit の BMP には対応していません。"},
        {"deep.bmp", cBmpBuilder(2, 2, 24).Bytes(), " は256色ではありません！"},
    };
    for (const sInput& c : inputs) {
        const std::string path = dir.File(c.Name);
        ASSERT_TRUE(WriteFileBytes(path, c.Bytes));
        EXPECT_EQ(path + c.Text, ConvertFailureText(ConvertFile(good, path), path, good));
    }
    const std::string huge = dir.File("huge.bmp");
    ASSERT_TRUE(WriteHollowFile(huge, Bmp24Headers(16000, 16000), Bmp24FileBytes(16000, 16000)));
    EXPECT_EQ(huge + " のロードに失敗！\nファイルの大きさ（733 MB）が読み込める大きさ（256 MB まで）を超えています。",
              ConvertFailureText(ConvertFile(good, huge), huge, good));
    const std::string none = dir.File("none.bmp");
    EXPECT_EQ(none + " のロードに失敗！\nファイルがありません。", ConvertFailureText(ConvertFile(good, none), none, good));
    const std::string folder = dir.File("nowhere");
    const std::string nowhere = dir.File("nowhere\\b.bmp");
    EXPECT_EQ(nowhere + " のオープンに失敗！\n出力先のフォルダ " + folder + " がありません。",
              ConvertFailureText(ConvertFile(nowhere, good), good, nowhere));
    EXPECT_EQ("", ConvertFailureText(Outcome(eConvertFileResult::Converted), good, good));
}

// The test's scratch folder as the current folder, as the project folder
// is the tool's.
class cInFolder {
public:
    explicit cInFolder(const std::string& folder) : m_Old(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~cInFolder() { std::filesystem::current_path(m_Old); }

private:
    std::filesystem::path m_Old;
};

// An output folder that is there but whose outputs' full paths reach the
// platform's path limit (counted in the program's bytes, a full-width
// character two): the conversion says the path is too long and writes
// nothing; one byte shorter, the picture is converted.
TEST_F(BitmapConvertTest, AnOutputPathTooLongIsToldAsSuch)
{
    cTempDir dir;
    cInFolder in(dir.Path());
    ASSERT_TRUE(WriteFileBytes("a.bmp", Picture({7, 8})));
    std::string current;
    ASSERT_TRUE(Platform().CurrentFolder(current));
    // The folder's name makes "<current>\<folder>\x.bmp" 260 bytes.
    const size_t rest = kPathBytes - (current.size() + 1 + 6);
    std::string folder;
    while (folder.size() + 2 <= rest) {
        folder += "表";
    }
    folder.append(rest - folder.size(), 'b');
    ASSERT_TRUE(Platform().CreateFolder(folder));
    const std::string tooLong = folder + "\\x.bmp";

    const sConvertFileOutcome outcome = ConvertFile(tooLong, "a.bmp");
    EXPECT_EQ(eConvertFileResult::OpenFailed, outcome.Result);
    EXPECT_EQ(tooLong + " のオープンに失敗！\nパスが長すぎます。", ConvertFailureText(outcome, "a.bmp", tooLong));
    EXPECT_TRUE(FileNamesIn(folder).empty());
    EXPECT_EQ(eConvertFileResult::Converted, ConvertFile(folder + "\\.bmp", "a.bmp").Result);
}

// A damaged input converted over itself stays as it was.
TEST_F(BitmapConvertTest, ADamagedRleInputIsRefusedAndLeftAlone)
{
    cTempDir dir;
    const std::string path = dir.File("cut.bmp");
    std::vector<uint8_t> rle = cBmpBuilder(8, 2, 8).Fill(3).Rle().Bytes();
    rle.resize(rle.size() - 6);
    ASSERT_TRUE(WriteFileBytes(path, rle));
    EXPECT_EQ(eConvertFileResult::Refused, ConvertFile(path, path).Result);
    EXPECT_EQ(rle, ReadFileBytes(path));
    ExpectFolderHolds(dir, {"cut.bmp"});
}

// The converted file can't take its place (a folder has the name): the
// failure is told, the temporary file goes and the place is untouched.
TEST_F(BitmapConvertTest, AnOutputThatCannotTakeItsPlaceIsAFailure)
{
    cTempDir dir;
    const std::string input = dir.File("a.bmp");
    ASSERT_TRUE(WriteFileBytes(input, Picture({7, 8})));
    const std::string output = dir.File("taken");
    ASSERT_TRUE(Platform().CreateFolder(output));
    const sConvertFileOutcome outcome = ConvertFile(output, input);
    EXPECT_EQ(eConvertFileResult::PlaceFailed, outcome.Result);
    EXPECT_EQ(output + " の書き込みに失敗！\n同じ名前のフォルダがあります。", ConvertFailureText(outcome, input, output));
    EXPECT_TRUE(Platform().IsFolder(output));
    ExpectFolderHolds(dir, {"a.bmp", "taken"});
}

// An output the user marked read-only, the input itself among them, is
// not written over: the failure says why, and the file keeps its bytes and
// its mark with nothing left beside it.
TEST_F(BitmapConvertTest, AReadOnlyOutputIsRefusedAndLeftAsItWas)
{
    cTempDir dir;
    const std::string input = dir.File("in.bmp");
    const std::string output = dir.File("out.bmp");
    const std::vector<uint8_t> picture = Picture({7, 8});
    ASSERT_TRUE(WriteFileBytes(input, picture));
    ASSERT_TRUE(WriteFileBytes(output, picture));
    ASSERT_TRUE(MarkReadOnly(input));
    ASSERT_TRUE(MarkReadOnly(output));
    for (const std::string& target : {output, input}) {
        const sConvertFileOutcome outcome = ConvertFile(target, input);
        EXPECT_EQ(eConvertFileResult::ReadOnly, outcome.Result) << target;
        EXPECT_EQ(target + " の書き込みに失敗！\nアクセスが拒否されました（読み取り専用か、権限がありません）。",
                  ConvertFailureText(outcome, input, target));
        EXPECT_EQ(picture, ReadFileBytes(target));
        EXPECT_TRUE(Platform().IsReadOnlyFile(target));
    }
    ExpectFolderHolds(dir, {"in.bmp", "out.bmp"});
}

#ifndef _WIN32
// ImageMagick, a reader of its own, sees in each converted file the colours
// its table gives the converted pixels.
TEST_F(BitmapConvertTest, AnOutsideReaderSeesTheConvertedPictures)
{
    if (std::system("convert -version >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "ImageMagick is not installed";
    }
    cTempDir dir;
    int32_t n = 0;
    for (const sBmpVariant& variant : BmpVariants()) {
        if (variant.Picture.Bits() != 8) {
            continue;
        }
        SCOPED_TRACE(variant.Name);
        const std::vector<uint8_t> converted = Convert(variant.Picture.Bytes());
        const std::string path = dir.File("v" + std::to_string(n++) + ".bmp");
        ASSERT_TRUE(WriteFileBytes(path, converted));
        FILE* pipe = popen(("convert '" + path + "' -depth 8 rgb:-").c_str(), "r");
        ASSERT_NE(nullptr, pipe);
        std::vector<uint8_t> rgb(static_cast<size_t>(variant.Picture.Width() * variant.Picture.Height() * 3));
        const size_t read = std::fread(rgb.data(), 1, rgb.size(), pipe);
        pclose(pipe);
        ASSERT_EQ(rgb.size(), read);
        sBmpPicture ours;
        ASSERT_EQ(eBmpResult::Ok, DecodeBmp(converted, ours));
        for (int32_t y = 0; y < ours.Image.Height(); ++y) {
            for (int32_t x = 0; x < ours.Image.Width(); ++x) {
                const uint8_t* p = &rgb[static_cast<size_t>((y * ours.Image.Width() + x) * 3)];
                const uint32_t theirs = (static_cast<uint32_t>(p[0]) << 16) | (p[1] << 8) | p[2];
                ASSERT_EQ(BmpPictureColour(ours, x, y), theirs) << "at " << x << "," << y;
            }
        }
    }
}
#endif

TEST(BitmapConvertSummaryTest, TheClosingBoxCountsTheFilesLeftUnconverted)
{
    EXPECT_EQ("変換完了", ConvertSummaryText(3, 0));
    EXPECT_EQ("変換完了\n（3 個のうち 1 個は変換できませんでした）", ConvertSummaryText(3, 1));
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
