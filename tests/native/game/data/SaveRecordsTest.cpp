/*
 * Checks the byte layout of three kinds of save entry by building the expected bytes by hand and
 * comparing them with what the fixture's SavedBody returns. The status entry is also loaded back
 * through LoadBody, so writing and reading are held to the same layout.
 */
#include <gtest/gtest.h>

#include "game/data/SaveRecords.h"
#include "native/data/RecordFixture.h"

namespace {

class SaveRecordsTest : public cRecordFixture {};

// A status entry is its five numbers as one record, then the hero's whole
// character record.
TEST_F(SaveRecordsTest, AStatusEntryIsItsNumbersThenTheCharacter)
{
    cSaveCharaEntry entry;
    entry.m_nValues[0] = 12;
    entry.m_nValues[3] = 2;
    entry.m_nBgm = 5;
    entry.m_Chara.m_Name = "主人公";
    entry.m_Chara.m_FlowList.resize(1);
    cByteBuilder expected;
    // The layout is a count of numbers, the numbers, a count of strings, then the strings. Here
    // m_nBgm follows the four m_nValues as the fifth number, and the string count is 0.
    expected.U32(5).I32(12).I32(0).I32(0).I32(2).I32(5).U32(0).Raw(SavedBody(entry.m_Chara));
    EXPECT_EQ(expected.Bytes(), SavedBody(entry));

    cSaveCharaEntry read;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(read, 533, expected));
    EXPECT_EQ(12, read.m_nValues[0]);
    EXPECT_EQ(5, read.m_nBgm);
    EXPECT_EQ("主人公", read.m_Chara.m_Name);
}

TEST_F(SaveRecordsTest, TheOtherEntriesAreOneRecordEach)
{
    cSaveTextEntry score;
    score.m_nValue = 900;
    score.m_strText = "stage1";
    EXPECT_EQ(cByteBuilder().U32(1).I32(900).U32(1).Str("stage1").Bytes(), SavedBody(score));

    cSavePairEntry world;
    world.m_nFirst = 1;
    world.m_nSecond = 300;
    EXPECT_EQ(cByteBuilder().U32(2).I32(1).I32(300).U32(0).Bytes(), SavedBody(world));
    // New entries are all zero.
    cSavePairEntry fresh;
    EXPECT_EQ(cByteBuilder().U32(2).I32(0).I32(0).U32(0).Bytes(), SavedBody(fresh));
}

}  // namespace
