// The game's saves meeting a file the player marked read-only: each is
// refused before anything is written, told as that save tells any failure,
// and the file keeps its bytes and its mark with nothing left beside it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/files/RecordFile.h"
#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"
#include "game/shell/BootData.h"
#include "game/shell/OptionRecord.h"
#include "game/shell/Ranking.h"
#include "game/shell/SaveData.h"
#include "game/shell/StorySlots.h"
#include "support/ReadOnlyFile.h"
#include "UserDataFixture.h"

namespace {

const char kReason[] = "\n理由：アクセスが拒否されました（読み取り専用か、権限がありません）。";

class ReadOnlySaveTest : public cUserDataTest {
protected:
    ReadOnlySaveTest()
    {
        m_Project.pWorldMap = &m_Map;
        m_Project.pSystem = &m_System;
    }

    cWorldMap m_Map;
    cSystemData m_System;
    sSaveProject m_Project;
};

TEST_F(ReadOnlySaveTest, EverySaveOfTheGameRefusesAReadOnlyFile)
{
    cSaveData save(m_Project);
    cStorySlots slots;
    cRankingSet rankings;
    cOptionRecord options;
    cBootData boot;
    const struct {
        const char* Path;
        std::function<bool()> Save;
        const char* Told;  // the box's first line, or null where the caller tells it
    } cases[] = {
        {"user_data\\story\\Story01.dat", [&] { return SaveStoryReported(save, slots, 0, sSaveTime{}); },
         "セーブデータ user_data\\story\\Story01.dat の書き込みに失敗しました！"},
        {"user_data\\challenge\\Challenge.dat", [&] { return SaveChallengeReported(save); },
         "セーブデータ user_data\\challenge\\Challenge.dat の書き込みに失敗しました！"},
        {"user_data\\free\\stage01.rkg",
         [&] { return SaveRanking(rankings, kModeFree, "data\\stg4\\stage01.") == eRankingSave::Saved; },
         "ランキングファイル user_data\\free\\stage01.rkg の保存に失敗しました！"},
        {"user_data\\Option.dat",
         [&] { return SaveOptions(options, "user_data\\Option.dat").Error != eFileError::AccessDenied; }, nullptr},
        {"user_data\\Boot.dat",
         [&] { return SaveRecordFile(boot, "user_data\\Boot.dat").Error != eFileError::AccessDenied; }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        cReadOnlyFile file(c.Path);
        ASSERT_TRUE(file.IsReady());
        m_Platform.m_Boxes.clear();
        EXPECT_FALSE(c.Save());
        if (c.Told) {
            ASSERT_EQ(1u, m_Platform.m_Boxes.size());
            EXPECT_EQ(c.Told + std::string(kReason), m_Platform.m_Boxes[0].Text);
        }
        file.ExpectUntouched();
    }
}

}  // namespace
