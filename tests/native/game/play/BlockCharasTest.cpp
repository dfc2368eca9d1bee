// Block characters in scenarios: a hero on a moving one is carried, one
// that pushes crushes against a wall or the floor; and the placements of
// single collisions: the clearance a walker keeps and the flier's lack of
// it, landings after fast falls, fliers that pass or die, burial.

#include <gtest/gtest.h>

#include "native/game/PlayFixture.h"

namespace {

cChara& BlockChara(cPlayScene& scene)
{
    for (cChara& chara : scene.m_Cast.m_Charas) {
        if (chara.m_Chara.m_IsBlock) {
            return chara;
        }
    }
    return scene.m_Cast.m_Charas.front();
}

cChara& Walker(cPlayScene& scene)
{
    for (cChara& chara : scene.m_Cast.m_Charas) {
        if (!chara.m_Chara.m_IsBlock) {
            return chara;
        }
    }
    return scene.m_Cast.m_Charas.front();
}

// Frames until the condition holds, at most limit; whether it did.
template <class Fn>
bool RunUntil(sPlayFixture& play, int32_t limit, Fn fn)
{
    for (int32_t i = 0; i < limit && !fn(); ++i) {
        play.Frames(1);
    }
    return fn();
}

void MoveTo(const sStageViews& world, cCharaBase& obj, double x, double y)
{
    obj.m_X = x;
    obj.ClampXStage(world.Field);
    obj.m_Y = y;
    obj.ClampYStage(world.Field);
    obj.SaveBox();
}

// The hero with a flying setting and a block character standing still at
// (480, 400), without gravity, for single collisions.
struct sBlockMeeting : sPlayFixture {
    explicit sBlockMeeting(uint8_t fly = 0) : sPlayFixture(MeetingStage(fly)), Block(BlockChara(Scene))
    {
        MoveTo(Scene.m_World, Block, 480.0, 400.0);
    }
    static cStage MeetingStage(uint8_t fly)
    {
        cStage stage = MakeTextStage({"..........", "..P....B..", "..........", ".........."}, 1, 0.0);
        CharaAt(stage, 2, 1).m_Fly = fly;
        return stage;
    }
    cChara& Block;
};

}  // namespace

TEST(BlockCharas, AHeroOnAMovingBlockCharacterIsCarried)
{
    struct sCase {
        const char* szCase;
        double VX2, VY2;  // the block character's speed per sub-step
    };
    const sCase cases[] = {
        {"right", 2.0, 0.0},
        {"left", -1.5, 0.0},
        {"down", 0.0, 1.0},
        {"up and right", 1.0, -1.0},
    };
    for (const sCase& c : cases) {
        cStage stage = MakeTextStage({"..........", "....P.....", "..........", "....B.....", "..........",
                                      "..........", "..........", ".........."},
                                     1, 0.4);
        CharaAt(stage, 4, 3).m_FlowList.push_back(WatchFlow(kTrigRiddenByHero));
        CharaAt(stage, 4, 3).m_FlowList.push_back(WatchFlow(kTrigRiddenByChara));
        sPlayFixture play(stage);
        cPlayer& hero = play.Hero();
        cChara& block = BlockChara(play.Scene);
        ASSERT_TRUE(RunUntil(play, 60, [&] { return hero.m_bStanding != 0; })) << c.szCase;
        EXPECT_EQ(hero.m_Bottom, block.m_Y - 1) << c.szCase;
        EXPECT_TRUE(FlowRunning(block, kTrigRiddenByHero)) << c.szCase;
        EXPECT_TRUE(FlowRunning(block, kTrigRiddenByChara)) << c.szCase;

        block.m_VX2 = c.VX2;
        block.m_VY2 = c.VY2;
        play.Frames(1);  // the mount moves first; the rider follows it from then on
        const double dx = hero.m_X - block.m_X;
        const double dy = hero.m_Y - block.m_Y;
        const double blockX = block.m_X;
        const double blockY = block.m_Y;
        play.Frames(30);
        EXPECT_NEAR(block.m_X - blockX, 30 * c.VX2, 1e-9) << c.szCase;
        EXPECT_NEAR(block.m_Y - blockY, 30 * c.VY2, 1e-9) << c.szCase;
        EXPECT_NEAR(hero.m_X - block.m_X, dx, 1e-9) << c.szCase;
        EXPECT_NEAR(hero.m_Y - block.m_Y, dy, 1e-9) << c.szCase;
        EXPECT_EQ(hero.m_bStanding, 1) << c.szCase;
        EXPECT_EQ(hero.m_bDead, 0) << c.szCase;
    }
}

TEST(BlockCharas, ABlockCharacterCrushes)
{
    struct sCase {
        const char* szCase;
        std::vector<std::string> Rows;
        double VX2, VY2;
        bool bHero;  // the hero is the victim, else the computer character
    };
    const sCase cases[] = {
        {"hero against a wall", {"..........", ".B.P..#...", "##########"}, 1.0, 0.0, true},
        {"hero against a wall on the left", {"..........", ".#..P.B...", "##########"}, -1.0, 0.0, true},
        {"character against a wall", {"P.........", ".B.E..#...", "##########"}, 1.0, 0.0, false},
        {"hero under a descending one", {"...B......", "..........", "...P......", "##########"}, 0.0, 1.0,
         true},
        {"character under a descending one", {"P..B......", "..........", "...E......", "##########"}, 0.0,
         1.0, false},
    };
    for (const sCase& c : cases) {
        sPlayFixture play(MakeTextStage(c.Rows, 1, 0.4));
        play.Frames(10);  // everyone stands
        cChara& block = BlockChara(play.Scene);
        cCharaBase& victim = c.bHero ? static_cast<cCharaBase&>(play.Hero()) : Walker(play.Scene);
        ASSERT_EQ(victim.m_bDead, 0) << c.szCase;
        block.m_VX2 = c.VX2;
        block.m_VY2 = c.VY2;
        EXPECT_TRUE(RunUntil(play, 120, [&] { return victim.m_bDead != 0; })) << c.szCase;
        const int32_t sound = c.bHero ? kSeHeroDeath : kSeEnemyDeath;
        EXPECT_NE(std::find(play.Host.m_Sounds.begin(), play.Host.m_Sounds.end(), sound), play.Host.m_Sounds.end())
            << c.szCase;
    }
}

TEST(BlockCharas, APushKeepsAWalkersClearanceAndPutsAFlierBeside)
{
    struct sCase {
        const char* szCase;
        uint8_t Fly;     // 0 walking, 2 flying and hitting blocks
        bool bFromLeft;  // the block character is on the hero's left
        double Expected; // the hero's left (pushed from the left) or right edge from the block's near edge
    };
    const sCase cases[] = {
        {"walker from the left", 0, true, 1.5},
        {"walker from the right", 0, false, -1.5},
        {"flier from the left", 2, true, 1.0},
        {"flier from the right", 2, false, -1.0},
    };
    for (const sCase& c : cases) {
        sBlockMeeting play(c.Fly);
        cPlayer& hero = play.Hero();
        cChara& block = play.Block;
        // Three dots deep into the block character, level with its top.
        MoveTo(play.Scene.m_World, hero, c.bFromLeft ? block.m_Right - 2.0 : block.m_X - hero.m_Width + 3.0, 400.0);
        EXPECT_EQ(play.Scene.m_Blocks.CollideBlockCharas(hero), kPlayGoOn) << c.szCase;
        if (c.bFromLeft) {
            EXPECT_EQ(hero.m_X - block.m_Right, c.Expected) << c.szCase;
            EXPECT_EQ(hero.m_bContactL, 1) << c.szCase;
        } else {
            EXPECT_EQ(hero.m_Right - block.m_X, c.Expected) << c.szCase;
            EXPECT_EQ(hero.m_bContactR, 1) << c.szCase;
        }
        EXPECT_EQ(hero.m_bBumped, 1) << c.szCase;
    }
}

TEST(BlockCharas, AFastFallLandsEvenPastTheLowerThird)
{
    for (double vy : {3.0, 8.0, 14.0, 20.0}) {
        sBlockMeeting play;
        cPlayer& hero = play.Hero();
        cChara& block = play.Block;
        MoveTo(play.Scene.m_World, hero, block.m_X + 8.0, block.m_Y - hero.m_Height - 1.0);  // above it before the move
        hero.m_Y += vy;
        hero.ClampYStage(play.Scene.m_Field);
        hero.m_VY = vy;
        EXPECT_EQ(play.Scene.m_Blocks.CollideBlockCharas(hero), kPlayGoOn) << vy;
        EXPECT_EQ(hero.m_Bottom, block.m_Y - 1) << vy;
        EXPECT_EQ(hero.m_bStanding, 1) << vy;
        EXPECT_EQ(hero.m_BumpedId, block.m_Id) << vy;
        EXPECT_EQ(hero.m_VY, 0.0) << vy;
    }
}

TEST(BlockCharas, FliersPassOrDieAndTheBuriedDie)
{
    struct sCase {
        const char* szCase;
        uint8_t Fly;
        double OffsetX;  // the hero's left from the block character's left
        int Result;
        bool bMoved;
    };
    const sCase cases[] = {
        {"a flier that passes through blocks", 1, -12.0, kPlayGoOn, false},
        {"a flier that dies on blocks", 3, -12.0, kPlayDies, false},
        {"a walker at the edge is pushed out", 0, -12.0, kPlayGoOn, true},
        {"a walker inside is buried", 0, 4.0, kPlayDies, true},
    };
    for (const sCase& c : cases) {
        sBlockMeeting play(c.Fly);
        cPlayer& hero = play.Hero();
        cChara& block = play.Block;
        MoveTo(play.Scene.m_World, hero, block.m_X + c.OffsetX, block.m_Y + 4.0);
        const double x = hero.m_X;
        EXPECT_EQ(play.Scene.m_Blocks.CollideBlockCharas(hero), c.Result) << c.szCase;
        EXPECT_EQ(hero.m_X != x, c.bMoved) << c.szCase;
    }
}

TEST(BlockCharas, ARiderLiftedByAnImpactOrWalkingOffStopsRiding)
{
    sBlockMeeting play;
    cPlayer& hero = play.Hero();
    cChara& block = play.Block;
    MoveTo(play.Scene.m_World, hero, block.m_X + 8.0, block.m_Y - hero.m_Height + 2.0);
    play.Scene.m_Blocks.CollideBlockCharas(hero);
    ASSERT_EQ(hero.m_bStanding, 1);
    hero.m_bBumped = 0;
    play.Scene.m_Blocks.CollideBlockCharas(hero);  // still standing on it
    EXPECT_EQ(hero.m_bStanding, 1);
    EXPECT_EQ(hero.m_bBumped, 0);

    hero.m_KnockY = -1.0;
    hero.m_VY = -2.0;
    play.Scene.m_Blocks.CollideBlockCharas(hero);
    EXPECT_EQ(hero.m_bStanding, 0);
    EXPECT_EQ(hero.m_VY, -2.0);  // the impact lifts it: its speed is kept

    hero.m_KnockY = 0.0;
    hero.m_bStanding = 1;
    MoveTo(play.Scene.m_World, hero, block.m_Right + 1.0, block.m_Y - hero.m_Height);
    hero.m_VY = 0.5;
    play.Scene.m_Blocks.CollideBlockCharas(hero);  // nothing within 5 dots below its feet
    EXPECT_EQ(hero.m_bStanding, 0);
    EXPECT_EQ(hero.m_VY, 0.0);
    EXPECT_EQ(hero.m_bBumped, 1);
}

TEST(BlockCharas, ABlockCharacterAddedAfterTheActivityPassStillPushes)
{
    sBlockMeeting play;
    cPlayer& hero = play.Hero();
    play.Block.m_bDead = 1;
    play.Scene.UpdateActivity();  // no living block character left
    MoveTo(play.Scene.m_World, hero, play.Block.m_X + 4.0, play.Block.m_Y + 4.0);
    EXPECT_EQ(play.Scene.m_Blocks.CollideBlockCharas(hero), kPlayGoOn);

    cChara copy = play.Block;
    copy.m_bDead = 0;
    copy.m_bActive = 1;
    play.Scene.m_Cast.AddChara(copy);
    EXPECT_EQ(play.Scene.m_Blocks.CollideBlockCharas(hero), kPlayDies);  // buried in the new one
}
