// Meetings of objects: shots against the characters of other factions
// (swords, passing shots, harmless shots, invincibility), body hits between
// factions, shots cancelling shots by their strengths, the sub-steps in
// which shots meet characters, and items taken by the hero.

#include <gtest/gtest.h>

#include <algorithm>

#include "native/game/PlayFixture.h"

namespace {

// The hero (faction 1, as a new record) at (2, 1) and a computer character
// of a faction at (6, 1), on a floor, one sub-step a frame; a hit guards for
// 10 frames.
struct sMeeting : sPlayFixture {
    // Row 1 of the text puts the hero at column 2 and the enemy at column 6, four cells apart, so
    // a pass brings no body hit until a test moves one of them.
    explicit sMeeting(int32_t faction = 2, int32_t hp = 10) : sPlayFixture(MeetingStage(faction, hp)) {}
    static cStage MeetingStage(int32_t faction, int32_t hp)
    {
        cStage stage = MakeTextStage({"..........", "..P...E...", "##########"}, 1, 0.0);
        stage.m_PlayerDamageGuard = stage.m_EnemyDamageGuard = 10;
        CharaAt(stage, 6, 1).m_Faction = static_cast<uint8_t>(faction);
        CharaAt(stage, 6, 1).m_HP = hp;
        // These two watching flows are how a test sees that a trigger fired, through
        // FlowRunning(); the enemy's HP alone would not show a harmless or refused hit.
        CharaAt(stage, 6, 1).m_FlowList.push_back(WatchFlow(kTrigHitShot));
        CharaAt(stage, 6, 1).m_FlowList.push_back(WatchFlow(kTrigHitChara));
        return stage;
    }
    cChara& Enemy() { return FirstChara(); }
    // A shot of a faction lying over the enemy's shot box.
    cShotActor& ShotAtEnemy(int32_t faction, int32_t power)
    {
        // The faction is set before AddShot(), because the cast also keeps its shots in lists by
        // faction. The returned reference is to the shot in the cast, so a test can still change
        // its other fields before the pass.
        cShotActor shot;
        shot.m_Shot.m_Faction = static_cast<uint8_t>(faction);
        shot.m_Shot.m_Power = power;
        shot.m_bOnScreen = 1;
        const sHitBox& box = Enemy().m_ShotBox;
        shot.m_HitLeft = box.Left + 2;
        shot.m_HitTop = box.Top + 2;
        shot.m_HitRight = box.Left + 9;
        shot.m_HitBottom = box.Top + 9;
        return Scene.m_Cast.AddShot(shot);
    }
    // One pass of the interactions in the first sub-step of a frame; the
    // flows' per-frame flags cleared first.
    int Interact()
    {
        Hero().ResetFrameFlags();
        Enemy().ResetFrameFlags();
        // InteractObjects() is called here without the frame loop, so the sub-step must be set by
        // hand.
        Scene.m_Run.m_SubStep = 1;
        return Scene.m_Interactions.InteractObjects();
    }
};

}  // namespace

TEST(Interactions, ShotsHitCharactersOfOtherFactions)
{
    struct sCase {
        const char* szCase;
        int32_t ShotFaction, CharaFaction;
        int32_t Power;
        uint8_t Pierce, Sword, Invincible;
        int32_t HpAfter;      // the enemy's HP (of 10) after two passes
        size_t ShotsLeft;
        bool bTrigger;        // trigger 7 fired
        std::vector<int32_t> Sounds;
    };
    // A shot of power 3 takes HP 10 to 7, and one of power 12 leaves 0, not -2. With m_Invincible
    // 1 the shot is used up, sounds and fires the trigger but costs no HP; with 2 it passes as if
    // nobody stood there. A killing shot plays the death sound in place of the damage sound.
    const sCase cases[] = {
        {"other faction: used up", 1, 2, 3, 0, 0, 0, 7, 0, true, {kSeDamage}},
        {"same faction: nothing", 2, 2, 3, 0, 0, 0, 10, 1, false, {}},
        {"passes characters: hits each once", 1, 2, 3, 1, 0, 0, 7, 1, true, {kSeDamage}},
        {"sword: hits each once and stays", 1, 2, 3, 0, 1, 0, 7, 1, true, {kSeDamage}},
        {"harmless: only the trigger", 1, 2, 0, 0, 0, 0, 10, 1, true, {}},
        {"invincible but hit by shots", 1, 2, 3, 0, 0, 1, 10, 0, true, {kSeDamage}},
        {"shots pass the invincible", 1, 2, 3, 0, 0, 2, 10, 1, false, {}},
        {"killed", 1, 2, 12, 0, 0, 0, 0, 0, true, {kSeEnemyDeath}},
    };
    for (const sCase& c : cases) {
        sMeeting room(c.CharaFaction);
        room.Enemy().m_Chara.m_Invincible = c.Invincible;
        // The reference is used only before the first pass, since a used-up shot leaves the cast
        // and the reference with it.
        cShotActor& shot = room.ShotAtEnemy(c.ShotFaction, c.Power);
        shot.m_Shot.m_PierceChara = c.Pierce;
        shot.m_bSword = c.Sword;
        EXPECT_EQ(room.Interact(), kPlayGoOn) << c.szCase;
        EXPECT_EQ(FlowRunning(room.Enemy(), kTrigHitShot), c.bTrigger) << c.szCase;
        // With the guard still running, the second pass would be refused for that reason alone. At
        // 0, a passing shot or sword that hit again would leave HP 4 instead of 7 and add a second
        // sound, so the case shows that it hits each character once.
        room.Enemy().m_GuardTimer = 0;  // the shot invincibility is over
        room.Interact();
        EXPECT_EQ(room.Enemy().m_HP, c.HpAfter) << c.szCase;
        EXPECT_EQ(room.Enemy().m_bDead, c.HpAfter == 0 ? 1 : 0) << c.szCase;
        EXPECT_EQ(room.Scene.m_Cast.m_Shots.size(), c.ShotsLeft) << c.szCase;
        EXPECT_EQ(room.Host.m_Sounds, c.Sounds) << c.szCase;
    }
}

TEST(Interactions, AShotIsRefusedWhileTheCharacterIsInvincibleAfterAHit)
{
    sMeeting room;
    // Passing characters keeps this first shot in the cast after its hit, so the final count of 2
    // is this shot plus the refused one.
    room.ShotAtEnemy(3, 3).m_Shot.m_PierceChara = 1;
    room.Interact();
    EXPECT_EQ(room.Enemy().m_HP, 7);
    EXPECT_GT(room.Enemy().m_GuardTimer, 0);
    room.ShotAtEnemy(3, 3);
    room.Interact();
    EXPECT_EQ(room.Enemy().m_HP, 7);
    EXPECT_EQ(room.Scene.m_Cast.m_Shots.size(), 2u);  // refused shots are not used up
}

TEST(Interactions, AShotKillingTheHeroEndsThePassWithItsDeath)
{
    sMeeting room;
    cShotActor shot;
    // The shot shares the enemy's faction 2, so only the hero, of faction 1, can be hit by it.
    shot.m_Shot.m_Faction = 2;
    shot.m_Shot.m_Power = 99;
    shot.m_bOnScreen = 1;
    const sHitBox& box = room.Hero().m_ShotBox;
    shot.m_HitLeft = box.Left;
    shot.m_HitTop = box.Top;
    shot.m_HitRight = box.Right;
    shot.m_HitBottom = box.Bottom;
    room.Scene.m_Cast.AddShot(shot);
    EXPECT_EQ(room.Interact(), kPlayDies);
    EXPECT_EQ(room.Host.m_Sounds, std::vector<int32_t>{});  // the hero's death has its own sound
}

TEST(Interactions, ShotsMeetCharactersOnlyInTheSubStepsOfTheSchedule)
{
    // The schedule is counted from 0, the sub-steps from 1.
    for (int32_t subStep : {1, 2, 3, 4}) {
        // A new room for each sub-step starts the enemy at HP 10 without a guard from an earlier
        // hit.
        sMeeting room;
        // Sub-step n reads entry n - 1: 1 reads 1 and hits, 2 reads 0 and is held back, 3 reads 1
        // and hits, and 4 would read entry 3, which the table does not have.
        room.Scene.m_Interactions.m_ShotSchedule = {1, 0, 1};
        room.ShotAtEnemy(3, 3);
        room.Hero().ResetFrameFlags();
        room.Scene.m_Run.m_SubStep = subStep;
        // Called directly, because Interact() would set the sub-step back to 1.
        room.Scene.m_Interactions.InteractObjects();
        const bool bMeets = subStep != 2;  // a sub-step beyond the table is not held back
        EXPECT_EQ(room.Enemy().m_HP, bMeets ? 7 : 10) << subStep;
    }
}

TEST(Interactions, BodyHitsBetweenFactions)
{
    struct sCase {
        const char* szCase;
        int32_t Faction;
        int32_t HeroPower, EnemyPower;
        int32_t HeroHp, EnemyHp;  // after the first pass
        int Result;
        std::vector<int32_t> Sounds;
    };
    // Each side loses the other's body power: with powers 2 and 3 the hero goes from 10 to 7 and
    // the enemy from 10 to 8. The damage sound plays once even when both are hurt, and a kill by
    // body adds the death sound after it, unlike a kill by a shot.
    const sCase cases[] = {
        {"each hurts the other", 2, 2, 3, 7, 8, kPlayGoOn, {kSeDamage}},
        {"only the enemy hurts", 2, 0, 3, 7, 10, kPlayGoOn, {kSeDamage}},
        {"same faction", 1, 2, 3, 10, 10, kPlayGoOn, {}},
        {"the hero kills", 2, 10, 0, 10, 0, kPlayGoOn, {kSeDamage, kSeEnemyDeath}},
        {"the enemy kills the hero", 2, 0, 10, 0, 10, kPlayDies, {kSeDamage}},
    };
    for (const sCase& c : cases) {
        sMeeting room(c.Faction);
        cPlayer& hero = room.Hero();
        cChara& enemy = room.Enemy();
        // m_HP is the HP left and m_Chara.m_HP the full amount; both are set so that the hero
        // starts whole at 10.
        hero.m_HP = 10;
        hero.m_Chara.m_HP = 10;
        hero.m_Chara.m_BodyPower = c.HeroPower;
        enemy.m_Chara.m_BodyPower = c.EnemyPower;
        // The enemy is laid on the hero's place, each coordinate followed by its clamp to the
        // stage.
        enemy.m_X = hero.m_X;
        enemy.ClampXStage(room.Scene.m_Field);
        enemy.m_Y = hero.m_Y;
        enemy.ClampYStage(room.Scene.m_Field);
        EXPECT_EQ(room.Interact(), c.Result) << c.szCase;
        EXPECT_EQ(hero.m_HP, c.HeroHp) << c.szCase;
        EXPECT_EQ(enemy.m_HP, c.EnemyHp) << c.szCase;
        EXPECT_EQ(room.Host.m_Sounds, c.Sounds) << c.szCase;
        // The trigger depends on the factions alone: it fires also where the enemy takes no damage
        // or is killed.
        EXPECT_EQ(FlowRunning(enemy, kTrigHitChara), c.Faction != 1) << c.szCase;
        if (c.Result == kPlayGoOn && c.HeroHp > 0) {
            // The one hit is immune to the other for a while.
            hero.m_GuardTimer = 0;
            enemy.m_GuardTimer = 0;
            room.Interact();
            EXPECT_EQ(hero.m_HP, c.HeroHp) << c.szCase;
        }
    }
}

TEST(Interactions, ShotsCancelShotsByTheirStrengths)
{
    struct sCase {
        uint8_t Vanish1, Value1, Vanish2, Value2;
        bool bFirstStays, bSecondStays;
    };
    // A shot without the vanish flag stays whatever it meets. A flagged one goes when it meets an
    // unflagged shot or one of at least its own value: 3 against 5 loses the first, 4 against 4
    // loses both.
    const sCase cases[] = {
        {0, 0, 0, 0, true, true},  {1, 3, 0, 0, false, true}, {0, 0, 1, 3, true, false},
        {1, 3, 1, 5, false, true}, {1, 5, 1, 3, true, false}, {1, 4, 1, 4, false, false},
    };
    for (const sCase& c : cases) {
        sMeeting room;
        cShotActor first;
        first.m_Shot.m_Faction = 1;
        first.m_Shot.m_VanishByShot = c.Vanish1;
        first.m_Shot.m_VanishValue = c.Value1;
        first.m_HitLeft = first.m_HitTop = 100.0;
        first.m_HitRight = first.m_HitBottom = 110.0;
        cShotActor second = first;
        second.m_Shot.m_Faction = 3;
        second.m_Shot.m_VanishByShot = c.Vanish2;
        second.m_Shot.m_VanishValue = c.Value2;
        // The copied right edge is 110 too, so this box is only the line x = 110, shared with the
        // first shot's right edge.
        second.m_HitLeft = 110.0;  // touching edges meet
        const cShotActor* pFirst = &room.Scene.m_Cast.AddShot(first);
        const cShotActor* pSecond = &room.Scene.m_Cast.AddShot(second);
        room.Interact();
        // A cancelled shot is gone after the pass, so the pointers are compared as addresses and
        // not followed. This needs a container that leaves its other elements in place when one is
        // added or removed.
        const auto stays = [&room](const cShotActor* p) {
            return std::any_of(room.Scene.m_Cast.m_Shots.begin(), room.Scene.m_Cast.m_Shots.end(),
                               [p](const cShotActor& s) { return &s == p; });
        };
        const std::string name = std::to_string(c.Value1) + " against " + std::to_string(c.Value2);
        EXPECT_EQ(stays(pFirst), c.bFirstStays) << name;
        EXPECT_EQ(stays(pSecond), c.bSecondStays) << name;
        // The shots here belong to factions 1 and 3 only, so both lists together must hold as many
        // as the cast; a larger sum would mean a removed shot is still listed.
        EXPECT_EQ(room.Scene.m_Cast.m_FactionShots[1].size() + room.Scene.m_Cast.m_FactionShots[3].size(),
                  room.Scene.m_Cast.m_Shots.size())
            << name;
    }
}

namespace {

// The hero with an item on its place, one sub-step a frame.
struct sItemRoom : sPlayFixture {
    explicit sItemRoom(uint8_t takeType) : sPlayFixture(ItemStage(takeType)) {}
    static cStage ItemStage(uint8_t takeType)
    {
        cStage stage = MakeTextStage({"..........", "..P...I...", "##########"}, 1, 0.0);
        cEdItem& item = stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(6, 1))];
        item.m_TakeType = takeType;
        item.m_SoundNo = 5;
        GiveHeroControls(stage, 20, 4);
        return stage;
    }
    void HeroTo(double x)
    {
        Hero().m_X = x;
        Hero().ClampXStage(Scene.m_Field);
    }
    // Valid only while the item lies there: front() of an empty list is undefined, so tests read
    // the place before the item is taken.
    double ItemX() { return Scene.m_Cast.m_Items.front().m_X; }
    int32_t Taken()
    {
        // A database sound number is played as 16 more, so the item's sound 5 is counted as 21.
        return static_cast<int32_t>(std::count(Host.m_Sounds.begin(), Host.m_Sounds.end(), 16 + 5));
    }
};

}  // namespace

TEST(Interactions, AnItemIsTakenOnceOrOncePerTouch)
{
    struct sCase {
        const char* szCase;
        uint8_t TakeType;
        int32_t TakenStaying, TakenAgain;  // after three passes on it, after leaving and coming back
        size_t ItemsLeft;
    };
    const sCase cases[] = {
        {"once", 0, 1, 1, 0},
        {"once per touch", 1, 1, 2, 1},
        {"never", 2, 0, 0, 1},
    };
    for (const sCase& c : cases) {
        sItemRoom room(c.TakeType);
        const double itemX = room.ItemX();
        room.HeroTo(itemX);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(room.Scene.m_Interactions.TakeItems(room.Hero()), kPlayGoOn) << c.szCase;
        }
        EXPECT_EQ(room.Taken(), c.TakenStaying) << c.szCase;
        // The pass made 100 dots away lets the game see that the touch has ended. Without it the
        // return would look like staying on the item, and "once per touch" would count 1 instead
        // of 2.
        room.HeroTo(itemX - 100.0);
        room.Scene.m_Interactions.TakeItems(room.Hero());
        room.HeroTo(itemX);
        room.Scene.m_Interactions.TakeItems(room.Hero());
        EXPECT_EQ(room.Taken(), c.TakenAgain) << c.szCase;
        EXPECT_EQ(room.Scene.m_Cast.m_Items.size(), c.ItemsLeft) << c.szCase;
    }
}

TEST(Interactions, AnItemTakenOnceGoesEvenWhenItEndsTheStage)
{
    cStage stage = sItemRoom::ItemStage(0);
    cEdItem& item = stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(6, 1))];
    // The command is added before the fixture is built, because the item's actor is made from the
    // stage at that point.
    item.m_CmdList.push_back(MakeCommand(2, 0, 0, {1, 7, 0, 0, 0}));  // "ステージクリア" to area 7
    sPlayFixture play(stage);
    play.Hero().m_X = play.Scene.m_Cast.m_Items.front().m_X;
    play.Hero().ClampXStage(play.Scene.m_Field);
    EXPECT_EQ(play.Scene.m_Interactions.TakeItems(play.Hero()), kPlayEndStage);
    // The early end of the pass must not skip the removal of the item.
    EXPECT_TRUE(play.Scene.m_Cast.m_Items.empty());
    EXPECT_EQ(play.Scene.m_Run.m_Requests.NextArea, 7);
}

TEST(Interactions, TheHeroWalksOverAnItemAndTakesItOnce)
{
    sItemRoom room(0);
    for (int frame = 0; frame < 120; ++frame) {
        room.Host.Press(kDirRight, 0);
        room.Frames(1);
    }
    // The stage's columns start at 320 here, so column 6 ends at 320 + 192 + 32 = 544.
    EXPECT_GT(room.Hero().m_X, 320.0 + 6 * 32.0 + 32.0);  // past the item's cell
    EXPECT_EQ(room.Taken(), 1);
    EXPECT_TRUE(room.Scene.m_Cast.m_Items.empty());
    EXPECT_EQ(room.Scene.m_State, kPlayRunning);
}
