// The save record's file (story slots and the challenge record): the layout
// built by hand from its rule, older versions, damaged files refused
// whole, writes that never leave half a file, and the lives a loaded save
// gets in its mode.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/files/RecordTable.h"
#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"
#include "framework/DataFile.h"
#include "game/shell/SaveData.h"
#include "native/data/RecordFixture.h"
#include "support/BlockedSave.h"

namespace {

class SaveDataTest : public cRecordFixture {
protected:
    SaveDataTest()
    {
        m_Project.pWorldMap = &m_Map;
        m_Project.pSystem = &m_System;
    }

    // The bytes a character record writes of itself in a version.
    static std::vector<uint8_t> CharaBytes(cEdChara& chara, int32_t version, const std::string& path)
    {
        DataFilePtr file = OpenDataWrite(path, version);
        chara.Write(*file);
        CloseFile(file);
        const std::vector<uint8_t> bytes = ReadFileBytes(path);
        return std::vector<uint8_t>(bytes.begin() + 4, bytes.end());
    }

    // Everything after the record and the time: stock flags (when given),
    // one status, no best scores or challenge worlds, world flags, variables.
    cByteBuilder& Lists(cByteBuilder& b, int32_t stockFlags, const std::vector<uint8_t>& chara)
    {
        if (stockFlags >= 0) {
            b.U32(25);
            for (int i = 0; i < 25; ++i) {
                b.I32(stockFlags);
            }
        }
        b.U32(1).U32(5).I32(0).I32(0).I32(0).I32(0).I32(0).U32(0).Raw(chara);
        b.U32(0).U32(0);
        b.U32(1000).I32(1);
        for (int i = 1; i < 1000; ++i) {
            b.I32(0);
        }
        b.U32(256);
        for (int i = 0; i < 256; ++i) {
            b.I32(0);
        }
        return b;
    }

    cWorldMap m_Map;
    cSystemData m_System;
    sSaveProject m_Project;
};

// The challenge list is brought to the project's number of
// challenge worlds (40 by default) at every write, so a fresh record writes
// 40 of them; the rest is the record block of 28 numbers and 2 strings,
// the time, 25 stock flags, one status, no best scores, 1000 world flags
// and 256 variables.
TEST_F(SaveDataTest, ASaveWrittenAfterAResetHoldsFortyChallengeRecords)
{
    ASSERT_EQ(40, m_System.m_nChallengeWorlds);
    cSaveData save(m_Project);
    const std::vector<uint8_t> written = SavedBody(save);

    cEdChara chara;
    cByteBuilder b;
    b.U32(28);
    for (int i = 1; i <= 28; ++i) {
        b.I32(i == 24 ? 1 : i == 25 ? -1 : 0);  // one challenge world open, no story slot
    }
    b.U32(2).Str("").Str("aaa").Zeros(16);
    b.U32(25);
    for (int i = 0; i < 25; ++i) {
        b.I32(0);
    }
    b.U32(1).U32(5).I32(0).I32(0).I32(0).I32(0).I32(0).U32(0).Raw(CharaBytes(chara, 533, m_Dir.File("c.dat")));
    b.U32(0);
    b.U32(40);
    for (int i = 0; i < 40; ++i) {
        b.U32(2).I32(0).I32(0).U32(0);
    }
    b.U32(1000).I32(1);
    for (int i = 1; i < 1000; ++i) {
        b.I32(0);
    }
    b.U32(256);
    for (int i = 0; i < 256; ++i) {
        b.I32(0);
    }
    EXPECT_EQ(b.Bytes(), written) << DescribeDifference(b.Bytes(), written);
}

// A status stores its five numbers (HP, SP, time left,
// lives, music) as one record, then the hero's character record exactly as
// the character record writes itself.
TEST_F(SaveDataTest, AStatusStoresItsFiveNumbersThenTheWholeCharacterRecord)
{
    cSaveData save(m_Project);
    cSaveCharaEntry& status = save.m_cgStatus[0];
    status.m_nValues[0] = 12;
    status.m_nValues[1] = 34;
    status.m_nValues[2] = 56;
    status.m_nValues[3] = 7;
    status.m_nBgm = 9;
    status.m_Chara.m_Name = "ピップ";
    status.m_Chara.m_HP = 30;
    status.m_Chara.m_FlowList.resize(2);
    status.m_Chara.m_FlowList[1].m_Trigger = 3;
    const std::vector<uint8_t> written = SavedBody(save);

    cEdChara copy = status.m_Chara;
    cByteBuilder expected;
    expected.U32(1).U32(5).I32(12).I32(34).I32(56).I32(7).I32(9).U32(0).Raw(CharaBytes(copy, 533, m_Dir.File("c.dat")));
    // The status list follows the record block (28 numbers, "" and "aaa"),
    // the time and the 25 stock flags.
    const size_t at = 4 + 28 * 4 + 4 + 4 + 4 + 4 + 16 + 4 + 25 * 4;
    ASSERT_GE(written.size(), at + expected.Size());
    EXPECT_EQ(expected.Bytes(), std::vector<uint8_t>(written.begin() + at, written.begin() + at + expected.Size()));

    cSaveData read(m_Project);
    ASSERT_EQ(eSaveLoad::Loaded, read.LoadFile(Path()));
    EXPECT_EQ(56, read.m_cgStatus[0].m_nValues[2]);
    EXPECT_EQ(9, read.m_cgStatus[0].m_nBgm);
    EXPECT_EQ("ピップ", read.m_cgStatus[0].m_Chara.m_Name);
    EXPECT_EQ(30, read.m_cgStatus[0].m_Chara.m_HP);
}

TEST_F(SaveDataTest, EveryStoredPartComesBack)
{
    cSaveData save(m_Project);
    save.m_nMapX = 3;
    save.m_nMapY = 4;
    save.m_nLives = 5;
    save.m_nRunHpLeft = 6;
    save.m_nMapFacing = 2;
    save.m_nPrevMapX = 7;
    save.m_bAutoSave = 1;
    save.m_nStorySlot = 5;
    save.m_nRankingGenre = 3;
    save.m_strStageStem = "data\\stg4\\World1.";
    save.m_strRankingName = "ＡＢＣ";
    save.m_Time.Year = 2026;
    save.m_Time.Minute = 59;
    save.m_nnStockFlags[4] = 1;
    save.RecordBestScore("data\\stg4\\World1.", 300);
    save.Normalize();
    save.m_cgChallenge[2].m_nFirst = 1;
    save.SetWorldCleared(999, true);
    save.m_nnVars[255] = -8;
    ASSERT_TRUE(save.SaveFile(Path()));

    cSaveData read(m_Project);
    ASSERT_EQ(eSaveLoad::Loaded, read.LoadFile(Path()));
    EXPECT_EQ(3, read.m_nMapX);
    EXPECT_EQ(4, read.m_nMapY);
    EXPECT_EQ(5, read.m_nLives);
    EXPECT_EQ(6, read.m_nRunHpLeft);
    EXPECT_EQ(2, read.m_nMapFacing);
    EXPECT_EQ(7, read.m_nPrevMapX);
    EXPECT_EQ(1, read.m_bAutoSave);
    EXPECT_EQ(5, read.m_nStorySlot);
    EXPECT_EQ(3, read.m_nRankingGenre);
    EXPECT_EQ("ＡＢＣ", read.m_strRankingName);
    EXPECT_EQ(2026, read.m_Time.Year);
    EXPECT_EQ(59, read.m_Time.Minute);
    EXPECT_EQ(1, read.m_nnStockFlags[4]);
    EXPECT_EQ(300, read.GetBestScore());
    EXPECT_EQ(300, read.m_nBestTotal);
    EXPECT_EQ(1, read.m_cgChallenge[2].m_nFirst);
    EXPECT_TRUE(read.IsWorldCleared(999));
    EXPECT_EQ(-8, read.Variable(255));
}

// Files of older versions lack fields and lists; the reader takes their
// defaults: 165 has no music loop flag (1), 500 no stock flags (all 1).
TEST_F(SaveDataTest, OlderFilesGetTheDefaultsOfWhatTheyLack)
{
    struct sCase {
        int32_t Version;
        int32_t Numbers;
    };
    for (const sCase c : {sCase{165, 20}, sCase{500, 28}}) {
        cEdChara chara;
        cByteBuilder b;
        b.U32(static_cast<uint32_t>(c.Numbers));
        for (int i = 0; i < c.Numbers; ++i) {
            b.I32(0);
        }
        b.U32(2).Str("").Str("bbb").Zeros(16);
        Lists(b, -1, CharaBytes(chara, c.Version, m_Dir.File("c.dat")));
        cSaveData read(m_Project);
        read.m_bStageBgmLoop = 0;
        read.m_bAutoSave = 1;
        read.m_nnStockFlags.assign(25, 0);
        ASSERT_EQ(eLoadResult::Loaded, LoadBody(read, c.Version, b)) << c.Version;
        EXPECT_EQ("bbb", read.m_strRankingName);
        EXPECT_EQ(25u, read.m_nnStockFlags.size());
        EXPECT_EQ(std::vector<int32_t>(25, 1), std::vector<int32_t>(read.m_nnStockFlags.begin(), read.m_nnStockFlags.end()));
        EXPECT_EQ(c.Version < 166 ? 1 : 0, read.m_bStageBgmLoop) << c.Version;
        EXPECT_EQ(0, read.m_bAutoSave) << c.Version;
    }
}

// A damaged save changes nothing: cut short anywhere, or with a count that
// is not its list's size.
TEST_F(SaveDataTest, ADamagedSaveIsRefusedWhole)
{
    cSaveData good(m_Project);
    good.m_nLives = 3;
    ASSERT_TRUE(good.SaveFile(Path()));
    const std::vector<uint8_t> bytes = ReadFileBytes(Path());
    const size_t statusAt = 4 + 4 + 28 * 4 + 4 + 4 + 4 + 4 + 16 + 4 + 25 * 4;
    const size_t flagsAt = bytes.size() - 4 - 256 * 4 - 4 - 1000 * 4;
    const size_t varsAt = bytes.size() - 4 - 256 * 4;
    auto withCount = [&bytes](size_t at, uint32_t count) {
        std::vector<uint8_t> b = bytes;
        for (int i = 0; i < 4; ++i) {
            b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(count >> (8 * i));
        }
        return b;
    };
    const std::vector<std::vector<uint8_t>> damaged = {
        std::vector<uint8_t>(bytes.begin(), bytes.begin() + 60),
        std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(statusAt + 10)),
        std::vector<uint8_t>(bytes.begin(), bytes.end() - 1),
        withCount(statusAt, 0),
        withCount(statusAt, 0x7FFFFFFF),
        withCount(flagsAt, 999),
        withCount(varsAt, 300),
        withCount(statusAt - 4 - 25 * 4, 26),
    };
    for (size_t i = 0; i < damaged.size(); ++i) {
        ASSERT_TRUE(WriteFileBytes(Path(), damaged[i]));
        cSaveData save(m_Project);
        save.m_nLives = 42;
        EXPECT_EQ(eSaveLoad::Damaged, save.LoadFile(Path())) << i;
        EXPECT_EQ(42, save.m_nLives) << i;
    }
    cSaveData save(m_Project);
    EXPECT_EQ(eSaveLoad::Missing, save.LoadFile(m_Dir.File("none.dat")));
}

// A write that cannot finish leaves the save that was there.
TEST_F(SaveDataTest, AFailedWriteLeavesTheOldFileWhole)
{
    cSaveData save(m_Project);
    save.m_nLives = 3;
    ASSERT_TRUE(save.SaveFile(Path()));
    const std::vector<uint8_t> before = ReadFileBytes(Path());
    cBlockedSave blocked(Path());
    ASSERT_TRUE(blocked.IsBlocked());
    save.m_nLives = 9;
    EXPECT_FALSE(save.SaveFile(Path()));
    EXPECT_EQ(before, ReadFileBytes(Path()));
    EXPECT_FALSE(save.SaveFile(m_Dir.File("no folder") + "/x.dat"));
}

TEST_F(SaveDataTest, APositionOffTheMapGoesBackToItsStart)
{
    ASSERT_TRUE(m_Map.SetSize(30, 15));
    m_Map.m_nStartX = 5;
    m_Map.m_nStartY = 6;
    cSaveData save(m_Project);
    save.m_nMapX = 40;
    save.m_nMapY = 14;
    ASSERT_TRUE(save.SaveFile(Path()));
    cSaveData read(m_Project);
    ASSERT_EQ(eSaveLoad::Loaded, read.LoadFile(Path()));
    EXPECT_EQ(5, read.m_nMapX);
    EXPECT_EQ(14, read.m_nMapY);
}

TEST_F(SaveDataTest, LoadedLivesFollowTheMode)
{
    m_System.m_nnLives[kModeStory] = 4;
    m_System.m_nnInfinite[kModeStory] = 0;
    cSaveData save(m_Project);
    save.m_nLives = kInfiniteLives;
    save.AdjustLives(kModeStory);
    EXPECT_EQ(4, save.m_nLives);

    m_System.m_nnInfinite[kModeChallenge] = 1;
    save.m_nLives = 2;
    save.AdjustLives(kModeChallenge);
    EXPECT_EQ(kInfiniteLives, save.m_nLives);
    EXPECT_EQ(kInfiniteLives, save.m_nStartLives);
}

TEST(StorySlotPathTest, SlotsAreNumberedFromOne)
{
    EXPECT_EQ("user_data\\story\\Story01.dat", StorySlotPath(0));
    EXPECT_EQ("user_data\\story\\Story06.dat", StorySlotPath(5));
    EXPECT_EQ("user_data\\story\\Story99.dat", StorySlotPath(98));
}

}  // namespace
