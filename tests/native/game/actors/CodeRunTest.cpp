// Lines of code run for a computer character on a small running stage: the
// names, ranges and side effects of the game's side of the language, and its
// errors.

#include <gtest/gtest.h>

#include "support/FakePlatform.h"
#include "support/IndexErrorGuard.h"
#include "game/actors/CodeRun.h"
#include "native/game/PlayFixture.h"

namespace {

// The floor is directly under both characters, unlike in a room where they first have to fall.
const std::vector<std::string> kCodeRoom = {
    "..........",
    "..P....E..",
    "##########",
};

struct sCodeRoom : sPlayFixture {
    sCodeRoom() : sPlayFixture(kCodeRoom)
    {
        // Maximum and current HP are both set to 30 so that the clamping tests have a known limit.
        // The target is set by hand because names beginning with tg. need one.
        Enemy().m_Chara.m_HP = 30;
        Enemy().m_HP = 30;
        Enemy().SetTarget(&Hero());
    }
    cChara& Enemy() { return FirstChara(); }
    // The enemy is the acting character, so names without a prefix mean the enemy. The result is 1
    // when the line ran through and 0 when it was stopped.
    int Run(const std::string& text) { return RunCode(Scene.m_World, text, Enemy()); }
    // Common variables are indexed by their own number, while stage variable 255 is read from slot
    // 254 of its array.
    int32_t Common(int32_t n) { return Host.m_CommonVars[static_cast<size_t>(n)]; }

    // Collects the message boxes and close requests of the lines that are run, so that tests can
    // count them. It lives as long as the room.
    cFakePlatform Platform;
};

TEST(CodeRun, TheExamples)
{
    sCodeRoom room;
    cChara& enemy = room.Enemy();
    enemy.m_HP = 10;
    EXPECT_EQ(room.Run("hp = hp + 10"), 1);
    EXPECT_EQ(enemy.m_HP, 20);
    room.Hero().m_Vars[3] = 77;
    EXPECT_EQ(room.Run("sys.time = tg.v3"), 1);
    EXPECT_EQ(room.Scene.m_Run.m_TimeLimit, 77);
    // The result is random, so only the bounds can be checked; both 0 and 5 are allowed.
    EXPECT_EQ(room.Run("C5 = rand(0,5)"), 1);
    EXPECT_GE(room.Common(5), 0);
    EXPECT_LE(room.Common(5), 5);
    // The pair tells grouping from precedence: (1 + 2) * 3 is 9, while 2 + 3 * 4 is 14 and would
    // be 20 if read from left to right.
    room.Run("C1 = (1 + 2) * 3");
    EXPECT_EQ(room.Common(1), 9);
    room.Run("C1 = 2 + 3 * 4");
    EXPECT_EQ(room.Common(1), 14);
    EXPECT_TRUE(room.Platform.m_Boxes.empty());
}

TEST(CodeRun, AssignmentsClampToEachRange)
{
    sCodeRoom room;
    cChara& enemy = room.Enemy();
    struct Case {
        const char* szText;
        // A plain function pointer is enough, since the lambdas capture nothing. Some of them
        // widen a smaller member to int32_t to fit the common signature.
        int32_t (*Read)(sCodeRoom&);
        int32_t Expected;
    };
    // Each line but the last asks for a value outside the range of its name and must still
    // succeed, storing the nearest limit. The HP limit of 30 is the maximum set by the room. The
    // last line checks that the highest common index can be written.
    const Case kCases[] = {
        {"hp = 99999", [](sCodeRoom& r) { return r.Enemy().m_HP; }, 30},
        {"cid = 300", [](sCodeRoom& r) { return int32_t{r.Enemy().m_Chara.m_CharaId}; }, 99},
        {"imp = -300", [](sCodeRoom& r) { return int32_t{r.Enemy().m_Chara.m_BodyImpact}; }, -20},
        {"v8 = 5000000", [](sCodeRoom& r) { return r.Enemy().m_Vars[8]; }, 999999},
        {"stop = 500", [](sCodeRoom& r) { return int32_t{r.Enemy().m_Chara.m_Brake}; }, 200},
        {"msp = 0", [](sCodeRoom& r) { return r.Enemy().m_Chara.m_SP; }, 1},
        {"sys.scrly = 1000", [](sCodeRoom& r) { return r.Scene.m_Field.m_Values.AutoScrollSpeed[1]; }, 480},
        {"score = -5", [](sCodeRoom& r) { return r.Scene.m_Field.m_Values.ScoreTotal; }, 0},
        {"life = 500", [](sCodeRoom& r) { return r.Host.m_Lives; }, 99},
        {"S255 = -1234567", [](sCodeRoom& r) { return r.Scene.m_Run.m_StageVars[254]; }, -999999},
        {"C255 = 3", [](sCodeRoom& r) { return r.Common(255); }, 3},
    };
    // One room serves all the lines. That works because each writes a different variable, so no
    // result depends on the order.
    for (const Case& c : kCases) {
        EXPECT_EQ(room.Run(c.szText), 1) << c.szText;
        EXPECT_EQ(c.Read(room), c.Expected) << c.szText;
    }
    (void)enemy;
}

TEST(CodeRun, MaximaPullHpAndSpIntoRange)
{
    sCodeRoom room;
    cChara& enemy = room.Enemy();
    // The current 30 HP are above the new maximum and are cut to 10. In the second half 0 HP are
    // raised to 1, although the maximum itself does not change, so setting it always pulls the HP
    // into 1 to the maximum.
    room.Run("mhp = 10");
    EXPECT_EQ(enemy.m_HP, 10);
    enemy.m_HP = 0;
    room.Run("mhp = 10");
    EXPECT_EQ(enemy.m_HP, 1);
}

TEST(CodeRun, AnotherCharactersHpAtZeroAsksForItsDeath)
{
    sCodeRoom room;
    // The acting character's own zero makes no request here; only a change to someone else's HP
    // asks for the check.
    room.Run("hp = 0");
    EXPECT_EQ(room.Scene.m_Run.m_Requests.bZeroHpCheck, 0);
    room.Run("tg.hp = 0");
    EXPECT_EQ(room.Hero().m_HP, 0);
    EXPECT_EQ(room.Scene.m_Run.m_Requests.bZeroHpCheck, 1);
}

TEST(CodeRun, UnlimitedLivesReadZeroAndStayUnlimited)
{
    sCodeRoom room;
    // The marker for unlimited lives must not leak into the arithmetic: it reads as 0, so 0 + 4 is
    // stored. Writing leaves the marker in place.
    room.Host.m_Lives = kUnlimitedLives;
    room.Run("C1 = life + 4");
    EXPECT_EQ(room.Common(1), 4);
    room.Run("life = 5");
    EXPECT_EQ(room.Host.m_Lives, kUnlimitedLives);
}

TEST(CodeRun, SightOfTheHeroChangesItsRadius)
{
    sCodeRoom room;
    // For the hero the 3 becomes a radius at once, 3 * 16 = 48. For a computer character just the
    // range in the record changes and the radius stays 0.
    room.Run("pl.sight = 3");
    EXPECT_EQ(room.Hero().m_SightRadius, 48);
    room.Run("sight = 3");
    EXPECT_EQ(room.Enemy().m_Chara.m_ViewRange, 3);
    EXPECT_EQ(room.Enemy().m_SightRadius, 0);
}

TEST(CodeRun, TheActingCharactersGaugesShowWhatTheLineChanged)
{
    sCodeRoom room;
    cChara& enemy = room.Enemy();
    room.Run("hp = hp - 10");
    EXPECT_GT(enemy.m_HpGauge.m_FramesLeft, 0);
    EXPECT_EQ(enemy.m_SpGauge.m_FramesLeft, 0);
    // The hero's HP change too, but the gauge is shown only for the character that runs the line.
    room.Run("tg.hp = 5");
    EXPECT_EQ(room.Hero().m_HpGauge.m_FramesLeft, 0);
}

TEST(CodeRun, ErrorsAreShownAndStoreNothing)
{
    struct Case {
        const char* szText;
        const char* szBox;
    };
    // The texts are compared in full, including the line quoted in brackets. In the last row that
    // quote reads 3 where (C2 = 3) stood: the inner part had been worked out and put into the line
    // before the division failed. Only C1 is checked for being unchanged.
    const Case kCases[] = {
        {"C1 = 5 / 0", "0除算が行われました！(C1 = 5 / 0)"},
        {"C1 = rand(1)", "関数 rand の引数が不正です！"},
        {"C1 = (1 + 2", "\")\"が見つかりません！"},
        {"foo.hp = 1", "オブジェクト \"foo.\" が認識できません！"},
        {"C1 + 2 = 5", "\"=\" の左辺に代入できません！(C1 + 2 = 5)"},
        {"C1 = (C2 = 3) + 1 / 0", "0除算が行われました！(C1 = 3 + 1 / 0)"},
    };
    for (const Case& c : kCases) {
        sCodeRoom room;
        EXPECT_EQ(room.Run(c.szText), 0) << c.szText;
        // Stops here if there is no box, because the next line reads the first one.
        ASSERT_EQ(room.Platform.m_Boxes.size(), 1u) << c.szText;
        EXPECT_EQ(room.Platform.m_Boxes[0].Text, c.szBox);
        EXPECT_EQ(room.Common(1), 0) << c.szText;
    }
}

TEST(CodeRun, MisspeltNamesAreNumbers)
{
    sCodeRoom room;
    EXPECT_EQ(room.Run("hp=5"), 1);
    EXPECT_EQ(room.Enemy().m_HP, 30);
    EXPECT_EQ(room.Run("C1 = 12abc + Hp"), 1);
    EXPECT_EQ(room.Common(1), 12);
}

TEST(CodeRun, AMissingTargetOrObjectEndsTheLineSilently)
{
    sCodeRoom room;
    room.Enemy().SetTarget(nullptr);
    // The lines cover a target that is not there, a name the system does not have, and a failure
    // halfway through a sum. The result is 0 each time, but with neither a box nor a close
    // request.
    for (const char* szText : {"C1 = tg.hp", "sys.hp = 5", "C1 = 5 + sys.v1"}) {
        EXPECT_EQ(room.Run(szText), 0) << szText;
    }
    EXPECT_EQ(room.Common(1), 0);
    EXPECT_TRUE(room.Platform.m_Boxes.empty());
    EXPECT_TRUE(room.Platform.m_Closes.empty());
}

TEST(CodeRun, BadIndexesAreReportedAndWriteNothing)
{
    const cExpectedIndexErrors expected;
    // The valid numbers are 1 to 255, so 0, 256 and -1 are all refused, on either side of the
    // assignment. A line with an operand left out ends in the same report.
    for (const char* szText : {"S256 = 1", "S0 = 1", "C0 = 1", "C1 = C256", "C1 = S-1", "C1 = 5 +", "= 5"}) {
        sCodeRoom room;
        // A wrong index could hit any slot, so the whole array is copied and compared instead of
        // one variable.
        const std::vector<int32_t> stageVars(room.Scene.m_Run.m_StageVars.begin(), room.Scene.m_Run.m_StageVars.end());
        EXPECT_EQ(room.Run(szText), 0) << szText;
        EXPECT_EQ(room.Platform.m_Closes.size(), 1u) << szText;
        EXPECT_EQ(room.Common(1), 0) << szText;
        EXPECT_EQ(std::vector<int32_t>(room.Scene.m_Run.m_StageVars.begin(), room.Scene.m_Run.m_StageVars.end()), stageVars);
    }
}

TEST(CodeRun, TheHeroIsABadIndexWhenThereIsNone)
{
    const cExpectedIndexErrors expected;
    sCodeRoom room;
    // With the list of players empty, pl. has nothing to refer to. Unlike a character without a
    // target, which ends the line silently, this asks for the game to close.
    room.Scene.m_Cast.m_Players.clear();
    EXPECT_EQ(room.Run("C1 = pl.hp"), 0);
    EXPECT_EQ(room.Platform.m_Closes.size(), 1u);
    EXPECT_EQ(room.Common(1), 0);
}

TEST(CodeRun, TheCommandRunsTheLine)
{
    sCodeRoom room;
    cEdCommand cmd = MakeCommand(kCmdCode);
    cmd.m_Text = "S3 = 41 + 1";
    // The command returns 0 although RunCode gives 1 for a line that ran, so a caller must not
    // read this result as the line's success.
    EXPECT_EQ(RunCodeCommand(room.Scene.m_World, room.Enemy(), cmd), 0);
    EXPECT_EQ(room.Scene.m_Run.StageVar(3), 42);
}

}  // namespace
