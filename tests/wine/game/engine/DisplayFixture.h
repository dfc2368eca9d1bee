#pragma once
// A real display for the drawing interface's Windows tests: a test window,
// the display modes, generated pictures and palette, reading the back buffer
// back, and full-screen modes run in a child process on a virtual desktop.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/engine/win32/DDInterface.h"
#include "support/EngineBitmaps.h"
#include "support/TestFiles.h"

struct sMode {
    const char* Name;
    int32_t bDirect3D;
    int32_t Bits;  // 0: the desktop's
    int32_t WindowMode;
};

// Every mode the game can ask for.
extern const std::vector<sMode> kAllModes;
// The windowed modes, which every machine with a desktop can be asked for.
extern const std::vector<sMode> kWindowModes;
extern const std::vector<sMode> kFullscreenModes;
std::vector<sMode> ModesWhere(bool (*keep)(const sMode&));
std::string ModeName(const testing::TestParamInfo<sMode>& info);
int32_t ModeBits(const sMode& mode);

// Palette colour i of the test palette; 0 is the transparent colour.
sBmpColour PaletteColour(int32_t i);
std::vector<sBmpColour> TestPalette();
// The sprite: cell 0 transparent with a 16 x 16 square of colour 20 at
// (8, 8) whose columns 8-11 are colour 30; cell 1 colour 50.
uint8_t SpritePixel(int32_t x, int32_t y);

// Records boxes instead of showing them.
extern std::vector<std::string> g_Boxes;
int RecordBox(const char* text, const char* caption, uint32_t style);

// Whether the platform itself offers the mode here (Direct3D: the device
// type check of its formats; DirectDraw full screen: a 640 x 480 mode of
// the depth), with the reason when it does not.
bool MachineOffersMode(const sMode& mode, std::string& why);

// Exit code of a child that found its mode not offered by the machine.
constexpr DWORD kModeNotOffered = 77;

class cDisplayFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the mode. A mode the machine does not offer is a skip (in a
    // child process: the exit code kModeNotOffered); a mode it offers that
    // does not open is a failure.
    enum class eOpen { Opened, NotOffered, Failed };
    eOpen Open(const sMode& mode);
    // Palette, transparent colour and the surface set, as the start-up does.
    void LoadPictures();
    // A picture of one colour in the display's depth (a font's box).
    void MakeFilledPicture(DDSURFACEDATA* pSurface, int32_t width, int32_t height, uint8_t colour);
    std::string LogText() const;

    cTempDir m_Dir;
    std::string m_Palette, m_Sprite, m_Rgb, m_Small;
    cDisplay m_Screen;
    HWND m_hWnd = nullptr;
    DDSURFACEDATA m_Surfaces[3];
    DDSURFACEDEF m_Defs[3];
    std::string m_NotOffered;
};

// A full-screen mode changes the display mode, which an X server without
// mode switching refuses; such a test runs again in a child process on a
// desktop of its own, which Wine makes a virtual desktop where mode changes
// are emulated. The child's exit code in the parent; nothing when the test
// runs here.
std::optional<DWORD> RunInChildProcess(const sMode& mode);
bool IsDesktopChild();

// Opens the mode or ends the test: a skip where the machine does not offer
// it, a failure where it does.
#define MQ_OPEN_DISPLAY_OR_RETURN(mode)                                                      \
    do {                                                                                     \
        if (const std::optional<DWORD> child_ = RunInChildProcess(mode)) {                   \
            if (*child_ == kModeNotOffered) {                                                \
                GTEST_SKIP() << "the virtual desktop does not offer " << (mode).Name;        \
            }                                                                                \
            EXPECT_EQ(0u, *child_) << "the test failed on the virtual desktop";              \
            return;                                                                          \
        }                                                                                    \
        const eOpen opened_ = Open(mode);                                                    \
        if (opened_ == eOpen::NotOffered) {                                                  \
            if (IsDesktopChild()) {                                                          \
                ExitProcess(kModeNotOffered);                                                \
            }                                                                                \
            GTEST_SKIP() << (mode).Name << " is not offered here: " << m_NotOffered;        \
        }                                                                                    \
        ASSERT_EQ(eOpen::Opened, opened_) << (mode).Name << " did not open: " << LogText(); \
    } while (0)

// The back buffer's pixel at (x, y) as 8-bit red, green, blue (or the
// palette index on an 8-bit display).
class cReadBack {
public:
    cReadBack(const sMode& mode, DDSURFACEDATA* lpSD);
    bool IsLocked() const { return m_bLocked; }
    uint32_t Raw(int32_t x, int32_t y) const { return m_Lock.Buffer().Get(x, y); }
    bool Matches(int32_t x, int32_t y, int32_t colourNumber) const;
    const sPixelBuffer Buffer() const { return m_Lock.Buffer(); }

private:
    bool m_bIndexed;
    sPixelFormat m_Format;
    DDSurfaceLock m_Lock;
    bool m_bLocked = false;
};

// The back buffer as a 24-bit picture at path, to be looked at.
bool SaveBackBufferPicture(cDisplay& display, const sMode& mode, const std::string& path);
