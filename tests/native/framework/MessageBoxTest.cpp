// Failure reports to the user and the shutdown paths behind them.

#include <gtest/gtest.h>

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "support/FakePlatform.h"

TEST(MessageBoxTest, ErrorBoxFShowsTheFormattedTextUnderTheErrorCaption)
{
    // The object is passed to nothing: while it exists, the message boxes and close requests of
    // the tested code end up in its lists.
    cFakePlatform platform;
    platform.m_BoxAnswer = kIdOk;
    EXPECT_EQ(kIdOk, ErrorBoxF("%s の読み込みに失敗！", "bmp\\Block.bmp"));
    ASSERT_EQ(1u, platform.m_Boxes.size());
    EXPECT_EQ("bmp\\Block.bmp の読み込みに失敗！", platform.m_Boxes[0].Text);
    EXPECT_EQ("エラー", platform.m_Boxes[0].Caption);
    EXPECT_EQ(kMbOk, platform.m_Boxes[0].Style);
    EXPECT_TRUE(platform.m_Closes.empty());
}

TEST(MessageBoxTest, LongTextsAreCutTo1023BytesWithoutSplittingACharacter)
{
    cFakePlatform platform;
    std::string text = "a";
    for (int i = 0; i < 600; ++i) {
        text += "表";  // 2 bytes each: the 1023rd byte would be a lead byte
    }
    ErrorBoxF("%s", text.c_str());
    ASSERT_EQ(1u, platform.m_Boxes.size());
    // "a" and 511 characters of 2 bytes make exactly 1023, so the cut falls between two
    // characters.
    EXPECT_EQ(1023u, platform.m_Boxes[0].Text.size());
    ErrorBoxF("x%s", text.c_str());
    // With "x" in front, "xa" and 510 characters make 1022 bytes. The next character would need
    // bytes 1023 and 1024, so it is left out whole.
    EXPECT_EQ(1022u, platform.m_Boxes[1].Text.size());
    EXPECT_EQ(text.substr(1, 1020), platform.m_Boxes[1].Text.substr(2));
}

TEST(MessageBoxTest, DebugBoxShowsOnlyWhileTheErrorLogIsOn)
{
    cFakePlatform platform;
    SetErrorLog(false, "");
    EXPECT_EQ(0, DebugBoxF("check %d", 1));
    EXPECT_TRUE(platform.m_Boxes.empty());
    SetErrorLog(true, "");
    EXPECT_EQ(1, DebugBoxF("check %d", 2));
    // Switched off before the checks, because a failing ASSERT leaves the test at once and would
    // keep the log on for later tests.
    SetErrorLog(false, "");
    ASSERT_EQ(1u, platform.m_Boxes.size());
    EXPECT_EQ("check 2", platform.m_Boxes[0].Text);
    EXPECT_EQ("エラー", platform.m_Boxes[0].Caption);
}

TEST(MessageBoxTest, OutOfMemoryTellsTheUserAndPostsTheClose)
{
    cFakePlatform platform;
    OutOfMemory();
    ASSERT_EQ(1u, platform.m_Boxes.size());
    EXPECT_EQ("メモリが不足しています！", platform.m_Boxes[0].Text);
    ASSERT_EQ(1u, platform.m_Closes.size());
    // OutOfMemory returns to its caller; the shutdown is a posted close, recorded here with the
    // flag false.
    EXPECT_FALSE(platform.m_Closes[0]);
}
