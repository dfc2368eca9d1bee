// The play scene sets a stage up and runs frames of it.

#include <gtest/gtest.h>

#include "native/game/PlayFixture.h"

TEST(PlaySkeleton, HeroStandsOnTheFloorAfterFrames)
{
    sPlayFixture play({
        "..........",
        "..P.......",
        "..........",
        "##########",
    });
    for (int frame = 0; frame < 60; ++frame) {
        play.Scene.Frame();
    }
    const cPlayer& hero = play.Scene.m_Cast.Hero();
    // The floor row starts at 32 x (3 + 10); the hero's bottom rests on the
    // last dot row above it.
    EXPECT_EQ(TruncToInt(hero.m_Bottom), 32 * 13 - 1);
    EXPECT_EQ(hero.m_bAirborne, 0);
    EXPECT_EQ(hero.m_bDead, 0);
}
