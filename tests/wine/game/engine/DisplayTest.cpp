// The drawing interface on a real display: each mode opens, loads bitmaps,
// draws what the software rules draw and presents; each behaviour of a mode
// is a test of its own.

#include "DisplayFixture.h"

#include <algorithm>

#include "framework/BmpFile.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "game/engine/BlitRules.h"
#include "game/engine/win32/D3dxLibrary.h"
#include "game/engine/win32/GfxMessages.h"
#include "support/BmpBuilder.h"

namespace {

// Default options plus the colour key, for surfaces that are later drawn with keyed copies.
sSurfaceOptions Keyed()
{
    sSurfaceOptions o;
    o.bColorKey = 1;
    return o;
}

// The scene of DrawsWhatTheSoftwareRulesDraw drawn by the portable software
// rules, as palette numbers.
std::vector<uint8_t> SoftwareScene(bool bDirect3D)
{
    std::vector<uint8_t> screen(640 * 480);
    std::vector<uint8_t> sprite(64 * 32);
    std::vector<uint8_t> mirrored(64 * 32);
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 64; ++x) {
            sprite[y * 64 + x] = SpritePixel(x, y);
            // MirrorPosition gets the same cell width of 32 that the fixture's third surface
            // definition asks of the loader.
            mirrored[y * 64 + MirrorPosition(x, 32)] = SpritePixel(x, y);
        }
    }
    // One byte per pixel holding the palette number. The second value is the pitch, counted in
    // pixels and not in bytes.
    sPixelBuffer s{screen.data(), 640, 640, 480, 1};
    const sPixelBuffer spr{sprite.data(), 64, 64, 32, 1};
    const sPixelBuffer mir{mirrored.data(), 64, 64, 32, 1};
    // With the key, colour 0 of the sprite leaves the background standing; with the default
    // options it is copied like any other colour.
    sSoftBltOptions key;
    key.bKey = true;
    const sSoftBltOptions all;
    // These calls repeat those of the test below with the same places, sizes and order. A change
    // in one has to be made in the other.
    SoftwareFill(s, {0, 0, 640, 480}, 40);
    SoftwareStretch(s, spr, {{100, 100, 32, 32}, {0, 0, 32, 32}}, key);
    SoftwareStretch(s, spr, {{200, 100, 32, 32}, {0, 0, 32, 32}}, all);
    SoftwareFill(s, {400, 100, 20, 20}, 60);
    SoftwareStretch(s, mir, {{500, 100, 32, 32}, {0, 0, 32, 32}}, key);
    // Only ten of the 64 columns fit, x 630-639, showing sprite columns 0-9. So in rows 308-323
    // the last two pixels are colour 30.
    SoftwareStretch(s, spr, {{630, 300, 64, 32}, {0, 0, 64, 32}}, all);
    if (bDirect3D) {
        // A negative source width reads cell 0 from its right edge to its left, which puts the
        // stripe of colour 30 at x 320-323.
        SoftwareStretch(s, spr, {{300, 100, 32, 32}, {32, 0, -32, 32}}, key);
        // Doubling makes each sprite pixel a block of 2 x 2, so the square from (8, 8) to (23, 23)
        // fills x 16-47 and y 216-247. Blended edges would not match.
        SoftwareStretch(s, spr, {{0, 200, 64, 64}, {0, 0, 32, 32}}, key);
    }
    return screen;
}

// The common base of the suites that run once per mode. Each suite derives a class of its own,
// because the list of modes is attached to the suite's name.
class cModeTest : public cDisplayFixture, public testing::WithParamInterface<sMode> {};

// Keyed and unkeyed copies, a fill, a picture mirrored at load time, a copy
// clipped at the right edge and, in Direct3D, a mirrored and an enlarged
// copy: every pixel as the software rules give it.
class cSceneTest : public cModeTest {};

TEST_P(cSceneTest, DrawsWhatTheSoftwareRulesDraw)
{
    const sMode mode = GetParam();
    // The macro can return from the test, so it has to stand in the test body itself. For a
    // full-screen mode the parent process gets no further than this line; the rest runs in the
    // child.
    MQ_OPEN_DISPLAY_OR_RETURN(mode);
    ASSERT_NO_FATAL_FAILURE(LoadPictures());
    DDSURFACEDATA* sprite = &m_Surfaces[1];
    DDSURFACEDATA* mirrored = &m_Surfaces[2];
    // Covers the whole buffer first, so that no pixel compared below depends on what the buffer
    // held before.
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 40);
    DDBlt(DDBackBuffer(m_Screen), 100, 100, 32, 32, sprite, 0, 0, kBltKeyed);
    DDBlt(DDBackBuffer(m_Screen), 200, 100, 32, 32, sprite, 0, 0, kBltAll);
    DDFillRect(DDBackBuffer(m_Screen), 400, 100, 20, 20, 60);
    DDBlt(DDBackBuffer(m_Screen), 500, 100, 32, 32, mirrored, 0, 0, kBltKeyed);
    DDBlt(DDBackBuffer(m_Screen), 630, 300, 64, 32, sprite, 0, 0, kBltAll);
    // SoftwareScene adds its last two copies under the same condition.
    if (mode.bDirect3D) {
        DDBltStretch(DDBackBuffer(m_Screen), 300, 100, 32, 32, sprite, 32, 0, -32, 32, kBltKeyed);
        DDBltStretch(DDBackBuffer(m_Screen), 0, 200, 64, 64, sprite, 0, 0, 32, 32, kBltKeyed);
    }
    cReadBack rb(mode, DDBackBuffer(m_Screen));
    ASSERT_TRUE(rb.IsLocked());
    const std::vector<uint8_t> expected = SoftwareScene(mode.bDirect3D != 0);
    int32_t mismatches = 0;
    std::string first;
    for (int32_t y = 0; y < 480; ++y) {
        for (int32_t x = 0; x < 640; ++x) {
            // The counter rises only for a pixel that does not match, and the text is written only
            // for the first, so a wrong frame gives one message instead of up to 307200.
            if (!rb.Matches(x, y, expected[y * 640 + x]) && mismatches++ == 0) {
                first = std::to_string(x) + "," + std::to_string(y) + " holds " + std::to_string(rb.Raw(x, y)) +
                        " for colour " + std::to_string(expected[y * 640 + x]);
            }
        }
    }
    EXPECT_EQ(0, mismatches) << "first at " << first;
}

// GoogleTest evaluates the generator when it registers the tests, after static initialisation, so
// kAllModes from the other source file is filled by then.
INSTANTIATE_TEST_SUITE_P(Modes, cSceneTest, testing::ValuesIn(kAllModes), ModeName);

class cPresentTest : public cModeTest {};

// The primary surface's pixels at the points, the window's client area
// starting at origin, their colour bits only (a 32-bit primary may fill the
// unused byte); empty when it does not lock.
std::vector<uint32_t> PrimaryPixels(IDirectDrawSurface7* primary, POINT origin, const std::vector<POINT>& points)
{
    std::vector<uint32_t> pixels;
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof desc;
    // The empty result cannot equal the ten pixels the test expects, so a failed lock shows up as
    // a failed comparison.
    if (FAILED(primary->Lock(nullptr, &desc, DDLOCK_WAIT | DDLOCK_READONLY, nullptr))) {
        return pixels;
    }
    const int32_t bytes = static_cast<int32_t>(desc.ddpfPixelFormat.dwRGBBitCount) / 8;
    // DirectDraw gives the pitch in bytes and sPixelBuffer wants pixels: 2560 bytes at 4 bytes per
    // pixel are 640.
    const sPixelBuffer screen = {static_cast<uint8_t*>(desc.lpSurface), desc.lPitch / bytes,
                                 static_cast<int32_t>(desc.dwWidth), static_cast<int32_t>(desc.dwHeight), bytes};
    const DDPIXELFORMAT& f = desc.ddpfPixelFormat;
    // The colour masks do not describe a palette index, so an 8-bit pixel keeps its whole byte.
    const uint32_t colourBits = bytes == 1 ? 0xFFu : f.dwRBitMask | f.dwGBitMask | f.dwBBitMask;
    for (const POINT& p : points) {
        pixels.push_back(screen.Get(origin.x + p.x, origin.y + p.y) & colourBits);
    }
    primary->Unlock(nullptr);
    return pixels;
}

// The frame reaches the screen as drawn: DirectDraw composes it in memory
// and shows it as the game loop does, by a blit to the window's place on
// the primary or by a flip.
TEST_P(cPresentTest, PresentsTheFrame)
{
    const sMode mode = GetParam();
    MQ_OPEN_DISPLAY_OR_RETURN(mode);
    ASSERT_NO_FATAL_FAILURE(LoadPictures());
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 40);
    DDFillRect(DDBackBuffer(m_Screen), 100, 50, 30, 20, 50);
    DDBlt(DDBackBuffer(m_Screen), 300, 200, 32, 32, &m_Surfaces[1], 0, 0, kBltKeyed);
    ASSERT_EQ(1, DDPresent(m_Screen));
    // In Direct3D the test ends with a successful present; what follows reads the DirectDraw
    // primary surface.
    if (mode.bDirect3D) {
        return;
    }
    // Corners, the filled box's edges, the sprite's square and its keyed
    // surround.
    const std::vector<POINT> points = {{0, 0},    {639, 479}, {100, 50},  {129, 69},  {130, 70},
                                       {99, 49},  {308, 208}, {316, 216}, {301, 201}, {639, 0}};
    std::vector<uint32_t> drawn;
    {
        // Read before the frame is shown, because after a flip the back buffer is a different
        // piece of memory. The block ends the lock, since a locked surface can be neither blitted
        // nor flipped.
        cReadBack rb(mode, DDBackBuffer(m_Screen));
        ASSERT_TRUE(rb.IsLocked());
        for (const POINT& p : points) {
            drawn.push_back(rb.Raw(p.x, p.y));
        }
    }
    IDirectDrawSurface7* primary = DDPrimarySurface(m_Screen);
    ASSERT_NE(nullptr, primary);
    HRESULT hr;
    POINT origin = {0, 0};
    if (mode.WindowMode) {
        // The primary surface covers the whole screen, so the window's client area has to be found
        // in screen coordinates, for the blit and for reading the pixels back.
        ClientToScreen(m_hWnd, &origin);
        RECT client = {origin.x, origin.y, origin.x + DDBackBuffer(m_Screen)->nWidth,
                       origin.y + DDBackBuffer(m_Screen)->nHeight};
        hr = primary->Blt(&client, DDBackBufferSurface(m_Screen), nullptr, DDBLT_WAIT, nullptr);
    } else {
        ASSERT_NE(nullptr, DDBackBufferSurface(m_Screen));
        // With no target given, the flip shows the next surface of the chain, which is the back
        // buffer drawn above.
        hr = primary->Flip(nullptr, DDFLIP_WAIT);
    }
    ASSERT_TRUE(SUCCEEDED(hr)) << std::hex << hr;
    EXPECT_EQ(drawn, PrimaryPixels(primary, origin, points));
}

INSTANTIATE_TEST_SUITE_P(Modes, cPresentTest, testing::ValuesIn(kAllModes), ModeName);

class cReportTest : public cModeTest {};

TEST_P(cReportTest, NamesTheModeAndDepthAndInDirect3DTheDiagnostics)
{
    const sMode mode = GetParam();
    MQ_OPEN_DISPLAY_OR_RETURN(mode);
    ASSERT_EQ(1, WriteDisplayReport(m_Screen));
    bool bModeLine = false;
    bool bBppLine = false;
    bool bTextureMemLine = false;
    // The flags gather over all lines, so the order of the report does not matter. Mode and depth
    // must match a whole line; the texture memory only has to begin one, since the amount depends
    // on the machine.
    for (const std::string& line : ReadLines(m_Dir.File("Report_Game.txt"))) {
        bModeLine = bModeLine || line == (mode.WindowMode ? "Mode : Window" : "Mode : Fullscreen");
        bBppLine = bBppLine || line == "Bpp : " + std::to_string(DDBitsPerPixel(m_Screen));
        bTextureMemLine = bTextureMemLine || line.rfind("TextureMem : ", 0) == 0;
    }
    EXPECT_TRUE(bModeLine);
    EXPECT_TRUE(bBppLine);
    // Checks both directions: the line must be there in Direct3D and must be absent in DirectDraw.
    EXPECT_EQ(mode.bDirect3D != 0, bTextureMemLine) << "the diagnostic lines belong to Direct3D";
}

INSTANTIATE_TEST_SUITE_P(Modes, cReportTest, testing::ValuesIn(kAllModes), ModeName);

class cIndexMapTest : public cModeTest {};

// Each pixel of a direct-colour DirectDraw surface knows its palette number.
TEST_P(cIndexMapTest, KeepsEachPixelsPaletteNumber)
{
    const sMode mode = GetParam();
    MQ_OPEN_DISPLAY_OR_RETURN(mode);
    ASSERT_NO_FATAL_FAILURE(LoadPictures());
    // The suite's filter lets the windowed mode through with a depth of 0, so on an 8-bit desktop
    // only this check stops the test.
    ASSERT_GT(DDBitsPerPixel(m_Screen), 8) << "needs a direct-colour desktop";
    const std::vector<uint8_t>* map = DDIndexMap(&m_Surfaces[1]);
    ASSERT_NE(nullptr, map);
    ASSERT_FALSE(map->empty());
    // The picture has 32 rows, so the row length follows from the map's size, and rows longer than
    // the picture's 64 pixels are allowed for. Without padding it is 2048 / 32 = 64.
    const size_t pitch = map->size() / 32;
    EXPECT_EQ(20, (*map)[16 * pitch + 16]);
    EXPECT_EQ(30, (*map)[16 * pitch + 9]);
    EXPECT_EQ(50, (*map)[5 * pitch + 40]);
}

INSTANTIATE_TEST_SUITE_P(Modes, cIndexMapTest,
                         testing::ValuesIn(ModesWhere([](const sMode& m) { return !m.bDirect3D && m.Bits != 8; })),
                         ModeName);

class cBmpSizeTest : public cModeTest {};

TEST_P(cBmpSizeTest, TellsWhetherABitmapExceedsTheLimit)
{
    MQ_OPEN_DISPLAY_OR_RETURN(GetParam());
    // Starts at a value that is neither answer, so the check below also proves that the call wrote
    // one.
    int32_t bTooLarge = -1;
    EXPECT_TRUE(DDCheckBmpSize(m_Screen, bTooLarge, m_Sprite.c_str(), 63, 32));
    EXPECT_EQ(1, bTooLarge);
    // A picture exactly as large as the limit does not exceed it.
    EXPECT_TRUE(DDCheckBmpSize(m_Screen, bTooLarge, m_Sprite.c_str(), 64, 32));
    EXPECT_EQ(0, bTooLarge);
    // The return value tells whether the file could be examined; the comparison with the limit
    // comes only through bTooLarge.
    EXPECT_FALSE(DDCheckBmpSize(m_Screen, bTooLarge, m_Dir.File("none.bmp").c_str(), 64, 32));
}

INSTANTIATE_TEST_SUITE_P(Modes, cBmpSizeTest,
                         testing::ValuesIn(ModesWhere([](const sMode& m) { return !m.bDirect3D && m.WindowMode; })),
                         ModeName);

class c24BitPictureTest : public cModeTest {};

TEST_P(c24BitPictureTest, IsConvertedPixelByPixelOn16BitDisplays)
{
    MQ_OPEN_DISPLAY_OR_RETURN(GetParam());
    ASSERT_NO_FATAL_FAILURE(LoadPictures());  // the transparent colour is not the picture's
    DDSURFACEDATA rgb;
    sPictureOptions o;
    o.BitsPerPixel = 16;
    o.bDDSystemMemory = 1;
    ASSERT_EQ(0, DDCreateSurfaceFromFile(m_Screen, &rgb, m_Rgb.c_str(), o));
    {
        DDSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&rgb, 16));
        // The picture is one colour throughout, so its last pixel also shows that the conversion
        // reached the end of the last row.
        EXPECT_EQ(ScaleRgbToPixel(DDSurfaceFormat(m_Screen), 1, 2, 3), lock.Buffer().Get(7, 7));
    }
    DDReleaseSurface(&rgb);
}

INSTANTIATE_TEST_SUITE_P(Modes, c24BitPictureTest,
                         testing::ValuesIn(ModesWhere([](const sMode& m) { return !m.bDirect3D && m.Bits == 16; })),
                         ModeName);

class c16BitTransmitTest : public cModeTest {};

// A transparent colour given as red, green and blue is not taken exactly on
// a 16-bit DirectDraw display: the error log says so in its own words.
TEST_P(c16BitTransmitTest, IsToldAsNotSupported)
{
    MQ_OPEN_DISPLAY_OR_RETURN(GetParam());
    DDSetTransmit(m_Screen, 1, 2, 3);
    const std::vector<std::string> lines = ReadLines(m_Dir.File("EC_Game.txt"));
    // The whole line has to match byte for byte, including the full-width spaces and marks, so the
    // wording here and in the log change together.
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(),
                                     "※16bit色で　DDSetTransmit(BYTE cbRed,BYTE cbGreen,BYTE cbBlue)　は未対応！"))
        << LogText();
}

INSTANTIATE_TEST_SUITE_P(Modes, c16BitTransmitTest,
                         testing::ValuesIn(ModesWhere([](const sMode& m) { return !m.bDirect3D && m.Bits == 16; })),
                         ModeName);

class c8BitDisplayTest : public cModeTest {};

TEST_P(c8BitDisplayTest, Refuses24BitPictures)
{
    MQ_OPEN_DISPLAY_OR_RETURN(GetParam());
    DDSURFACEDATA rgb;
    sPictureOptions o;
    o.BitsPerPixel = 8;
    o.bDDSystemMemory = 1;
    // This 8 is the error result and not the depth: cMissingPictureTest gets the same number on
    // windowed displays of other depths.
    EXPECT_EQ(8, DDCreateSurfaceFromFile(m_Screen, &rgb, m_Rgb.c_str(), o));
    DDReleaseSurface(&rgb);
}

INSTANTIATE_TEST_SUITE_P(Modes, c8BitDisplayTest,
                         testing::ValuesIn(ModesWhere([](const sMode& m) { return !m.bDirect3D && m.Bits == 8; })),
                         ModeName);

class cDialogModeTest : public cModeTest {};

// A box over the full-screen display goes through the dialog mode.
TEST_P(cDialogModeTest, ShowsBoxesOverTheFullScreenDisplay)
{
    MQ_OPEN_DISPLAY_OR_RETURN(GetParam());
    // Drops whatever was recorded while the display opened, so the count below belongs to this box
    // alone.
    g_Boxes.clear();
    EXPECT_EQ(IDOK, ErrorBoxF("over %s", "fullscreen"));
    ASSERT_EQ(1u, g_Boxes.size());
    EXPECT_EQ("over fullscreen", g_Boxes[0]);
}

INSTANTIATE_TEST_SUITE_P(Modes, cDialogModeTest, testing::ValuesIn(kFullscreenModes), ModeName);

class cMissingPictureTest : public cModeTest {};

TEST_P(cMissingPictureTest, IsNotLoaded)
{
    MQ_OPEN_DISPLAY_OR_RETURN(GetParam());
    DDSURFACEDATA missing;
    sPictureOptions o;
    o.BitsPerPixel = DDBitsPerPixel(m_Screen);
    o.bDDSystemMemory = 1;
    // The file is never written, so the load has to fail with a result other than 0. The record is
    // released all the same.
    EXPECT_EQ(8, DDCreateSurfaceFromFile(m_Screen, &missing, m_Dir.File("missing.bmp").c_str(), o));
    DDReleaseSurface(&missing);
}

INSTANTIATE_TEST_SUITE_P(Modes, cMissingPictureTest, testing::ValuesIn(kWindowModes), ModeName);

class cDisplayTest : public cDisplayFixture {};

// The one mode for the tests below that are not run per mode; they deal with textures and the
// recovery of the device, which belong to Direct3D.
const sMode kDirect3D = {"Direct3D32Window", 1, 32, 1};

TEST_F(cDisplayTest, ManySurfacesSurviveReleaseAndDeviceRecovery)
{
    MQ_OPEN_DISPLAY_OR_RETURN(kDirect3D);
    LoadPictures();
    // The fixture's own surfaces are already listed, so every later count is taken relative to
    // this one.
    const size_t baseline = DDTextureListSize(m_Screen);
    DDSurfaceVector surfaces;
    DDSurfaceDefVector defs;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(DDAddSurface(m_Screen, surfaces, defs, 32, 32, Keyed())) << i;
    }
    ASSERT_EQ(baseline + 300, DDTextureListSize(m_Screen));
    for (DDSURFACEDATA& sd : surfaces) {
        // Looks each record up by the address it has after all 300 were added, so one that moved
        // while the container grew must still be found.
        ASSERT_TRUE(DDIsInTextureList(m_Screen, &sd));
    }
    // Direct3D 9 refuses to reset a device while resources in its default pool are alive, so they
    // are released first and created again by the next call.
    DDReleaseVideoMemoryObjects(m_Screen);
    ASSERT_EQ(1, DDResetAndRecreate(m_Screen));
    for (DDSURFACEDATA& sd : surfaces) {
        EXPECT_TRUE(DDHasTexture(&sd));
        // The texture exists again but what was drawn into it is lost; the flag tells the owner to
        // draw it anew, as is done for the last surface below.
        EXPECT_EQ(1, DDRedrawNeeded(&sd));
    }
    // Pictures come back from their files, drawable as before.
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 40);
    DDFillRect(&surfaces[299], 0, 0, 32, 32, 70);
    DDBlt(DDBackBuffer(m_Screen), 100, 100, 32, 32, &m_Surfaces[1], 0, 0, 1);
    DDBlt(DDBackBuffer(m_Screen), 300, 100, 32, 32, &surfaces[299], 0, 0, 1);
    {
        cReadBack rb(kDirect3D, DDBackBuffer(m_Screen));
        ASSERT_TRUE(rb.IsLocked());
        // With the sprite at (100, 100), this is its pixel (16, 16) in the square. The next, (2,
        // 2), is transparent and shows the fill. The third lies in the surface refilled with 70.
        EXPECT_TRUE(rb.Matches(116, 116, 20));
        EXPECT_TRUE(rb.Matches(102, 102, 40));
        EXPECT_TRUE(rb.Matches(310, 110, 70));
    }
    DDReleaseSurfaceVector(surfaces);
    // The second release must change nothing: the list goes back to the baseline and not below it.
    // The records themselves stay in the vector, and the first is used again further down.
    DDReleaseSurfaceVector(surfaces);
    EXPECT_EQ(baseline, DDTextureListSize(m_Screen));
    // Records can be created again after release, and creating a live
    // record again leaves it listed once.
    EXPECT_TRUE(DDCreateSurface(m_Screen, &surfaces[0], 16, 16));
    EXPECT_TRUE(DDCreateSurface(m_Screen, &surfaces[0], 16, 16));
    EXPECT_EQ(baseline + 1, DDTextureListSize(m_Screen));
    DDReleaseSurfaceVector(surfaces);
    EXPECT_EQ(baseline, DDTextureListSize(m_Screen));
}

TEST_F(cDisplayTest, SurfaceListsAndAliases)
{
    MQ_OPEN_DISPLAY_OR_RETURN(kDirect3D);
    LoadPictures();
    const size_t baseline = DDTextureListSize(m_Screen);
    DDSurfaceList surfaces;
    DDSurfaceDefList defs;
    // The three widths differ, so the definitions can be told apart after one has been removed.
    for (int32_t w : {8, 16, 24}) {
        ASSERT_TRUE(DDAddSurfaceToList(m_Screen, surfaces, defs, w, 8, Keyed()));
    }
    DDSURFACEDATA* middle = &*std::next(surfaces.begin());
    EXPECT_EQ(1, DDRemoveSurface(surfaces, defs, middle));
    ASSERT_EQ(2u, surfaces.size());
    ASSERT_EQ(2u, defs.size());
    // Proves that the right definition went with the surface: had the last one been removed
    // instead, the width here would be 16.
    EXPECT_EQ(24, defs.back().nWidth);
    DDSURFACEDATA stranger;
    // A record that is not in the list is refused by its address, and nothing is removed.
    EXPECT_EQ(0, DDRemoveSurface(surfaces, defs, &stranger));
    EXPECT_EQ(2u, surfaces.size());
    EXPECT_EQ(baseline + 2, DDTextureListSize(m_Screen));

    // An aliasing record draws through its alias; releasing it leaves the
    // alias's texture alone.
    DDSURFACEDATA alias;
    ASSERT_TRUE(DDCreateSurface(m_Screen, &alias, 8, 8, Keyed()));
    // The record already has a texture of its own when it becomes an alias. The fill below must
    // reach the first surface of the list instead.
    alias.lpAlias = &surfaces.front();
    DDFillRect(&alias, 0, 0, 8, 8, 70);
    DDReleaseSurface(&alias);
    DDReleaseSurface(&alias);
    EXPECT_FALSE(DDIsInTextureList(m_Screen, &alias));
    EXPECT_TRUE(DDHasTexture(&surfaces.front()));
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 40);
    DDBlt(DDBackBuffer(m_Screen), 10, 10, 8, 8, &surfaces.front(), 0, 0, 1);
    {
        cReadBack rb(kDirect3D, DDBackBuffer(m_Screen));
        // The copy covers (10, 10) to (17, 17), so this pixel shows the colour filled in through
        // the alias.
        EXPECT_TRUE(rb.Matches(12, 12, 70));
    }
    DDReleaseSurfaceList(surfaces);
    EXPECT_EQ(baseline, DDTextureListSize(m_Screen));
}

TEST_F(cDisplayTest, TheVirtualBackBufferIsCopiedOnceWhenSwitchedOff)
{
    MQ_OPEN_DISPLAY_OR_RETURN(kDirect3D);
    LoadPictures();
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 40);
    DDUseVirBackBuffer(m_Screen, 1);
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 60);  // lands in the virtual back buffer
    {
        // DDBackBuffer still names the real back buffer while the virtual one is in use, so the
        // fill with 60 must not be visible yet.
        cReadBack rb(kDirect3D, DDBackBuffer(m_Screen));
        ASSERT_TRUE(rb.IsLocked());
        EXPECT_TRUE(rb.Matches(10, 10, 40));
    }
    DDUseVirBackBuffer(m_Screen, 0);
    {
        cReadBack rb(kDirect3D, DDBackBuffer(m_Screen));
        EXPECT_TRUE(rb.Matches(10, 10, 60));
    }
    DDFillRect(DDVirBackBuffer(m_Screen), 0, 0, 640, 480, 70);
    DDUseVirBackBuffer(m_Screen, 0);  // inactive: nothing copied
    // Had the second call copied again, the 70 just drawn into the virtual buffer would be here
    // instead of 60.
    cReadBack rb(kDirect3D, DDBackBuffer(m_Screen));
    EXPECT_TRUE(rb.Matches(10, 10, 60));
}

// Stands in for the library's texture creation and refuses only the default pool. Requests for
// another pool go to the real function, so a fallback to system memory can succeed.
HRESULT WINAPI NoVideoMemory(IDirect3DDevice9* dev, UINT w, UINT h, UINT levels, DWORD usage, D3DFORMAT format,
                             D3DPOOL pool, IDirect3DTexture9** texture)
{
    if (pool == D3DPOOL_DEFAULT) {
        return D3DERR_OUTOFVIDEOMEMORY;
    }
    return D3dx()->CreateTexture(dev, w, h, levels, usage, format, pool, texture);
}

// Refuses the fallback as well, with a different error code for the other pools.
HRESULT WINAPI NoMemoryAtAll(IDirect3DDevice9*, UINT, UINT, UINT, DWORD, D3DFORMAT pool_format, D3DPOOL pool,
                             IDirect3DTexture9**)
{
    (void)pool_format;
    return pool == D3DPOOL_DEFAULT ? D3DERR_OUTOFVIDEOMEMORY : E_OUTOFMEMORY;
}

TEST_F(cDisplayTest, RecoveryWithoutVideoMemoryMovesTexturesOrFailsCleanly)
{
    MQ_OPEN_DISPLAY_OR_RETURN(kDirect3D);
    LoadPictures();
    DDSetTextureFailMessage(m_Screen, "texture failure");
    DDSurfaceVector surfaces;
    DDSurfaceDefVector defs;
    // Created before the hook is set, so the refusal first meets these surfaces during recovery
    // and not when they are made.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(DDAddSurface(m_Screen, surfaces, defs, 32, 32, Keyed()));
    }
    DDSetCreateTextureHook(m_Screen, NoVideoMemory);
    DDReleaseVideoMemoryObjects(m_Screen);
    // Losing video memory does not count as a failure as long as every texture finds a place in
    // system memory.
    EXPECT_EQ(1, DDResetAndRecreate(m_Screen));
    for (DDSURFACEDATA& sd : surfaces) {
        EXPECT_TRUE(DDHasTexture(&sd));
        EXPECT_TRUE(DDIsSystemMemTexture(&sd));
    }
    // The system-memory texture is drawn by the software path.
    DDFillRect(DDBackBuffer(m_Screen), 0, 0, 640, 480, 40);
    DDFillRect(&surfaces[0], 0, 0, 32, 32, 70);
    DDBlt(DDBackBuffer(m_Screen), 10, 10, 32, 32, &surfaces[0], 0, 0, 1);
    {
        cReadBack rb(kDirect3D, DDBackBuffer(m_Screen));
        ASSERT_TRUE(rb.IsLocked());
        EXPECT_TRUE(rb.Matches(20, 20, 70)) << std::hex << rb.Raw(20, 20);
    }
    DDSURFACEDATA later;
    // The hook is still in place, so a surface created after the recovery has to take the same way
    // into system memory.
    ASSERT_TRUE(DDCreateSurface(m_Screen, &later, 32, 32, Keyed()));
    EXPECT_TRUE(DDIsSystemMemTexture(&later));
    DDReleaseSurface(&later);

    // A video-memory surface whose re-creation finds no memory anywhere.
    DDSetCreateTextureHook(m_Screen, nullptr);
    DDSURFACEDATA video;
    ASSERT_TRUE(DDCreateSurface(m_Screen, &video, 32, 32, Keyed()));
    ASSERT_FALSE(DDIsSystemMemTexture(&video));
    DDSetCreateTextureHook(m_Screen, NoMemoryAtAll);
    g_Boxes.clear();
    DDReleaseVideoMemoryObjects(m_Screen);
    EXPECT_EQ(0, DDResetAndRecreate(m_Screen));
    EXPECT_FALSE(DDHasTexture(&video));
    // Exactly one box is allowed, and it carries the text given to DDSetTextureFailMessage above.
    ASSERT_EQ(1u, g_Boxes.size());
    EXPECT_EQ("texture failure", g_Boxes[0]);
    // Drawing from or into it is refused, not a crash.
    EXPECT_FALSE(DDBlt(DDBackBuffer(m_Screen), 0, 0, 32, 32, &video, 0, 0, 1));
    DDFillRect(&video, 0, 0, 32, 32, 5);
    // Taken out before the remaining surfaces are released, so nothing after this point creates
    // textures through the failing function.
    DDSetCreateTextureHook(m_Screen, nullptr);
    DDReleaseSurface(&video);
    DDReleaseSurfaceVector(surfaces);
}

TEST_F(cDisplayTest, AFailedDirect3DStartFallsBackToDirectDraw)
{
    // Counted before the attempt, so lines that SetUp or the logs themselves wrote are not taken
    // for a message about the failure.
    const size_t reportLines = ReadLines(m_Dir.File("Report_Game.txt")).size();
    sDisplayConfig config;
    config.bDirect3D = 1;
    config.nBitsPerPixel = 24;
    config.lpSurfaces = m_Surfaces;
    config.lpDefs = m_Defs;
    config.nSurfaceCount = 3;
    EXPECT_FALSE(DDInit(m_Screen, m_hWnd, config));
    EXPECT_EQ(reportLines, ReadLines(m_Dir.File("Report_Game.txt")).size()) << "24 bits fail without a message";
    // The same display object is used for both attempts, so the remains of the first start have to
    // be cleared before the second.
    DDUnInit(m_Screen);
    EXPECT_EQ(nullptr, DDDeviceData(m_Screen));
    EXPECT_FALSE(DDIsOpen(m_Screen));
    // Only the interface and the depth change; window, surfaces and definitions are those of the
    // failed attempt.
    config.bDirect3D = 0;
    config.nBitsPerPixel = 32;
    ASSERT_TRUE(DDInit(m_Screen, m_hWnd, config)) << LogText();
    EXPECT_EQ(nullptr, DDDeviceData(m_Screen));
    EXPECT_NE(nullptr, DDDirectDraw(m_Screen));
    EXPECT_EQ(1, DDPresent(m_Screen));
    EXPECT_EQ(1, DDRestoreSurface(m_Screen)) << "recovery of the device is Direct3D's";
    EXPECT_TRUE(DDRestore(m_Screen));
}

TEST_F(cDisplayTest, MissingAndRefusedPicturesOfASet)
{
    MQ_OPEN_DISPLAY_OR_RETURN(kDirect3D);
    LoadPictures();
    const std::string missing = m_Dir.File("missing.bmp");
    SetSurfaceText(m_Defs[1].szFileName, missing.c_str());
    // An optional picture that is missing is passed over without a box, and the set still counts
    // as loaded.
    m_Defs[1].bOptional = 1;
    const int32_t set[] = {1, 2};
    g_Boxes.clear();
    EXPECT_TRUE(DDLoadSurfaceSet(m_Screen, m_Surfaces, set, 2));
    EXPECT_TRUE(DDHasTexture(&m_Surfaces[2]));
    EXPECT_TRUE(g_Boxes.empty());
    // The same missing file now fails the whole set, with one box that names it.
    m_Defs[1].bOptional = 0;
    EXPECT_FALSE(DDLoadSurfaceSet(m_Screen, m_Surfaces, set, 2));
    ASSERT_EQ(1u, g_Boxes.size());
    EXPECT_EQ(missing + " の読み込みに失敗！", g_Boxes[0]);

    // One the reader refuses is named for what it is, as the editor names it.
    const std::string refused = m_Dir.File("png.bmp");
    // The header declares PNG compression, so the file exists and can be opened but its format is
    // refused. The message must then give the compression and the depth instead of the plain text
    // for a missing file.
    ASSERT_TRUE(WriteFileBytes(refused, cBmpBuilder(4, 4, 24).Compression(kBmpPng).Bytes()));
    SetSurfaceText(m_Defs[1].szFileName, refused.c_str());
    g_Boxes.clear();
    EXPECT_FALSE(DDLoadSurfaceSet(m_Screen, m_Surfaces, set, 2));
    ASSERT_EQ(1u, g_Boxes.size());
    EXPECT_EQ(refused + " の読み込みに失敗しました！\nPNG 圧縮・24 bit の BMP には対応していません。", g_Boxes[0]);
}

TEST_F(cDisplayTest, APalettePictureSmallerThanTheGridIsRefused)
{
    MQ_OPEN_DISPLAY_OR_RETURN(kDirect3D);
    sPalEntry pal[256] = {};
    // The picture is 8 x 8, while the one SetUp makes for the palette is 16 x 24: eight rows above
    // a grid of 16 x 16 colours.
    EXPECT_FALSE(DDLoadPaletteFromFile(m_Screen, pal, m_Small.c_str()));
    EXPECT_FALSE(DDLoadPaletteFromFile(m_Screen, pal, m_Dir.File("none.bmp").c_str()));
}

TEST_F(cDisplayTest, ErrorExitClosesTheWindowWithTheErrorLogOff)
{
    SetErrorLog(false, "");
    MSG msg;
    // Empties the queue of earlier close messages, so the one found below can only come from
    // ErrorExit.
    while (PeekMessageW(&msg, m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE)) {
    }
    ErrorExit(m_hWnd, "frame %d", 3);
    // PeekMessageW finds posted messages, and the test takes this one out without dispatching it,
    // so the window stays open for TearDown.
    EXPECT_TRUE(PeekMessageW(&msg, m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

TEST_F(cDisplayTest, AFatalStartErrorReachesThePlayerWithoutAReportLog)
{
    const std::string report = m_Dir.File("Report_Game.txt");
    ASSERT_TRUE(DeleteFileA(report.c_str()));
    // A directory under the log's name keeps the log from being opened as a file, so the line
    // cannot be written there. The log has to be deleted first, because the two cannot share a
    // name.
    ASSERT_TRUE(CreateDirectoryA(report.c_str(), nullptr));
    EXPECT_EQ(0, LogAndBox("DDInit %s", "failed"));
    // The box must appear although the report could not be written; it is then the only way the
    // error is told.
    ASSERT_EQ(1u, g_Boxes.size());
    EXPECT_EQ("DDInit failed", g_Boxes[0]);
    RemoveDirectoryA(report.c_str());
}

}  // namespace
