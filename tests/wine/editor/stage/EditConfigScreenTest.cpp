/*
 * Saves an editor configuration with three window coordinates off the screen, loads it back and
 * expects them pulled into the range from 0 to the full-screen client size.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "editor/stage/EditConfig.h"
#include "support/TestFiles.h"

namespace {

// A placement saved on a larger screen comes back onto the primary display.
TEST(EditConfigScreenTest, PlacementIsClampedToTheFullScreenClientArea)
{
    cTempDir dir;
    const std::string path = dir.File("EditConfig.dat");
    cEditConfig config;
    config.m_WindowPlace[kWndWorldMap].m_nX = 100000;
    config.m_WindowPlace[kWndWorldMap].m_nY = 100000;
    config.m_WindowPlace[kWndEventPalette].m_nX = -50;
    ASSERT_TRUE(config.Save(path));

    cEditConfig read;
    ASSERT_EQ(eLoadResult::Loaded, read.Load(path));
    const int cx = GetSystemMetrics(SM_CXFULLSCREEN);
    const int cy = GetSystemMetrics(SM_CYFULLSCREEN);
    // With a zero metric, the checks below would also pass for positions that were simply reset to
    // 0.
    ASSERT_GT(cx, 0);
    EXPECT_EQ(cx, read.m_WindowPlace[kWndWorldMap].m_nX);
    EXPECT_EQ(cy, read.m_WindowPlace[kWndWorldMap].m_nY);
    EXPECT_EQ(0, read.m_WindowPlace[kWndEventPalette].m_nX);
}

}  // namespace
