// The title and the world map on the real displays with a maker's own
// pictures where the screen has more room than the picture: a 400 x 300
// title with the menu's cursor moved off it and the story slots listed
// over where the menu was, and the world map walked until its view passes
// the right and bottom edges of its background picture. The picture is
// drawn once, where it belongs, and the rest of the screen is drawn anew
// every frame: the last frame is the same drawn over the frame before and
// over a screen of a colour the game never shows, and the same on Direct3D
// as on DirectDraw. With MQ_SCREEN_DIR set the frames are captured
// (MenuBackdrop_*.bmp).

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/GameDataLoad.h"
#include "game/engine/Input.h"
#include "game/shell/SceneManager.h"
#include "game/shell/TitleScene.h"
#include "game/shell/WorldMapScene.h"
#include "support/win32/UiHelpers.h"
#include "wine/game/play/PlayRig.h"

namespace {

// The keys the scenes read: player 1's record, set by the test a frame at
// a time.
class cBackdropKeys : public cSceneServices {
public:
    cInput& MenuInput(cGameSession&) override { return m_Input; }

    cInput m_Input;
};

enum : uint16_t { kBackdropDown = 8, kBackdropRight = 2 };
enum : uint16_t { kBackdropDecide = 1 };

// A game session on the bundled project whose display is open on a window
// of its own, the scenes' keys given by the test.
class cBackdropSession {
public:
    explicit cBackdropSession(bool bDirect3D) : m_bDirect3D(bDirect3D) {}
    ~cBackdropSession()
    {
        cGameSession& session = m_Manager.Session();
        m_Manager.DestroyAll();
        if (m_bOpen) {
            for (DDSURFACEDATA& sd : session.m_Surfaces.m_Surfaces) {
                DDReleaseSurface(&sd);
            }
            DDReleaseSurfaceVector(session.m_Surfaces.m_SceneSurfaces);
            ReleaseGameFonts(session.m_Fonts);
            DDUnInit(session.m_Display);
        }
        if (m_hWnd) {
            DestroyWindow(m_hWnd);
        }
        if (m_Previous[0]) {
            SetCurrentDirectoryW(m_Previous);
        }
    }
    cBackdropSession(const cBackdropSession&) = delete;
    cBackdropSession& operator=(const cBackdropSession&) = delete;

    // The project with the picture file written in place of its own, then
    // the display.
    void Open(const char* pictureFile, const std::vector<uint8_t>& picture)
    {
        cGameSession& session = m_Manager.Session();
        ASSERT_NO_FATAL_FAILURE(MakeRigProject(m_Dir, m_Previous, "", session.m_Project));
        sGameLoadConfig load;
        ASSERT_TRUE(LoadGameWorldMap(session.m_Project, load));
        ASSERT_TRUE(WriteFileBytes(pictureFile, picture));
        m_hWnd = CreateRigWindow();
        OpenRigDisplay(session.m_Display, m_hWnd, m_bDirect3D, session.m_Surfaces, session.m_Fonts);
        m_bOpen = DDIsOpen(session.m_Display);
        ASSERT_TRUE(m_bOpen);
        session.m_SaveData.Reset();
        session.m_MenuCursor.Reset();
        m_Manager.SetServices(&m_Keys);
    }

    // One frame with these keys held, shown in the window.
    void Frame(cScene& scene, uint16_t dir = 0, uint16_t buttons = 0)
    {
        Draw(scene, dir, buttons);
        Present();
    }
    // The frame drawn on the back buffer, not yet shown (Direct3D's back
    // buffer holds nothing to be read once presented).
    void Draw(cScene& scene, uint16_t dir = 0, uint16_t buttons = 0)
    {
        m_Keys.m_Input.m_Dir = dir;
        m_Keys.m_Input.m_Buttons = buttons;
        scene.Frame();
    }
    void Present()
    {
        PresentFrame(Display(), m_hWnd);
        PumpFor(1);
    }
    // Keys pressed for one frame, then let go for one.
    void Press(cScene& scene, uint16_t dir, uint16_t buttons = 0)
    {
        Frame(scene, dir, buttons);
        Frame(scene);
    }
    bool RunUntilState(cScene& scene, int32_t state)
    {
        for (int i = 0; i < 300 && scene.m_State != state; ++i) {
            Frame(scene);
        }
        return scene.m_State == state;
    }

    cSceneManager& Manager() { return m_Manager; }
    cDisplay& Display() { return m_Manager.Session().m_Display; }

private:
    bool m_bDirect3D;
    cTempDir m_Dir;
    wchar_t m_Previous[MAX_PATH] = {};
    cSceneManager m_Manager;
    cBackdropKeys m_Keys;
    HWND m_hWnd = nullptr;
    bool m_bOpen = false;
};

// The last frame of a scene on one display: as drawn over the frame before,
// and drawn again over a screen of a colour the game never shows.
struct sBackdropScreens {
    std::vector<uint8_t> OverTheFrameBefore;
    std::vector<uint8_t> OverAForeignColour;
};

// The scene's frame drawn both ways, keys let go; prepare puts back what
// moves by itself between frames.
void DrawLastFrameTwice(cBackdropSession& session, cScene& scene, sBackdropScreens& screens,
                        const std::function<void()>& prepare)
{
    prepare();
    session.Draw(scene);
    screens.OverTheFrameBefore = ReadBackBuffer(session.Display());
    DDFillRectColor(DDBackBuffer(session.Display()), 0, 0, 640, 480, kForeignColour);
    prepare();
    session.Draw(scene);
    screens.OverAForeignColour = ReadBackBuffer(session.Display());
    session.Present();
}

constexpr int32_t kSmallTitleWidth = 400;
constexpr int32_t kSmallTitleHeight = 300;

// The title with a 400 x 300 picture, its cursor moved down three rows,
// below the picture (to the fourth item, free play).
void SmallTitleMenu(cBackdropSession& session, sBackdropScreens& screens)
{
    ASSERT_NO_FATAL_FAILURE(
        session.Open("bmp\\Title.bmp", CellPicture(kSmallTitleWidth, kSmallTitleHeight, 24)));
    session.Manager().m_Current = kSceneTitle;
    cTitleScene scene(session.Manager());
    ASSERT_TRUE(session.RunUntilState(scene, cTitleScene::kMenuState));
    for (int i = 0; i < 3; ++i) {
        session.Press(scene, kBackdropDown);
    }
    ASSERT_EQ(3, session.Manager().Session().m_MenuCursor.Row());
    DrawLastFrameTwice(session, scene, screens, [] {});
}

// The same title, the story slots listed after the menu was shown.
void SmallTitleSlotList(cBackdropSession& session, sBackdropScreens& screens)
{
    ASSERT_NO_FATAL_FAILURE(
        session.Open("bmp\\Title.bmp", CellPicture(kSmallTitleWidth, kSmallTitleHeight, 24)));
    session.Manager().m_Current = kSceneTitle;
    cTitleScene scene(session.Manager());
    ASSERT_TRUE(session.RunUntilState(scene, cTitleScene::kMenuState));
    session.Press(scene, kBackdropDown);
    session.Press(scene, 0, kBackdropDecide);
    ASSERT_EQ(cTitleScene::kSlotState, scene.m_State);
    session.Frame(scene);
    DrawLastFrameTwice(session, scene, screens, [] {});
}

// A new story game's world map, 640 x 480 background of the maker's own,
// the hero walked three cells down and seven right: the view has passed
// the picture's right and bottom edges.
void WorldMapPastItsPicture(cBackdropSession& session, sBackdropScreens& screens)
{
    ASSERT_NO_FATAL_FAILURE(session.Open("bmp\\WorldBack.bmp", CellPicture(640, 480, 24)));
    cGameSession& game = session.Manager().Session();
    StartNewGame(game.m_SaveData);
    session.Manager().m_Current = kSceneWorldMap;
    cWorldMapScene scene(session.Manager());
    ASSERT_TRUE(session.RunUntilState(scene, cWorldMapScene::kWalkState));
    for (int i = 0; i < 3; ++i) {
        session.Press(scene, kBackdropDown);
    }
    for (int i = 0; i < 7; ++i) {
        session.Press(scene, kBackdropRight);
    }
    ASSERT_GT(scene.m_ViewLeft, 0);
    ASSERT_GT(scene.m_ViewTop, 0);
    // The hero, who steps in place, shows the same picture in both frames.
    DrawLastFrameTwice(session, scene, screens, [&game] { game.m_MapHeroFrames = 0; });
}

struct sBackdropScreen {
    const char* Name;
    void (*Run)(cBackdropSession&, sBackdropScreens&);
};

const sBackdropScreen kBackdropScreens[] = {
    {"SmallTitleMenu", SmallTitleMenu},
    {"SmallTitleSlotList", SmallTitleSlotList},
    {"WorldMapPastItsPicture", WorldMapPastItsPicture},
};

void RunBackdropScreen(const sBackdropScreen& screen, bool bDirect3D, sBackdropScreens& screens)
{
    {
        cBackdropSession session(bDirect3D);
        screen.Run(session, screens);
    }
    const std::string name = std::string("MenuBackdrop_") + screen.Name + "_" + DisplayName(bDirect3D);
    SaveScreen(name, screens.OverTheFrameBefore);
    SaveScreen(name + "_OverAForeignColour", screens.OverAForeignColour);
}

class cBackdropFrame : public testing::TestWithParam<std::tuple<sBackdropScreen, bool>> {};

// Nothing of an earlier frame stays: the frame writes every pixel.
TEST_P(cBackdropFrame, HoldsOnlyWhatTheFrameDraws)
{
    const auto& [screen, bDirect3D] = GetParam();
    sBackdropScreens screens;
    RunBackdropScreen(screen, bDirect3D, screens);
    if (HasFatalFailure()) {
        return;
    }
    const sScreenDifference d = CompareScreens(screens.OverTheFrameBefore, screens.OverAForeignColour);
    EXPECT_EQ(0u, d.Pixels) << "first at " << d.First;
}

INSTANTIATE_TEST_SUITE_P(Screens, cBackdropFrame,
                         testing::Combine(testing::ValuesIn(kBackdropScreens), testing::Values(true, false)),
                         [](const testing::TestParamInfo<std::tuple<sBackdropScreen, bool>>& info) {
                             return std::string(std::get<0>(info.param).Name) + "_" +
                                    DisplayName(std::get<1>(info.param));
                         });

class cBackdropDisplays : public testing::TestWithParam<sBackdropScreen> {};

// Both displays draw the picture once, where it belongs.
TEST_P(cBackdropDisplays, Direct3DShowsWhatDirectDrawShows)
{
    sBackdropScreens screens[2];
    for (bool bDirect3D : {true, false}) {
        RunBackdropScreen(GetParam(), bDirect3D, screens[bDirect3D ? 0 : 1]);
        if (HasFatalFailure()) {
            return;
        }
    }
    const sScreenDifference d = CompareScreens(screens[0].OverTheFrameBefore, screens[1].OverTheFrameBefore);
    EXPECT_EQ(0u, d.Pixels) << "first at " << d.First;
}

INSTANTIATE_TEST_SUITE_P(Screens, cBackdropDisplays, testing::ValuesIn(kBackdropScreens),
                         [](const testing::TestParamInfo<sBackdropScreen>& info) { return info.param.Name; });

}  // namespace
