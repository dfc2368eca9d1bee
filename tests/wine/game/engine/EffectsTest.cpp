// Every effect drawn once in each display mode. Where a rule gives the
// pixels (the locked paths, the copies), the display's pixels are compared
// with the portable rules applied to the same starting pixels; the Direct3D
// quads are checked for what they must show.

#include <cmath>
#include <deque>
#include <functional>

#include "DisplayFixture.h"
#include "game/engine/BlendBlit.h"
#include "game/engine/BlendTable.h"
#include "game/engine/BlitRules.h"
#include "game/engine/BlurMosaic.h"
#include "game/engine/CircleBlit.h"
#include "game/engine/Primitives.h"
#include "game/engine/RecordingBackend.h"
#include "game/engine/RotateLens.h"
#include "game/engine/SurfaceTint.h"

namespace {

// A surface's pixels copied out, row by row.
struct sPixels {
    // View points into Bytes, so the two go together. Moving the struct keeps the pointer good,
    // but a plain copy still points at the first one's bytes and must have View.pBits set anew.
    std::vector<uint8_t> Bytes;
    sPixelBuffer View;
};

// Locks the surface and copies each pixel with Get and Set, so a later draw cannot change the
// copy. A failed lock is reported with ADD_FAILURE, since the ASSERT macros need a function
// returning void; the caller then gets a copy without pixels.
sPixels Snapshot(cDisplay& display, DDSURFACEDATA* lpSD)
{
    sPixels copy;
    DDSurfaceLock lock;
    if (!lock.Lock(lpSD, DDBitsPerPixel(display))) {
        ADD_FAILURE() << "no lock on " << lpSD->szSurfaceType;
        return copy;
    }
    const sPixelBuffer b = lock.Buffer();
    // The copy is packed: its rows follow each other with no gap, whatever the row length of the
    // locked surface. A 48 by 40 surface of 2 bytes a pixel takes 3840 bytes.
    copy.Bytes.assign(static_cast<size_t>(b.Width) * b.Height * b.BytesPerPixel, 0);
    copy.View = {copy.Bytes.data(), b.Width, b.Width, b.Height, b.BytesPerPixel};
    for (int32_t y = 0; y < b.Height; ++y) {
        for (int32_t x = 0; x < b.Width; ++x) {
            copy.View.Set(x, y, b.Get(x, y));
        }
    }
    return copy;
}

// Pixels that differ from the expected ones, with the first of them.
std::string Differences(DDSURFACEDATA* lpSD, const sPixels& expected)
{
    // Takes a fresh snapshot at each call, so the same expected pixels can be compared before and
    // after a draw. The loops run over the expected size, which the surface must at least have.
    const sPixels actual = Snapshot(*DDDisplayOf(lpSD), lpSD);
    int32_t count = 0;
    std::string first;
    for (int32_t y = 0; y < expected.View.Height; ++y) {
        for (int32_t x = 0; x < expected.View.Width; ++x) {
            // The count rises only where the pixels differ, because && stops before count++
            // otherwise. The text is made for the first difference in row order, with the
            // surface's value before the expected one.
            if (actual.View.Get(x, y) != expected.View.Get(x, y) && count++ == 0) {
                first = " first at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                        std::to_string(actual.View.Get(x, y)) + " for " + std::to_string(expected.View.Get(x, y));
            }
        }
    }
    // An empty string means equal. The tests use it both ways: EXPECT_EQ with "" for a match, and
    // EXPECT_NE to prove that an effect changes something.
    return count ? std::to_string(count) + " pixels differ;" + first : "";
}

// Palette number n as a pixel of the display's surfaces.
uint32_t PalettePixel(cDisplay& display, int32_t n)
{
    // Only 16-bit Direct3D needs a further step, from the colour to the surface format's pixel. In
    // the other modes the value of PalNumToRGB is stored as it is.
    const uint32_t colour = PalNumToRGB(display, static_cast<uint32_t>(n));
    if (DDIsDirect3D(display) && DDBitsPerPixel(display) == 16) {
        return ArgbToPixel16(DDDisplay(display).SurfaceFormat, colour);
    }
    return colour;
}

// Adds to the display fixture surfaces that a test makes for itself, painted in a repeatable
// pattern, and a blend table. The parameter is the display mode, so each test body runs once for
// each mode its suite is instantiated with.
class cEffectFixture : public cDisplayFixture, public testing::WithParamInterface<sMode> {
protected:
    // A surface whose pixels the effects reach by locking: a system-memory
    // texture in Direct3D.
    DDSURFACEDATA* PixelSurface(int32_t w, int32_t h, int32_t seed)
    {
        m_Own.emplace_back();
        DDSURFACEDATA* sd = &m_Own.back();
        sSurfaceOptions o;
        o.bColorKey = 1;
        o.bD3DSystemMemory = 1;
        EXPECT_TRUE(DDCreateSurface(m_Screen, sd, w, h, o));
        Paint(sd, seed);
        return sd;
    }
    // Palette colours in a pattern, every fifth pixel transparent.
    void Paint(DDSURFACEDATA* sd, int32_t seed)
    {
        // The transparent value is asked for the surface being painted, so that the holes are what
        // keyed drawing from that surface leaves out.
        const uint32_t transparent = PixelRulesFor(sd).Transparent;
        DDSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(sd, DDBitsPerPixel(m_Screen)));
        sPixelBuffer b = lock.Buffer();
        for (int32_t y = 0; y < b.Height; ++y) {
            for (int32_t x = 0; x < b.Width; ++x) {
                // With seed 0 the holes of row 0 are at x 0, 5, 10; with seed 3 they are at 2, 7,
                // 12. Source and destination therefore have their holes at different coordinates.
                const bool bHole = (x + y + seed) % 5 == 0;
                // The numbers run from 1 to 240, so index 0 is never painted as a colour. With
                // seed 3, pixel (0, 0) gets 1 + 3 = 4.
                b.Set(x, y, bHole ? transparent : PalettePixel(m_Screen, 1 + (x * 7 + y * 13 + seed) % 240));
            }
        }
    }
    void TearDown() override
    {
        // The test's own surfaces are released first, before the base fixture's teardown deals
        // with the display they were created on.
        for (DDSURFACEDATA& sd : m_Own) {
            DDReleaseSurface(&sd);
        }
        cDisplayFixture::TearDown();
    }
    // A deque, because PixelSurface hands out pointers to its elements: emplace_back on a deque
    // leaves them valid, where a growing vector would move the surfaces.
    std::deque<DDSURFACEDATA> m_Own;
    // Entry a * 256 + b: the mean of the two indexes.
    std::vector<uint8_t> m_BlendTable = [] {
        std::vector<uint8_t> table(kBlendTableSize);
        for (size_t i = 0; i < kBlendTableSize; ++i) {
            // Entry 5160 is 20 * 256 + 40 and holds (20 + 40) / 2 = 30. The sum is halved before
            // the cast, so the mean of two bytes always fits.
            table[i] = static_cast<uint8_t>(((i >> 8) + (i & 0xFF)) / 2);
        }
        return table;
    }();
    const uint8_t* BlendTable() const { return m_BlendTable.data(); }
};

// A class of its own for each suite, since googletest instantiates by fixture class and the suites
// run in different sets of modes.
class cPixelEffectTest : public cEffectFixture {};

// For each effect the rule is applied to a copy of the destination, the effect is drawn on the
// real surface, and the two must agree pixel for pixel.
TEST_P(cPixelEffectTest, LockedPathsDrawWhatTheRulesGive)
{
    const sMode mode = GetParam();
    MQ_OPEN_DISPLAY_OR_RETURN(mode);
    // A fatal failure inside LoadPictures leaves only that function, so the macro is needed to
    // stop the test as well.
    ASSERT_NO_FATAL_FAILURE(LoadPictures());
    const int32_t bits = DDBitsPerPixel(m_Screen);
    DDSURFACEDATA* src = PixelSurface(48, 40, 0);
    DDSURFACEDATA* dest = PixelSurface(64, 48, 3);
    const sPixelRules rules = PixelRulesFor(dest);
    // Each effect once, part of the picture over the destination's edge.
    struct sEffect {
        // Draw works on the real surfaces and Rule on the copies. Both must be given the same
        // numbers; change one without the other and the comparison fails.
        const char* Name;
        bool bApplies;
        std::function<void()> Draw;
        std::function<void(sPixelBuffer&, const sPixelBuffer&)> Rule;
    };
    // The same palette, table, colour 77 and level 2 that the DDBltAlpha call below is given.
    const sAlphaBlend blend = {DDWorkPalette(m_Screen), BlendTable(), 77, 2};
    const std::vector<sEffect> effects = {
        {"colour blend", true,
         [&] { DDBltAlpha(dest, 30, -4, 40, 30, src, 2, 3, kBltKeyed, DDWorkPalette(m_Screen), BlendTable(), 77, 2); },
         [&](sPixelBuffer& d, const sPixelBuffer& s) {
             // The rule gets the rectangle unclipped: it starts 4 rows above the destination and
             // ends at x 30 + 40 = 70, 6 past the width of 64. Rule and draw must cut it alike.
             AlphaPixels(rules, {d, s, {30, -4, 40, 30, 2, 3}, true}, blend);
         }},
        {"half transparency", true, [&] { DDBltTranslucent(dest, -5, 10, 40, 30, src, 0, 0, kBltKeyed, BlendTable()); },
         [&](sPixelBuffer& d, const sPixelBuffer& s) {
             // Here the left edge is crossed: with x at -5, the first five columns of the picture
             // fall outside.
             TranslucentPixels(rules, {d, s, {-5, 10, 40, 30, 0, 0}, true}, BlendTable());
         }},
        {"blur", bits != 8, [&] { DDBlur(dest, 4, 4, 40, 30, 2, 1, src, 1, 1, kBltKeyed); },
         [&](sPixelBuffer& d, const sPixelBuffer& s) { BlurPixels(rules, {d, s, {4, 4, 40, 30, 1, 1}, true}, 2, 1); }},
        {"mosaic", true, [&] { DDMosaic(dest, 10, 8, 30, 30, 4, src, 5, 5, kBltKeyed); },
         [&](sPixelBuffer& d, const sPixelBuffer& s) { MosaicPixels(rules, {d, s, {10, 8, 30, 30, 5, 5}, true}, 4); }},
        {"rotation", true, [&] { DDBltRotate(dest, 32, 24, 40, 30, 20, 15, 30, src, 2, 2, kBltKeyed); },
         [&](sPixelBuffer& d, const sPixelBuffer& s) {
             // The pivot (20, 15) is the middle of the 40 by 30 picture and lands on (32, 24), the
             // middle of the 64 by 48 destination.
             RotatePixels({d, s, {32, 24, 40, 30, 2, 2}, true}, {20, 15, 30}, DDDisplay(m_Screen).TransparentPixel);
         }},
        {"lens", true, [&] { DDBltLens(dest, 30, 20, 12, 6, src, 24, 20, 0); },
         [&](sPixelBuffer& d, const sPixelBuffer& s) {
             LensPixels(d, s, {30, 20, 12, 6, 24, 20}, DDDisplay(m_Screen).nWidth, DDDisplay(m_Screen).nHeight,
                        rules.Transparent);
         }},
        {"fade", !mode.bDirect3D && bits >= 16, [&] { DDFade_UnPal(dest, 100, 10, 200, 30, src); },
         [&](sPixelBuffer& d, const sPixelBuffer& s) {
             FadePixels(rules, d, s, 100, {10, 200, 30, 0});
         }},
    };
    for (const sEffect& e : effects) {
        // Leaves out the blur in 8-bit modes, and the fade in Direct3D and 8-bit modes.
        if (!e.bApplies) {
            continue;
        }
        // Painted afresh each time, so that an effect starts from the pattern and not from the
        // result of the one before it.
        Paint(dest, 3);
        const sPixels before = Snapshot(m_Screen, src);
        sPixels expected = Snapshot(m_Screen, dest);
        e.Rule(expected.View, before.View);
        // Must come before Draw, while the surface still holds the painted pattern: the
        // differences are then those the rule makes. Without them the check after Draw would pass
        // even if Draw did nothing.
        EXPECT_NE("", Differences(dest, expected)) << e.Name << " changes nothing: the comparison would be empty";
        e.Draw();
        EXPECT_EQ("", Differences(dest, expected)) << e.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, cPixelEffectTest, testing::ValuesIn(kAllModes), ModeName);

// The tint's pixel path: the virtual back buffer in use.
class cTintTest : public cEffectFixture {};

// Fill and tint go to DDBackBuffer while the pixels are read from DDVirBackBuffer, so the test
// also needs the virtual buffer to be what is drawn on while it is in use.
TEST_P(cTintTest, TheVirtualBackBufferIsTintedByTheRule)
{
    MQ_OPEN_DISPLAY_OR_RETURN(GetParam());
    ASSERT_NO_FATAL_FAILURE(LoadPictures());
    DDUseVirBackBuffer(m_Screen, 1);
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 40);
    const sPixels before = Snapshot(m_Screen, DDVirBackBuffer(m_Screen));
    sPixels expected = before;
    // The copied View still points into before's bytes. Without this line TintPixels would write
    // there and leave expected.Bytes untouched.
    expected.View.pBits = expected.Bytes.data();
    // The rectangle starts 10 rows above the screen, so of its 100 rows only 0 to 89 can show the
    // tint.
    TintPixels(PixelRulesFor(DDVirBackBuffer(m_Screen)), expected.View, {100, -10, 200, 100}, 90, {255, 0, 0, 0});
    EXPECT_NE("", Differences(DDVirBackBuffer(m_Screen), expected));
    EXPECT_TRUE(DDChangeColor(DDBackBuffer(m_Screen), 100, -10, 200, 100, 90, 255, 0, 0));
    EXPECT_EQ("", Differences(DDVirBackBuffer(m_Screen), expected));
    DDUseVirBackBuffer(m_Screen, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, cTintTest,
                         testing::ValuesIn(ModesWhere([](const sMode& m) { return m.bDirect3D != 0; })), ModeName);

// Direct3D draws these as quads from video-memory textures: what each must
// show of the sprite (colour 20 at (16, 16), transparent at (2, 2)).
class cQuadEffectTest : public cEffectFixture {};

TEST_P(cQuadEffectTest, QuadsShowThePictureTheEffectGives)
{
    const sMode mode = GetParam();
    MQ_OPEN_DISPLAY_OR_RETURN(mode);
    ASSERT_NO_FATAL_FAILURE(LoadPictures());
    DDSURFACEDATA* sprite = &m_Surfaces[1];
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 40);
    // Level 5 weighs the picture 0: the colour where the picture is opaque.
    DDBltAlpha(DDBackBuffer(m_Screen), 0, 0, 32, 32, sprite, 0, 0, kBltKeyed, DDWorkPalette(m_Screen), BlendTable(), 60,
               5);
    DDBltTranslucent(DDBackBuffer(m_Screen), 100, 0, 32, 32, sprite, 0, 0, kBltKeyed, BlendTable());
    DDBltRotate(DDBackBuffer(m_Screen), 216, 16, 32, 32, 16, 16, 0, sprite, 0, 0, kBltKeyed);
    // This tint goes to the work surface; the checks below expect the back buffer's colours
    // without it.
    DDChangeColor(DDWorkSurface(m_Screen), 0, 0, 640, 480, 128, 255, 255, 255);
    {
        // The read-back has a block of its own, so that it is gone before the fade draws. The end
        // of the fade is read with a new one.
        cReadBack rb(mode, DDBackBuffer(m_Screen));
        ASSERT_TRUE(rb.IsLocked());
        EXPECT_TRUE(rb.Matches(16, 16, 60)) << std::hex << rb.Raw(16, 16);
        EXPECT_TRUE(rb.Matches(2, 2, 40)) << "transparent texels keep the background";
        const sBmpColour a = PaletteColour(20);
        const sBmpColour b = PaletteColour(40);
        const uint32_t p = rb.Raw(116, 16);
        // The red bits are taken out by hand, so the right format matters: a fullscreen back
        // buffer has the display's format, any other the surfaces' format.
        const sPixelFormat f = DDIsFullscreenBackBuffer(DDBackBuffer(m_Screen)) ? DDDisplay(m_Screen).DisplayFormat
                                                                                : DDDisplay(m_Screen).SurfaceFormat;
        // Brings red to 0 to 255 whatever its depth: with a RedMax of 31, a raw 15 becomes 15 *
        // 255 / 31 = 123. One step is then about 8, which the tolerance of 12 covers.
        const int32_t red = static_cast<int32_t>(((p >> f.RedShift) & f.RedMax) * 255 / f.RedMax);
        EXPECT_NEAR((a.Red + b.Red) / 2, red, 12) << "half transparent";
        // The pivot (16, 16) lands on (216, 16), so the unturned picture starts at x 200, and
        // (202, 2) below shows its transparent texel (2, 2).
        EXPECT_TRUE(rb.Matches(216, 16, 20)) << "angle 0 keeps the picture";
        EXPECT_TRUE(rb.Matches(202, 2, 40));
    }
    // A fade-out ends in black.
    sPalEntry work[256] = {};
    // Declared outside the loop because the fade keeps its progress here from call to call. The
    // loop ends when DDFadeOut returns true.
    sFadeAngles fades;
    while (!DDFadeOut(m_Screen, fades, work, 0, 255, 0, 0, 0, 45.0, DDSrcPalette(m_Screen), false)) {
    }
    cReadBack rb(mode, DDBackBuffer(m_Screen));
    // The mask drops the top byte of a 32-bit pixel, which is no part of the colour. None of the
    // quads above reached (300, 300), so it held the background before the fade.
    EXPECT_EQ(0u, rb.Raw(300, 300) & 0xFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(Modes, cQuadEffectTest,
                         testing::ValuesIn(ModesWhere([](const sMode& m) { return m.bDirect3D != 0; })), ModeName);

// Direct3D draws runs of sprites in one call, a sprite joining an earlier
// run where it touches nothing drawn since: a frame of overlapping and
// separate keyed, unkeyed, tinted, blended and rotated sprites from two
// pictures, with fills and copies of the screen onto itself between them,
// comes out as when each quad is drawn alone, in turn.
class cSpriteBatchTest : public cEffectFixture {
protected:
    // Everything here follows from i alone, so two calls give the same frame and only the batch
    // limit can make a difference.
    void DrawFrame()
    {
        DDSURFACEDATA* sprite = &m_Surfaces[1];
        DDSURFACEDATA* mirrored = &m_Surfaces[2];
        DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 40);
        for (int32_t i = 0; i < 60; ++i) {
            const int32_t x = (i * 37) % 600;
            const int32_t y = (i * 23) % 440;
            DDBlt(DDBackBuffer(m_Screen), x, y, 32, 32, i % 3 ? sprite : mirrored, 0, 0, i % 4 ? kBltKeyed : kBltAll);
            // Overlaps the sprite just drawn, so the order of the two shows. The source width of
            // -32 from x 32 takes columns 0 to 31 in reverse.
            DDBltStretch(DDBackBuffer(m_Screen), x + 10, y + 6, 48, 24, sprite, 32, 0, -32, 32, kBltKeyed);
            if (i % 7 == 0) {
                DDSetBltColor(m_Screen, 0x80FF8040u);
                DDBlt(DDBackBuffer(m_Screen), x + 5, y + 5, 32, 32, mirrored, 0, 0, kBltKeyed);
                // Without the reset, the colour would stay on for the sprites that follow.
                DDResetBltColor(m_Screen);
            }
            if (i % 9 == 0) {
                DDBltTranslucent(DDBackBuffer(m_Screen), x + 3, y + 8, 32, 32, sprite, 0, 0, kBltKeyed, BlendTable());
                DDBltRotate(DDBackBuffer(m_Screen), x + 16, y + 16, 32, 32, 16, 16, i * 4, sprite, 0, 0, kBltKeyed);
            }
            if (i % 11 == 0) {
                DDFillRect(DDBackBuffer(m_Screen), x + 8, y, 12, 40, 60);
            }
            if (i % 13 == 0) {
                // Reads the screen itself, so all sprites drawn so far must have reached it.
                // Source and target lie 300 columns apart and never overlap.
                DDBlt(DDBackBuffer(m_Screen), (x + 300) % 600, y, 40, 40, DDBackBuffer(m_Screen), x, y, kBltAll);
            }
        }
    }
};

TEST_P(cSpriteBatchTest, AFrameDrawnInBatchesEqualsTheFrameDrawnQuadByQuad)
{
    const sMode mode = GetParam();
    MQ_OPEN_DISPLAY_OR_RETURN(mode);
    ASSERT_NO_FATAL_FAILURE(LoadPictures());
    // A limit of 1 draws each quad alone, which gives the reference frame; 4096 then allows long
    // runs.
    DDSetSpriteBatchLimit(m_Screen, 1);
    DrawFrame();
    const sPixels alone = Snapshot(m_Screen, DDBackBuffer(m_Screen));
    DDSetSpriteBatchLimit(m_Screen, 4096);
    // Wipes the reference frame, so that pixels left over from it cannot pass for drawn ones.
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 0);
    DrawFrame();
    EXPECT_EQ("", Differences(DDBackBuffer(m_Screen), alone));
}

INSTANTIATE_TEST_SUITE_P(Modes, cSpriteBatchTest,
                         testing::ValuesIn(ModesWhere([](const sMode& m) { return m.bDirect3D != 0; })), ModeName);

// The compositions of copies and fills, drawn on the display and replayed
// by the software rules on palette numbers.
class cCompositionTest : public cEffectFixture {};

std::vector<uint8_t> SpriteNumbers()
{
    std::vector<uint8_t> sprite(64 * 32);
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 64; ++x) {
            sprite[static_cast<size_t>(y * 64 + x)] = SpritePixel(x, y);
        }
    }
    return sprite;
}

// The palette number whose colour a fill was given.
uint32_t PaletteNumberOf(cDisplay& display, uint32_t colour)
{
    // Returns the lowest number when several entries share the colour, and 0 when none has it.
    for (uint32_t n = 0; n < 256; ++n) {
        if (PalNumToRGB(display, n) == colour) {
            return n;
        }
    }
    return 0;
}

// The recorded copies and fills as the software rules draw them, on
// palette numbers (index 0 transparent).
std::vector<uint8_t> Replay(cDisplay& display, const std::vector<sDrawCall>& calls, const DDSURFACEDATA* sprite,
                            bool bDirect3D)
{
    std::vector<uint8_t> screen(640 * 480, 0);
    std::vector<uint8_t> spriteBytes = SpriteNumbers();
    sPixelBuffer s{screen.data(), 640, 640, 480, 1};
    const sPixelBuffer spr{spriteBytes.data(), 64, 64, 32, 1};
    for (const sDrawCall& c : calls) {
        // Calls that draw on other surfaces leave no mark on the replayed screen.
        if (c.Dest != DDBackBuffer(display)) {
            continue;
        }
        sSoftBltOptions o;
        o.bKey = c.Flags == kBltKeyed;
        if (c.Op == eDrawOp::Fill) {
            SoftwareFill(s, {c.X, c.Y, c.W, c.H}, PaletteNumberOf(display, c.Colour));
        } else if (c.Src == sprite && (c.Op == eDrawOp::Blt || c.W == c.SrcW)) {
            // The source rectangle is rebuilt from the drawn width and height, so operations other
            // than Blt get here only when their width is unscaled. Direct3D hands the rectangles
            // over whole; the other modes first clip them against the 64 by 32 sprite and the 640
            // by 480 screen.
            if (bDirect3D) {
                SoftwareStretch(s, spr, {{c.X, c.Y, c.W, c.H}, {c.SrcX, c.SrcY, c.W, c.H}}, o);
            } else {
                const sBltFastClip clip =
                    ClipBltFast({{c.X, c.Y, c.W, c.H}, {c.SrcX, c.SrcY, c.W, c.H}}, {64, 32, 640, 480});
                if (!clip.Source.IsEmpty()) {
                    SoftwareStretch(s, spr, clip.Rects(), o);
                }
            }
        }
    }
    return screen;
}

TEST_P(cCompositionTest, CopiesAndFillsLandWhereTheSoftwareRulesPutThem)
{
    const sMode mode = GetParam();
    MQ_OPEN_DISPLAY_OR_RETURN(mode);
    ASSERT_NO_FATAL_FAILURE(LoadPictures());
    DDSURFACEDATA* sprite = &m_Surfaces[1];
    std::vector<sDrawCall> calls;
    {
        // The recorder is given the display's present backend and notes the calls of each
        // composition. The calls are copied out before the block ends, because rec goes with it.
        cRecordingBackend rec(m_Screen, *DDBackend(m_Screen));
        DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 40);
        DDBltWave(DDBackBuffer(m_Screen), 20, 20, 64, 32, 2, 6.0, 10, 4, sprite, 0, 0, kBltKeyed, true);
        DDBltWave(DDBackBuffer(m_Screen), 20, 80, 64, 32, 1, 5.0, 0, 8, sprite, 0, 0, kBltKeyed, false);
        DDBltSplit(DDBackBuffer(m_Screen), 120, 20, 64, 32, 8, 4, sprite, 0, 0, kBltKeyed, true);
        DDBltSplit(DDBackBuffer(m_Screen), 120, 80, 64, 32, 8, 3, sprite, 0, 0, kBltKeyed, false);
        DDBltBurst(DDBackBuffer(m_Screen), 220, 20, 64, 32, sprite, 0, 0, 5, kBltKeyed);
        DDBltCircle(DDBackBuffer(m_Screen), 360, 60, 32, 16, 14, 1, sprite, 32, 16, kBltKeyed);
        DDBltCircle(DDBackBuffer(m_Screen), 440, 60, 32, 16, 14, 3, sprite, 32, 16, kBltKeyed);
        const sDigitStrip strip = {sprite, 4, 4, 6, 20};
        DrawNumber(DDBackBuffer(m_Screen), 500, 20, strip, kBltKeyed, 3041, 6, true);
        DDDrawFrame(DDBackBuffer(m_Screen), 420, 120, 50, 40, 3, 60);
        DDBltFrame(DDBackBuffer(m_Screen), 300, 200, 40, 24, sprite, 2, 60);
        // Front and back are the left and right 32 by 32 halves of the same sprite surface.
        const sTurnPictures turn = {sprite, 0, 0, sprite, 32, 0, 32, 32};
        DDBltRotateDepth(DDBackBuffer(m_Screen), 50, 300, 32, 32, turn, kBltKeyed, 0, 0);
        DDBltRotateDepth(DDBackBuffer(m_Screen), 100, 300, 32, 32, turn, kBltKeyed, 31, 0);  // the back at full width
        DDBltRotateDepth(DDBackBuffer(m_Screen), 150, 300, 32, 32, turn, kBltKeyed, 0, 1);
        calls = rec.Calls();
    }
    const std::vector<uint8_t> expected = Replay(m_Screen, calls, sprite, mode.bDirect3D != 0);
    cReadBack rb(mode, DDBackBuffer(m_Screen));
    ASSERT_TRUE(rb.IsLocked());
    int32_t mismatches = 0;
    std::string first;
    for (int32_t y = 0; y < 480; ++y) {
        for (int32_t x = 0; x < 640; ++x) {
            // The whole screen is compared, so a stray pixel outside the compositions counts too.
            // As in Differences, only the first mismatch is noted.
            if (!rb.Matches(x, y, expected[static_cast<size_t>(y * 640 + x)]) && mismatches++ == 0) {
                first = std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    EXPECT_EQ(0, mismatches) << "first at " << first;
}

INSTANTIATE_TEST_SUITE_P(Modes, cCompositionTest, testing::ValuesIn(kAllModes), ModeName);

}  // namespace
