// Deaths in play: the hero's death chain from a hit to the retry, the pass
// over the HP commands brought to 0 with and without the death display of
// the system settings, and the end of the stage by a death.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/database/Database.h"
#include "game/field/EffectRun.h"
#include "native/game/PlayFixture.h"
#include "support/IndexErrorGuard.h"

namespace {

// A host that writes down, in order, the sounds and the progress calls of
// a miss.
class cEventHost : public cTestHost {
public:
    void PlaySe(int32_t n) override
    {
        cTestHost::PlaySe(n);
        m_Events.push_back("sound " + std::to_string(n));
    }
    void SetLives(int32_t lives) override
    {
        cTestHost::SetLives(lives);
        m_Events.push_back("lives " + std::to_string(lives));
    }
    void RestoreStageStart(int32_t flag) override { m_Events.push_back("restore " + std::to_string(flag)); }

    std::vector<std::string> m_Events;
};

}  // namespace

TEST(Deaths, TheHerosDeathChainRunsInOrder)
{
    cStage stage = MakeTextStage({"..........", "..P..E....", "##########"}, 1, 0.4);
    GiveHeroControls(stage, 20, 4);
    CharaAt(stage, 2, 1).m_FlowList.push_back(WatchFlow(kTrigDeath));
    CharaAt(stage, 5, 1).m_Faction = 2;
    CharaAt(stage, 5, 1).m_BodyPower = 99;
    cEventHost host;
    cPlayScene scene(host);
    cSystemData system;
    scene.m_Data.UseStage(&stage);
    scene.m_Data.m_Project.pSystem = &system;
    scene.SetStage(0, 1);
    scene.m_State = kPlayRunning;
    cPlayer& hero = scene.m_Cast.Hero();
    for (int frame = 0; frame < 120 && !hero.m_bDead; ++frame) {
        host.Press(kDirRight, 0);
        scene.Frame();
    }
    // The frame of the hit: the damage, the hero's death sound, its death
    // flows; the scene stays in play while its death is shown.
    ASSERT_EQ(hero.m_bDead, 1);
    EXPECT_EQ(hero.m_bFinished, 1);
    EXPECT_TRUE(FlowRunning(hero, kTrigDeath));
    EXPECT_EQ(scene.m_State, kPlayRunning);
    EXPECT_EQ(host.m_Events, (std::vector<std::string>{"sound 7", "sound 8"}));
    // Its death display (no death effect: about a second, the frame rate's
    // frames and one more), then a life is used, the stage-start values
    // come back and the stage starts again from its banners.
    int32_t frames = 0;
    while (scene.m_State == kPlayRunning && frames < 100) {
        scene.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(host.m_Events, (std::vector<std::string>{"sound 7", "sound 8", "lives 2", "restore 0"}));
    EXPECT_EQ(scene.m_State, kPlayReady);
    EXPECT_EQ(scene.m_Cast.Hero().m_bDead, 0);
    EXPECT_EQ(scene.m_Cast.Hero().m_HP, scene.m_Cast.Hero().m_Chara.m_HP);
}

// A death effect the game has no drawing for (a row the database lacks, a
// row of no kind, a kind a damaged file names) is no effect: the miss still
// comes after the death display of a hero without one.
TEST(Deaths, AHerosDeathEffectOfNoKnownKindStillEndsItsDeath)
{
    struct sCase {
        const char* szCase;
        int16_t DeathEffect;
        int32_t Kind;  // of row 1
    };
    const sCase cases[] = {
        {"a row past the database's", 5, kCharaEffBurst},
        {"a row of no kind", 1, 0},
        {"a kind past the known ones", 1, kCharaEffTypeCount},
    };
    for (const sCase& c : cases) {
        cStage stage = MakeTextStage({"..........", "..P..E....", "##########"}, 1, 0.4);
        GiveHeroControls(stage, 20, 4);
        CharaAt(stage, 2, 1).m_DeathEffect = c.DeathEffect;
        CharaAt(stage, 5, 1).m_Faction = 2;
        CharaAt(stage, 5, 1).m_BodyPower = 99;
        cDatabase db;
        db.m_cgCharaEffect.resize(2);
        db.m_cgCharaEffect[1].m_nKind = c.Kind;
        cEffectRunTables runs;
        runs.Build(db);
        // A row the database lacks is an index error besides.
        std::optional<cExpectedIndexErrors> expected;
        if (!db.m_cgCharaEffect.IsValidIndex(c.DeathEffect)) {
            expected.emplace();
        }
        sPlayFixture play(stage);
        play.Scene.m_Data.m_Project.pEffectRuns = &runs;
        for (int frame = 0; frame < 120 && !play.Hero().m_bDead; ++frame) {
            play.Host.Press(kDirRight, 0);
            play.Frames(1);
        }
        ASSERT_EQ(play.Hero().m_bDead, 1) << c.szCase;
        int32_t frames = 0;
        while (play.Scene.m_State == kPlayRunning && frames < 200) {
            play.Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, 61) << c.szCase;
        EXPECT_EQ(play.Scene.m_State, kPlayReady) << c.szCase;
    }
}

TEST(Deaths, TheZeroHpPass)
{
    struct sCase {
        const char* szCase;
        int32_t bDeathEffect;  // the system setting for deaths caused by commands
        bool bVanished;        // made to vanish rather than brought to 0 HP
        size_t CharasLeft;
        std::vector<int32_t> Sounds;
    };
    const sCase cases[] = {
        {"removed at once", 0, false, 1, {}},
        {"shows its death", 1, false, 2, {kSeEnemyDeath}},
        {"vanished", 1, true, 1, {}},
    };
    for (const sCase& c : cases) {
        sPlayFixture play({"..........", "..P..E.E..", "##########"}, 1, 0.0);
        play.System.m_bDeathEffectOnStatus = c.bDeathEffect;
        cChara& victim = play.FirstChara();
        if (c.bVanished) {
            victim.m_bVanished = 1;
        } else {
            victim.m_HP = 0;
        }
        play.Scene.m_Run.m_Requests.bZeroHpCheck = 1;
        EXPECT_EQ(play.Scene.CheckZeroHp(), 0) << c.szCase;
        EXPECT_EQ(play.Scene.m_Cast.m_Charas.size(), c.CharasLeft) << c.szCase;
        EXPECT_EQ(play.Host.m_Sounds, c.Sounds) << c.szCase;
        EXPECT_EQ(play.Scene.m_Cast.m_FactionCharas[1].size(), c.CharasLeft + 1) << c.szCase;  // the hero's faction
        // A character already dying is left to its death display.
        EXPECT_EQ(play.Scene.CheckZeroHp(), 0) << c.szCase;
        EXPECT_EQ(play.Host.m_Sounds, c.Sounds) << c.szCase;
    }
}

TEST(Deaths, TheHeroAtZeroHpDiesInTheZeroHpPass)
{
    sPlayFixture play({"..........", "..P..E....", "##########"}, 1, 0.0);
    play.Hero().m_HP = 0;
    EXPECT_EQ(play.Scene.CheckZeroHp(), 1);
    EXPECT_EQ(play.Hero().m_bDead, 1);
    EXPECT_EQ(play.Host.m_Sounds, std::vector<int32_t>{kSeHeroDeath});
}

TEST(Deaths, ADeathWhoseFlowsClearTheStageFinishesIt)
{
    cStage stage = MakeTextStage({"..........", "..P..E....", "##########"}, 1, 0.0);
    CharaAt(stage, 5, 1).m_FlowList.push_back(MakeFlow(kTrigDeath, {MarkCommand(3)}));
    sPlayFixture play(stage);
    cChara& victim = play.FirstChara();
    victim.m_HP = 0;
    EXPECT_EQ(play.Scene.HandleCharaDeath(victim), kPlayEndStage);
    EXPECT_EQ(play.Scene.m_State, kPlayStageEnd);
    EXPECT_EQ(play.Hero().m_bFinished, 1);
    EXPECT_EQ(play.Scene.m_Run.m_Requests.NextArea, 3);
}
