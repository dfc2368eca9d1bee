// The bundled project's story stages as a first player meets them: each is
// played to its goal along the way such a player takes (FirstPlayerRoutes.h),
// and what the stage holds to be collected (its items, and the blocks that
// give an item to the hero standing on them) lies within a jump of a place
// where the hero stood on that way: no higher than his jump, measured on the
// stage itself, lifts him.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BundledProject.h"
#include "FirstPlayerRoutes.h"
#include "native/game/PlayFixture.h"

namespace {

constexpr int32_t kMargin = 10;  // cells of the play field around the stage
constexpr int32_t kCell = 32;
constexpr int32_t kRouteFrames = 3000;
constexpr int32_t kThrowPress = 3;  // frames the star's button is held
constexpr uint16_t kRight = 2;
constexpr uint16_t kJumpButton = 1;
constexpr uint16_t kStarButton = 2;

using tCell = std::pair<int32_t, int32_t>;  // play field column and row

// How a route ended and the blocks the hero stood on along it (the blocks
// he landed on: standing, he lands again and again).
struct sRouteEnd {
    int32_t State = kPlayRunning;
    int32_t Frames = 0;
    bool bDead = false;
    bool bFinished = false;
    int32_t StageColumn = 0;  // where the hero was last
    std::set<tCell> Stood;
};

// The keys of one frame of a route's move: frame `k` of it.
std::pair<uint16_t, uint16_t> MoveKeys(const sRouteStep& step, int32_t k)
{
    if (step.Move == eRouteMove::Throw) {
        return {0, k % step.Frames < kThrowPress ? kStarButton : 0};
    }
    return {kRight, kJumpButton};
}

sRouteEnd RunRoute(sPlayFixture& play, const sStoryRoute& route)
{
    const cPlayer& hero = play.Hero();
    const cBlockGrid& grid = play.Scene.m_Field.m_Blocks;
    sRouteEnd end;
    size_t next = 0;
    const sRouteStep* pMove = nullptr;
    int32_t moveFrame = 0;
    for (; end.Frames < kRouteFrames && play.Scene.m_State == kPlayRunning && !hero.m_bDead; ++end.Frames) {
        const bool bDown = !hero.m_bJumping && !hero.m_bAirborne;
        if (!pMove && next < route.StepCount && hero.m_X - kMargin * kCell >= route.Steps[next].From &&
            (route.Steps[next].Move != eRouteMove::Jump || bDown)) {
            pMove = &route.Steps[next++];
            moveFrame = 0;
        }
        const auto [dir, buttons] = pMove ? MoveKeys(*pMove, moveFrame) : std::pair<uint16_t, uint16_t>{kRight, 0};
        play.Host.Press(dir, buttons);
        play.Frames(1);
        if (pMove && ++moveFrame == pMove->Frames * pMove->Times) {
            pMove = nullptr;
        }
        if (hero.m_LandedCell >= 0) {
            end.Stood.insert({hero.m_LandedCell & (grid.m_Pitch - 1), hero.m_LandedCell >> grid.m_Shift});
        }
    }
    end.State = play.Scene.m_State;
    end.bDead = hero.m_bDead != 0;
    end.bFinished = hero.m_bFinished != 0;
    end.StageColumn = (TruncToInt(hero.m_X) >> 5) - kMargin;
    return end;
}

// The hero's jump on a stage: how far up it lifts his feet with the jump
// button held from standing at the start until he is down again, and how
// far his item box reaches above his feet.
struct sJump {
    double Rise = 0.0;
    double ItemBoxAboveFeet = 0.0;
};

sJump MeasureJump(sPlayFixture& play)
{
    const cPlayer& hero = play.Hero();
    play.Frames(60);
    sJump jump;
    const double ground = hero.m_Bottom;
    jump.ItemBoxAboveFeet = hero.m_Bottom - hero.m_ItemBox[1];
    double top = ground;
    for (int32_t frame = 0; frame < 120 && !(frame > 10 && hero.m_FootCell >= 0); ++frame) {
        play.Host.Press(0, kJumpButton);
        play.Frames(1);
        top = std::min(top, hero.m_Bottom);
    }
    jump.Rise = ground - top;
    return jump;
}

// Something to be collected: an item where it lies, or a block that gives
// an item to the hero standing on it. Reaching it asks the hero's feet (his
// bottom edge) to come up to Feet.
struct sCollectible {
    std::string What;
    tCell Cell;
    double Feet = 0.0;
    bool bStandOn = false;
};

std::vector<sCollectible> Collectibles(sPlayFixture& play, const sJump& jump)
{
    std::vector<sCollectible> found;
    for (const cItemActor& item : play.Scene.m_Cast.m_Items) {
        const tCell cell = {TruncToInt((item.m_X + item.m_Right) / 2) >> 5,
                            TruncToInt((item.m_Y + item.m_Bottom) / 2) >> 5};
        found.push_back({"the item", cell, item.m_Bottom + jump.ItemBoxAboveFeet, false});
    }
    const cBlockGrid& grid = play.Scene.m_Field.m_Blocks;
    for (int32_t row = 0; row < grid.m_Height; ++row) {
        for (int32_t column = 0; column < grid.m_Width; ++column) {
            const sBlockCell& cell = grid.At(grid.Index(column, row));
            if (cell.HasBlock() && cell.Block.m_ItemPalette != 0) {
                found.push_back({"the block giving an item", {column, row}, row * kCell - 1.0, true});
            }
        }
    }
    return found;
}

// The least rise that takes the hero from a place he stood on to the
// collectible: standing in its column or the next, nothing solid between;
// none when no such place lies below it.
std::optional<double> RiseFromWhereHeStood(sPlayFixture& play, const std::set<tCell>& stood, const sCollectible& c)
{
    cStageField& field = play.Scene.m_Field;
    const int32_t faction = play.Hero().m_Faction;
    const auto clear = [&](int32_t column, int32_t fromRow, int32_t toRow) {
        for (int32_t row = fromRow; row <= toRow; ++row) {
            if (field.HitKind(field.m_Blocks.Index(column, row), faction) != kHitNone) {
                return false;
            }
        }
        return true;
    };
    const auto [column, row] = c.Cell;
    // The cell the hero's body takes at the top: the item's own, or the one
    // above the block he lands on.
    const int32_t topRow = c.bStandOn ? row - 1 : row;
    std::optional<double> least;
    for (const auto& [standColumn, standRow] : stood) {
        if (std::abs(standColumn - column) > 1 || standRow <= topRow || !clear(standColumn, topRow, standRow - 1) ||
            !clear(column, topRow, topRow)) {
            continue;
        }
        const double rise = std::max(0.0, standRow * kCell - 1.0 - c.Feet);
        least = least ? std::min(*least, rise) : rise;
    }
    return least;
}

// A hazard on the ground that a player must jump: a run of cells of the
// row the hero starts on that holds nothing (a pit) or kills him.
struct sHazard {
    const char* What;
    int32_t Column = 0;  // its first, stage cells
    int32_t Columns = 0;
};

std::vector<sHazard> GroundHazards(sPlayFixture& play)
{
    const cStage& stage = play.Stage;
    int32_t heroColumn = 0, heroRow = 0;
    if (!stage.FindPlayer(heroColumn, heroRow)) {
        return {};
    }
    cStageField& field = play.Scene.m_Field;
    std::vector<sHazard> hazards;
    int32_t before = kHitSolid;
    for (int32_t column = 0; column < stage.m_Width; ++column) {
        const int32_t kind =
            field.HitKind(field.m_Blocks.Index(column + kMargin, heroRow + 1 + kMargin), play.Hero().m_Faction);
        if (kind != kHitSolid && kind == before) {
            ++hazards.back().Columns;
        } else if (kind != kHitSolid) {
            hazards.push_back({kind == kHitNone ? "the pit" : "the deadly blocks", column, 1});
        }
        before = kind;
    }
    return hazards;
}

// The stage with the hero alone on it, standing at a column of his row.
cStage HeroAloneAt(const cStage& stage, int32_t column)
{
    cStage alone = stage;
    int32_t heroColumn = 0, heroRow = 0;
    alone.FindPlayer(heroColumn, heroRow);
    const cEdChara hero = alone.m_CharaLayer[static_cast<size_t>(alone.CellIndex(heroColumn, heroRow))];
    for (size_t cell = 0; cell < alone.m_CharaLayer.size(); ++cell) {
        alone.m_CharaLayer[cell].Reset();
    }
    alone.PutChara(alone.CellIndex(column, heroRow), hero);
    return alone;
}

constexpr int32_t kRunUp = 6;      // cells of ground before a hazard: more than a jump spans
constexpr int32_t kFullJump = 30;  // frames the jump button is held: as high as the jump goes
// Sixteen frames of the hero's run, some a quarter of a second: a player
// who takes off anywhere in that span clears the hazard.
constexpr double kLeastTakeOffMargin = 48.0;

class cFirstPlayer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_pProject = new sBundledProject(LoadBundledProject()); }
    static void TearDownTestSuite()
    {
        delete s_pProject;
        s_pProject = nullptr;
    }

    // A play fixture on the story stage of the route, or none.
    static std::unique_ptr<sPlayFixture> Play(const sStoryRoute& route)
    {
        for (size_t i = 0; i < s_pProject->StagePaths.size(); ++i) {
            if (std::filesystem::path(s_pProject->StagePaths[i]).filename() == route.StageFile) {
                auto play = std::make_unique<sPlayFixture>(s_pProject->Stages[i], s_pProject->PlayProject());
                return play;
            }
        }
        return nullptr;
    }

    // How far apart the places lie from which a full jump takes the hero
    // past a hazard alive: he runs at it alone on the stage from a run-up
    // and takes off on one frame after another; the span of his left
    // edge's places at take-off that come past it, in stage dots (negative
    // when none does).
    static double TakeOffMargin(const cStage& stage, const sHazard& hazard)
    {
        const cStage alone = HeroAloneAt(stage, std::max(0, hazard.Column - kRunUp));
        const double past = (hazard.Column + hazard.Columns) * kCell;
        std::optional<double> first;
        double last = -1.0;
        for (int32_t takeOffFrame = 0;; ++takeOffFrame) {
            sPlayFixture play(alone, s_pProject->PlayProject());
            const cPlayer& hero = play.Hero();
            play.Frames(10);
            std::optional<double> takeOff;
            bool bPast = false;
            for (int32_t frame = 0; frame < 300 && !hero.m_bDead && !bPast; ++frame) {
                if (frame == takeOffFrame) {
                    takeOff = hero.m_X - kMargin * kCell;
                }
                const bool bJump = frame >= takeOffFrame && frame < takeOffFrame + kFullJump;
                play.Host.Press(kRight, bJump ? kJumpButton : 0);
                play.Frames(1);
                bPast = !hero.m_bDead && hero.m_X - kMargin * kCell >= past;
            }
            if (bPast && takeOff) {
                first = first.value_or(*takeOff);
                last = *takeOff;
            } else if (first || !takeOff) {
                // Past the places that clear it, or met it before the take-off.
                return first ? last - *first : -1.0;
            }
        }
    }

    static sBundledProject* s_pProject;
};

sBundledProject* cFirstPlayer::s_pProject = nullptr;

}  // namespace

TEST_F(cFirstPlayer, TheRouteOfAFirstPlayerClearsEachStoryStage)
{
    for (const sStoryRoute& route : kStoryRoutes) {
        const std::unique_ptr<sPlayFixture> play = Play(route);
        ASSERT_TRUE(play) << route.StageFile;
        const sRouteEnd end = RunRoute(*play, route);
        EXPECT_EQ(kPlayStageEnd, end.State) << route.StageFile << ": frame " << end.Frames << ", column "
                                            << end.StageColumn << (end.bDead ? ", a miss" : "");
        EXPECT_FALSE(end.bDead) << route.StageFile;
        EXPECT_TRUE(end.bFinished) << route.StageFile;
    }
}

TEST_F(cFirstPlayer, WhatAStoryStageHoldsToCollectLiesWithinAJumpOfWhereTheHeroStood)
{
    for (const sStoryRoute& route : kStoryRoutes) {
        const std::unique_ptr<sPlayFixture> measured = Play(route);
        ASSERT_TRUE(measured) << route.StageFile;
        const sJump jump = MeasureJump(*measured);
        ASSERT_GT(jump.Rise, 2.0 * kCell) << route.StageFile << ": the jump rises";

        const std::unique_ptr<sPlayFixture> play = Play(route);
        const std::vector<sCollectible> collectibles = Collectibles(*play, jump);
        ASSERT_FALSE(collectibles.empty()) << route.StageFile;
        const sRouteEnd end = RunRoute(*play, route);
        for (const sCollectible& c : collectibles) {
            const std::optional<double> rise = RiseFromWhereHeStood(*play, end.Stood, c);
            const std::string where = std::string(route.StageFile) + ": " + c.What + " at column " +
                                      std::to_string(c.Cell.first - kMargin) + ", row " +
                                      std::to_string(c.Cell.second - kMargin);
            if (!rise) {
                ADD_FAILURE() << where << ": the hero stood nowhere below it with the way up clear";
                continue;
            }
            EXPECT_LE(*rise, jump.Rise) << where << " lies higher than his jump lifts him from where he stood";
        }
    }
}

// A hazard on the ground asks for no more precision than a first player
// has: a full jump over it may start from a span of places at least as
// wide as kLeastTakeOffMargin, which the pits meet (the hero may stand
// partly over a pit's edges, not over deadly blocks).
TEST_F(cFirstPlayer, AFullJumpClearsEveryHazardOnTheGroundFromAWideSpanOfPlaces)
{
    for (const sStoryRoute& route : kStoryRoutes) {
        const std::unique_ptr<sPlayFixture> play = Play(route);
        ASSERT_TRUE(play) << route.StageFile;
        const std::vector<sHazard> hazards = GroundHazards(*play);
        ASSERT_FALSE(hazards.empty()) << route.StageFile;
        for (const sHazard& hazard : hazards) {
            EXPECT_GE(TakeOffMargin(play->Stage, hazard), kLeastTakeOffMargin)
                << route.StageFile << ": " << hazard.What << " at column " << hazard.Column << ", "
                << hazard.Columns << " wide";
        }
    }
}
