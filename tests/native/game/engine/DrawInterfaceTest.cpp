// The portable drawing interface over the software and recording displays.

#include <gtest/gtest.h>

#include "framework/Log.h"
#include "game/engine/Draw.h"
#include "game/engine/RecordingBackend.h"
#include "game/engine/SoftwareBackend.h"
#include "support/BmpBuilder.h"
#include "support/ReportLogFixture.h"

namespace {

// Drives the portable drawing calls against a software display and reads the result back as pixels
// through a surface lock. A test opens a display from a Config, draws with the DD functions,
// compares single pixels and leaves the closing to TearDown where it doesn't close by itself. The
// palette set beforehand ties a palette number to its expected pixel in each regime. One test
// stacks a recording display on the software one and looks at the calls instead. The later
// fixtures check what is told, and where, when a picture can't be loaded.
sDisplayConfig Config(int32_t bDirect3D, int32_t bits, int32_t windowMode = 1)
{
    sDisplayConfig c;
    c.bDirect3D = bDirect3D;
    c.nBitsPerPixel = bits;
    c.nWindowMode = windowMode;
    c.nWidth = 64;
    c.nHeight = 48;
    return c;
}

void SetPalette(cDisplay& display)
{
    // Red is the index itself, so no two entries share a colour. Entry 40 becomes (40, 215, 20),
    // which the tests below use as their expected value.
    for (int32_t i = 0; i < 256; ++i) {
        DDSrcPalette(display)[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2),
                                    0};
    }
}

uint32_t PixelAt(DDSURFACEDATA* lpSD, int32_t x, int32_t y)
{
    // The lock asks for the depth of the surface's own display, as another depth is refused. A
    // lock that fails gives 0xDEADBEEF, which none of the expected pixels equals.
    DDSurfaceLock lock;
    return lock.Lock(lpSD, DDBitsPerPixel(DDDisplayOf(lpSD))) ? lock.Buffer().Get(x, y) : 0xDEADBEEF;
}

class cSoftwareDisplayTest : public testing::Test {
protected:
    // The palette is filled before any Open, and the expected pixels depend on Open leaving it
    // alone.
    void SetUp() override { SetPalette(m_Screen); }
    // Runs after tests that closed the display themselves and after the one that never opened it,
    // so Close must accept a display that isn't open.
    void TearDown() override { m_Display.Close(); }
    cDisplay m_Screen;
    cSoftwareBackend m_Display;
};

// A palette number fills with the pixel of each regime: 8-bit the index,
// 16-bit DirectDraw the entry packed as it stands (channel units, masked),
// 32-bit its colour, and
// Direct3D its opaque ARGB colour in the texture format.
TEST_F(cSoftwareDisplayTest, FillsWithThePixelOfThePaletteNumber)
{
    struct sCase {
        int32_t bDirect3D, Bits;
        uint32_t Expect;
    };
    // Entry 40 = (40, 215, 20).
    const sCase cases[] = {
        {0, 8, 40},
        {0, 16, ((40u & 31) << 11) | ((215u & 63) << 5) | 20u},
        {0, 32, 0x28D714},
        {1, 32, 0xFF28D714},
        {1, 16, 0x8000u | ((40u * 31 / 255) << 10) | ((215u * 31 / 255) << 5) | (20u * 31 / 255)},
    };
    // In 16-bit DirectDraw 40 & 31 = 8, 215 & 63 = 23 and 20 pack to 0x42F4. In 16-bit Direct3D
    // the channels are scaled to five bits, 4, 26 and 2, and with the alpha bit give 0x9342.
    for (const sCase& c : cases) {
        ASSERT_TRUE(m_Display.Open(m_Screen, Config(c.bDirect3D, c.Bits)));
        // Starting at (2, 3) and 4 wide by 5 high, the fill covers x 2 to 5 and y 3 to 7. The
        // checks read two opposite corners and the first column to the right of it.
        ASSERT_TRUE(DDFillRect(DDBackBuffer(m_Screen), 2, 3, 4, 5, 40));
        EXPECT_EQ(c.Expect, PixelAt(DDBackBuffer(m_Screen), 2, 3)) << c.bDirect3D << "/" << c.Bits;
        EXPECT_EQ(c.Expect, PixelAt(DDBackBuffer(m_Screen), 5, 7));
        EXPECT_NE(c.Expect, PixelAt(DDBackBuffer(m_Screen), 6, 7));
        m_Display.Close();
    }
}

// Two displays open at once: each surface draws in its own display's
// regime and palette, and closing one leaves the other drawing.
TEST_F(cSoftwareDisplayTest, TwoOpenDisplaysDrawEachOnItsOwnSurfaces)
{
    cDisplay other;
    cSoftwareBackend otherBackend;
    ASSERT_TRUE(m_Display.Open(m_Screen, Config(0, 8)));
    ASSERT_TRUE(otherBackend.Open(other, Config(1, 32)));
    SetPalette(other);
    // Entry 40 now differs between the displays, so a fill that took the wrong palette would show.
    other.m_SrcPalette[40] = {1, 2, 3, 0};
    DDSURFACEDATA picture;
    ASSERT_TRUE(DDCreateSurface(other, &picture, 8, 8));
    ASSERT_TRUE(DDFillRect(DDBackBuffer(m_Screen), 0, 0, 4, 4, 40));
    ASSERT_TRUE(DDFillRect(&picture, 0, 0, 4, 4, 40));
    EXPECT_EQ(40u, PixelAt(DDBackBuffer(m_Screen), 1, 1)) << "8-bit: the index";
    EXPECT_EQ(0xFF010203u, PixelAt(&picture, 1, 1)) << "Direct3D 32-bit: the other palette's colour";
    m_Display.Close();
    // The back buffer of a closed display can still be named, but drawing on it must be refused.
    EXPECT_FALSE(DDFillRect(DDBackBuffer(m_Screen), 0, 0, 4, 4, 40));
    EXPECT_TRUE(DDFillRect(DDBackBuffer(other), 0, 0, 4, 4, 40));
    EXPECT_EQ(0xFF010203u, PixelAt(DDBackBuffer(other), 2, 2));
    // The surface goes before the display it was created on is closed, as in the other tests that
    // create one.
    DDReleaseSurface(&picture);
    otherBackend.Close();
}

TEST_F(cSoftwareDisplayTest, KeyedCopiesLeaveTheTransparentColourOut)
{
    ASSERT_TRUE(m_Display.Open(m_Screen, Config(0, 8)));
    // At 8 bits the key is a plain palette index, so it compares directly with the 7 written into
    // the sprite.
    DDDisplayInfo(m_Screen).TransparentPixel = 7;
    DDSURFACEDATA sprite;
    ASSERT_TRUE(DDCreateSurface(m_Screen, &sprite, 2, 1));
    {
        // The inner block ends the lock before the sprite serves as the source of a copy.
        DDSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&sprite, 8));
        lock.Buffer().Set(0, 0, 7);
        lock.Buffer().Set(1, 0, 9);
    }
    // The background is neither 7 nor 9, so a pixel left out by the keyed copy still reads 3,
    // while the unkeyed copy puts the 7 down.
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 64, 48, 3);
    DDBlt(DDBackBuffer(m_Screen), 10, 10, 2, 1, &sprite, 0, 0, kBltKeyed);
    DDBlt(DDBackBuffer(m_Screen), 20, 10, 2, 1, &sprite, 0, 0, kBltAll);
    EXPECT_EQ(3u, PixelAt(DDBackBuffer(m_Screen), 10, 10));
    EXPECT_EQ(9u, PixelAt(DDBackBuffer(m_Screen), 11, 10));
    EXPECT_EQ(7u, PixelAt(DDBackBuffer(m_Screen), 20, 10));
    DDReleaseSurface(&sprite);
}

TEST_F(cSoftwareDisplayTest, TheVirtualBackBufferTakesTheDrawingAndIsCopiedBackOnce)
{
    ASSERT_TRUE(m_Display.Open(m_Screen, Config(1, 32)));
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 64, 48, 1);
    // From here a fill that names the back buffer lands in the virtual one. DDBackBuffer itself
    // still gives the real surface, which is why it reads colour 1 while the virtual one reads 2.
    DDUseVirBackBuffer(m_Screen, 1);
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 64, 48, 2);
    EXPECT_EQ(PalNumToRGB(m_Screen, 1), PixelAt(DDBackBuffer(m_Screen), 5, 5));
    EXPECT_EQ(PalNumToRGB(m_Screen, 2), PixelAt(DDVirBackBuffer(m_Screen), 5, 5));
    DDUseVirBackBuffer(m_Screen, 0);
    EXPECT_EQ(PalNumToRGB(m_Screen, 2), PixelAt(DDBackBuffer(m_Screen), 5, 5));
    // This draws into the virtual buffer while it is inactive. If switching off a second time
    // copied again, the back buffer would turn from colour 2 to 3.
    DDFillRect(DDVirBackBuffer(m_Screen), 0, 0, 64, 48, 3);
    DDUseVirBackBuffer(m_Screen, 0);
    EXPECT_EQ(PalNumToRGB(m_Screen, 2), PixelAt(DDBackBuffer(m_Screen), 5, 5)) << "inactive: nothing is copied";
}

TEST_F(cSoftwareDisplayTest, TheBltColourComesBackAfterAnExCopy)
{
    ASSERT_TRUE(m_Display.Open(m_Screen, Config(1, 32)));
    DDSURFACEDATA src;
    ASSERT_TRUE(DDCreateSurface(m_Screen, &src, 4, 4));
    DDSetBltColorOp(m_Screen, eTextureOp::SelectArg1);
    // The colour and operation are given for this copy. Afterwards the colour is opaque white and
    // the operation reads Modulate, not the SelectArg1 set before the call.
    DDBltEx(DDBackBuffer(m_Screen), 0, 0, 4, 4, &src, 0, 0, kBltAll, {0x80FFFFFF, eTextureOp::Modulate});
    EXPECT_EQ(0xFFFFFFFFu, DDDisplay(m_Screen).BltColor);
    EXPECT_EQ(eTextureOp::Modulate, DDDisplay(m_Screen).BltColorOp);
    DDReleaseSurface(&src);
}

TEST_F(cSoftwareDisplayTest, ALockShowsThePictureOnly)
{
    ASSERT_TRUE(m_Display.Open(m_Screen, Config(0, 16)));
    DDSURFACEDATA sd;
    ASSERT_TRUE(DDCreateSurface(m_Screen, &sd, 5, 3));
    DDSurfaceLock lock;
    ASSERT_TRUE(lock.Lock(&sd, 16));
    EXPECT_EQ(5, lock.Buffer().Width);
    EXPECT_EQ(3, lock.Buffer().Height);
    // Tried on a second, temporary lock while the first is still held; 32 bits doesn't match the
    // 16-bit display.
    EXPECT_FALSE(DDSurfaceLock().Lock(&sd, 32)) << "the display's depth only";
    lock.Unlock();
    DDReleaseSurface(&sd);
    EXPECT_FALSE(lock.Lock(&sd, 16)) << "a released surface has no pixels";
}

TEST_F(cSoftwareDisplayTest, NoDisplayDrawsNothing)
{
    DDSURFACEDATA sd;
    EXPECT_FALSE(DDIsOpen(m_Screen));
    EXPECT_FALSE(DDCreateSurface(m_Screen, &sd, 4, 4));
    EXPECT_FALSE(DDBlt(DDBackBuffer(m_Screen), 0, 0, 4, 4, &sd, 0, 0, kBltAll));
    EXPECT_FALSE(DDFillRect(DDBackBuffer(m_Screen), 0, 0, 4, 4, 1));
    // Unlike the drawing calls, which return false, presenting without a display answers 1.
    EXPECT_EQ(1, DDPresent(m_Screen));
}

TEST_F(cSoftwareDisplayTest, TheRecordingDisplayKeepsEachCallInOrder)
{
    ASSERT_TRUE(m_Display.Open(m_Screen, Config(0, 32)));
    DDSURFACEDATA src;
    ASSERT_TRUE(DDCreateSurface(m_Screen, &src, 8, 8));
    // Made after the surface, so the record holds just the four calls below. As a local it is gone
    // before TearDown closes the display it passes calls on to.
    cRecordingBackend rec(m_Screen, m_Display);
    DDFillRect(DDBackBuffer(m_Screen), 1, 2, 3, 4, 40);
    DDBlt(DDBackBuffer(m_Screen), -5, 6, 7, 8, &src, 1, 2, kBltKeyed);
    // A source width of -8 from x = 8 runs leftwards from the right edge. The record must keep the
    // sign.
    DDBltStretch(DDBackBuffer(m_Screen), 0, 0, 16, 16, &src, 8, 0, -8, 8, kBltAll);
    DDPresent(m_Screen);
    ASSERT_EQ(4u, rec.Calls().size());
    const sDrawCall& fill = rec.Calls()[0];
    EXPECT_EQ(eDrawOp::Fill, fill.Op);
    EXPECT_EQ(DDBackBuffer(m_Screen), fill.Dest);
    // The record holds the pixel of the display's regime, not palette number 40.
    EXPECT_EQ(0x28D714u, fill.Colour);
    const sDrawCall& blt = rec.Calls()[1];
    EXPECT_EQ(eDrawOp::Blt, blt.Op);
    EXPECT_EQ(&src, blt.Src);
    EXPECT_EQ(-5, blt.X) << "as given, before clipping";
    EXPECT_EQ(kBltKeyed, blt.Flags);
    EXPECT_EQ(-8, rec.Calls()[2].SrcW);
    EXPECT_EQ(eDrawOp::Present, rec.Calls()[3].Op);
    EXPECT_EQ(1, m_Display.PresentCount()) << "the calls reach the display below";
    DDReleaseSurface(&src);
}

using SkippedPictureTest = cReportLogTest;

// A picture file the game goes on without is told in both logs; a
// definition that names no file only in the error log.
TEST_F(SkippedPictureTest, ANamedFileIsToldInBothLogs)
{
    SetErrorLog(true, m_Dir.File("EC_Test.txt"));
    // Lines already in the report log are skipped by this count, so only those of the three calls
    // are compared.
    const size_t before = ReportLines().size();
    DDLogSkippedPicture("専用bmp", "bmp\\chara\\gone.bmp");
    // With an empty name the line starts at the path, without a leading space. With an empty path
    // the space before and after it both stay.
    DDLogSkippedPicture("", "bmp\\back.bmp");
    DDLogSkippedPicture("ソード", "");
    const std::vector<std::string> report = ReportLines();
    EXPECT_EQ((std::vector<std::string>{"専用bmp bmp\\chara\\gone.bmp 読み込み失敗！", "bmp\\back.bmp 読み込み失敗！"}),
              std::vector<std::string>(report.begin() + static_cast<std::ptrdiff_t>(before), report.end()));
    EXPECT_EQ((std::vector<std::string>{"専用bmp bmp\\chara\\gone.bmp 読み込み失敗！", "bmp\\back.bmp 読み込み失敗！",
                                        "ソード  読み込み失敗！"}),
              ReadLines(m_Dir.File("EC_Test.txt")));
}

// A picture the game can't hold: a surface table of one row the game goes
// on without and one it needs, both naming the picture, which is either a
// 40 x 30 picture on a display whose memory holds one pixel less, or a
// file larger than the reader reads.
struct sCannotHold {
    const char* Name;
    bool bFileOverLimit;
    // The text expected after the picture's path and one space.
    const char* Reason;
};

// A 16000 x 16000 picture of 24 bits takes 768,000,000 bytes, about 732.4 MB of 1,048,576 bytes,
// and the message rounds it up to 733.
const sCannotHold kCannotHold[] = {
    {"NoRoom", false, "の読み込みに失敗しました！\nメモリが不足しています（画像の大きさ：幅 40、高さ 30）。"},
    {"FileOverLimit", true,
     "が読み込めません！\nファイルの大きさ（733 MB）が読み込める大きさ（256 MB まで）を超えています。"},
};

// GoogleTest finds this by argument type and prints the case's name where it would otherwise dump
// the struct's bytes.
void PrintTo(const sCannotHold& c, std::ostream* os)
{
    *os << c.Name;
}

class cPictureWithoutRoomTest : public cReportLogTest, public testing::WithParamInterface<sCannotHold> {
protected:
    void SetUp() override
    {
        cReportLogTest::SetUp();
        m_File = m_Dir.File("big.bmp");
        if (GetParam().bFileOverLimit) {
            ASSERT_TRUE(WriteHollowFile(m_File, Bmp24Headers(16000, 16000), Bmp24FileBytes(16000, 16000)));
        } else {
            ASSERT_TRUE(WriteFileBytes(m_File, cBmpBuilder(40, 30, 24).Fill(0x336699).Bytes()));
        }
        // Both rows name the same file, so they differ only in the optional flag.
        for (DDSURFACEDEF& def : m_Defs) {
            SetSurfaceText(def.szFileName, m_File.c_str());
        }
        m_Defs[kOptional].bOptional = 1;
        sDisplayConfig c = Config(0, 32);
        // The display is given pointers to the fixture's own arrays, which therefore have to last
        // until TearDown closes it.
        c.lpSurfaces = m_Table;
        c.lpDefs = m_Defs;
        c.nSurfaceCount = 2;
        ASSERT_TRUE(m_Display.Open(m_Screen, c));
        // The limit is 1199 pixels and a 40 x 30 picture needs 1200. The 8 x 6 picture of the last
        // test still fits.
        m_Display.SetMemoryPixels(40 * 30 - 1);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the display closes before the base fixture is taken down.
        m_Display.Close();
        cReportLogTest::TearDown();
    }
    std::string Told() const { return m_File + " " + GetParam().Reason; }

    // Row numbers that index both the surface table and the definitions.
    static constexpr int32_t kOptional = 0;
    static constexpr int32_t kRequired = 1;
    std::string m_File;
    DDSURFACEDATA m_Table[2];
    DDSURFACEDEF m_Defs[2];
    cDisplay m_Screen;
    cSoftwareBackend m_Display;
};

TEST_P(cPictureWithoutRoomTest, OneTheGameGoesOnWithoutIsToldInTheReportLog)
{
    const int32_t row = kOptional;
    EXPECT_TRUE(DDLoadSurfaceSet(m_Screen, m_Table, &row, 1));
    std::string report;
    // The expected text contains a line break, so the log lines are joined again before searching;
    // no single line could match it.
    for (const std::string& line : ReportLines()) {
        report += line + "\n";
    }
    EXPECT_NE(std::string::npos, report.find(Told())) << report;
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

TEST_P(cPictureWithoutRoomTest, OneTheGameNeedsIsToldInABoxAndEndsTheLoad)
{
    const int32_t row = kRequired;
    // The same failure that an optional row survives makes the load return false here, with
    // exactly one box.
    EXPECT_FALSE(DDLoadSurfaceSet(m_Screen, m_Table, &row, 1));
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_EQ(Told(), m_Platform.m_Boxes[0].Text);
}

// A row that held a picture before keeps nothing of it once its picture
// can't be held: no size for play to take as a picture there to draw.
TEST_P(cPictureWithoutRoomTest, ARowThatHeldAPictureIsLeftWithoutOne)
{
    const std::string held = m_Dir.File("held.bmp");
    ASSERT_TRUE(WriteFileBytes(held, cBmpBuilder(8, 6, 24).Fill(0x112233).Bytes()));
    DDSURFACEDATA& sd = m_Table[kOptional];
    // Zero means success here, unlike DDLoadSurfaceSet, which returns true.
    ASSERT_EQ(0, DDCreateSurfaceFromFile(m_Screen, &sd, held.c_str(), DDPictureOptions(m_Screen, m_Defs[kOptional])));
    ASSERT_EQ(8, sd.nWidth);
    const int32_t row = kOptional;
    ASSERT_TRUE(DDLoadSurfaceSet(m_Screen, m_Table, &row, 1));
    // A zero product is enough: one side of zero leaves no picture to draw.
    EXPECT_EQ(0, sd.nWidth * sd.nHeight) << sd.nWidth << " x " << sd.nHeight;
}

INSTANTIATE_TEST_SUITE_P(Reasons, cPictureWithoutRoomTest, testing::ValuesIn(kCannotHold),
                         [](const testing::TestParamInfo<sCannotHold>& info) { return std::string(info.param.Name); });

}  // namespace
