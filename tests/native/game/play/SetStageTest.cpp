// Stage set-up: the grid, the physics of the hit-check level, the shot
// schedule, placing characters, their copies and carried items, restarts,
// the random seed, the time limit and the variables.

#include <gtest/gtest.h>

#include "native/game/PlayFixture.h"

namespace {

}  // namespace

// The pitch is the smallest power of two strictly above the width plus 19. Width 12 gives 31,
// which still fits under 32 (shift 5), while 13 gives exactly 32 and has to move up to 64 (shift
// 6). The pairs 12/13 and 44/45 sit on either side of such a step, so an off-by-one in the
// comparison shows here.
TEST(SetStage, GridPitchIsAPowerOfTwoAboveWidthPlus19)
{
    const struct {
        int32_t Width, Shift;
    } cases[] = {{20, 6}, {12, 5}, {13, 6}, {44, 6}, {45, 7}, {512, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(GridPitchShift(c.Width), c.Shift) << c.Width;
    }
    // A map of 20 by 15 cells. The grid gets 35 rows, 20 more than the map, which agrees with the
    // vertical extent of 15 * 32 + 640 = 35 * 32 dots.
    sPlayFixture play(std::vector<std::string>(15, std::string(20, '.')));
    EXPECT_EQ(play.Scene.m_Field.m_Blocks.m_Pitch, 64);
    EXPECT_EQ(play.Scene.m_Field.m_ScrollX.m_Pitch, 64);
    EXPECT_EQ(play.Scene.m_Field.m_Blocks.CellCount(), 64 * 35);
    EXPECT_EQ(play.Scene.m_Field.m_ScrollX.m_FullMax, 30 * 32);
    EXPECT_EQ(play.Scene.m_Field.m_ScrollY.m_Extent, 15 * 32 + 640);
}

// Levels 1 to 10 give as many sub-steps as the level, and levels 11 to 19 give the level minus 10.
// Level 15 therefore runs 5 sub-steps with a cap of 60 / 5 = 12 dots each, and level 250 is
// treated as 19, giving 9.
TEST(SetStage, HitCheckLevels)
{
    // The speed limit is in dots per frame: 6 per sub-step at levels 1 to
    // 10, 60 per frame at levels 11 to 19. Levels outside 1 to 19 are
    // brought into that range.
    const struct {
        int32_t Level;
        int32_t N;
        double Cap;
    } cases[] = {{1, 1, 6.0},  {5, 5, 6.0},  {10, 10, 6.0},       {11, 1, 60.0}, {15, 5, 12.0},
                 {19, 9, 60.0 / 9}, {0, 1, 6.0}, {-3, 1, 6.0}, {20, 9, 60.0 / 9}, {250, 9, 60.0 / 9}};
    for (const auto& c : cases) {
        cStage stage = MakeTextStage(kCommandRoom, c.Level, 0.5);
        sPlayValues values;
        SetSpeedLevel(stage, values);
        EXPECT_EQ(values.N, c.N) << c.Level;
        EXPECT_EQ(values.F, c.N) << c.Level;
        EXPECT_DOUBLE_EQ(values.SpeedCap, c.Cap) << c.Level;
        // Gravity is an acceleration, so splitting a frame into N sub-steps divides it by N twice:
        // once for the shorter time and once for the smaller speed unit. At level 5 that is 0.5 /
        // 25 = 0.02. Dividing by N once would make characters fall faster at higher levels.
        EXPECT_DOUBLE_EQ(values.Gravity, 0.5 / (c.N * c.N)) << c.Level;
        EXPECT_EQ(values.F2, values.F) << c.Level;
        // This result is read from the stage and not from the values, so the stage passed in has
        // to be writable. Level 15 gives 8 * 5 = 40.
        EXPECT_EQ(stage.m_HitStep, 8 * c.N) << c.Level;
    }
}

// The checks are spread over the sub-steps of a frame: check i falls on sub-step i * level /
// precision, rounded down. Level 10 with precision 4 gives 0, 2.5, 5 and 7.5, hence 0, 2, 5, 7.
// Precision 0 checks on every sub-step, and a precision above the level cannot give more checks
// than there are sub-steps.
TEST(SetStage, ShotSchedule)
{
    const struct {
        int32_t Level, Precision;
        std::vector<int32_t> Set;
    } cases[] = {{10, 3, {0, 3, 6}}, {4, 3, {0, 1, 2}}, {10, 4, {0, 2, 5, 7}}, {4, 0, {0, 1, 2, 3}}, {1, 5, {0}}};
    for (const auto& c : cases) {
        cStage stage = MakeTextStage(kCommandRoom, c.Level);
        stage.m_ShotHitPrecision = c.Precision;
        sPlayFixture play(stage);
        // Turns the per-sub-step flags into the list of sub-steps that are set, so that a failure
        // prints the positions.
        std::vector<int32_t> set;
        for (size_t i = 0; i < play.Scene.m_Interactions.m_ShotSchedule.size(); ++i) {
            if (play.Scene.m_Interactions.m_ShotSchedule[i]) {
                set.push_back(static_cast<int32_t>(i));
            }
        }
        EXPECT_EQ(play.Scene.m_Interactions.m_ShotSchedule.size(), static_cast<size_t>(c.Level)) << c.Level;
        EXPECT_EQ(set, c.Set) << c.Level << " " << c.Precision;
    }
}

// A clone count of 3 asks for the original and three copies. Copies that would start outside the
// field are dropped and take no number: the hero has 0, the two placed characters 1 and 2, and the
// counter stands at 3 as the next free number.
TEST(SetStage, CopiesTakeConsecutiveNumbersAndOnlyInsideTheField)
{
    cStage stage = MakeTextStage(kCommandRoom);
    cEdChara& record = CharaAt(stage, 7, 1);
    record.m_CloneCount = 3;
    record.m_OffsetXPerClone = 200;  // the third and fourth copy leave the field
    sPlayFixture play(stage);
    ASSERT_EQ(play.Scene.m_Cast.m_Charas.size(), 2u);
    auto it = play.Scene.m_Cast.m_Charas.begin();
    EXPECT_EQ(it->m_Id, 1);  // the hero took number 0
    EXPECT_EQ(std::next(it)->m_Id, 2);
    EXPECT_DOUBLE_EQ(std::next(it)->m_X - it->m_X, 200.0);
    EXPECT_EQ(std::next(it)->m_CopyIndex, 1);
    EXPECT_EQ(play.Scene.m_Cast.m_CharaCounter, 3);
}

// An item that a character holds goes into the character's own carried slot and is not also placed
// as a free item. Without that rule the cast would hold two items here instead of one.
TEST(SetStage, ACarriedItemIsPlacedOnlyInsideItsCharacter)
{
    cStage stage = MakeTextStage(kCommandRoom);
    cEdItem& item = stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(7, 1))];
    item.m_GraphicNo = 5;
    // This second item comes later in cell order, so it does not shift ordinal 0 away from the
    // item in the character's cell.
    cEdItem& loose = stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(4, 2))];
    loose.m_GraphicNo = 6;
    CharaAt(stage, 7, 1).m_HeldItemOrdinal = 0;  // the first item in cell order: its own cell
    sPlayFixture play(stage);
    const cChara& chara = play.FirstChara();
    EXPECT_EQ(chara.m_Carried.m_bCarried, 1);
    EXPECT_EQ(chara.m_Carried.m_Item.m_GraphicNo, 5);
    ASSERT_EQ(play.Scene.m_Cast.m_Items.size(), 1u);
    EXPECT_EQ(play.Scene.m_Cast.m_Items.front().m_Item.m_GraphicNo, 6);
}

// A restart has to undo changes to both the stage data and the running scene. The test damages one
// of each, a block and the hero's position, and expects SetStage with a first argument of 1 to
// bring both back.
TEST(SetStage, ARestartBeginsWithTheLoadedStage)
{
    sPlayFixture play(kCommandRoom);
    // A separate copy, because play.Stage itself is changed below and could not serve as its own
    // original.
    const cStage loaded = play.Stage;
    play.Scene.SetStageAsRead(&loaded);
    play.Stage.m_BlockLayer[static_cast<size_t>(play.Stage.CellIndex(0, 3))].m_GraphicNo = 0;
    play.Hero().m_X += 40;
    play.Scene.SetStage(1, 0);
    // Grid cell (10, 13) is stage cell (0, 3): the grid has a margin of 10 cells before the first
    // column and row of the map.
    EXPECT_TRUE(play.Scene.m_Field.m_Blocks.At(play.Scene.m_Field.m_Blocks.Index(10, 13)).HasBlock());
    EXPECT_TRUE(play.Stage.m_BlockLayer[static_cast<size_t>(play.Stage.CellIndex(0, 3))].m_GraphicNo != 0);
    // The starting position of 392.5, without the 40 dots added above.
    EXPECT_EQ(play.Hero().m_X, 32.0 * 12 + 8 + 0.5);
}

namespace {

// Makes the source of the seed visible: the clock moves on by one with each reading, the replay
// seed is a fixed other number, and the seeds handed over for recording are kept.
class cReplayHost : public cTestHost {
public:
    uint32_t ReplaySeed() override { return 1234; }
    uint32_t ClockMs() override { return ++m_Clock; }
    bool ReplayKeys() override { return true; }
    void StartRecording(uint32_t seed) override { m_Recorded.push_back(seed); }
    // Raised before it is returned, so the first reading is 501.
    uint32_t m_Clock = 500;
    std::vector<uint32_t> m_Recorded;
};

}  // namespace

// A new attempt seeds the generator from the clock and records that seed; a replay takes the
// stored seed and records nothing. The draws are compared with a second generator given the
// expected seed, so set-up must leave the sequence at its start.
TEST(SetStage, TheSeedOfAReplayOrOfANewAttempt)
{
    cReplayHost host;
    cStage stage = MakeTextStage(kCommandRoom);
    cPlayScene scene(host);
    scene.m_Data.UseStage(&stage);
    scene.SetStage(0, 1);
    EXPECT_EQ(host.m_Recorded, std::vector<uint32_t>{501});
    cLcgRandom expected;
    expected.Seed(501);
    EXPECT_EQ(scene.m_Run.Random(), expected.Next());
    host.Flags().TitleItem = kTitleReplay;
    scene.SetStage(1, 1);
    expected.Seed(1234);
    // Two draws are compared so that one chance match is not enough, and the recorded list must
    // still hold only the seed of the first attempt.
    EXPECT_EQ(scene.m_Run.Random(), expected.Next());
    EXPECT_EQ(scene.m_Run.Random(), expected.Next());
    EXPECT_EQ(host.m_Recorded.size(), 1u);
}

// A stage without a limit still shows 999 in the time field, so code that needs to know whether
// time runs out has to ask m_bNoTimeLimit and not compare the number.
TEST(SetStage, TimeLimit)
{
    cStage stage = MakeTextStage(kCommandRoom);
    stage.m_bTimeLimit = 1;
    stage.m_TimeLimit = 77;
    sPlayFixture limited(stage);
    EXPECT_EQ(limited.Scene.m_Run.m_TimeLimit, 77);
    EXPECT_EQ(limited.Scene.m_Run.m_bNoTimeLimit, 0);
    sPlayFixture free(kCommandRoom);
    EXPECT_EQ(free.Scene.m_Run.m_TimeLimit, 999);
    EXPECT_EQ(free.Scene.m_Run.m_bNoTimeLimit, 1);
}

// A character whose record starts with 0 HP is gone once set-up ends. The faction lists hold plain
// pointers into the cast, so it must leave them too; an entry left behind would point to a
// destroyed character.
TEST(SetStage, AStageStartFlowCanRemoveItsCharacter)
{
    cStage stage = MakeTextStage(kCommandRoom);
    cEdChara& record = CharaAt(stage, 7, 1);
    record.m_HP = 0;
    sPlayFixture play(stage);
    EXPECT_TRUE(play.Scene.m_Cast.m_Charas.empty());
    for (const auto& faction : play.Scene.m_Cast.m_FactionCharas) {
        for (const cCharaBase* p : faction) {
            EXPECT_EQ(p, &play.Hero());
        }
    }
}

// Music 3 is playing. A request is made when the stage's number differs from it, or when the
// attempt is new and the stage does not ask to keep the same music. So 3 with the keep flag stays
// silent, and 5 is requested even when the attempt is not new.
TEST(SetStage, MusicRequests)
{
    class cMusicHost : public cTestHost {
    public:
        int32_t PlayingMusic() override { return m_Playing; }
        void RequestMusic(int32_t no, int32_t) override { m_Requests.push_back(no); }
        int32_t m_Playing = 3;
        std::vector<int32_t> m_Requests;
    };
    const struct {
        int32_t Stage, bKeep, bNew;
        bool bRequested;
    } cases[] = {{3, 0, 1, true}, {3, 1, 1, false}, {4, 1, 1, true}, {0, 1, 1, true}, {3, 0, 0, false}, {5, 0, 0, true}};
    for (const auto& c : cases) {
        cMusicHost host;
        cStage stage = MakeTextStage(kCommandRoom);
        stage.m_BgmNo = c.Stage;
        stage.m_bKeepSameBgm = c.bKeep;
        cPlayScene scene(host);
        scene.m_Data.UseStage(&stage);
        scene.SetStage(0, c.bNew);
        EXPECT_EQ(!host.m_Requests.empty(), c.bRequested) << c.Stage << c.bKeep << c.bNew;
    }
}

// Stage variable n is stored at index n - 1, so number 255 lands in entry 254. Numbers 0 and 256
// are ignored when written and read as 0, which keeps them from touching neighbouring entries.
TEST(Variables, NumbersOneTo255AddressTheSameEntries)
{
    sPlayFixture play(kCommandRoom);
    cPlayScene& scene = play.Scene;
    scene.m_Run.SetStageVar(1, 11);
    scene.m_Run.SetStageVar(255, 22);
    scene.m_Run.SetStageVar(0, 33);
    scene.m_Run.SetStageVar(256, 44);
    EXPECT_EQ(scene.m_Run.m_StageVars[0], 11);
    EXPECT_EQ(scene.m_Run.m_StageVars[254], 22);
    EXPECT_EQ(scene.m_Run.StageVar(0), 0);
    EXPECT_EQ(scene.m_Run.StageVar(256), 0);
    EXPECT_EQ(scene.m_Run.StageVar(255), 22);
    scene.m_Game.SetCommonVar(255, 5);
    scene.m_Game.SetCommonVar(256, 6);
    // Common variables are stored under their own number, without the shift by one used for stage
    // variables.
    EXPECT_EQ(play.Host.m_CommonVars[255], 5);
    EXPECT_EQ(scene.m_Game.CommonVar(256), 0);
    cEdCond cond = StageVarIs(255, 22);
    EXPECT_TRUE(scene.m_Conditions.EvalCondition(cond, &play.Hero()));
    cEdCond common;
    common.m_Kind = kCondCommonVar;
    common.m_LeftVarNo = 255;
    common.m_Value = 5;
    EXPECT_TRUE(scene.m_Conditions.EvalCondition(common, &play.Hero()));
    cEdCond chara;
    chara.m_Kind = kCondCharaVar;
    chara.m_LeftVarNo = 9;  // beyond the character variables: does not hold
    chara.m_Compare = 0;
    EXPECT_FALSE(scene.m_Conditions.EvalCondition(chara, &play.Hero()));
    EXPECT_EQ(play.Host.m_Closes, 0);
}

// Join 0 needs all conditions to hold and join 1 needs one of them; an unknown join such as 2 does
// not hold. An empty list follows the same logic: true for join 0, false for join 1.
TEST(Conditions, ListsJoinsAndComparisons)
{
    sPlayFixture play(kCommandRoom);
    cPlayScene& scene = play.Scene;
    scene.m_Run.SetStageVar(1, 5);
    cEdCondVector conds;
    EXPECT_TRUE(scene.m_Conditions.EvalConditionList(conds, 0, nullptr));
    EXPECT_FALSE(scene.m_Conditions.EvalConditionList(conds, 1, nullptr));
    conds.push_back(StageVarIs(1, 5));
    conds.push_back(StageVarIs(1, 6));
    EXPECT_FALSE(scene.m_Conditions.EvalConditionList(conds, 0, nullptr));
    EXPECT_TRUE(scene.m_Conditions.EvalConditionList(conds, 1, nullptr));
    EXPECT_FALSE(scene.m_Conditions.EvalConditionList(conds, 2, nullptr));
    cEdCond c = StageVarIs(1, 5);
    // Both sides are 5, so the comparisons that accept equal values hold (0, 2 and 3) and the
    // others fail. No character is passed, as a stage variable does not need one.
    const struct {
        uint8_t Compare;
        bool bHolds;
    } compares[] = {{0, true}, {1, false}, {2, true}, {3, true}, {4, false}, {5, false}, {6, false}};
    for (const auto& cmp : compares) {
        c.m_Compare = cmp.Compare;
        EXPECT_EQ(scene.m_Conditions.EvalCondition(c, nullptr), cmp.bHolds) << int(cmp.Compare);
    }
    c.m_Kind = 9;
    EXPECT_FALSE(scene.m_Conditions.EvalCondition(c, nullptr));
}

// HitKind returns the block's hit type, or 0 when the block does not hit the asking faction or its
// conditions do not hold. A no-hit faction of -1 exempts none of the factions tried.
TEST(BlockHitKind, ConditionsFactionsAndLatches)
{
    sPlayFixture play(kCommandRoom);
    cPlayScene& scene = play.Scene;
    const int32_t index = scene.m_Field.m_Blocks.Index(15, 12);
    // A reference into the live grid, so each change below affects the next HitKind call without a
    // new set-up.
    sBlockCell& cell = scene.m_Field.m_Blocks.At(index);
    cell.Block.m_GraphicNo = 1;
    cell.Block.m_HitType = 1;
    cell.Block.m_NoHitFaction = -1;
    EXPECT_EQ(scene.m_Field.HitKind(index, 0), 1);
    EXPECT_EQ(scene.m_Field.HitKind(index, 7), 1);
    cell.Block.m_NoHitFaction = 3;
    EXPECT_EQ(scene.m_Field.HitKind(index, 3), 0);
    EXPECT_EQ(scene.m_Field.HitKind(index, 0), 1);
    cell.Block.m_HitType = 2;
    cell.Block.m_CondList.push_back(StageVarIs(4, 1));
    EXPECT_EQ(scene.m_Field.HitKind(index, 0), 0);
    scene.m_Run.SetStageVar(4, 1);
    EXPECT_EQ(scene.m_Field.HitKind(index, 0), 2);
    scene.m_Run.SetStageVar(4, 0);
    EXPECT_EQ(scene.m_Field.HitKind(index, 0), 0);  // not latched
    // With the latch on, one query while the condition holds is enough to keep the block solid
    // later. HitKind is therefore more than a plain read: the call made while variable 4 is 1
    // decides what the call after it returns.
    cell.Block.m_CondLatch = 1;
    scene.m_Run.SetStageVar(4, 1);
    EXPECT_EQ(scene.m_Field.HitKind(index, 0), 2);
    scene.m_Run.SetStageVar(4, 0);
    EXPECT_EQ(scene.m_Field.HitKind(index, 0), 2);  // latched once it held
}
