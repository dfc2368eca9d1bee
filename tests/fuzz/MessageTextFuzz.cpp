// Arbitrary bytes as the text of a message command, with its variable
// references: replaced, measured, made into a message window and drawn on
// a running stage with a software display. The replaced text stays within
// the bounds the references allow.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/StdPlatform.h"
#include "game/engine/Font.h"
#include "game/engine/SoftwareBackend.h"
#include "game/play/PlayObjects.h"
#include "tests/native/game/PlayFixture.h"

namespace {

class cQuietPlatform : public cStdPlatform {
public:
    int ShowMessageBox(const std::string&, const std::string&, uint32_t) override { return 1; }
};

// A reference takes three bytes at least ("#C1") and gives eleven
// characters at most (a sign and ten digits).
constexpr size_t kMaxGrowth = 4;

struct sDisplay {
    sDisplay()
    {
        sDisplayConfig config;
        config.nBitsPerPixel = 32;
        Backend.Open(Screen, config);
        sFontConfig c;
        c.Face = "MS Gothic";
        c.CharWidth = c.CellWidth = 8;
        c.CharHeight = c.LineHeight = 16;
        Medium.Create(Screen, c);
    }
    cDisplay Screen;
    cSoftwareBackend Backend;
    Font Medium;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static cQuietPlatform s_Platform;
    static cPlatform* s_pPrevious = SetPlatform(&s_Platform);
    (void)s_pPrevious;
    static sDisplay s_Display;
    // The text lists outlive the play room: its scene releases their surfaces as it ends.
    DDSurfaceList texts;
    DDSurfaceDefList defs;
    sPlayFixture room({"P"});
    room.Host.m_CommonVars[1] = -2147483647 - 1;
    room.Host.m_CommonVars[255] = 2147483647;
    room.Scene.SetStageVar(7, -5);
    sPlaySurfaces& surfaces = room.Host.Surfaces();
    surfaces.pTexts = &texts;
    surfaces.pTextDefs = &defs;
    surfaces.pFonts[kFontMedium] = &s_Display.Medium;
    surfaces.pDisplay = &s_Display.Screen;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (SubstituteVariables(room.Scene, text).size() > kMaxGrowth * text.size()) {
        std::abort();
    }
    sTextObjSetup setup;
    setup.Text = text;
    setup.bSubstitute = 1;
    setup.DisplayMode = kShowTimed;
    setup.Frames = 1;
    setup.bKeepOnScreen = 1;
    room.Scene.m_Texts.emplace_back(room.Scene, setup);
    for (int32_t frame = 0; frame < 3; ++frame) {
        room.Scene.DrawPlay(1, 0, 0, 0);
    }
    if (!room.Scene.m_Texts.empty() || !texts.empty()) {
        std::abort();
    }
    return 0;
}
