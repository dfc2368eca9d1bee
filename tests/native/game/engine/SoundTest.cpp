// The sound bank's volume rules.

#include <gtest/gtest.h>

#include "game/engine/SoundDefs.h"

namespace {

TEST(SoundVolumeTest, VolumesStayWithinTheirRange)
{
    EXPECT_EQ(-10000, ClampSoundVolume(-12000, 0, false));
    // The second argument is added before the clamp: 500 - 200 = 300 is cut to 0, while clamping
    // first would give -200.
    EXPECT_EQ(0, ClampSoundVolume(500, -200, true));
    EXPECT_EQ(-700, ClampSoundVolume(-500, -200, true));
    EXPECT_EQ(-10000, SoundVolumeForSetting(0));
    EXPECT_EQ(-800, SoundVolumeForSetting(4));
    EXPECT_EQ(0, SoundVolumeForSetting(10));
    // Settings outside 0 to 10 get the nearer end's volume.
    EXPECT_EQ(0, SoundVolumeForSetting(11));
    EXPECT_EQ(-10000, SoundVolumeForSetting(-1));
}

}  // namespace
