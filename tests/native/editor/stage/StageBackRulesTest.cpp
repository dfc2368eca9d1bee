// How a background layer reads in the stage settings' list.

#include <gtest/gtest.h>

#include "editor/stage/StageBackRules.h"

namespace {

TEST(StageBackRulesTest, ALayerReadsAsItsStartAndItsColourOrPicture)
{
    struct sCase {
        int32_t bShown, bColour, Colour;
        const char* Picture;
        const char* Expected;
    };
    // The colour flag decides, not the presence of a picture: the first case has both and reads as
    // its colour. An empty picture name leaves the mark and the space after it.
    const sCase cases[] = {
        {1, 1, 16, "bmp\\back\\sky.bmp", "○ 色番号16"},
        {0, 1, 207, "", "‐ 色番号207"},
        {1, 0, 40, "bmp\\back\\hill.bmp", "○ bmp\\back\\hill.bmp"},
        {0, 0, 40, "", "‐ "},
    };
    for (const sCase& c : cases) {
        cStageBack layer;
        layer.m_bShowAtStart = c.bShown;
        layer.m_bUseColor = c.bColour;
        layer.m_ColorNo = c.Colour;
        layer.m_Picture = c.Picture;
        EXPECT_EQ(c.Expected, BackLayerText(layer));
    }
}

}  // namespace
