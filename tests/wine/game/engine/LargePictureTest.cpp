// A picture the reader takes that the display cannot make into a surface:
// more pixels than the program's memory has room for. The load fails, and
// the file and why are told in the logs.

#include <string>

#include "DisplayFixture.h"
#include "support/BmpBuilder.h"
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

INSTANTIATE_TEST_SUITE_P(Modes, cLargePictureTest, testing::ValuesIn(kWindowModes), ModeName);

}  // namespace
