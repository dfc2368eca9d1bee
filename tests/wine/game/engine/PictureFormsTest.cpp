// Every form of picture Windows reads, as the game shows it on a real
// display and as the editor's surfaces show it: the same colours, the ones
// the file was made of; a form both refuse is refused with the same words.

#include <cstdlib>
#include <string>

#include "DisplayFixture.h"
#include "framework/BmpLoad.h"
#include "framework/GdiPalette.h"
#include "framework/win32/GdiSurface.h"
#include "support/BmpVariants.h"

namespace {

class cPictureFormsTest : public cDisplayFixture, public testing::WithParamInterface<sMode> {
protected:
    void SetUp() override
    {
        cDisplayFixture::SetUp();
        m_SavedPalette = GdiPalette();
    }
    void TearDown() override
    {
        GdiPalette() = m_SavedPalette;
        cDisplayFixture::TearDown();
    }

    sGdiPalette m_SavedPalette;
};

uint32_t ChannelOf(uint32_t pixel, int32_t shift, int32_t max)
{
    return ((pixel >> shift) & static_cast<uint32_t>(max)) * 255 / static_cast<uint32_t>(max);
}

// The surface's pixel as 0xRRGGBB.
uint32_t GameColour(cDisplay& display, const sPixelBuffer& pixels, int32_t x, int32_t y)
{
    const uint32_t p = pixels.Get(x, y);
    const sPixelFormat& f = DDSurfaceFormat(display);
    return (ChannelOf(p, f.RedShift, f.RedMax) << 16) | (ChannelOf(p, f.GreenShift, f.GreenMax) << 8) |
           ChannelOf(p, f.BlueShift, f.BlueMax);
}

uint32_t EditorColour(const cGdiSurface& surface, int32_t x, int32_t y)
{
    const COLORREF c = GetPixel(surface.Dc(), x, y);
    return (static_cast<uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// 32-bit displays show the colours as they are; 16-bit ones within their
// channels' steps.
bool Near(uint32_t a, uint32_t b, int32_t tolerance)
{
    for (int32_t shift : {16, 8, 0}) {
        if (std::abs(static_cast<int32_t>((a >> shift) & 0xFF) - static_cast<int32_t>((b >> shift) & 0xFF)) >
            tolerance) {
            return false;
        }
    }
    return true;
}

TEST_P(cPictureFormsTest, TheGameShowsEveryFormWithTheEditorsColours)
{
    MQ_OPEN_DISPLAY_OR_RETURN(GetParam());
    const int32_t bits = DDBitsPerPixel(m_Screen);
    const int32_t tolerance = bits == 16 ? 9 : 0;
    for (const sBmpVariant& variant : BmpVariants()) {
        SCOPED_TRACE(variant.Name);
        const std::string path = m_Dir.File(variant.FileName() + ".bmp");
        const std::vector<uint8_t> bytes = variant.Picture.Bytes();
        ASSERT_TRUE(WriteFileBytes(path, bytes));
        // The editor's 8-bit pictures show the project palette: here the
        // file's own table, as a project's pictures have it.
        sBmpPicture decoded;
        ASSERT_EQ(eBmpResult::Ok, DecodeBmp(bytes, decoded));
        std::copy(std::begin(decoded.Colors), std::end(decoded.Colors), GdiPalette().Entries);
        cGdiSurface editor;
        ASSERT_EQ(1, editor.Load(path, 8, false, 0, 0)) << editor.LoadError();

        DDSURFACEDATA game;
        sPictureOptions o;
        o.BitsPerPixel = bits;
        o.bDDSystemMemory = 1;
        o.bD3DSystemMemory = 1;
        ASSERT_EQ(0, DDCreateSurfaceFromFile(m_Screen, &game, path.c_str(), o)) << LogText();
        {
            DDSurfaceLock lock;
            ASSERT_TRUE(lock.Lock(&game, bits));
            const cBmpBuilder& made = variant.Picture;
            for (int32_t y = 0; y < made.Height(); ++y) {
                for (int32_t x = 0; x < made.Width(); ++x) {
                    const uint32_t shown = EditorColour(editor, x, y);
                    ASSERT_EQ(made.ShownColor(x, y), shown) << "the editor at " << x << "," << y;
                    ASSERT_PRED3(Near, shown, GameColour(m_Screen, lock.Buffer(), x, y), tolerance)
                        << "the game at " << x << "," << y;
                }
            }
        }
        DDReleaseSurface(&game);
        editor.Destroy();
    }
}

TEST_P(cPictureFormsTest, AFormNeitherShowsIsRefusedInTheEditorsWords)
{
    MQ_OPEN_DISPLAY_OR_RETURN(GetParam());
    const std::string path = m_Dir.File("jpeg.bmp");
    ASSERT_TRUE(WriteFileBytes(path, cBmpBuilder(4, 4, 24).Compression(kBmpJpeg).Bytes()));
    cGdiSurface editor;
    ASSERT_EQ(0, editor.Load(path, 8, false, 0, 0));
    EXPECT_NE(std::string::npos, editor.LoadError().find("JPEG"));
    DDSURFACEDATA game;
    sPictureOptions o;
    o.BitsPerPixel = DDBitsPerPixel(m_Screen);
    EXPECT_EQ(8, DDCreateSurfaceFromFile(m_Screen, &game, path.c_str(), o));
    DDReleaseSurface(&game);
    // The log keeps the text line by line.
    std::string words = editor.LoadError();
    words.replace(words.find('\n'), 1, " / ");
    EXPECT_NE(std::string::npos, LogText().find(words)) << LogText();
}

INSTANTIATE_TEST_SUITE_P(Modes, cPictureFormsTest, testing::ValuesIn(kWindowModes), ModeName);

}  // namespace
