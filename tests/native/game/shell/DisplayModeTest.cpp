// The display mode chosen at start-up: depth and vertical sync when
// System.ini leaves them open, the modes refused with their two messages,
// and when DirectDraw flips instead of copying.

#include <gtest/gtest.h>

#include "game/shell/DisplayMode.h"

namespace {

// One row of the table below: the options asked for and the whole mode ChooseDisplayMode must
// answer, refused modes included. Name only labels the row when a check fails.
struct sModeCase {
    const char* Name;
    sDisplayRequest Request;
    sDisplayMode Expect;
};

// In the table's rows a bpp of 0 leaves the depth open and a vsync of 2 asks for the automatic
// choice. A depth of 0 stands for palette bitmaps, 1 for 24-bit ones.
sDisplayRequest Request(int32_t d3d, int32_t window, int32_t bpp, int32_t vsync, int32_t depth, int32_t desktop,
                        bool bVista = true)
{
    sDisplayRequest r;
    r.bDirect3D = d3d;
    r.WindowMode = window;
    r.Bpp = bpp;
    r.VSync = vsync;
    r.BitmapDepth = depth;
    r.DesktopBpp = desktop;
    r.bVistaOrLater = bVista;
    return r;
}

// The check defaults to Ok, so only the refused rows spell it out.
sDisplayMode Mode(int32_t windowed, int32_t bpp, int32_t vsync, eDisplayCheck check = eDisplayCheck::Ok)
{
    return {windowed, bpp, vsync, check};
}

TEST(DisplayModeTest, ChoicesAndRefusals)
{
    // A refusal still carries the depth and sync it was judged on: 16 bits against a 32-bit
    // desktop comes back as 16, 0 and WindowDepthMismatch. The 24-bit desktop window takes the
    // desktop's own 24, so the depths agree and the answer is Invalid instead.
    const sModeCase cases[] = {
        {"Direct3D window takes the desktop depth", Request(1, 1, 0, 2, 0, 32), Mode(1, 32, 1)},
        {"Direct3D keeps vsync off", Request(1, 0, 0, 0, 0, 32), Mode(0, 32, 0)},
        {"DirectDraw window never syncs", Request(0, 1, 0, 1, 1, 16), Mode(1, 16, 0)},
        {"DirectDraw full screen automatic vsync, Vista on", Request(0, 0, 32, 2, 1, 32), Mode(0, 32, 0)},
        {"DirectDraw full screen automatic vsync, before Vista", Request(0, 0, 32, 2, 1, 32, false),
         Mode(0, 32, 1)},
        {"palette bitmaps in DirectDraw full screen: 8 bits", Request(0, 0, 0, 1, 0, 32), Mode(0, 8, 1)},
        {"24-bit bitmaps in DirectDraw full screen: 32 bits", Request(0, 0, 0, 1, 1, 32), Mode(0, 32, 1)},
        {"Direct3D full screen: 32 bits", Request(1, 0, 0, 1, 0, 16), Mode(0, 32, 1)},
        {"8 bits in a window", Request(0, 1, 8, 0, 0, 8), Mode(1, 8, 0, eDisplayCheck::Invalid)},
        {"8 bits with 24-bit bitmaps", Request(0, 0, 8, 0, 1, 32), Mode(0, 8, 0, eDisplayCheck::Invalid)},
        {"8 bits in Direct3D", Request(1, 0, 8, 0, 0, 32), Mode(0, 8, 0, eDisplayCheck::Invalid)},
        {"16 bits in a 32-bit desktop window", Request(1, 1, 16, 0, 0, 32),
         Mode(1, 16, 0, eDisplayCheck::WindowDepthMismatch)},
        {"a 24-bit desktop window", Request(1, 1, 0, 0, 0, 24), Mode(1, 24, 0, eDisplayCheck::Invalid)},
        {"24 bits asked for", Request(0, 0, 24, 0, 1, 32), Mode(0, 24, 0, eDisplayCheck::Invalid)},
    };
    for (const sModeCase& c : cases) {
        // All rows share the four checks below, so the trace is what tells which row failed.
        SCOPED_TRACE(c.Name);
        const sDisplayMode m = ChooseDisplayMode(c.Request);
        EXPECT_EQ(c.Expect.bWindowed, m.bWindowed);
        EXPECT_EQ(c.Expect.Bpp, m.Bpp);
        EXPECT_EQ(c.Expect.VSync, m.VSync);
        EXPECT_EQ(c.Expect.Check, m.Check);
    }
}

TEST(DisplayModeTest, EachRefusalHasItsMessage)
{
    EXPECT_STREQ("画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！",
                 DisplayCheckMessage(eDisplayCheck::WindowDepthMismatch));
    EXPECT_STREQ("画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！",
                 DisplayCheckMessage(eDisplayCheck::Invalid));
    EXPECT_STREQ("", DisplayCheckMessage(eDisplayCheck::Ok));
}

TEST(DisplayModeTest, DirectDrawFlipsOnlyInSyncedFullScreenAtTheFrameRate)
{
    // 1 means copy and 0 means flip. The first three calls each break one condition: a window, no
    // sync, then 59 against a frame rate of 60. The last shows that a faster screen, 75 against
    // 60, still flips.
    EXPECT_EQ(1, ChooseNoFlip(1, 1, 60, 60));
    EXPECT_EQ(1, ChooseNoFlip(0, 0, 60, 60));
    EXPECT_EQ(1, ChooseNoFlip(0, 1, 59, 60));
    EXPECT_EQ(0, ChooseNoFlip(0, 1, 60, 60));
    EXPECT_EQ(0, ChooseNoFlip(0, 1, 75, 60));
}

}  // namespace
