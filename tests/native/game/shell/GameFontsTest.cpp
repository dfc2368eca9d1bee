// The game's fonts as the start makes them: the digit strips stay blank
// until they are first asked for, and are drawn once.

#include <gtest/gtest.h>

#include <string>

#include "data/project/SystemData.h"
#include "game/engine/RecordingBackend.h"
#include "game/shell/GameFonts.h"
#include "native/game/engine/SoftwareDisplay.h"

namespace {

std::string TextDrawn(const cRecordingBackend& rec)
{
    std::string drawn;
    for (const sDrawCall& c : rec.Calls(eDrawOp::Text)) {
        drawn += c.Text;
    }
    return drawn;
}

TEST(GameFonts, ADigitStripIsDrawnOnceWhenFirstAskedFor)
{
    cSoftwareDisplay display(eDisplayRegime::Direct3D32, 1, 640, 480);
    ASSERT_TRUE(display.IsOpen());
    cRecordingBackend rec(display, display.Backend());
    const cSystemData system;
    sGameFonts fonts;
    ASSERT_TRUE(CreateGameFonts(display, fonts, system));
    EXPECT_EQ("", TextDrawn(rec)) << "the start draws no text";
    EXPECT_EQ(160, fonts.DigitStrips[1].nWidth);
    EXPECT_EQ(16, fonts.DigitStrips[1].nHeight);

    DDSURFACEDATA& strip = fonts.DigitStrip(1);
    EXPECT_EQ(&fonts.DigitStrips[1], &strip);
    EXPECT_EQ("0123456789", TextDrawn(rec));
    fonts.DigitStrip(1);
    EXPECT_EQ("0123456789", TextDrawn(rec)) << "drawn once";
    ReleaseGameFonts(fonts);
}

}  // namespace
