// The progress operations on the save record: stage stems, best scores,
// ranking genres, the stage-start values, another round, and the stock
// carried between stages.

#include <gtest/gtest.h>

#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"
#include "game/shell/SaveData.h"

namespace {

// The save reads the map and the system data through pointers, so a test that changes m_Map or
// m_System after construction changes what m_Save sees.
class SaveProgressTest : public testing::Test {
protected:
    SaveProgressTest() : m_Save(Project()) {}

    sSaveProject Project()
    {
        sSaveProject project;
        project.pWorldMap = &m_Map;
        project.pSystem = &m_System;
        return project;
    }

    // Members are built in declaration order, so the map and the system data must stay above
    // m_Save, whose constructor receives their addresses from Project().
    cWorldMap m_Map;
    cSystemData m_System;
    cSaveData m_Save;
};

TEST_F(SaveProgressTest, TheStemIsThePathBeforeItsAreaNumberOrItsExtension)
{
    struct sCase {
        const char* Path;
        const char* Stem;
        int32_t bAreaNumbered;
    };
    // The stem ends in a dot in place of what was cut: "c01-1.stg4_533" loses everything from "-1"
    // and becomes "c01.". A path with neither an area number nor an extension gives an empty stem.
    // In Shift-JIS the second byte of 表 is 0x5C, the same as a backslash, so that name must not be
    // split there.
    const sCase cases[] = {
        {"data\\stg4\\c01-1.stg4_533", "data\\stg4\\c01.", 1},
        {"data\\stg4\\Boss.stg4_533", "data\\stg4\\Boss.", 0},
        {"a-1\\b-1x.stg4_533", "a-1\\b.", 1},  // the last "-1" counts
        {"noextension", "", 0},
        {"表-1.stg4_533", "表.", 1},          // a double-byte name
    };
    for (const sCase& c : cases) {
        m_Save.SetStagePath(c.Path);
        EXPECT_EQ(c.Stem, m_Save.m_strStageStem) << c.Path;
        EXPECT_EQ(c.bAreaNumbered, m_Save.m_bAreaNumbered) << c.Path;
    }
}

TEST_F(SaveProgressTest, ABestScoreRisesAndTheTotalWithIt)
{
    m_Save.RecordBestScore("s1.", 500);
    m_Save.RecordBestScore("s2.", 100);
    EXPECT_EQ(600, m_Save.m_nBestTotal);
    // Only a higher score replaces the stored one: 300 leaves 500 + 100 = 600, while 700 takes the
    // place of 500 and gives 700 + 100 = 800.
    m_Save.RecordBestScore("s1.", 300);
    EXPECT_EQ(600, m_Save.m_nBestTotal);
    m_Save.RecordBestScore("s1.", 700);
    EXPECT_EQ(800, m_Save.m_nBestTotal);
    // GetBestScore takes no stem and answers for the current stage, so the path is set first;
    // "s1-1.stg4_533" gives the stem "s1.". A stage without a record scores 0.
    m_Save.SetStagePath("s1-1.stg4_533");
    EXPECT_EQ(700, m_Save.GetBestScore());
    m_Save.SetStagePath("s3.stg4_533");
    EXPECT_EQ(0, m_Save.GetBestScore());
}

TEST_F(SaveProgressTest, TheGenreStepsAmongTheEnabledOnes)
{
    // A reference into the system data, so each change below is seen by the next step. Only genres
    // 0 and 3 are on: a step up from 3 passes 4 and wraps to 0, and a step down from 0 wraps back
    // to 3.
    cCheckedVector<uint8_t>& genres = m_System.m_cgModes[kModeStory].m_bbGenres;
    genres.assign(5, 0);
    genres[0] = 1;
    genres[3] = 1;
    m_Save.m_nRankingGenre = 3;
    m_Save.StepRankingGenre(kModeStory, 1);
    EXPECT_EQ(0, m_Save.m_nRankingGenre);
    m_Save.StepRankingGenre(kModeStory, -1);
    EXPECT_EQ(3, m_Save.m_nRankingGenre);
    m_Save.m_nRankingGenre = 1;
    // A step of 0 still moves off a disabled genre, upwards: from 1 past 2 to 3. With no genre
    // enabled the number stays as it was, and the search has to end.
    m_Save.StepRankingGenre(kModeStory, 0);
    EXPECT_EQ(3, m_Save.m_nRankingGenre);
    genres.assign(5, 0);
    m_Save.StepRankingGenre(kModeStory, 2);
    EXPECT_EQ(3, m_Save.m_nRankingGenre);
}

TEST_F(SaveProgressTest, TheStageStartComesBackWhollyOrInPart)
{
    m_Save.m_nnVars[1] = 5;
    m_Save.m_nLives = 3;
    m_Save.m_nRunScore = 100;
    m_Save.KeepStageStart();
    // Moves all three values away from the kept ones before each restore, so a value that comes
    // back can only come from the snapshot, which serves all three restores.
    auto play = [this] {
        m_Save.m_nnVars[1] = 9;
        m_Save.m_nLives = 1;
        m_Save.m_nRunScore = 400;
    };
    play();
    // With both switches off the run score returns but the variables and lives stay as played. The
    // second switch adds the variables; the first brings back both variables and lives.
    m_Save.RestoreStageStart(false, false);
    EXPECT_EQ(100, m_Save.m_nRunScore);
    EXPECT_EQ(9, m_Save.Variable(1));
    EXPECT_EQ(1, m_Save.m_nLives);
    play();
    m_Save.RestoreStageStart(false, true);
    EXPECT_EQ(5, m_Save.Variable(1));
    EXPECT_EQ(1, m_Save.m_nLives);
    play();
    m_Save.RestoreStageStart(true, false);
    EXPECT_EQ(5, m_Save.Variable(1));
    EXPECT_EQ(3, m_Save.m_nLives);
}

TEST_F(SaveProgressTest, AnotherRoundClearsEveryWorldAndStartsAtTheMapsStart)
{
    m_Map.m_nStartX = 5;
    m_Map.m_nStartY = 7;
    m_Save.SetWorldCleared(3, true);
    m_Save.m_nMapX = 14;
    // World 0 counts as cleared in a fresh save, yet the new round clears it too, along with world
    // 3 set above.
    m_Save.CountGameClear();
    EXPECT_EQ(1, m_Save.m_nClearCount);
    EXPECT_FALSE(m_Save.IsWorldCleared(3));
    EXPECT_FALSE(m_Save.IsWorldCleared(0));
    EXPECT_EQ(5, m_Save.m_nMapX);
    EXPECT_EQ(7, m_Save.m_nMapY);
}

TEST_F(SaveProgressTest, WorldsAndVariablesOutsideTheirListsReadNothing)
{
    EXPECT_TRUE(m_Save.IsWorldCleared(0));
    // The world flags run from 0 to 999 and the variables from 0 to 255, so 1000, 256 and -1 lie
    // just outside. Such writes are dropped and such reads give false or 0.
    m_Save.SetWorldCleared(1000, true);
    m_Save.SetWorldCleared(-1, true);
    EXPECT_FALSE(m_Save.IsWorldCleared(1000));
    EXPECT_FALSE(m_Save.IsWorldCleared(-1));
    EXPECT_EQ(0, m_Save.Variable(256));
    EXPECT_EQ(0, m_Save.Variable(-1));
}

// Items switched on are kept and given back; the others are not; nothing
// applies before anything was stored; a death forgets the items whose
// reset switch is on.
TEST_F(SaveProgressTest, TheStockCarriesTheSwitchedOnItems)
{
    m_System.m_bbStock.assign(25, 0);
    for (int32_t item : {0, 4, 11, 13, 22, 23, 24}) {
        m_System.m_bbStock[static_cast<size_t>(item)] = 1;
    }
    cEdChara hero;
    hero.m_GraphicNo = 0;
    hero.m_GraphicKind = 1;
    hero.m_HP = 50;
    hero.m_Defense = 9;
    cEdChara next;
    next.m_HP = 10;
    next.m_Defense = 2;
    // Nothing has been stored yet, so the switches alone must not touch the record: HP stays 10.
    EXPECT_FALSE(m_Save.ApplyStock(0, next).bTimeLeft);
    EXPECT_EQ(10, next.m_HP);

    cSaveData::sStockValues values;
    values.Hp = 7;
    values.Sp = 8;
    values.EffectNo = 3;
    values.TimeLeft = 120;
    values.Lives = 4;
    values.MusicNo = 2;
    m_Save.StoreStock(0, hero, values);
    const cSaveData::sStockApplied applied = m_Save.ApplyStock(0, next);
    // HP is switched on and comes from the hero's record, 50, not from the 7 in values.Hp. Defense
    // is off, so the next character keeps its own 2.
    EXPECT_EQ(50, next.m_HP);
    EXPECT_EQ(2, next.m_Defense);
    EXPECT_EQ(1, next.m_GraphicNo);  // a graphic number of 0 becomes 1
    EXPECT_EQ(1, next.m_GraphicKind);
    EXPECT_EQ(3, next.m_StartEffect);
    EXPECT_TRUE(applied.bTimeLeft);
    EXPECT_EQ(120, applied.TimeLeft);
    EXPECT_TRUE(applied.bMusic);
    EXPECT_EQ(2, applied.MusicNo);
    EXPECT_EQ(4, m_Save.m_nLives);
    int32_t hp = 1, sp = 1;
    // The HP and SP of the run travel apart from the character record: HP becomes the stored 7,
    // while SP keeps 1 because its item is off.
    m_Save.ApplyStockHpSp(0, hp, sp);
    EXPECT_EQ(7, hp);
    EXPECT_EQ(1, sp);

    m_System.m_bbStockReset.assign(25, 0);
    m_System.m_bbStockReset[11] = 1;
    m_Save.ForgetStockOnDeath();
    // Set back to 1 so that a 7 would show the stock still being applied. Item 11 is forgotten,
    // and item 13, whose reset switch is off, keeps its flag.
    hp = 1;
    m_Save.ApplyStockHpSp(0, hp, sp);
    EXPECT_EQ(1, hp);
    EXPECT_EQ(1, m_Save.m_nnStockFlags[13]);
}

}  // namespace
