// The play scene's canvas draws through the game's drawing interface.

#include <gtest/gtest.h>

#include <vector>

#include "game/engine/RecordingBackend.h"
#include "game/engine/SoftwareBackend.h"
#include "game/play/DDPlayCanvas.h"

TEST(DDPlayCanvas, CopiesFromTheSurfaceTableOntoTheBackBuffer)
{
    sDisplayConfig config;
    config.bDirect3D = 0;
    config.nBitsPerPixel = 8;
    config.nWindowMode = 1;
    config.nWidth = 640;
    config.nHeight = 480;
    cSoftwareBackend display;
    ASSERT_TRUE(display.Open(config));
    std::vector<DDSURFACEDATA> table(52);
    sSurfaceOptions options;
    options.bColorKey = 1;
    ASSERT_TRUE(DDCreateSurface(&table[kSurfaceWord], 256, 256, options));
    {
        cRecordingBackend recorder(display);
        cDDPlayCanvas canvas(table.data(), static_cast<int32_t>(table.size()));
        canvas.Blit(256, 224, 128, 32, kSurfaceWord, 0, 32);
        canvas.Blit(0, 0, 16, 16, 52, 0, 0);  // outside the table: nothing
        canvas.FillRect(0, 0, 640, 480, 16);
        const std::vector<sDrawCall> blits = recorder.Calls(eDrawOp::Blt);
        ASSERT_EQ(blits.size(), 1u);
        EXPECT_EQ(blits[0].Dest, &BackBuffer);
        EXPECT_EQ(blits[0].Src, &table[kSurfaceWord]);
        EXPECT_EQ(blits[0].X, 256);
        EXPECT_EQ(blits[0].SrcY, 32);
        EXPECT_EQ(blits[0].Flags, kBltKeyed);
        EXPECT_EQ(recorder.Calls(eDrawOp::Fill).size(), 1u);
    }
    DDReleaseSurface(&table[kSurfaceWord]);
    display.Close();
}
