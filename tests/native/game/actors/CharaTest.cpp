// The runtime character: HP and SP, damage and its triggers, death and its
// links, conditions; and its motion: landing, ceilings, impacts, knock-back,
// jumps and cells.

#include <gtest/gtest.h>

#include <cmath>

#include "native/game/PlayFixture.h"

namespace {

// An empty row lies between the characters and the floor, so both start in the air. The E is at
// column 7, row 1, the cell that WithFlow looks up.
const std::vector<std::string> kRoom = {
    "..........",
    "..P....E..",
    "..........",
    "##########",
};

// A room whose computer character has one flow of the given trigger; the
// flow's running shows that the trigger fired.
struct sTriggerRoom : sPlayFixture {
    explicit sTriggerRoom(int32_t trigger) : sPlayFixture(WithFlow(trigger)) {}
    // Static, because it runs to build the argument of the base constructor, before the room
    // exists. The flow has to be in the stage by then, as the play is set up from that record.
    static cStage WithFlow(int32_t trigger)
    {
        cStage stage = MakeTextStage(kRoom);
        CharaAt(stage, 7, 1).m_FlowList.push_back(MakeFlow(trigger, {MarkCommand(1, 10)}));
        return stage;
    }
    // Looks at the running flag of the only flow, so it has to be asked while that flow is still
    // going.
    bool Fired() { return FirstChara().m_Flows.At(0).m_bRunning != 0; }
};

}  // namespace

TEST(CharaStatus, BodyAttackBelowDefenceStillHurtsTheFlows)
{
    sTriggerRoom room(kTrigDamage);
    cChara& chara = room.FirstChara();
    // A power of 3 against a defence of 5 leaves no damage. The HP stay as they are and no kill is
    // reported, but the damage trigger must start its flow all the same.
    chara.m_Chara.m_Defense = 5;
    room.Hero().m_Chara.m_BodyPower = 3;
    const int32_t hp = chara.m_HP;
    EXPECT_EQ(chara.DamageFromChara(room.Scene.m_World, room.Hero()), 0);
    EXPECT_EQ(chara.m_HP, hp);
    EXPECT_TRUE(room.Fired());
}

TEST(CharaStatus, DamageAndItsKill)
{
    sPlayFixture play(kRoom);
    cChara& chara = play.FirstChara();
    // Each hit takes 5 - 2 = 3, so the HP go 6, 3, 0. The result becomes 1 only with the hit that
    // reaches 0.
    chara.m_Chara.m_Defense = 2;
    chara.m_HP = 6;
    play.Hero().m_Chara.m_BodyPower = 5;
    EXPECT_EQ(chara.DamageFromChara(play.Scene.m_World, play.Hero()), 0);
    EXPECT_EQ(chara.m_HP, 3);
    EXPECT_EQ(chara.DamageFromChara(play.Scene.m_World, play.Hero()), 1);
    EXPECT_EQ(chara.m_HP, 0);
}

TEST(CharaStatus, InvincibleRefusesDamageButNotForceOrHeal)
{
    sPlayFixture play(kRoom);
    cChara& chara = play.FirstChara();
    // The second argument of ChangeHP forces the change. The plain loss is refused, the forced one
    // takes 5 to 2, and the gain of 4 gives 6 although it is not forced.
    chara.m_Chara.m_Invincible = 1;
    chara.m_HP = 5;
    EXPECT_EQ(chara.ChangeHP(-3, false, false), 0);
    EXPECT_EQ(chara.m_HP, 5);
    chara.ChangeHP(-3, true, false);
    EXPECT_EQ(chara.m_HP, 2);
    chara.ChangeHP(4, false, false);
    EXPECT_EQ(chara.m_HP, 6);
}

TEST(CharaStatus, HealIsCappedAndShowsItsGauge)
{
    sPlayFixture play(kRoom);
    cChara& chara = play.FirstChara();
    // The record's m_HP is the maximum and the character's own m_HP the current value. Of the 100
    // asked for only 5 fit, and the gauge shows those: 5 of 100 on a length of 50 is 2.5.
    chara.m_Chara.m_HP = 100;
    chara.m_HP = 95;
    EXPECT_EQ(chara.ChangeHP(100, false, true), 0);
    EXPECT_EQ(chara.m_HP, 100);
    EXPECT_EQ(chara.m_HpGauge.m_FramesLeft, 120);
    EXPECT_DOUBLE_EQ(chara.m_HpGauge.m_Change, 2.5);
    EXPECT_EQ(chara.m_HpGauge.m_Length, 50);
}

TEST(CharaStatus, ScoreTotalStaysInItsRange)
{
    sPlayFixture play(kRoom);
    cChara& chara = play.FirstChara();
    // 999990 + 20 would be 1000010 and stops at 999999. The second death then takes off 1000000,
    // which would give -1 and stops at 0.
    play.Scene.m_Field.m_Values.ScoreTotal = 999990;
    chara.m_Chara.m_Score = 20;
    EXPECT_EQ(chara.Die(play.Scene.m_World), 0);
    EXPECT_EQ(play.Scene.m_Field.m_Values.ScoreTotal, 999999);
    cChara& other = play.Scene.m_Cast.AddChara(cChara());
    other.m_Chara.m_Score = -1000000;
    other.Die(play.Scene.m_World);
    EXPECT_EQ(play.Scene.m_Field.m_Values.ScoreTotal, 0);
}

TEST(CharaStatus, DeathClearsEveryLinkToTheCharacter)
{
    sPlayFixture play(kRoom);
    cChara& victim = play.FirstChara();
    // The reference to the victim is used again after this call, so adding a character must not
    // move those already in the cast.
    cChara& hunter = play.Scene.m_Cast.AddChara(cChara());
    hunter.SetTarget(&victim);
    cShotActor& shot = play.Scene.m_Cast.AddShot(cShotActor());
    shot.SetTarget(&victim);
    // The last check looks for the victim in the hero's list of pursuers. It would prove nothing
    // if the victim had not been aiming at the hero from the start.
    ASSERT_EQ(victim.m_pTarget, &play.Hero());
    EXPECT_EQ(victim.Die(play.Scene.m_World), 0);
    EXPECT_EQ(victim.m_bDead, 1);
    EXPECT_EQ(hunter.m_pTarget, nullptr);
    EXPECT_EQ(shot.m_pTarget, nullptr);
    EXPECT_EQ(victim.m_pTarget, nullptr);
    EXPECT_TRUE(play.Hero().m_TargetedBy.empty() ||
                std::find(play.Hero().m_TargetedBy.begin(), play.Hero().m_TargetedBy.end(), &victim) ==
                    play.Hero().m_TargetedBy.end());
}

TEST(CharaStatus, DeathWhoseItemEndsTheStageKeepsTheLinks)
{
    sPlayFixture play(kRoom);
    cChara& victim = play.FirstChara();
    // Die runs the carried item's commands before it marks the character dead or cuts links. When
    // one of them ends the stage, Die returns 1 at that point, so the flag stays 0 and the hunter
    // keeps its target.
    victim.m_Carried.m_bCarried = 1;
    victim.m_Carried.m_bActive = 1;  // as a carried item is set up
    victim.m_Carried.m_Item.m_GraphicNo = 3;
    victim.m_Carried.m_Item.m_CmdList.push_back(MakeCommand(2, 0, 0, {0, 0, 0, 0, 0}));
    cChara& hunter = play.Scene.m_Cast.AddChara(cChara());
    hunter.SetTarget(&victim);
    EXPECT_EQ(victim.Die(play.Scene.m_World), 1);
    EXPECT_EQ(victim.m_bDead, 0);
    EXPECT_EQ(hunter.m_pTarget, &victim);
}

TEST(CharaConditions, CentreDistanceZeroHoldsOnlyOnTheCentre)
{
    sPlayFixture play(kRoom);
    cChara& chara = play.FirstChara();
    cEdCond cond;
    cond.m_Kind = kCondDistance;
    cond.m_Shape = 6;
    cond.m_Value = 0;
    // With the hero's size and position copied, both centres fall on the same point. The size
    // matters: equal corners with different sizes would give different centres.
    chara.m_Width = play.Hero().m_Width;
    chara.m_Height = play.Hero().m_Height;
    chara.m_X = play.Hero().m_X;
    chara.m_Y = play.Hero().m_Y;
    EXPECT_TRUE(chara.CheckDistanceCond(play.Scene.m_World, cond));
    chara.m_X += 1.0;
    EXPECT_FALSE(chara.CheckDistanceCond(play.Scene.m_World, cond));
    // A compare value of 1 turns the answer round, so the same offset of one dot that failed now
    // holds.
    cond.m_Compare = 1;
    EXPECT_TRUE(chara.CheckDistanceCond(play.Scene.m_World, cond));
}

TEST(CharaConditions, StatesOfTheSubjectAndItsTarget)
{
    sPlayFixture play(kRoom);
    cChara& chara = play.FirstChara();
    cEdCond cond;
    cond.m_Kind = kCondState3;
    chara.m_bFacing = 0;
    cond.m_LeftStatus = 0;  // facing left
    EXPECT_TRUE(chara.CheckStateCond(play.Scene.m_Field, cond));
    cond.m_Compare = 1;
    EXPECT_FALSE(chara.CheckStateCond(play.Scene.m_Field, cond));
    cond.m_Compare = 0;
    cond.m_LeftTarget = 1;  // the target: the hero
    play.Hero().m_bFacing = 1;
    EXPECT_FALSE(chara.CheckStateCond(play.Scene.m_Field, cond));
    // Without a target there is nobody to ask about, and the condition is false instead of reading
    // through a null pointer.
    chara.SetTarget(nullptr);
    EXPECT_FALSE(chara.CheckStateCond(play.Scene.m_Field, cond));

    cEdCond status;
    status.m_Kind = kCondState;
    status.m_LeftStatus = 5;  // giant size
    status.m_LeftVarNo = 1;
    EXPECT_TRUE(chara.CheckStatusCond(play.Scene.m_Field, status));
    status.m_LeftTarget = 2;  // the system: horizontal scroll type
    status.m_LeftStatus = 0;
    status.m_LeftVarNo = 0;
    EXPECT_TRUE(chara.CheckStatusCond(play.Scene.m_Field, status));
    status.m_LeftStatus = 7;
    EXPECT_FALSE(chara.CheckStatusCond(play.Scene.m_Field, status));
}

TEST(CharaMotion, LandingPutsTheBottomOnTheRowAbove)
{
    sPlayFixture play(kRoom);
    cChara& chara = play.FirstChara();
    // Rows are 32 dots high. The new bottom is the old one less its whole-number place in the row
    // and one more, with the fraction kept. For 415.4 the place is 415 & 31 = 31, so 32 comes off
    // and 383.4 is left. For 384.0 it is 0, so just 1 comes off.
    const struct {
        double Bottom;
        double Landed;
    } cases[] = {{415.4, 383.4}, {384.0, 383.0}, {383.5, 351.5}};
    for (const auto& c : cases) {
        // The bottom is inclusive, at Y plus the height less 1, hence the 1 when the top is worked
        // out from it.
        chara.m_Y = c.Bottom - (chara.m_Height - 1);
        chara.ClampYStage(play.Scene.m_Field);
        // Set again in every round, because the landing before has cleared both the fall and the
        // airborne flag.
        chara.m_VY = 3.0;
        chara.m_bAirborne = 1;
        chara.LandOnBlock(play.Scene.m_World);
        EXPECT_DOUBLE_EQ(chara.m_Bottom, c.Landed) << c.Bottom;
        EXPECT_EQ(chara.m_VY, 0.0);
        EXPECT_EQ(chara.m_bAirborne, 0);
        EXPECT_EQ(chara.m_bContactD, 1);
    }
}

TEST(CharaMotion, CeilingPutsTheTopOnTheNextRow)
{
    sPlayFixture play(kRoom);
    cChara& chara = play.FirstChara();
    // The 4 dots into the row are taken off and a whole row added: 420 - 4 + 32 = 448.
    chara.m_Y = 420.0;  // 420 & 31 = 4
    chara.ClampYStage(play.Scene.m_Field);
    chara.m_VY = -3.0;
    chara.HitCeiling(play.Scene.m_World);
    EXPECT_EQ(chara.m_Y, 448.0);
    EXPECT_EQ(chara.m_VY, 0.0);
    EXPECT_EQ(chara.m_bContactU, 1);
    EXPECT_EQ(chara.m_bAfterCeiling, 1);
}

TEST(CharaMotion, ImpactAfterResistance)
{
    sPlayFixture play(kRoom);
    cChara& chara = play.FirstChara();
    // A resistance of 7 against an impact of 5 leaves nothing, and the result stops at 0 instead
    // of pulling the other way. The character still counts as knocked.
    chara.m_Chara.m_ImpactResist = 7;
    chara.ApplyImpact(play.Scene.m_Field, 5, 1.0, 0.0);
    EXPECT_EQ(chara.m_KnockX, 0.0);
    EXPECT_EQ(chara.m_bKnocked, 1);
    chara.m_bKnocked = 0;
    // A leftover speed against the direction of the coming push, which must be cancelled or it
    // would eat into the knock-back.
    chara.m_VX2 = -1.0;
    chara.m_Chara.m_ImpactResist = 0;
    chara.ApplyImpact(play.Scene.m_Field, 30, 1.0, 0.0);  // capped at 20 half blocks
    double vx = 0.0, vy = 0.0;
    LaunchVelocity(play.Scene.m_Field, vx, vy, 20, 1.0, 0.0);
    EXPECT_EQ(chara.m_KnockX, vx);
    EXPECT_EQ(chara.m_VX2, 0.0);  // opposite to the push
}

TEST(CharaMotion, KnockBackDecaysToZeroWithoutOvershoot)
{
    sPlayFixture play(kRoom, 1);  // F = 1
    cChara& chara = play.FirstChara();
    // One call takes off 1 here. 0.3 is less than that, so it ends at 0 and not at -0.7; -2.5
    // keeps its sign and becomes -1.5.
    chara.m_KnockX = 0.3;
    chara.DecayKnockbackX(play.Scene.m_Field);
    EXPECT_EQ(chara.m_KnockX, 0.0);
    chara.m_KnockY = -2.5;
    chara.DecayKnockbackY(play.Scene.m_Field);
    EXPECT_EQ(chara.m_KnockY, -1.5);
}

TEST(CharaMotion, JumpFormulas)
{
    sPlayFixture play(kRoom, 1, 0.4);  // g = 0.4 per sub-step
    // Gravity is added before the first move, so even a height of 0 needs one g upward. For 48
    // dots the launch is 16 g = 6.4, since 0.4 * (15 + 14 + ... + 1) = 48.
    EXPECT_DOUBLE_EQ(JumpSpeed(play.Scene.m_Field, 0.0, 1), -0.4);
    EXPECT_DOUBLE_EQ(JumpSpeed(play.Scene.m_Field, 48.0, 1), -6.4);
    // The player's jump is damped by 0.99 - K2 x 0.025, K2 being 0.
    EXPECT_DOUBLE_EQ(JumpSpeed(play.Scene.m_Field, 48.0, 0), -6.4 * 0.99);
    // 6.4 / 0.4 gives 16 steps, and one more is counted, 17. JumpDuration turns that into tenths
    // of 6 sub-steps, 17 / 6 + 1 = 3, rounding so that the top is always inside the time.
    EXPECT_EQ(JumpApexSteps(play.Scene.m_Field, -6.4), 17);
    EXPECT_EQ(JumpDuration(play.Scene.m_Field, 3, 1), 17 / 6 + 1);
    play.Scene.m_Field.m_Values.Gravity = 0.0;
    EXPECT_EQ(JumpApexSteps(play.Scene.m_Field, -6.4), 0);  // no apex without gravity: no time, no division
}

TEST(CharaMotion, HundredthSpeedsAreDividedByTheSubSteps)
{
    sPlayFixture play(kRoom, 4);
    EXPECT_DOUBLE_EQ(SpeedFromHundredths(play.Scene.m_Field, 10), 10 * 0.01 / 4.0);
    // The friction set up for a character goes through the same conversion, so it must change
    // together with SpeedFromHundredths.
    EXPECT_DOUBLE_EQ(play.FirstChara().m_Friction, play.FirstChara().m_Chara.m_Brake * 0.01 / 4.0);
}

TEST(CharaMotion, PlaceOnCell)
{
    sPlayFixture play(kRoom);
    // Not added to the cast; it needs only its sizes, with the current and the base size equal as
    // for an unscaled character.
    cChara chara;
    chara.m_Chara.m_Giant = 1;
    chara.m_Width = chara.m_BaseW = 32;
    chara.m_Height = chara.m_BaseH = 32;
    // Row 2 is two rows of 32 below the start at 320, which gives 384. The X of column 0 carries
    // an extra half dot, but Y does not.
    chara.PlaceOnCell(play.Scene.m_World, 0, 2);
    EXPECT_EQ(chara.m_X, 320.5);
    EXPECT_EQ(chara.m_Y, 384.0);
}

TEST(CharaMotion, GravityWaitsWhileKnockedUpward)
{
    sPlayFixture play(kRoom);
    cChara& chara = play.FirstChara();
    const double g = play.Scene.m_Field.m_Values.Gravity;
    chara.m_VY = 0.0;
    chara.ApplyGravity(play.Scene.m_Field);
    EXPECT_EQ(chara.m_VY, g);
    chara.m_KnockY = -1.0;
    chara.ApplyGravity(play.Scene.m_Field);
    EXPECT_EQ(chara.m_VY, g);
    // The knock-back is put back to 0 so that the hold flag alone can be what stops gravity in the
    // last step.
    chara.m_KnockY = 0.0;
    chara.m_bGravityHeld = 1;
    chara.ApplyGravity(play.Scene.m_Field);
    EXPECT_EQ(chara.m_VY, g);
}

TEST(CharaJump, AComputerCharacterLaunchesItsJumpOnce)
{
    cStage stage = MakeTextStage(
        {
            "..........",
            "..........",
            "..P....E..",
            "##########",
        },
        1, 0.4);
    cEdCommand jump = MakeCommand(kCmdJump, 1, 1, {0, 0, 3, 0, 0});  // 3 half blocks: 48 dots
    CharaAt(stage, 7, 2).m_FlowList.push_back(MakeFlow(kTrigAlways, {jump}));
    sPlayFixture play(stage);
    cChara& chara = play.FirstChara();
    // Y grows downward, so the highest point of the jump is the smallest Y, found with min.
    double lowest = chara.m_Y;
    double start = chara.m_Y;
    bool bRising = false;
    for (int frame = 0; frame < 40; ++frame) {
        // Taken before the frame runs. When VY is first seen negative the character has already
        // risen 6.0 dots, so measuring from there would lose the first step.
        const double before = chara.m_Y;
        play.Frames(1);
        if (!bRising && chara.m_VY < 0.0) {
            bRising = true;
            start = before;
        }
        lowest = std::min(lowest, chara.m_Y);
    }
    ASSERT_TRUE(bRising);
    // Launched at -6.4 per sub-step with g = 0.4 it rises 6.0 + 5.6 + ... +
    // 0.4 = 48 dots; launched again in later sub-steps it would rise more.
    EXPECT_DOUBLE_EQ(start - lowest, 48.0);
}

namespace {

// The hero with a flow started by Z whose jump (3 half blocks) lengthens
// while Z is held; one sub-step per frame; how high it rose when Z is held
// for the given frames.
double HeroJumpHeight(int32_t heldFrames)
{
    cStage stage = MakeTextStage(
        {
            "..........",
            "..........",
            "..P.......",
            "##########",
        },
        1, 0.4);
    cEdFlow flow = MakeFlow(kTrigAlways, {MakeCommand(kCmdJump, 1, 1, {1, 0, 3, 0, 0})});
    cEdKeyCond z;
    z.m_Keys[11] = 1;
    z.m_PressEndless = 1;
    flow.m_KeyCondList.push_back(z);
    CharaAt(stage, 2, 2).m_FlowList.push_back(flow);
    sPlayFixture play(stage);
    // The floor height is read after this; a hero still settling would give a wrong ground and a
    // wrong height.
    play.Frames(20);  // settle on the floor
    cPlayer& hero = play.Hero();
    const double ground = hero.m_Y;
    double top = ground;
    for (int32_t frame = 0; frame < 60; ++frame) {
        // The key is down for frames 0 to heldFrames - 1 and reported as up afterwards. The 60
        // frames go on well past the 18 that can lengthen the jump, so the top is reached within
        // them.
        play.Host.Press(0, frame < heldFrames ? 1 : 0);
        play.Frames(1);
        top = std::min(top, hero.m_Y);
    }
    return ground - top;
}

}  // namespace

TEST(HeroJump, TheKeyLengthensTheJumpUpToItsHoldLimit)
{
    // The hold limit is the jump command's time: 3 tenths, 18 sub-steps.
    const double tap = HeroJumpHeight(1);
    const double held = HeroJumpHeight(40);
    EXPECT_LT(tap, held / 4.0);
    EXPECT_GT(held, 40.0);
    // One sub-step per frame makes 18 frames exactly the limit, so 18, 25 and 40 must agree to the
    // last digit, while 8 falls short.
    EXPECT_EQ(HeroJumpHeight(18), held);  // released at the limit: nothing changes
    EXPECT_EQ(HeroJumpHeight(25), held);
    EXPECT_LT(HeroJumpHeight(8), held);   // released before it: cut short
}

TEST(CharaMotion, AWalkersPushHasNoVerticalPartWhileItRises)
{
    // K1 is 0: a walking attacker's vertical speed counts when it is not
    // below 0 x g.
    sPlayFixture play(kRoom);
    cChara& victim = play.FirstChara();
    cPlayer& attacker = play.Hero();
    attacker.m_Chara.m_BodyImpact = 6;
    attacker.m_VX = 1.0;
    // A negative VY is upward. It is below 0, so only the horizontal speed is passed on to the
    // victim.
    attacker.m_VY = -2.0;
    victim.ImpactFromChara(play.Scene.m_Field, attacker);
    EXPECT_GT(victim.m_KnockX, 0.0);
    EXPECT_EQ(victim.m_KnockY, 0.0);
    // Now falling, so the speed counts. The knock-back of the first hit had no vertical part,
    // which means that what appears on Y comes from this one.
    attacker.m_VY = 1.0;
    victim.ImpactFromChara(play.Scene.m_Field, attacker);
    EXPECT_GT(victim.m_KnockY, 0.0);
}
