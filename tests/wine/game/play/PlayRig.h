#pragma once
// The play screen drawn by the real displays: a project made by the sample
// generator, read as the game reads it, a window of its own with Direct3D or
// DirectDraw open on it, and the play scene's host; the frame shown or read
// back from the back buffer, and captures to look at (MQ_SCREEN_DIR).

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "data/stage/Stage.h"
#include "game/data/GameProject.h"
#include "game/data/GameSurfaces.h"
#include "game/engine/win32/DDInterface.h"
#include "game/play/DDPlayCanvas.h"
#include "game/play/GameSurfaceLinks.h"
#include "game/play/PlayScene.h"
#include "game/shell/ColourAnimation.h"
#include "game/shell/GameFonts.h"
#include "native/game/PlayFixture.h"
#include "support/TestFiles.h"

// The play scene's host for a test play on the real display: the game's
// surfaces and fonts, its canvas and its animated colours.
class cScreenHost : public cTestHost {
public:
    cScreenHost(cDisplay& display, cGameSurfaces& surfaces, sGameFonts& fonts)
        : m_DDCanvas(m_Surfaces, Database(), SystemData, 0.1)
    {
        m_Flags.TestPlay = 1;
        m_Flags.StageTestPlay = 1;
        sPlaySurfaces& s = m_Surfaces;
        LinkGameSurfaces(s, surfaces);
        s.pDisplay = &display;
        for (int32_t i = 0; i < kFontSlots; ++i) {
            s.pFonts[i] = &fonts.Slots[i];
        }
    }
    cPlayCanvas& Canvas() override { return m_DDCanvas; }
    sBltColorPair ColourPair(int32_t colour) override { return m_Colours.Pair(colour); }
    void AnimateColours() override
    {
        m_Colours.Step(*m_Surfaces.pDisplay, SystemData.m_nInvincibleSpeed, SystemData.m_bColourAnimation != 0);
    }
    int32_t Lives() override { return 3; }

private:
    cDDPlayCanvas m_DDCanvas;
    cColourAnimation m_Colours;
};

// A project made by the sample generator, read as the game reads it, and
// the display open on a window of its own in that project's folder.
struct sPlayRig {
    cTempDir Dir;
    wchar_t Previous[MAX_PATH] = {};
    cGameProject Project;
    cEffectRunTables Runs;
    cDisplay Display;
    HWND hWnd = nullptr;
    cGameSurfaces Surfaces;
    sGameFonts Fonts;
    bool bOpen = false;
};

// sampleOptions: the generator's options before the folder; extra: a screen
// effect row added to the database (null: none).
void OpenRig(sPlayRig& rig, const std::string& sampleOptions, bool bDirect3D, const cDbScrEffect* extra);
void CloseRig(sPlayRig& rig);

// The parts of a rig, for the screens of a game session: the project made
// by the sample generator in dir and made the working folder (the one
// before kept in previous), its database, system settings and common
// palette read into project; a window of the display's size; the display
// opened on it as the game opens it (its surface table, the project's
// palette and transparent colour, the game's fonts).
void MakeRigProject(const cTempDir& dir, wchar_t (&previous)[MAX_PATH], const std::string& sampleOptions,
                    cGameProject& project);
HWND CreateRigWindow();
void OpenRigDisplay(cDisplay& display, HWND hWnd, bool bDirect3D, cGameSurfaces& surfaces, sGameFonts& fonts);
// The stage file read as the game reads it with the rig's project.
eLoadResult LoadRigStage(sPlayRig& rig, const std::string& path, cStage& stage);
// The scene on the stage (loaded: the stage as read), linked to what the rig
// read, and entered: the play surfaces, the per-stage bitmaps, the stage set
// up.
void EnterStage(cPlayScene& scene, sPlayRig& rig, cStage& stage, cStage& loaded);
// The first stage of the project in the working folder.
std::string FirstStagePath();

// The frame shown in the window: Direct3D presents; DirectDraw copies its
// back buffer onto the window's part of the primary surface, as the game's
// frame device does.
void PresentFrame(cDisplay& display, HWND hWnd);
// The back buffer's pixels, 24 bits a pixel, top-down rows of 640 x 3
// bytes; for play, the virtual back buffer copied onto it first while a
// screen effect draws there.
std::vector<uint8_t> ReadBackBuffer(cDisplay& display);
std::vector<uint8_t> ReadBackBuffer(cDisplay& display, const cPlayScene& scene);
// A 640 x 480 capture (24 bits a pixel, top-down) written to MQ_SCREEN_DIR
// as name.bmp, when it is set.
void SaveScreen(const std::string& name, const std::vector<uint8_t>& screen);

// The pixels where two 640 x 480 captures differ, and where the first is.
struct sScreenDifference {
    size_t Pixels = 0;
    std::string First;
};
sScreenDifference CompareScreens(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);
// A colour no screen of the bundled project shows, to fill a back buffer
// with before a frame is drawn over it.
constexpr uint32_t kForeignColour = 0xFF01FE03;
const char* DisplayName(bool bDirect3D);

// A maker's picture in cells of 80 x 60 pixels: black where the cell's
// column and row add up to an even number (black is the project's
// transparent colour), else a colour of the cell's column (every channel a
// multiple of 8, so that 16-bit pictures hold it exactly).
constexpr int32_t kCellWidth = 80;
constexpr int32_t kCellHeight = 60;
constexpr uint32_t kCellColours[8] = {0xC83020, 0x30A040, 0x2040C8, 0xD0C040,
                                      0x8040A0, 0x40B0B0, 0xE08030, 0xF0F0F0};
bool IsBlackCell(int32_t x, int32_t y);
uint32_t CellColour(int32_t x);
// The cells as a picture of 16, 24 or 32 bits.
std::vector<uint8_t> CellPicture(int32_t width, int32_t height, int32_t bits);
