// user_data\Boot.dat: the remembered choice of the drawing interface, its
// defaults, and a damaged file that changes nothing.

#include <gtest/gtest.h>

#include "game/shell/BootData.h"
#include "support/TestFiles.h"

namespace {

TEST(BootDataTest, TheChoiceIsSavedAndReadBack)
{
    cTempDir dir;
    const std::string path = dir.File("Boot.dat");
    cBootData boot;
    EXPECT_EQ(1, boot.m_bUseDirect3D);
    EXPECT_EQ(0, boot.m_bSkipDialog);
    EXPECT_FALSE(boot.LoadFrom(path));
    EXPECT_EQ(1, boot.m_bUseDirect3D);

    boot.m_bUseDirect3D = 0;
    boot.m_bSkipDialog = 1;
    ASSERT_TRUE(boot.Save(path));
    // The version, two numeric fields and no strings.
    EXPECT_EQ((std::vector<uint8_t>{0x15, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}),
              ReadFileBytes(path));
    cBootData read;
    EXPECT_TRUE(read.LoadFrom(path));
    EXPECT_EQ(0, read.m_bUseDirect3D);
    EXPECT_EQ(1, read.m_bSkipDialog);
}

TEST(BootDataTest, ADamagedFileKeepsTheDefaults)
{
    cTempDir dir;
    const std::string path = dir.File("Boot.dat");
    ASSERT_TRUE(WriteFileBytes(path, {0x15, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1}));
    cBootData boot;
    EXPECT_FALSE(boot.LoadFrom(path));
    EXPECT_EQ(1, boot.m_bUseDirect3D);
    EXPECT_EQ(0, boot.m_bSkipDialog);
}

}  // namespace
