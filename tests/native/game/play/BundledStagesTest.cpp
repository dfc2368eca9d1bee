// The bundled project's stages set up for play: the hero on its cell, the
// characters and items of the layers, the blocks in the grid; and the hero
// standing on the first stage's ground, walking on it and jumping.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BundledProject.h"
#include "native/game/PlayFixture.h"
#include "support/BundledStageRuns.h"

namespace {

class cBundledStages : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_pProject = new sBundledProject(LoadBundledProject()); }
    static void TearDownTestSuite()
    {
        delete s_pProject;
        s_pProject = nullptr;
    }
    static sBundledProject* s_pProject;
};

sBundledProject* cBundledStages::s_pProject = nullptr;

template <class Layer>
int32_t Occupied(const cStage& stage, const Layer& layer, int32_t control)
{
    int32_t count = 0;
    for (int32_t y = 0; y < stage.m_Height; ++y) {
        for (int32_t x = 0; x < stage.m_Width; ++x) {
            const auto& cell = layer[static_cast<size_t>(stage.CellIndex(x, y))];
            if (cell.m_GraphicNo != 0 && (control < 0 || static_cast<int32_t>(cell.m_Control) == control)) {
                ++count;
            }
        }
    }
    return count;
}

// Frames of play with a direction held.
void HoldDirection(sPlayFixture& play, uint16_t dir, int32_t frames)
{
    for (int32_t frame = 0; frame < frames; ++frame) {
        play.Host.Press(dir, 0);
        play.Frames(1);
    }
}

}  // namespace

TEST_F(cBundledStages, EveryStageSetsUp)
{
    ASSERT_GE(s_pProject->Stages.size(), 2u);
    for (size_t i = 0; i < s_pProject->Stages.size(); ++i) {
        const cStage& stage = s_pProject->Stages[i];
        sPlayFixture play(stage, s_pProject->PlayProject());
        const std::string& what = s_pProject->StagePaths[i];
        int32_t column = 0, row = 0;
        ASSERT_TRUE(play.Stage.FindPlayer(column, row)) << what;
        const cPlayer& hero = play.Hero();
        EXPECT_EQ(hero.m_bDead, 0) << what;
        EXPECT_EQ(hero.m_CellL >> 0, TruncToInt(hero.m_X) >> 5) << what;
        EXPECT_EQ((TruncToInt(hero.m_X) >> 5) - 10, column) << what;
        EXPECT_EQ(TruncToInt(hero.m_Bottom) >> 5, row + 10) << what;
        EXPECT_EQ(static_cast<int32_t>(play.Scene.m_Cast.m_Charas.size()), Occupied(stage, stage.m_CharaLayer, 1)) << what;
        int32_t blocks = 0;
        for (int32_t y = 0; y < stage.m_Height; ++y) {
            for (int32_t x = 0; x < stage.m_Width; ++x) {
                const bool bStage = stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, y))].m_GraphicNo != 0;
                const sBlockCell& cell = play.Scene.m_Field.m_Blocks.At(play.Scene.m_Field.m_Blocks.Index(x + 10, y + 10));
                ASSERT_EQ(cell.HasBlock(), bStage) << what << " " << x << "," << y;
                blocks += bStage;
            }
        }
        EXPECT_GT(blocks, 0) << what;
        EXPECT_GE(play.Scene.m_Field.m_Values.N, 1) << what;
    }
}

// The hero's own flows (its movement commands) make it walk with the arrow
// keys.
TEST_F(cBundledStages, TheHeroWalksByItsOwnFlows)
{
    ASSERT_FALSE(s_pProject->Stages.empty());
    sPlayFixture play(s_pProject->Stages.front(), s_pProject->PlayProject());
    cPlayer& hero = play.Hero();
    play.Frames(60);
    ASSERT_EQ(hero.m_bDead, 0);
    EXPECT_EQ(hero.m_bAirborne, 0);
    const int32_t ground = TruncToInt(hero.m_Bottom);
    const double x = hero.m_X;
    HoldDirection(play, kDirRight, 30);
    EXPECT_GT(hero.m_X, x + 10.0);
    const double right = hero.m_X;
    HoldDirection(play, kDirLeft, 30);
    EXPECT_LT(hero.m_X, right - 10.0);
    EXPECT_EQ(hero.m_bDead, 0);
    EXPECT_EQ(TruncToInt(hero.m_Bottom), ground);
}

// Its jump key flow jumps on every press, not only the first: each time
// the flow enters the jump command the command may launch a jump again.
TEST_F(cBundledStages, TheHeroJumpsOnEveryPressOfTheJumpKey)
{
    ASSERT_FALSE(s_pProject->Stages.empty());
    sPlayFixture play(s_pProject->Stages.front(), s_pProject->PlayProject());
    cPlayer& hero = play.Hero();
    play.Frames(60);
    const double ground = hero.m_Bottom;
    int32_t jumps = 0;
    bool bWasUp = false;
    for (int frame = 0; frame < 150; ++frame) {
        play.Host.Press(0, (frame % 50) < 6 ? 1 : 0);
        play.Frames(1);
        const bool bUp = hero.m_Bottom < ground - 16.0;
        jumps += bUp && !bWasUp;
        bWasUp = bUp;
    }
    EXPECT_EQ(3, jumps);
    EXPECT_EQ(hero.m_bDead, 0);
}

// The hero's jump ("高さがキーで調節できる", 7 hbl) on the first stage's
// ground, worked out by hand: hit-check level 10 gives N = 10 sub-steps a
// frame and g = 0.4 / N² a sub-step; the start speed is the formula's for
// 112 dots times 0.99 (a player's character, K2 = 0); gravity is added
// before every move. Held to the top the jump rises the sum of its upward
// speeds (some 110 dots); let go after 6 frames (60 sub-steps) its speed
// is cut to 0.3 once, and it rises some 54 dots.
TEST_F(cBundledStages, TheHerosJumpRisesAsHighAsTheJumpKeyIsHeld)
{
    ASSERT_FALSE(s_pProject->Stages.empty());
    const double g = 0.4 / 100.0;
    const double v0 = (-g - std::sqrt(g * (8.0 * 112.0 + g))) / 2.0 * 0.99;
    const auto riseFrom = [g](double v) {
        double rise = 0.0;
        for (v += g; v < 0.0; v += g) {
            rise -= v;
        }
        return rise;
    };
    double shortRise = 0.0;
    for (int32_t k = 1; k <= 60; ++k) {
        shortRise -= v0 + k * g;
    }
    shortRise += riseFrom((v0 + 60 * g) * 0.3);
    struct sCase {
        int32_t HeldFrames;
        double Rise;
    };
    for (const sCase& c : {sCase{30, riseFrom(v0)}, sCase{6, shortRise}}) {
        sPlayFixture play(s_pProject->Stages.front(), s_pProject->PlayProject());
        const cPlayer& hero = play.Hero();
        play.Frames(60);
        ASSERT_EQ(10, play.Scene.m_Field.m_Values.N);
        ASSERT_DOUBLE_EQ(g, play.Scene.m_Field.m_Values.Gravity);
        const double ground = hero.m_Bottom;
        double top = ground;
        for (int32_t frame = 0; frame < 60; ++frame) {
            play.Host.Press(0, frame < c.HeldFrames ? 1 : 0);
            play.Frames(1);
            top = std::min(top, hero.m_Bottom);
        }
        // Standing, the hero's bottom edge lies a fraction of a dot off
        // the cell's last row.
        EXPECT_NEAR(c.Rise, ground - top, 0.1) << c.HeldFrames;
    }
    EXPECT_GT(riseFrom(v0), 109.0);
    EXPECT_LT(shortRise, 55.0);
}

// Each world stage played through by its fixed run of the keys: the hero
// is hit by the acorns, takes items (coins add to the score, a heart gives
// back a point of HP) and reaches the goal flag alive. Its jumps must rise
// as high as the jump key is held: a jump cut short falls into a pit.
TEST_F(cBundledStages, FixedRunsOfKeysAreHitTakeItemsAndReachTheGoals)
{
    ASSERT_GE(s_pProject->Stages.size(), std::size(kBundledStageRuns));
    for (size_t i = 0; i < std::size(kBundledStageRuns); ++i) {
        const sStageRun& run = kBundledStageRuns[i];
        ASSERT_NE(std::string::npos, s_pProject->StagePaths[i].find(std::string(run.Stage).substr(10))) << i;
        sPlayFixture play(s_pProject->Stages[i], s_pProject->PlayProject());
        const cPlayer& hero = play.Hero();
        int32_t hits = 0, items = 0;
        int32_t frame = 0;
        for (; frame < 2400 && play.Scene.m_State == kPlayRunning; ++frame) {
            const int32_t hp = hero.m_HP;
            const int32_t score = play.Scene.m_Field.m_Values.ScoreTotal;
            play.Host.Press(kRunDirection, RunJumpHeld(run, frame) ? kRunJumpButton : 0);
            play.Frames(1);
            hits += hero.m_HP < hp;
            items += hero.m_HP > hp || play.Scene.m_Field.m_Values.ScoreTotal > score;
        }
        EXPECT_EQ(kPlayStageEnd, play.Scene.m_State)
            << run.Stage << ": frame " << frame << ", column " << (TruncToInt(hero.m_X) >> 5) - 10;
        EXPECT_EQ(0, hero.m_bDead) << run.Stage;
        EXPECT_EQ(1, hero.m_bFinished) << run.Stage;
        EXPECT_GE(hits, 1) << run.Stage;
        EXPECT_GE(items, 1) << run.Stage;
    }
}

// The first stage's pit is a real pit: however the hero comes into it
// (walking on, tapping the key, hopping in), it falls out of the stage's
// bottom and dies there rather than standing on anything.
TEST_F(cBundledStages, AFallIntoTheFirstPitIsAMiss)
{
    ASSERT_FALSE(s_pProject->Stages.empty());
    struct sCase {
        const char* szCase;
        int32_t RightOf;    // the right arrow held on one frame of so many
        int32_t JumpFrame;  // a short hop on this frame; -1 none
    };
    const sCase cases[] = {
        {"walking on", 1, -1},
        {"tapping the key", 4, -1},
        {"hopping in", 1, 60},
    };
    for (const sCase& c : cases) {
        sPlayFixture play(s_pProject->Stages.front(), s_pProject->PlayProject());
        const cPlayer& hero = play.Hero();
        play.Frames(30);
        for (int32_t frame = 0; frame < 600 && !hero.m_bDead; ++frame) {
            const bool bJump = c.JumpFrame >= 0 && frame >= c.JumpFrame && frame < c.JumpFrame + 4;
            play.Host.Press(frame % c.RightOf == 0 ? kDirRight : 0, bJump ? 1 : 0);
            play.Frames(1);
        }
        ASSERT_EQ(1, hero.m_bDead) << c.szCase;
        const int32_t column = (TruncToInt(hero.m_X) >> 5) - 10;
        EXPECT_TRUE(column == 10 || column == 11) << c.szCase << ": column " << column;
        EXPECT_EQ(TruncToInt(hero.m_Bottom), (s_pProject->Stages.front().m_Height + 10) * 32 - 1) << c.szCase;
    }
}
