// Pictures the game can't hold: one the reader takes that the display
// cannot make into a surface (more pixels than the program's memory has
// room for), and a file larger than the reader reads. The load fails, and
// the file and why are told in the logs.

#include <string>

#include "DisplayFixture.h"
#include "support/BmpBuilder.h"
#include "support/TestFiles.h"
#include "support/win32/AddressSpace.h"

namespace {

class cLargePictureTest : public cDisplayFixture, public testing::WithParamInterface<sMode> {
protected:
    // Loads the picture as the game loads one; true when the load failed.
    bool LoadFails(const std::string& path)
    {
        DDSURFACEDATA game;
        sPictureOptions o;
        o.BitsPerPixel = DDBitsPerPixel(m_Screen);
        const int32_t code = DDCreateSurfaceFromFile(m_Screen, &game, path.c_str(), o);
        DDReleaseSurface(&game);
        return !DDCheckLoadResult(code);
    }
};

TEST_P(cLargePictureTest, APictureMemoryHasNoRoomForIsToldWithItsSize)
{
    MQ_SKIP_UNLESS_32_BIT_ADDRESS_SPACE();
    MQ_OPEN_DISPLAY_OR_RETURN(GetParam());
    const std::string path = m_Dir.File("huge.bmp");
    ASSERT_TRUE(WriteFileBytes(path, LargeRle8Bytes(16000, 16000, 0x336699)));
    EXPECT_TRUE(LoadFails(path));
    // The log keeps the text line by line.
    EXPECT_NE(std::string::npos,
              LogText().find(path + " の読み込みに失敗しました！ / メモリが不足しています（画像の大きさ：幅 16000、高さ 16000）。"))
        << LogText();
}

// The load that memory had no room for leaves no surface: nothing sized to
// be drawn in the picture's place (DirectDraw made one, blank, before the
// picture's pixels found no room).
TEST_P(cLargePictureTest, APictureMemoryHasNoRoomForLeavesNoSurface)
{
    MQ_SKIP_UNLESS_32_BIT_ADDRESS_SPACE();
    MQ_OPEN_DISPLAY_OR_RETURN(GetParam());
    const std::string path = m_Dir.File("huge.bmp");
    ASSERT_TRUE(WriteFileBytes(path, LargeRle8Bytes(16000, 16000, 0x336699)));
    DDSURFACEDATA game;
    sPictureOptions o;
    o.BitsPerPixel = DDBitsPerPixel(m_Screen);
    ASSERT_FALSE(DDCheckLoadResult(DDCreateSurfaceFromFile(m_Screen, &game, path.c_str(), o)));
    EXPECT_EQ(0, game.nWidth * game.nHeight) << game.nWidth << " x " << game.nHeight;
    DDReleaseSurface(&game);
}

// A file larger than the reader reads is refused unread and told with its
// size, not as a file that is not there.
TEST_P(cLargePictureTest, AFileOverTheReadersLimitIsToldWithItsSize)
{
    MQ_OPEN_DISPLAY_OR_RETURN(GetParam());
    const std::string path = m_Dir.File("huge24.bmp");
    ASSERT_TRUE(WriteHollowFile(path, Bmp24Headers(16000, 16000), Bmp24FileBytes(16000, 16000)));
    EXPECT_TRUE(LoadFails(path));
    EXPECT_NE(std::string::npos,
              LogText().find(path + " が読み込めません！ / ファイルの大きさ（733 MB）が読み込める大きさ（256 MB まで）を超えています。"))
        << LogText();
    EXPECT_EQ(std::string::npos, LogText().find("LoadImage Err")) << LogText();
}

INSTANTIATE_TEST_SUITE_P(Modes, cLargePictureTest, testing::ValuesIn(kWindowModes), ModeName);

}  // namespace
