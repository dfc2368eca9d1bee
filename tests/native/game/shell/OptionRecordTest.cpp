// user_data\Option.dat: its layout, its defaults, values brought into
// their ranges when read, and a failed write that keeps the old file.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/files/RecordTable.h"
#include "game/shell/OptionRecord.h"
#include "native/data/RecordFixture.h"
#include "support/BlockedSave.h"

namespace {

// Writes an option record, reads it back and compares the bytes and fields, using the path and
// body helpers of cRecordFixture. Good, out-of-range, cut-off and blocked files each go through
// the same load and save calls, and both the result code and what remains in the record or on disk
// are checked.
class OptionRecordTest : public cRecordFixture {};

TEST_F(OptionRecordTest, TheFileIsFourNumbersAndTheName)
{
    cOptionRecord options;
    EXPECT_EQ(cByteBuilder().U32(4).I32(0).I32(1).I32(7).I32(0).U32(1).Str("aaa").Bytes(), SavedBody(options));
    options.m_nColour = 5;
    options.m_bBgm = 0;
    options.m_nSeVolume = 10;
    options.m_nRankingMode = 3;
    options.m_strName = "ＡＢ";
    ASSERT_TRUE(SaveOptions(options, Path()));
    cOptionRecord read;
    ASSERT_EQ(eLoadResult::Loaded, LoadOptions(read, Path()));
    EXPECT_EQ(5, read.m_nColour);
    EXPECT_EQ(0, read.m_bBgm);
    EXPECT_EQ(10, read.m_nSeVolume);
    EXPECT_EQ(3, read.m_nRankingMode);
    EXPECT_EQ("ＡＢ", read.m_strName);
}

TEST_F(OptionRecordTest, ValuesOutsideTheirRangesAreBroughtIn)
{
    cByteBuilder body;
    // 99 comes in as 23, 5 as 1, -3 as 0 and 12 as 3, and the four-character name keeps three.
    body.U32(4).I32(99).I32(5).I32(-3).I32(12).U32(1).Str("ＡＢＣＤ");
    cOptionRecord read;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(read, 533, body));
    EXPECT_EQ(23, read.m_nColour);
    EXPECT_EQ(1, read.m_bBgm);
    EXPECT_EQ(0, read.m_nSeVolume);
    EXPECT_EQ(3, read.m_nRankingMode);
    EXPECT_EQ("ＡＢＣ", read.m_strName);
}

TEST_F(OptionRecordTest, ADamagedFileKeepsTheOptionsAndAFailedWriteTheFile)
{
    // The count promises four numbers but one follows, so the load must end before changing the
    // record: the volume stays 4.
    ASSERT_TRUE(WriteFileBytes(Path(), cByteBuilder().I32(533).U32(4).I32(3).Bytes()));
    cOptionRecord options;
    options.m_nSeVolume = 4;
    EXPECT_EQ(eLoadResult::Damaged, LoadOptions(options, Path()));
    EXPECT_EQ(4, options.m_nSeVolume);
    EXPECT_EQ(eLoadResult::Missing, LoadOptions(options, m_Dir.File("none.dat")));

    ASSERT_TRUE(SaveOptions(options, Path()));
    const std::vector<uint8_t> before = ReadFileBytes(Path());
    cBlockedSave blocked(Path());
    // Without a working block the save would succeed and the comparison below would mean nothing.
    ASSERT_TRUE(blocked.IsBlocked());
    options.m_nSeVolume = 9;
    EXPECT_FALSE(SaveOptions(options, Path()));
    EXPECT_EQ(before, ReadFileBytes(Path()));
}

}  // namespace
