// The bundled project's stages set up for play: the hero on its cell, the
// characters and items of the layers, the blocks in the grid; and the hero
// standing on the first stage's ground, walking on it and jumping.

#include <gtest/gtest.h>

#include "BundledProject.h"
#include "native/game/PlayFixture.h"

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
        sPlayFixture play(stage);
        play.Scene.m_Project.pCommonPalette = &s_pProject->CommonPalette;
        const std::string& what = s_pProject->StagePaths[i];
        int32_t column = 0, row = 0;
        ASSERT_TRUE(play.Stage.FindPlayer(column, row)) << what;
        const cPlayer& hero = play.Hero();
        EXPECT_EQ(hero.m_bDead, 0) << what;
        EXPECT_EQ(hero.m_CellL >> 0, TruncToInt(hero.m_X) >> 5) << what;
        EXPECT_EQ((TruncToInt(hero.m_X) >> 5) - 10, column) << what;
        EXPECT_EQ(TruncToInt(hero.m_Bottom) >> 5, row + 10) << what;
        EXPECT_EQ(static_cast<int32_t>(play.Scene.m_Charas.size()), Occupied(stage, stage.m_CharaLayer, 1)) << what;
        int32_t blocks = 0;
        for (int32_t y = 0; y < stage.m_Height; ++y) {
            for (int32_t x = 0; x < stage.m_Width; ++x) {
                const bool bStage = stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, y))].m_GraphicNo != 0;
                const sBlockCell& cell = play.Scene.m_Blocks.At(play.Scene.m_Blocks.Index(x + 10, y + 10));
                ASSERT_EQ(cell.HasBlock(), bStage) << what << " " << x << "," << y;
                blocks += bStage;
            }
        }
        EXPECT_GT(blocks, 0) << what;
        EXPECT_GE(play.Scene.m_Values.N, 1) << what;
    }
}

TEST_F(cBundledStages, TheHeroStandsOnTheFirstStageAndWalks)
{
    ASSERT_FALSE(s_pProject->Stages.empty());
    sPlayFixture play(s_pProject->Stages.front());
    play.Scene.m_Project.pCommonPalette = &s_pProject->CommonPalette;
    cPlayer& hero = play.Hero();
    hero.SetStandIn(true, 2.0, 6);
    play.Frames(60);
    ASSERT_EQ(hero.m_bDead, 0);
    const int32_t ground = TruncToInt(hero.m_Bottom);
    EXPECT_EQ(hero.m_bAirborne, 0);
    const double x = hero.m_X;
    HoldDirection(play, kDirRight, 30);
    EXPECT_GT(hero.m_X, x + 10.0);
    EXPECT_EQ(hero.m_bDead, 0);
    EXPECT_LE(TruncToInt(hero.m_Bottom), ground);
}

// Without the stand-in control: the hero's own flows (its movement
// commands) make it walk with the arrow keys.
TEST_F(cBundledStages, TheHeroWalksByItsOwnFlows)
{
    ASSERT_FALSE(s_pProject->Stages.empty());
    sPlayFixture play(s_pProject->Stages.front());
    play.Scene.m_Project.pCommonPalette = &s_pProject->CommonPalette;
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
    sPlayFixture play(s_pProject->Stages.front());
    play.Scene.m_Project.pCommonPalette = &s_pProject->CommonPalette;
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
