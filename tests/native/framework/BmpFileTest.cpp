// Reading BMP files: every form Windows reads against the colours it was
// built from, what can't be read and what the user is told, the colour
// table alone.

#include <gtest/gtest.h>

#include "framework/BmpFile.h"
#include "framework/BmpLoad.h"
#include "framework/BmpWrite.h"
#include "support/BmpBuilder.h"
#include "support/BmpVariants.h"
#include "support/TestFiles.h"

namespace {

// Gives each pixel a value worked out from its place, so that a shifted or swapped row shows up.
// With 8 bits it is an index, such as 4 * 7 + 1 = 29 at (4, 0); otherwise it is a colour as
// 0xRRGGBB. The masks keep each part within its byte: at x = 7, y = 0 the red part is 280, which
// wraps to 24.
uint32_t PatternPixel(int32_t bits, int32_t x, int32_t y)
{
    if (bits == 8) {
        return static_cast<uint32_t>((x * 7 + y * 13 + 1) & 0xFF);
    }
    return ((static_cast<uint32_t>(x * 40 + y) & 0xFF) << 16) | ((static_cast<uint32_t>(y * 50) & 0xFF) << 8) |
           (static_cast<uint32_t>(x + y * 3 + 1) & 0xFF);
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

// Writes the value lowest byte first, the order BMP headers use. The offsets passed by the tests
// are those of the file: 2 file size, 10 start of the pixels, 14 header size, 18 width, 22 height,
// 28 bits, 30 compression, 34 size of the pixel data, 46 colours used. An offset past the end
// throws through at().
void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
    }
}

// Works on a copy, so one good file can serve many cases. Four bytes are always replaced: at
// offset 28 the 2-byte bit count goes together with the low half of the compression, which becomes
// 0, uncompressed.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, size_t offset, uint32_t value)
{
    PutU32(bytes, offset, value);
    return bytes;
}

// Shortens a copy but leaves the sizes in its headers as they were, which is what makes the file
// look cut off. A size above the present one would add zero bytes instead.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

// An RLE picture of that size (8 or 4 bits) whose every row is an end-of-row
// code: a whole stream of 2 bytes a row, every pixel entry 0.
std::vector<uint8_t> RowEndsRle(int32_t width, int32_t height, int32_t bits)
{
    std::vector<uint8_t> bytes = cBmpBuilder(1, 1, bits).Bytes();
    bytes.resize(bytes.size() - 4);  // its one uncompressed row
    const uint32_t streamBytes = static_cast<uint32_t>(height) * 2;
    // Two zero bytes are the end-of-row code, so zero filling alone writes the whole stream. 40000
    // rows take 80000 bytes and stand for 1600 million pixels.
    bytes.resize(bytes.size() + streamBytes, 0);
    // The headers still describe the 1 x 1 picture here; the file size can be set only once the
    // stream has been added.
    PutU32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    PutU32(bytes, 18, static_cast<uint32_t>(width));
    PutU32(bytes, 22, static_cast<uint32_t>(height));
    PutU32(bytes, 30, bits == 8 ? kBmpRle8 : kBmpRle4);
    PutU32(bytes, 34, streamBytes);
    return bytes;
}

// Every pixel shows the colour the file was built with.
void ExpectColours(const cBmpBuilder& built, const sBmpPicture& picture)
{
    // The sizes must match before the loops run, since they read the picture by the builder's
    // size. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(built.Width(), picture.Image.Width());
    ASSERT_EQ(built.Height(), picture.Image.Height());
    for (int32_t y = 0; y < built.Height(); ++y) {
        for (int32_t x = 0; x < built.Width(); ++x) {
            ASSERT_EQ(built.ShownColor(x, y), BmpPictureColour(picture, x, y)) << "at " << x << "," << y;
        }
    }
}

TEST(BmpDecodeTest, EveryFormWindowsReadsShowsTheColoursItWasMadeOf)
{
    for (const sBmpVariant& variant : BmpVariants()) {
        SCOPED_TRACE(variant.Name);
        sBmpPicture picture;
        ASSERT_EQ(eBmpResult::Ok, DecodeBmp(variant.Picture.Bytes(), picture));
        // 8-bit files keep their indexes; the others come out in colour.
        EXPECT_EQ(variant.Picture.Bits() == 8 ? 8 : 24, picture.Image.Bits());
        ExpectColours(variant.Picture, picture);
    }
}

// Colours alone would not tell two table entries of the same colour apart, so the indexes
// themselves are compared here.
TEST(BmpDecodeTest, EightBitFilesKeepTheirIndexesInEveryForm)
{
    for (const sBmpVariant& variant : BmpVariants()) {
        if (variant.Picture.Bits() != 8) {
            continue;
        }
        SCOPED_TRACE(variant.Name);
        sBmpPicture picture;
        ASSERT_EQ(eBmpResult::Ok, DecodeBmp(variant.Picture.Bytes(), picture));
        for (int32_t y = 0; y < variant.Picture.Height(); ++y) {
            for (int32_t x = 0; x < variant.Picture.Width(); ++x) {
                ASSERT_EQ(variant.Picture.PixelAt(x, y), picture.Image.Pixel(x, y)) << "at " << x << "," << y;
            }
        }
    }
}

// Widths 1 to 5 give every row padding; the narrow depths pack pixels.
TEST(BmpDecodeTest, RowsOfEveryWidthAndDepth)
{
    for (int32_t bits : {1, 4, 8, 16, 24, 32}) {
        // Nine is one more than the eight 1-bit pixels of a byte, so the narrowest depth is also
        // read across a byte's border.
        for (int32_t width = 1; width <= 9; ++width) {
            SCOPED_TRACE(testing::Message() << bits << "-bit, " << width << " wide");
            cBmpBuilder bmp(width, 3, bits);
            for (int32_t y = 0; y < 3; ++y) {
                for (int32_t x = 0; x < width; ++x) {
                    // The remainder keeps the index within the depth: with 1 bit the pixels
                    // alternate between 0 and 1. The largest sum is 8 + 4 = 12, so even 8-bit
                    // pictures use only the 16 entries coloured below.
                    bmp.Pixel(x, y, bits <= 8 ? (x + 2 * y) % (1u << bits) : PatternPixel(24, x, y));
                }
            }
            for (int32_t i = 0; i < 16; ++i) {
                bmp.Color(i, static_cast<uint8_t>(i * 16), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i));
            }
            sBmpPicture picture;
            ASSERT_EQ(eBmpResult::Ok, DecodeBmp(bmp.Bytes(), picture));
            ExpectColours(bmp, picture);
        }
    }
}

// What an RLE stream leaves out shows colour-table entry 0, in whatever
// colour the table gives it.
TEST(BmpDecodeTest, PixelsAnRleStreamSkipsShowEntryZero)
{
    cBmpBuilder bmp(6, 3, 4);
    // Entry 0 is given a colour other than black, so pixels merely left at zero colour would fail.
    // Only (4, 2) and (1, 1) are drawn; (0, 0) lies in a row with nothing drawn and (5, 2) comes
    // after the last drawn pixel of its row.
    bmp.Color(0, 10, 20, 30).Color(5, 200, 100, 50).Pixel(4, 2, 5).Pixel(1, 1, 5);
    sBmpPicture picture;
    ASSERT_EQ(eBmpResult::Ok, DecodeBmp(bmp.Rle().Bytes(), picture));
    EXPECT_EQ(0x0A141Eu, BmpPictureColour(picture, 0, 0));
    EXPECT_EQ(0xC86432u, BmpPictureColour(picture, 1, 1));
    EXPECT_EQ(0xC86432u, BmpPictureColour(picture, 4, 2));
    EXPECT_EQ(0x0A141Eu, BmpPictureColour(picture, 5, 2));
}

// A stream that ends the picture at once stands for any picture of up to
// 4M pixels: all of it entry 0.
TEST(BmpDecodeTest, AShortRleStreamMayEndALargePictureAtOnce)
{
    std::vector<uint8_t> bytes = cBmpBuilder(2048, 2048, 8).Rle().Bytes();
    // File header, information header, 256 entries of 4 bytes, and the 2 bytes of the
    // end-of-picture code.
    ASSERT_EQ(14u + 40 + 1024 + 2, bytes.size());
    sBmpPicture picture;
    ASSERT_EQ(eBmpResult::Ok, DecodeBmp(bytes, picture));
    // The top right corner is the last pixel in the stored order, bottom row first, and so the
    // furthest from the data.
    EXPECT_EQ(0u, picture.Image.Pixel(2047, 0));
}

// Stream: a run of 5 in a row 3 wide, then a literal of 4 on the next row,
// the end of the picture: the pixels beyond each row are dropped.
TEST(BmpDecodeTest, RleCodesReachingPastTheRowAreCutThere)
{
    // In pairs: (5, 7) is the run, (0, 0) ends the row, (0, 4) announces the literal 1 2 3 4, and
    // (0, 1) ends the picture. The literal has an even length, so no filler byte follows it.
    const std::vector<uint8_t> stream = {5, 7, 0, 0, 0, 4, 1, 2, 3, 4, 0, 1};
    std::vector<uint8_t> bytes = cBmpBuilder(3, 2, 8).Bytes();
    bytes.resize(bytes.size() - 8);  // the two uncompressed rows
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    PutU32(bytes, 30, kBmpRle8);
    PutU32(bytes, 34, static_cast<uint32_t>(stream.size()));
    sBmpPicture picture;
    ASSERT_EQ(eBmpResult::Ok, DecodeBmp(bytes, picture));
    // Rows are stored from the bottom up, so the run that comes first in the stream fills the
    // lower row.
    const uint32_t expected[2][3] = {{1, 2, 3}, {7, 7, 7}};
    for (int32_t y = 0; y < 2; ++y) {
        for (int32_t x = 0; x < 3; ++x) {
            EXPECT_EQ(expected[y][x], picture.Image.Pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(BmpDecodeTest, LastRowMayGoWithoutItsPadding)
{
    std::vector<uint8_t> bytes = PatternBmp(5, 3, 8).Bytes();  // rows of 5 + 3 padding bytes
    bytes.resize(bytes.size() - 3);
    sBmpPicture picture;
    ASSERT_EQ(eBmpResult::Ok, DecodeBmp(bytes, picture));
    EXPECT_EQ(PatternPixel(8, 4, 0), picture.Image.Pixel(4, 0));  // the top row is stored last

    // With the padding gone, the next byte is pixel (4, 0) itself: 21 bytes are enough for the
    // three rows, 20 are not.
    bytes.pop_back();
    EXPECT_EQ(eBmpResult::Unreadable, DecodeBmp(bytes, picture));
}

TEST(BmpDecodeTest, BadFilesAreRefusedForWhatTheyAre)
{
    const std::vector<uint8_t> good8 = PatternBmp(5, 3, 8).Bytes();
    const std::vector<uint8_t> good24 = PatternBmp(3, 2, 24).Bytes();
    // The stream is 14 bytes: 8 for the bottom row with its row end, 4 for the top row and 2 for
    // the end of the picture. Cutting 6 therefore stops it right after the bottom row.
    const std::vector<uint8_t> rle = cBmpBuilder(8, 2, 8).Fill(3).Pixel(1, 1, 4).Rle().Bytes();
    // Claims 4096 x 4096 pixels for the same short stream. Nothing else is changed, so the size is
    // the sole reason to refuse it.
    const std::vector<uint8_t> far = Patched(Patched(rle, 18, 4096), 22, 4096);
    struct sCase {
        const char* What;
        std::vector<uint8_t> Bytes;
        eBmpResult Expected;
        eBmpDamage Damage = eBmpDamage::None;  // what makes an Unreadable one so
    };
    // The damage expected also fixes which reason wins when several apply: a huge height without
    // the rows for it counts as cut pixels, and a cut stream counts as damaged even where its size
    // would be refused too. Some cuts stop inside a part: the bit-field masks end at 14 + 40 + 12
    // = 66, so 60 bytes leave them incomplete. The pixel offset 20 points into the headers, which
    // take 54 bytes.
    const sCase cases[] = {
        {"empty file", {}, eBmpResult::Unreadable, eBmpDamage::Empty},
        {"file header only", Cut(good8, 14), eBmpResult::Unreadable, eBmpDamage::HeadersCut},
        {"information header cut", Cut(good8, 40), eBmpResult::Unreadable, eBmpDamage::HeadersCut},
        {"colour table cut", Cut(good8, 14 + 40 + 100), eBmpResult::Unreadable, eBmpDamage::ColourTableCut},
        {"24-bit rows cut", Cut(good24, good24.size() - 5), eBmpResult::Unreadable, eBmpDamage::PixelsCut},
        {"pixels beyond the end", Patched(good8, 10, static_cast<uint32_t>(good8.size() + 100)),
         eBmpResult::Unreadable, eBmpDamage::PixelsOutside},
        {"no pixels after the table", Cut(good8, 14 + 40 + 1024), eBmpResult::Unreadable, eBmpDamage::PixelsCut},
        {"pixels inside the header", Patched(good8, 10, 20), eBmpResult::Unreadable, eBmpDamage::PixelsOutside},
        {"header larger than the file", Cut(Patched(good8, 14, 124), 14 + 100), eBmpResult::Unreadable,
         eBmpDamage::HeadersCut},
        {"zero width", Patched(good8, 18, 0), eBmpResult::Unreadable, eBmpDamage::BadSize},
        {"negative width", Patched(good8, 18, 0xFFFFFFFF), eBmpResult::Unreadable, eBmpDamage::BadSize},
        {"zero height", Patched(good8, 22, 0), eBmpResult::Unreadable, eBmpDamage::BadSize},
        {"most negative height", Patched(good8, 22, 0x80000000), eBmpResult::Unreadable, eBmpDamage::BadSize},
        {"huge height", Patched(good8, 22, 0x7FFFFFFF), eBmpResult::Unreadable, eBmpDamage::PixelsCut},
        {"more than 256 colours", Patched(good8, 46, 257), eBmpResult::Unreadable, eBmpDamage::TooManyColours},
        {"bit fields cut", Cut(cBmpBuilder(1, 1, 16).BitFields(0xF800, 0x7E0, 0x1F).Bytes(), 60),
         eBmpResult::Unreadable, eBmpDamage::HeadersCut},
        {"RLE stream cut before the top row", Cut(rle, rle.size() - 6), eBmpResult::Unreadable,
         eBmpDamage::RleDamaged},
        {"RLE literal past the end", Cut(cBmpBuilder(8, 1, 8).Pixel(1, 0, 1).Pixel(2, 0, 2).Rle().Bytes(), 14 + 40 + 1024 + 4),
         eBmpResult::Unreadable, eBmpDamage::RleDamaged},
        {"RLE move cut", Cut(cBmpBuilder(8, 1, 8).Pixel(7, 0, 1).Rle().Bytes(), 14 + 40 + 1024 + 3),
         eBmpResult::Unreadable, eBmpDamage::RleDamaged},
        {"RLE rows top-down", Patched(rle, 22, static_cast<uint32_t>(-2)), eBmpResult::Unreadable,
         eBmpDamage::TopDownRle},
        // Whole streams refused for the picture's size: 16M pixels from the
        // 14 bytes of a stream that ends the picture after two rows, and
        // more than is held; a stream that is cut as well is damaged.
        {"RLE far too short for its size", far, eBmpResult::Unreadable, eBmpDamage::TooLarge},
        {"RLE8 of row ends too large to hold", RowEndsRle(40000, 40000, 8), eBmpResult::Unreadable,
         eBmpDamage::TooLarge},
        {"RLE4 of row ends too large to hold", RowEndsRle(40000, 40000, 4), eBmpResult::Unreadable,
         eBmpDamage::TooLarge},
        {"RLE far too short for its size and cut", Cut(far, far.size() - 2), eBmpResult::Unreadable,
         eBmpDamage::RleDamaged},
        {"not a BMP", Patched(good8, 0, 0x474E5089), eBmpResult::NotBmp},
        {"OS/2 2.x header", cBmpBuilder(2, 2, 8).HeaderSize(64).Bytes(), eBmpResult::UnknownHeader},
        {"2-bit", Patched(good8, 28, 2), eBmpResult::Unsupported},
        {"JPEG", cBmpBuilder(2, 2, 24).Compression(kBmpJpeg).Bytes(), eBmpResult::Unsupported},
        {"PNG", cBmpBuilder(2, 2, 24).Compression(kBmpPng).Bytes(), eBmpResult::Unsupported},
        {"RLE4 of 8 bits", cBmpBuilder(2, 2, 8).Compression(kBmpRle4).Bytes(), eBmpResult::Unsupported},
        {"bit fields of 24 bits", cBmpBuilder(2, 2, 24).Compression(kBmpBitFields).Bytes(), eBmpResult::Unsupported},
        {"16-bit core header", cBmpBuilder(2, 2, 16).HeaderSize(12).Bytes(), eBmpResult::Unsupported},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.What);
        sBmpPicture picture;
        EXPECT_EQ(c.Expected, DecodeBmp(c.Bytes, picture));
        // Checked for the refusals that are not Unreadable as well: an unsupported form must leave
        // the damage at None.
        EXPECT_EQ(c.Damage, picture.Info.Damage);
        // Damage may be found halfway through the rows, yet no partly filled picture may be handed
        // out.
        EXPECT_EQ(0, picture.Image.Width());
        cPixelImage image;
        cPixelImage mask;
        // The loader that also makes a mask has to refuse the same files with the same result and
        // give no image either.
        EXPECT_EQ(c.Expected, DecodeBmpImage(c.Bytes, 0, 0, true, image, mask));
        EXPECT_EQ(0, image.Width());
    }
}

TEST(BmpDecodeTest, TheTextOfARefusalNamesTheFilesForm)
{
    struct sCase {
        std::vector<uint8_t> Bytes;
        const char* Expected;
    };
    // An unsupported form is told by its compression and depth, with a compression that has no
    // name shown as its number, here 9. An unreadable file is told by its damage, with the size
    // where that is the trouble. The GIF's 6 bytes are shorter than any BMP header but are still
    // called no BMP, while a file starting with BM and ending after 3 bytes is one cut in its
    // headers.
    const sCase cases[] = {
        {cBmpBuilder(2, 2, 8).Compression(kBmpRle4).Bytes(),
         "a.bmp の読み込みに失敗しました！\nRLE4 圧縮・8 bit の BMP には対応していません。"},
        {cBmpBuilder(2, 2, 24).Compression(kBmpJpeg).Bytes(),
         "a.bmp の読み込みに失敗しました！\nJPEG 圧縮・24 bit の BMP には対応していません。"},
        {cBmpBuilder(2, 2, 24).Compression(9).Bytes(),
         "a.bmp の読み込みに失敗しました！\n圧縮形式 9・24 bit の BMP には対応していません。"},
        {Patched(cBmpBuilder(2, 2, 8).Bytes(), 28, 2),
         "a.bmp の読み込みに失敗しました！\n無圧縮・2 bit の BMP には対応していません。"},
        {cBmpBuilder(2, 2, 8).HeaderSize(64).Bytes(),
         "a.bmp の読み込みに失敗しました！\n情報ヘッダーが 64 バイトの BMP には対応していません。"},
        {{'G', 'I', 'F', '8', '9', 'a'}, "a.bmp の読み込みに失敗しました！\nBMP 形式のファイルではありません。"},
        {{'B', 'M', 0}, "a.bmp が読み込めません！\nファイルがヘッダーの途中で終わっています。"},
        {Cut(cBmpBuilder(4, 4, 8).Bytes(), 14 + 40 + 1024 + 10),
         "a.bmp が読み込めません！\nファイルが画素データの途中で終わっています。"},
        {Patched(cBmpBuilder(2, 2, 8).Bytes(), 18, 0),
         "a.bmp が読み込めません！\n画像の大きさ（幅 0、高さ 2）が正しくありません。"},
        {RowEndsRle(40000, 40000, 8), "a.bmp が読み込めません！\n画像が大きすぎます（幅 40000、高さ 40000）。"},
    };
    for (const sCase& c : cases) {
        sBmpPicture picture;
        const eBmpResult result = DecodeBmp(c.Bytes, picture);
        EXPECT_EQ(c.Expected, BmpLoadErrorText(result, picture.Info, "a.bmp"));
    }
    // With no damage recorded only the first sentence is left, without a line for the reason.
    EXPECT_EQ("bmp\\表.bmp が読み込めません！", BmpLoadErrorText(eBmpResult::Unreadable, sBmpInfo(), "bmp\\表.bmp"));
    EXPECT_EQ("", BmpLoadErrorText(eBmpResult::Ok, sBmpInfo(), "a.bmp"));
}

TEST(BmpDecodeTest, AFileRefusalIsTheTextOfWhatWasReadAndNothingForAPictureOrNoFile)
{
    cTempDir dir;
    const std::string jpeg = dir.File("jpeg.bmp");
    const std::string good = dir.File("good.bmp");
    const std::string damaged = dir.File("damaged.bmp");
    const std::vector<uint8_t> rle = cBmpBuilder(8, 2, 8).Fill(3).Rle().Bytes();  // (8, 3) row end, twice
    ASSERT_TRUE(WriteFileBytes(jpeg, cBmpBuilder(2, 2, 24).Compression(kBmpJpeg).Bytes()));
    ASSERT_TRUE(WriteFileBytes(good, cBmpBuilder(2, 2, 8).Rle().Bytes()));
    // The stream is 10 bytes, two rows of 4 and the end code, so the cut leaves just the bottom
    // row.
    ASSERT_TRUE(WriteFileBytes(damaged, Cut(rle, rle.size() - 6)));
    // Filled by hand with the two values the text for an unsupported form is made of, so the
    // expected text does not depend on reading the file.
    sBmpInfo info;
    info.Compression = kBmpJpeg;
    info.Bits = 24;
    EXPECT_EQ(BmpLoadErrorText(eBmpResult::Unsupported, info, jpeg), BmpFileRefusal(jpeg));
    EXPECT_EQ(damaged + " が読み込めません！\n圧縮された画素データが壊れています。", BmpFileRefusal(damaged));
    EXPECT_EQ("", BmpFileRefusal(good));
    // A file that is not there gives the same empty text as a good one, so a caller can't take an
    // empty text as proof that the picture exists.
    EXPECT_EQ("", BmpFileRefusal(dir.File("none.bmp")));
}

// A file larger than the reader reads is refused before it is read, told
// with its size in megabytes rounded up (one just over the limit shows
// above it), in the words every refusal of a picture uses.
TEST(BmpDecodeTest, AFileOverTheLimitIsRefusedUnreadWithItsSize)
{
    struct sCase {
        uint64_t Size;
        const char* Reason;
    };
    // 16000 x 16000 pixels of 3 bytes are 768000000 bytes plus the headers, about 732.4 MB, told
    // as 733. One byte over 256 MB is told as 257; rounding down would name the limit itself as
    // too large.
    const sCase cases[] = {
        {Bmp24FileBytes(16000, 16000), "ファイルの大きさ（733 MB）が読み込める大きさ（256 MB まで）を超えています。"},
        {kMaxBmpFileBytes + 1, "ファイルの大きさ（257 MB）が読み込める大きさ（256 MB まで）を超えています。"},
    };
    cTempDir dir;
    const std::string path = dir.File("big.bmp");
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.Size);
        // Both files carry the same headers and differ only in length, so it is the file's own
        // size that decides and gets reported.
        ASSERT_TRUE(WriteHollowFile(path, Bmp24Headers(16000, 16000), c.Size));
        sBmpPicture picture;
        ASSERT_EQ(eBmpResult::FileTooLarge, ReadBmpFile(path, picture));
        EXPECT_EQ(c.Size, picture.Info.FileBytes);
        const std::string told = path + " が読み込めません！\n" + c.Reason;
        EXPECT_EQ(told, BmpLoadErrorText(eBmpResult::FileTooLarge, picture.Info, path));
        EXPECT_EQ(told, BmpFileRefusal(path));
    }
}

TEST(BmpFileTest, ColourTableHonoursColoursUsedAndHeaderSize)
{
    cBmpBuilder bmp(2, 2, 8);
    // Entry 2 gets a colour but lies beyond the two colours declared as used. The header of 124
    // bytes moves the start of the table from 54 to 14 + 124 = 138.
    bmp.Color(0, 1, 2, 3).Color(1, 250, 251, 252).Color(2, 9, 9, 9).ColorsUsed(2).HeaderSize(124);
    const std::vector<uint8_t> bytes = bmp.Bytes();
    sPaletteEntry table[256];
    // Filled beforehand with a value that is not zero, so entries the reader failed to clear would
    // be seen.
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

    // After the 12-byte core header the entries are 3 bytes, not 4, stored as blue, green, red.
    // Entry 1 starts at 14 + 12 + 3 = 29; reading it in steps of 4 would mix the colours.
    const std::vector<uint8_t> core = cBmpBuilder(2, 2, 8).Color(1, 7, 8, 9).HeaderSize(12).Bytes();
    ASSERT_TRUE(ReadBmpColorTable(core.data(), core.size(), table));
    EXPECT_EQ(7, table[1].Red);
    EXPECT_EQ(9, table[1].Blue);

    const std::vector<uint8_t> noTable = PatternBmp(2, 2, 24).Bytes();
    EXPECT_FALSE(ReadBmpColorTable(noTable.data(), noTable.size(), table));
    const std::vector<uint8_t> full = cBmpBuilder(2, 2, 8).Bytes();
    // One byte short of the full 1024: the table is refused, not read as far as it goes.
    EXPECT_FALSE(ReadBmpColorTable(full.data(), 14 + 40 + 1023, table));
}

// The plain file every reader takes reads back as the picture it was made
// of, pixels and table.
TEST(BmpWriteTest, APictureReadsBackFromItsPlainFile)
{
    for (const sBmpVariant& variant : BmpVariants()) {
        SCOPED_TRACE(variant.Name);
        sBmpPicture picture;
        ASSERT_EQ(eBmpResult::Ok, DecodeBmp(variant.Picture.Bytes(), picture));
        const std::vector<uint8_t> plain = EncodeBmp(picture.Image.View(), picture.Colors);
        sBmpPicture again;
        ASSERT_EQ(eBmpResult::Ok, DecodeBmp(plain, again));
        // Whatever form the variant had, the written file has the plain information header, no
        // compression and rows from the bottom up.
        EXPECT_EQ(kBmpInfoHeaderSize, again.Info.HeaderSize);
        EXPECT_EQ(kBmpUncompressed, again.Info.Compression);
        EXPECT_FALSE(again.Info.bTopDown);
        EXPECT_EQ(picture.Image.Bytes(), again.Image.Bytes());
        // Compared with what the variant was built from and not with the first decoding. This also
        // covers the table, which the comparison of the image bytes leaves out.
        ExpectColours(variant.Picture, again);
    }
}

}  // namespace
