// Sprites collected in runs: drawing the runs in order must lay on every
// pixel the same sprites in the same order as drawing the sprites in turn,
// while sprites of a few states drawn in turn end up in a few runs.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "game/engine/SpriteRuns.h"

namespace {

// A sprite's vertex is its number, so that the runs tell which sprites
// they hold.
using tRuns = cSpriteRuns<int, int>;

sPixelBox Box(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return sPixelBox{left, top, right, bottom};
}

eSpriteJoin AddSprite(tRuns& runs, int state, const sPixelBox& box, int number, bool bReadsTarget = false)
{
    sSpriteUse use;
    use.Box = box;
    use.bReadsTarget = bReadsTarget;
    const int vertex[1] = {number};
    return runs.Add(state, use, vertex, vertex + 1);
}

// Per pixel of a small target, the sprites drawn on it in drawing order.
using tLayers = std::vector<std::vector<int>>;
constexpr int32_t kSide = 24;

void Paint(tLayers& layers, const sPixelBox& box, int number)
{
    for (int32_t y = std::max(box.Top, 0); y <= std::min(box.Bottom, kSide - 1); ++y) {
        for (int32_t x = std::max(box.Left, 0); x <= std::min(box.Right, kSide - 1); ++x) {
            layers[static_cast<size_t>(y * kSide + x)].push_back(number);
        }
    }
}

TEST(SpriteRuns, RandomFramesLayTheSameSpritesOnEveryPixelInTheSameOrder)
{
    std::mt19937 random(46);
    for (int frame = 0; frame < 200; ++frame) {
        tRuns runs;
        std::vector<sPixelBox> boxes;
        tLayers inTurn(kSide * kSide);
        const int states = 1 + frame % 4;
        const int count = 1 + static_cast<int>(random() % 40);
        for (int n = 0; n < count; ++n) {
            const int32_t x = static_cast<int32_t>(random() % kSide) - 2;
            const int32_t y = static_cast<int32_t>(random() % kSide) - 2;
            const sPixelBox box = Box(x, y, x + static_cast<int32_t>(random() % 6), y + static_cast<int32_t>(random() % 6));
            boxes.push_back(box);
            Paint(inTurn, box, n);
            AddSprite(runs, static_cast<int>(random() % states), box, n, random() % 10 == 0);
        }
        tLayers inRuns(kSide * kSide);
        size_t sprites = 0;
        for (const tRuns::sRun& run : runs.Runs()) {
            ASSERT_EQ(run.Vertices.size(), run.Boxes.size());
            for (int number : run.Vertices) {
                Paint(inRuns, boxes[static_cast<size_t>(number)], number);
                ++sprites;
            }
        }
        ASSERT_EQ(static_cast<size_t>(count), sprites) << "frame " << frame;
        ASSERT_EQ(inTurn, inRuns) << "frame " << frame;
    }
}

TEST(SpriteRuns, SpritesOfTwoStatesSideBySideMakeTwoRuns)
{
    tRuns runs;
    for (int n = 0; n < 20; ++n) {
        AddSprite(runs, n % 2, Box(32 * n, 0, 32 * n + 31, 31), n);
    }
    ASSERT_EQ(2u, runs.Runs().size());
    EXPECT_EQ(10u, runs.Runs()[0].Vertices.size());
    EXPECT_EQ(20u, runs.SpriteCount());
}

struct sJoinCase {
    const char* Name;
    sPixelBox Between;  // the box of the sprite of state 2 drawn between
    bool bBetweenReadsTarget;
    bool bReadsTarget;  // the last sprite's
    eSpriteJoin Expected;
};

TEST(SpriteRuns, ASpriteMovesAheadOnlyOfWhatItDoesNotTouch)
{
    const sPixelBox last = Box(40, 0, 71, 31);
    const sJoinCase cases[] = {
        {"apart", Box(0, 0, 39, 31), false, false, eSpriteJoin::EarlierRun},
        {"one pixel shared", Box(0, 0, 40, 31), false, false, eSpriteJoin::NewRun},
        {"covered by what lies between", Box(50, 10, 60, 20), false, false, eSpriteJoin::NewRun},
        {"what lies between reads the target", Box(200, 0, 210, 10), true, false, eSpriteJoin::NewRun},
        {"it reads the target", Box(200, 0, 210, 10), false, true, eSpriteJoin::NewRun},
    };
    for (const sJoinCase& c : cases) {
        tRuns runs;
        AddSprite(runs, 1, Box(100, 100, 131, 131), 0);
        AddSprite(runs, 2, c.Between, 1, c.bBetweenReadsTarget);
        EXPECT_EQ(c.Expected, AddSprite(runs, 1, last, 2, c.bReadsTarget)) << c.Name;
        EXPECT_EQ(eSpriteJoin::LastRun, AddSprite(runs, runs.Runs().back().State, Box(300, 0, 301, 1), 3))
            << c.Name;
    }
}

TEST(SpriteRuns, ASpriteLooksOnlyALimitedWayBack)
{
    tRuns runs;
    AddSprite(runs, 0, Box(0, 0, 1, 1), 0);
    for (int n = 1; n <= static_cast<int>(tRuns::kLookBack); ++n) {
        AddSprite(runs, n, Box(10 * n, 0, 10 * n + 1, 1), n);
    }
    EXPECT_EQ(eSpriteJoin::NewRun, AddSprite(runs, 0, Box(0, 5, 1, 6), 99));
}

struct sCoverCase {
    const char* Name;
    float X0, Y0, X1, Y1;
    sPixelBox Expected;
};

TEST(SpriteRuns, TheCoveredPixelsAreThePixelCentresWithinTheCorners)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const sCoverCase cases[] = {
        // A 32-pixel copy at 64,32 has its corners half a pixel up and left.
        {"copy", 63.5f, 31.5f, 95.5f, 63.5f, Box(64, 32, 95, 63)},
        {"corners on centres", 10.0f, 10.0f, 12.0f, 11.0f, Box(10, 10, 12, 11)},
        {"between centres", 10.3f, 10.3f, 10.7f, 10.7f, Box(11, 11, 10, 10)},
        {"not a number", nan, 0.0f, 4.0f, 4.0f, Box(-1000000, 0, 1000000, 4)},
    };
    for (const sCoverCase& c : cases) {
        const float xs[4] = {c.X0, c.X0, c.X1, c.X1};
        const float ys[4] = {c.Y0, c.Y1, c.Y0, c.Y1};
        const sPixelBox b = CoveredPixels(xs, ys, 4);
        EXPECT_EQ(c.Expected.Left, b.Left) << c.Name;
        EXPECT_EQ(c.Expected.Top, b.Top) << c.Name;
        EXPECT_EQ(c.Expected.Right, b.Right) << c.Name;
        EXPECT_EQ(c.Expected.Bottom, b.Bottom) << c.Name;
    }
    // Two copies side by side share no pixel.
    const float a[2] = {-0.5f, 31.5f}, b[2] = {31.5f, 63.5f}, y[2] = {-0.5f, 31.5f};
    EXPECT_FALSE(CoveredPixels(a, y, 2).Touches(CoveredPixels(b, y, 2)));
}

}  // namespace
