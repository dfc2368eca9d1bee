// One frame of play: pause, stop and replay input, the clock and the time
// limit, the sub-steps, the hero's deaths and the stand-in hero; and the
// same input giving the same states bit for bit.

#include <gtest/gtest.h>

#include <cstring>

#include "data/database/Database.h"
#include "native/game/PlayFixture.h"
#include "sample/HeavyStage.h"

namespace {

// Plays small text stages for a fixed number of frames and checks the scene, the hero and the
// host's records afterwards. Stage records are changed before the fixture is built from them,
// while input, lives and scene state are set between frames. Two longer runs fold object states
// into a hash and compare it with a fixed value, so a change in the order or rounding of the
// arithmetic shows up. The last tests lay a floor of blocks with an action or an item and let the
// hero drop onto it.
const std::vector<std::string> kRoom = {
    "....................",
    "..P.................",
    "....................",
    "########.....#######",
    "########.....#######",
};

}  // namespace

TEST(PlayStep, SpaceEntersThePauseMenu)
{
    sPlayFixture play(kRoom);
    // A sub-state other than 0, so that the saved copy can be told from a default.
    play.Scene.m_SubState = 5;
    play.Host.m_KeyDown = kVkSpace;
    play.Frames(1);
    EXPECT_EQ(play.Scene.m_State, kPlayPause);
    EXPECT_EQ(play.Scene.m_SavedState, kPlayRunning);
    EXPECT_EQ(play.Scene.m_SavedSubState, 5);
    EXPECT_EQ(play.Host.m_Sounds, std::vector<int32_t>{kSeMenu});
}

TEST(PlayStep, AStopRequestClosesWithoutAStep)
{
    sPlayFixture play(kRoom);
    // The hero starts with an empty row beneath him, so a single step of falling would change this
    // height.
    const double y = play.Hero().m_Y;
    play.Host.m_bStopRequested = true;
    play.Frames(1);
    EXPECT_EQ(play.Host.m_Closes, 1);
    EXPECT_EQ(play.Hero().m_Y, y);
    EXPECT_EQ(play.Scene.m_PlayFrames, 0);
}

TEST(PlayStep, ClockAndTimeLimitCountFrames)
{
    cStage stage = MakeTextStage(kRoom);
    stage.m_bTimeLimit = 1;
    stage.m_TimeLimit = 2;
    sPlayFixture play(stage);
    play.Frames(59);
    // The limit drops by one at every 60th frame: still 2 after 59, 1 after 60 and 0 after 120,
    // when the hero dies.
    EXPECT_EQ(play.Scene.m_Run.m_TimeLimit, 2);
    play.Frames(1);
    EXPECT_EQ(play.Scene.m_Run.m_TimeLimit, 1);
    EXPECT_EQ(play.Scene.m_PlayFrames, 60);
    // The same 60 frames read as 100 here, so this clock runs on a finer scale than m_PlayFrames.
    EXPECT_EQ(play.Scene.m_PlayTime, 100);
    play.Frames(60);
    EXPECT_EQ(play.Scene.m_Run.m_TimeLimit, 0);
    EXPECT_EQ(play.Hero().m_bDead, 1);  // time is out: the hero dies
    EXPECT_EQ(play.Host.m_Sounds.back(), kSeHeroDeath);
}

TEST(PlayStep, ATimeLimitOfZeroRunsOutAtTheFirstCount)
{
    cStage stage = MakeTextStage(kRoom);
    stage.m_bTimeLimit = 1;
    stage.m_TimeLimit = 0;
    sPlayFixture play(stage);
    // The limit is looked at only when a count falls due, so a limit of 0 still leaves the hero 59
    // frames.
    play.Frames(59);
    EXPECT_EQ(play.Hero().m_bDead, 0);
    play.Frames(1);
    EXPECT_EQ(play.Hero().m_bDead, 1);
}

TEST(PlayStep, EveryObjectMovesOncePerSubStep)
{
    for (int32_t level : {1, 4, 10}) {
        sPlayFixture play(kRoom, level, 0.8);
        // The count is compared with its value before the frames, so sub-steps made during set-up
        // would not matter. At level 4, three frames add 12.
        const int32_t before = play.Scene.m_SubStepCount;
        play.Frames(3);
        EXPECT_EQ(play.Scene.m_SubStepCount - before, 3 * level) << level;
        EXPECT_EQ(play.Scene.m_Run.m_SubStep, level) << level;
    }
}

TEST(PlayStep, TheHeroFallsOutOfTheStageAndTriesAgain)
{
    std::vector<std::string> rows = kRoom;
    // The floor is open at columns 8 to 12, and the hero starts at column 10.
    rows[1] = "..........P.........";  // above the gap
    sPlayFixture play(rows, 10, 0.8);
    play.Host.m_Lives = 3;
    // Ends as soon as the scene leaves the running state; the 200 frames only keep a hero who does
    // not fall from looping for ever.
    for (int frame = 0; frame < 200 && play.Scene.m_State == kPlayRunning; ++frame) {
        play.Frames(1);
    }
    EXPECT_EQ(play.Scene.m_State, kPlayReady);  // a life used, the stage set up again
    EXPECT_EQ(play.Host.m_Lives, 2);
    EXPECT_EQ(play.Hero().m_bDead, 0);
    // The same fall with no life left. The state is put back to running by hand, as the loop would
    // not run at all from the ready state.
    play.Host.m_Lives = 0;
    play.Scene.m_State = kPlayRunning;
    for (int frame = 0; frame < 200 && play.Scene.m_State == kPlayRunning; ++frame) {
        play.Frames(1);
    }
    EXPECT_EQ(play.Scene.m_State, kPlayGameOver);
}

TEST(PlayStep, InfiniteLivesNeverEndTheGame)
{
    std::vector<std::string> rows = kRoom;
    rows[1] = "..........P.........";
    sPlayFixture play(rows, 10, 0.8);
    play.Host.m_Lives = kUnlimitedLives;
    for (int round = 0; round < 3; ++round) {
        // Each fall ends in the ready state, so the next round has to be put back into play first.
        play.Scene.m_State = kPlayRunning;
        for (int frame = 0; frame < 200 && play.Scene.m_State == kPlayRunning; ++frame) {
            play.Frames(1);
        }
        EXPECT_EQ(play.Scene.m_State, kPlayReady) << round;
    }
    EXPECT_EQ(play.Host.m_Lives, kUnlimitedLives);
}

TEST(PlayStep, AnEndRequestFinishesTheStage)
{
    cStage stage = MakeTextStage(kRoom);
    // Column 2, row 1 is the cell of the P, so this flow belongs to the hero. It is added before
    // the fixture sets the stage up from the record.
    CharaAt(stage, 2, 1).m_FlowList.push_back(MakeFlow(kTrigAlways, {MarkCommand(2)}));
    sPlayFixture play(stage);
    play.Frames(1);
    EXPECT_EQ(play.Scene.m_State, kPlayStageEnd);
    EXPECT_EQ(play.Hero().m_bFinished, 1);
    EXPECT_EQ(play.Hero().m_bDead, 0);
}

TEST(PlayStep, ButtonsReadZeroUntilReleasedAfterAMenu)
{
    sPlayFixture play(kRoom);
    // The same flag the pause menu leaves behind when it closes.
    play.Scene.m_Hero.m_bButtonWait = 1;
    play.Host.Press(kDirRight, 1);
    play.Frames(1);
    EXPECT_EQ(play.Host.Input().m_Buttons, 0);
    play.Host.Press(0, 0);
    // This frame sees the button up, which ends the wait; the press after it is read as usual.
    play.Frames(1);
    play.Host.Press(0, 1);
    play.Frames(1);
    EXPECT_EQ(play.Host.Input().m_Buttons, 1);
}

TEST(PlayStep, TheEndOfAReplayStartsTheStageAgain)
{
    class cReplayEnd : public cTestHost {
    public:
        bool FetchReplayWords(uint16_t& dir, uint16_t& buttons) override
        {
            dir = kDirRight;
            buttons = 0;
            // True for three calls, while the counter goes from 3 to 0, and false on the fourth.
            // The words are filled in even then.
            return m_Frames-- > 0;
        }
        int m_Frames = 3;
    };
    // Host, stage and scene are put together by hand, because the fixture's own host has no replay
    // to hand out.
    cReplayEnd host;
    host.Flags().TitleItem = kTitleReplay;
    cStage stage = MakeTextStage(kRoom);
    cPlayScene scene(host);
    scene.m_Data.UseStage(&stage);
    scene.SetStage(0, 1);
    scene.m_State = kPlayRunning;
    // The three frames that get replay words stay in play. The fourth finds none, and that sends
    // the scene back to ready.
    for (int i = 0; i < 3; ++i) {
        scene.Frame();
        EXPECT_EQ(scene.m_State, kPlayRunning);
    }
    EXPECT_EQ(host.Input().m_Dir, kDirRight);
    scene.Frame();
    EXPECT_EQ(scene.m_State, kPlayReady);
}

TEST(PlayStep, TheHeroWalksAndJumpsOnTheBlocksByItsFlows)
{
    cStage stage = MakeTextStage(kRoom);
    GiveHeroControls(stage, 20, 4);
    sPlayFixture play(stage);
    cPlayer& hero = play.Hero();
    // Time to fall and land, so that the walk is measured from the floor.
    play.Frames(30);
    // The floor's top is at 32 x 13 = 416, and the hero's bottom rests one dot above it, at 415.
    const double floorBottom = 32.0 * 13 - 1;
    EXPECT_EQ(TruncToInt(hero.m_Bottom), floorBottom);
    const double x = hero.m_X;
    for (int frame = 0; frame < 20; ++frame) {
        play.Host.Press(kDirRight, 0);
        play.Frames(1);
    }
    EXPECT_NEAR(hero.m_X - x, 40.0, 1e-9);  // 2 dots a frame
    EXPECT_EQ(TruncToInt(hero.m_Bottom), floorBottom);
    play.Host.Press(0, 1);
    play.Frames(1);
    play.Host.Press(0, 0);
    double top = hero.m_Y;
    for (int frame = 0; frame < 60; ++frame) {
        play.Frames(1);
        // Y grows downwards, so the smallest value is the highest point of the jump.
        top = std::min(top, hero.m_Y);
    }
    EXPECT_LT(top, hero.m_Y - 40.0);  // it rose about four half blocks
    EXPECT_EQ(TruncToInt(hero.m_Bottom), floorBottom);
    EXPECT_EQ(hero.m_bDead, 0);
}

namespace {

// The bits of the states play keeps of its objects.
uint64_t StateHash(cPlayScene& scene)
{
    uint64_t h = 1469598103934665603ull;
    // Takes the bytes one after another, xor first and then multiply, so their order counts as
    // well as their values.
    auto mix = [&h](const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h = (h ^ b[i]) * 1099511628211ull;
        }
    };
    auto actor = [&mix](const cCharaBase& a) {
        // Copied into plain arrays of one type, so no padding bytes get into the hash. Doubles go
        // in by their bits: a difference in the last place, or between 0.0 and -0.0, gives another
        // result.
        const double d[] = {a.m_X, a.m_Y, a.m_Right, a.m_Bottom, a.m_VX, a.m_VY, a.m_KnockX, a.m_KnockY};
        mix(d, sizeof(d));
        const int32_t i[] = {a.m_bDead, a.m_bAirborne, a.m_AirCount, a.m_bContactD, a.m_HP, a.m_bFacing};
        mix(i, sizeof(i));
    };
    // The hero goes first and the characters follow in list order, so reordering them changes the
    // hash even when no state differs.
    actor(scene.m_Cast.Hero());
    for (const cChara& c : scene.m_Cast.m_Charas) {
        actor(c);
    }
    const double scroll[] = {scene.m_Field.m_ScrollX.m_Position, scene.m_Field.m_ScrollY.m_Position};
    mix(scroll, sizeof(scroll));
    return h;
}

// The states of the heavy stage's objects, its shots among them, after some
// seconds of play: hundreds of fliers and their shots meeting blocks, each
// other and the screen's edges.
uint64_t HeavyRun()
{
    // The project holds only a pointer to the database, so db is declared first and outlives the
    // scene that plays from it.
    const cDatabase db = HeavyDatabase();
    sPlayProject project;
    project.pDatabase = &db;
    sPlayFixture play(HeavyStage(false), project);
    for (int frame = 0; frame < 240; ++frame) {
        // Forced back to running before every step, so that a death or a stage end cannot cut the
        // run short.
        play.Scene.m_State = kPlayRunning;
        play.Scene.UpdatePlay();
    }
    uint64_t h = StateHash(play.Scene);
    // StateHash leaves the shots out, so they are folded in here, one 64-bit word per value
    // instead of byte by byte.
    for (const cShotActor& shot : play.Scene.m_Cast.m_Shots) {
        const double d[] = {shot.m_X, shot.m_Y, shot.m_VX, shot.m_VY};
        for (double v : d) {
            uint64_t bits = 0;
            std::memcpy(&bits, &v, sizeof(bits));
            h = (h ^ bits) * 1099511628211ull;
        }
    }
    // The number of shots goes into the top 16 bits; 3 shots, for example, flip bits 48 and 49.
    return h ^ (static_cast<uint64_t>(play.Scene.m_Cast.m_Shots.size()) << 48);
}

uint64_t ScriptedRun()
{
    std::vector<std::string> rows = {
        "..............................",
        "..P......E........E...........",
        "............###...............",
        "######............#####.....##",
        "######..........########....##",
    };
    // 0.37 has no exact binary form, so falling keeps rounding, and a build that rounds otherwise
    // drifts away.
    cStage stage = MakeTextStage(rows, 13, 0.37);
    GiveHeroControls(stage, 33, 5);
    cEdCommand jump = MakeCommand(kCmdJump, 1, 1, {0, 0, 5, 0, 0});
    // The first E, at column 9, gets a jump and a wait in a flow that always applies, so it keeps
    // moving without input.
    CharaAt(stage, 9, 1).m_FlowList.push_back(MakeFlow(kTrigAlways, {jump, MakeCommand(kCmdWait, 3)}));
    sPlayFixture play(stage);
    cLcgRandom script;
    // A fixed seed makes the buttons the same in every run.
    script.Seed(99);
    for (int frame = 0; frame < 400; ++frame) {
        const int32_t r = script.Next();
        // Bit 0 means right, else bit 1 means left, else no direction. The button needs bits 4 and
        // 5 together. So r = 0x32 walks left with the button down.
        play.Host.Press(static_cast<uint16_t>((r & 1) ? kDirRight : ((r & 2) ? kDirLeft : 0)),
                        static_cast<uint16_t>((r & 0x30) == 0x30 ? 1 : 0));
        // The random walk may kill the hero; putting the state back keeps all 400 frames in play.
        play.Scene.m_State = kPlayRunning;
        play.Frames(1);
    }
    return StateHash(play.Scene);
}

}  // namespace

TEST(PlayStep, TheSameInputGivesTheSameStatesInEveryBuild)
{
    const uint64_t first = ScriptedRun();
    // A second run in the same process has to agree, which would catch state carried over from the
    // first.
    EXPECT_EQ(ScriptedRun(), first);
    // The same value in the 64-bit native build and the 32-bit (SSE2) build.
    EXPECT_EQ(first, 0x49b2ddd84882f7b7ull) << std::hex << first;
}

TEST(PlayStep, TheHeavyStagePlaysAsItAlwaysHas)
{
    const uint64_t hash = HeavyRun();
    // Any change to what is hashed, to its order or to the play arithmetic alters this value. On a
    // mismatch the message prints the new one in hex.
    EXPECT_EQ(hash, 0xe5fc864181adfc13ull) << std::hex << hash;
}

namespace {

// The hero standing on a floor whose block under it has an action.
struct sActionFloor : sPlayFixture {
    // Floor is static because it runs before the base class exists. The 20 frames let the hero
    // come down onto the blocks, so a test starts after the first contact.
    sActionFloor(uint8_t action, int32_t value) : sPlayFixture(Floor(action, value)) { Frames(20); }
    static cStage Floor(uint8_t action, int32_t value)
    {
        cStage stage = MakeTextStage(kRoom);
        for (int32_t x = 0; x < 20; ++x) {
            // Row 3 is the upper floor row, the one the hero lands on. The loop covers its full
            // width, the gap's cells included.
            cEdBlock& block = stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, 3))];
            block.m_Action = action;
            block.m_ActionX = value;
        }
        return stage;
    }
};

}  // namespace

TEST(BlockAction, AJumpBlockBouncesTheHero)
{
    sActionFloor play(1, 4);
    // The first bounce can fall within the constructor's frames, so it is recognised by its sound
    // and not by a height.
    const auto bounced = [&play]() {
        return std::find(play.Host.m_Sounds.begin(), play.Host.m_Sounds.end(), kSeBlockJump) != play.Host.m_Sounds.end();
    };
    ASSERT_TRUE(bounced());
    const double floorTop = 32.0 * 13;
    double top = play.Hero().m_Bottom;
    for (int frame = 0; frame < 30; ++frame) {
        play.Frames(1);
        top = std::min(top, play.Hero().m_Bottom);
    }
    // Heights shrink upwards: the hero's bottom has to get above 416 - 50 = 366.
    EXPECT_LT(top, floorTop - 50.0);  // up to about 4 half blocks
}

TEST(BlockAction, ANoJumpBlockAndAPushingBlock)
{
    sActionFloor noJump(2, 0);
    EXPECT_EQ(noJump.Hero().m_bNoJump, 1);
    sActionFloor push(5, 10);  // 1 dot a frame to the right
    // Taken after the landing and with no direction pressed, so the 10 dots over 10 frames come
    // from the block alone.
    const double x = push.Hero().m_X;
    push.Frames(10);
    EXPECT_NEAR(push.Hero().m_X - x, 10.0, 1e-9);
    EXPECT_EQ(push.Hero().m_bNoJump, 0);
}

TEST(BlockAction, ABlockGivesItsItemOncePerSecond)
{
    cStage stage = MakeTextStage(kRoom);
    cEdItem bonus;
    bonus.m_GraphicNo = 4;
    bonus.m_SoundNo = 3;
    stage.m_PaletteItems.push_back(bonus);
    // The item was just appended, so its number is the last index of the palette.
    const int16_t number = static_cast<int16_t>(stage.m_PaletteItems.size() - 1);
    for (int32_t x = 0; x < 20; ++x) {
        cEdBlock& block = stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, 3))];
        block.m_ItemPalette = 2;
        block.m_ItemNo = number;
    }
    sPlayFixture play(stage);
    play.Frames(30);  // landed and took it
    const auto taken = [&play]() {
        // The item's sound number 3 is played as 16 + 3 = 19, and counting that sound counts the
        // times it was taken.
        return std::count(play.Host.m_Sounds.begin(), play.Host.m_Sounds.end(), 16 + 3);
    };
    EXPECT_EQ(taken(), 1);
    // Frame 70 still shows one item and frame 100 shows two, which fits a wait of 60 frames after
    // a landing between frames 11 and 30.
    play.Frames(40);
    EXPECT_EQ(taken(), 1);
    play.Frames(30);
    EXPECT_EQ(taken(), 2);  // a second later
    EXPECT_GT(play.Hero().m_ItemBlockCount, 0);
}
