// A new player's walk through the bundled game, by real key presses to
// Game.exe's window and by what its screen shows: the title, a new game,
// the walk on the world map to the world's gate, a first try at the first
// stage that ends in its pit, the continue menu left by "マップへ戻る", the
// game saved from the map's menu, a second try played to the goal by
// looking at the screen (jumping what lies ahead, throwing stars), the
// stage-end panel with the replay saved under its proposed name and the
// result entered into the ranking with F3, the next stage left for the
// title, the game quit; then a restart that continues the saved game, and
// one that plays the replay back. Every step is captured into
// MQ_SCREEN_DIR as walk_<display>_<nn>_<step>.bmp, to be looked at.
//
// It runs with Direct3D and with DirectDraw.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "framework/win32/WideText.h"
#include "sample/SampleColors.h"
#include "support/win32/ScreenCapture.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Where the game's boxes stand (their frame lies one dot outside).
struct sBox {
    int X, Y;
};
constexpr sBox kGateQuestion = {240, 260};  // "ステージに挑む" / "やっぱりやめる" centred on 304
constexpr sBox kPlayMenu = {264, 272};      // the continue and the pause menus centred on 320
constexpr sBox kResultsPanel = {336, 224};  // the stage-end results
constexpr sBox kMapMenu = {264, 192};
constexpr int kMenuLine = 16;

// Screen rows of the stage: its 15 rows fill the screen's height; the
// ground's top row is row 12.
constexpr int kGroundProbeY = 12 * 32 + 12;
constexpr int kFootRowTop = 11 * 32;

class cWalk {
public:
    explicit cWalk(const char* display) : m_Display(display) {}

    bool Start(cGameProcess& game, const std::string& folder)
    {
        const DWORD start = GetTickCount();
        if (!game.Start(folder)) {
            return false;
        }
        m_hWnd = WaitUntilRunning(game);
        m_StartMs = static_cast<int>(GetTickCount() - start);
        std::printf("%s: the title showed %d ms after the start\n", m_Display, m_StartMs);
        return m_hWnd != nullptr;
    }
    HWND Window() const { return m_hWnd; }
    int StartMs() const { return m_StartMs; }

    sScreenShot Look() const { return CaptureClient(m_hWnd, kWidth, kHeight); }
    sScreenShot Keep(const char* step)
    {
        const sScreenShot shot = Look();
        char name[128];
        std::snprintf(name, sizeof name, "walk_%s_%02d_%s.bmp", m_Display, m_ShotNo++, step);
        KeepScreenShot(shot, name);
        return shot;
    }
    // Waits until what the screen shows satisfies the test; false when it
    // did not come in time.
    bool WaitFor(const std::function<bool(const sScreenShot&)>& test, int timeoutMs)
    {
        const DWORD start = GetTickCount();
        for (;;) {
            if (test(Look())) {
                return true;
            }
            if (static_cast<int>(GetTickCount() - start) >= timeoutMs) {
                return false;
            }
            PumpFor(50);
        }
    }

private:
    const char* m_Display;
    HWND m_hWnd = nullptr;
    int m_StartMs = 0;
    int m_ShotNo = 0;
};

void Press(WORD vk)
{
    keybd_event(static_cast<BYTE>(vk), static_cast<BYTE>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)), 0, 0);
}

void Release(WORD vk)
{
    keybd_event(static_cast<BYTE>(vk), static_cast<BYTE>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)), KEYEVENTF_KEYUP, 0);
}

// A key pressed as a person taps it (held over a few frames of a slow
// display); the game then has time to answer.
void Tap(WORD vk)
{
    HoldKey(vk, 250);
    PumpFor(150);
}

bool BoxShown(const sScreenShot& shot, sBox box)
{
    const COLORREF frame = SampleColour(kMenuFrame);
    return shot.At(box.X - 1, box.Y - 1) == frame && shot.At(box.X + 20, box.Y - 1) == frame &&
           shot.At(box.X - 1, box.Y + 8) == frame;
}

int Brightness(const sScreenShot& shot)
{
    int64_t sum = 0;
    int64_t count = 0;
    for (int y = 8; y < kHeight; y += 16) {
        for (int x = 8; x < kWidth; x += 16) {
            const COLORREF c = shot.At(x, y);
            sum += GetRValue(c) + GetGValue(c) + GetBValue(c);
            count += 3;
        }
    }
    return static_cast<int>(sum / count);
}

// A stage: drawn in daylight (the title and the map are darker) under the
// status window's bar.
bool Daylight(const sScreenShot& shot)
{
    const COLORREF bar = shot.At(4, 4);
    return Brightness(shot) > 128 && shot.At(320, 4) == bar && shot.At(636, 4) == bar;
}

// A 16 x 16 patch of the screen.
std::vector<COLORREF> Patch(const sScreenShot& shot, int x, int y)
{
    std::vector<COLORREF> patch;
    for (int dy = 0; dy < 16; ++dy) {
        for (int dx = 0; dx < 16; ++dx) {
            patch.push_back(shot.At(x + dx, y + dy));
        }
    }
    return patch;
}

// The hero on the stage: its face is the only skin-coloured thing there.
struct sHero {
    bool bSeen = false;
    int Left = kWidth, Right = -1, Bottom = -1;
};

sHero FindHero(const sScreenShot& shot)
{
    const COLORREF skin = SampleColour(Shade(kSkin, 10));
    sHero hero;
    for (int y = 200; y < kGroundProbeY; y += 2) {
        for (int x = 0; x < kWidth; x += 2) {
            if (shot.At(x, y) == skin) {
                hero.bSeen = true;
                hero.Left = std::min(hero.Left, x);
                hero.Right = std::max(hero.Right, x);
                hero.Bottom = std::max(hero.Bottom, y);
            }
        }
    }
    return hero;
}

// The colours the ground shows along the probe row where it is whole.
std::vector<COLORREF> GroundColours(const sScreenShot& shot)
{
    std::vector<COLORREF> colours;
    for (int x = 0; x < 256; ++x) {
        const COLORREF c = shot.At(x, kGroundProbeY);
        if (std::find(colours.begin(), colours.end(), c) == colours.end()) {
            colours.push_back(c);
        }
    }
    return colours;
}

// A pit or a spike: the probe row ahead of the hero shows no ground.
bool DangerAhead(const sScreenShot& shot, const sHero& hero, const std::vector<COLORREF>& ground)
{
    for (int x = hero.Right + 4; x < hero.Right + 64 && x < kWidth; x += 2) {
        if (std::find(ground.begin(), ground.end(), shot.At(x, kGroundProbeY)) == ground.end()) {
            return true;
        }
    }
    return false;
}

// The stage played to its end as a person would: the right arrow held,
// a jump over what lies ahead, stars thrown as it goes. False when the
// results did not show in time.
bool PlayToTheGoal(cWalk& walk, int timeoutMs)
{
    const std::vector<COLORREF> ground = GroundColours(walk.Look());
    Press(VK_RIGHT);
    const DWORD start = GetTickCount();
    DWORD lastStar = 0;
    DWORD jumpUntil = 0;
    bool bStarHeld = false;
    bool bDone = false;
    while (!bDone && static_cast<int>(GetTickCount() - start) < timeoutMs) {
        const sScreenShot shot = walk.Look();
        if (BoxShown(shot, kResultsPanel)) {
            bDone = true;
            break;
        }
        const DWORD now = GetTickCount();
        const sHero hero = FindHero(shot);
        if (jumpUntil != 0 && now >= jumpUntil) {
            Release('Z');
            jumpUntil = 0;
        } else if (jumpUntil == 0 && hero.bSeen && hero.Bottom >= kFootRowTop && DangerAhead(shot, hero, ground)) {
            Press('Z');  // held: the highest jump
            jumpUntil = now + 400;
        }
        // A star at every other look: pressed on one, let go on the next.
        if (bStarHeld) {
            Release('X');
            bStarHeld = false;
        } else if (now - lastStar > 250) {
            Press('X');
            bStarHeld = true;
            lastStar = now;
        }
        PumpFor(5);
    }
    Release('Z');
    Release('X');
    Release(VK_RIGHT);
    return bDone;
}

// The open or save dialog of the game, its file name box and its text.
HWND FileNameBox(HWND hDialog)
{
    HWND hBox = GetDlgItem(hDialog, 0x047c);  // the combo box of the file name
    if (hBox) {
        if (HWND hEdit = FindWindowExW(hBox, nullptr, L"Edit", nullptr)) {
            return hEdit;
        }
        return hBox;
    }
    return GetDlgItem(hDialog, 0x0480);
}

std::string ReplayFile(const std::string& folder)
{
    return folder + "\\user_data\\rpl4\\World1_00.rpl4_533";
}

// Ends the game by the key a player uses, and how long it took to go.
int QuitByEscape(cGameProcess& game, HWND hWnd)
{
    SetForegroundWindow(hWnd);
    const DWORD start = GetTickCount();
    Tap(VK_ESCAPE);
    const bool bEnded = game.WaitExit(10000);
    const int ms = static_cast<int>(GetTickCount() - start) - 120;
    EXPECT_TRUE(bEnded);
    return ms;
}

class PlayerWalk : public testing::TestWithParam<int> {};

TEST_P(PlayerWalk, ANewPlayerPlaysTheBundledGameByKeys)
{
    const bool bDirect3D = GetParam() != 0;
    const char* display = bDirect3D ? "d3d" : "ddraw";
    cGameFolder folder;
    folder.WriteSystemIni(std::string("Direct3D=") + (bDirect3D ? "1" : "0") +
                          "\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nShowFps=1\r\nExit\r\n");
    cWalk walk(display);
    {
        cGameProcess game;
        ASSERT_TRUE(walk.Start(game, folder.Path()));
        walk.Keep("title");

        // A new game: the map, and the walk right along the road to the gate.
        Tap('Z');
        PumpFor(1500);
        walk.Keep("map");
        Press(VK_RIGHT);
        const bool bAsked = walk.WaitFor([](const sScreenShot& s) { return BoxShown(s, kGateQuestion); }, 30000);
        Release(VK_RIGHT);
        walk.Keep("gate");
        ASSERT_TRUE(bAsked) << "the gate asks whether to enter";
        Tap(VK_UP);
        Tap('Z');
        const bool bStage = walk.WaitFor(Daylight, 20000);
        walk.Keep("entered");
        ASSERT_TRUE(bStage) << "the first stage";
        PumpFor(1500);  // the stage's banner
        walk.Keep("stage");

        // A first try: walking right, the hero falls into the pit.
        Press(VK_RIGHT);
        const bool bMissed = walk.WaitFor([](const sScreenShot& s) { return BoxShown(s, kPlayMenu); }, 15000);
        Release(VK_RIGHT);
        const sScreenShot menu = walk.Keep("continue_menu");
        ASSERT_TRUE(bMissed) << "a miss shows the continue menu";
        // The cursor goes down to "マップへ戻る" and stays there.
        Tap(VK_DOWN);
        PumpFor(300);
        const sScreenShot moved = walk.Keep("continue_menu_down");
        EXPECT_NE(Patch(menu, kPlayMenu.X, kPlayMenu.Y), Patch(moved, kPlayMenu.X, kPlayMenu.Y));
        EXPECT_NE(Patch(menu, kPlayMenu.X, kPlayMenu.Y + kMenuLine),
                  Patch(moved, kPlayMenu.X, kPlayMenu.Y + kMenuLine));
        EXPECT_EQ(Patch(menu, kPlayMenu.X, kPlayMenu.Y), Patch(moved, kPlayMenu.X, kPlayMenu.Y + kMenuLine) )
            << "the cursor stands on the second line";
        Tap('Z');
        const bool bOnMap = walk.WaitFor([](const sScreenShot& s) { return !Daylight(s); }, 15000);
        walk.Keep("left_the_stage");
        ASSERT_TRUE(bOnMap) << "back on the map";
        PumpFor(1500);
        walk.Keep("map_after_miss");

        // The game saved from the map's menu into the first slot.
        Tap('X');
        PumpFor(800);
        walk.Keep("map_menu");
        Tap('Z');  // "セーブ"
        PumpFor(500);
        walk.Keep("slot_list");
        Tap('Z');  // the first slot
        PumpFor(500);
        walk.Keep("save_question");
        Tap(VK_UP);
        Tap('Z');  // "セーブする"
        PumpFor(500);
        EXPECT_TRUE(std::filesystem::exists(folder.File("user_data\\story\\Story01.dat"))) << "saved";
        Tap('X');
        PumpFor(300);
        Tap('X');
        PumpFor(1500);
        walk.Keep("map_after_save");

        // The second try, played to the goal.
        Press(VK_RIGHT);
        const bool bAskedAgain = walk.WaitFor([](const sScreenShot& s) { return BoxShown(s, kGateQuestion); }, 30000);
        Release(VK_RIGHT);
        ASSERT_TRUE(bAskedAgain) << "the gate asks again";
        Tap(VK_UP);
        Tap('Z');
        ASSERT_TRUE(walk.WaitFor(Daylight, 10000)) << "the first stage again";
        PumpFor(1500);
        const bool bCleared = PlayToTheGoal(walk, 60000);
        walk.Keep("stage_end");
        ASSERT_TRUE(bCleared) << "the goal reached";

        // F1: the replay, saved under the name the game proposes.
        Tap(VK_F1);
        HWND hSave = game.WaitForBox("保存先のファイル選択", 10000);
        ASSERT_NE(nullptr, hSave) << "the replay's save dialog";
        EXPECT_EQ("World1_00.rpl4_533", TextOf(FileNameBox(hSave)));
        SetForegroundWindow(hSave);
        Tap(VK_RETURN);
        PumpFor(1000);
        EXPECT_TRUE(std::filesystem::exists(ReplayFile(folder.Path()))) << "the replay written";
        SetForegroundWindow(walk.Window());
        PumpFor(300);

        // F3: the result entered into the ranking.
        Tap(VK_F3);
        PumpFor(1500);
        walk.Keep("ranking");
        Tap('Z');
        PumpFor(500);
        walk.Keep("stage_end_after_ranking");
        Tap('Z');
        ASSERT_TRUE(walk.WaitFor(Daylight, 10000)) << "the second stage";
        PumpFor(1500);
        walk.Keep("second_stage");

        // The second stage left by the pause menu's "しゅうりょう".
        Tap(VK_SPACE);
        PumpFor(300);
        walk.Keep("pause_menu");
        Tap(VK_UP);
        Tap('Z');
        ASSERT_TRUE(walk.WaitFor([](const sScreenShot& s) { return !Daylight(s); }, 10000)) << "the title";
        PumpFor(1500);
        walk.Keep("title_again");
        const int quitMs = QuitByEscape(game, walk.Window());
        std::printf("%s: the game ended %d ms after Escape\n", display, quitMs);
    }
    {
        // A restart that continues the saved game.
        cGameProcess game;
        ASSERT_TRUE(walk.Start(game, folder.Path()));
        Tap(VK_DOWN);
        Tap('Z');  // "つづきから"
        PumpFor(800);
        walk.Keep("continue_slots");
        Tap('Z');
        PumpFor(2000);
        walk.Keep("continued_map");
        EXPECT_FALSE(Daylight(walk.Look()));
        QuitByEscape(game, walk.Window());
    }
    {
        // A restart that plays the replay back.
        cGameProcess game;
        ASSERT_TRUE(walk.Start(game, folder.Path()));
        for (int i = 0; i < 4; ++i) {
            Tap(VK_DOWN);
        }
        walk.Keep("title_replay_item");
        Tap('Z');  // "リプレイ"
        HWND hOpen = game.WaitForBox("リプレイファイルの選択", 10000);
        ASSERT_NE(nullptr, hOpen) << "the replay's open dialog";
        SendWithTimeout(FileNameBox(hOpen), WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(L"World1_00.rpl4_533"));
        SetForegroundWindow(hOpen);
        Tap(VK_RETURN);
        SetForegroundWindow(walk.Window());
        ASSERT_TRUE(walk.WaitFor(Daylight, 10000)) << "the replay plays";
        PumpFor(1500);
        const sHero first = FindHero(walk.Keep("replay"));
        PumpFor(2000);
        const sHero later = FindHero(walk.Keep("replay_later"));
        EXPECT_TRUE(first.bSeen && later.bSeen && later.Left != first.Left) << "the hero moves as recorded";
        QuitByEscape(game, walk.Window());
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, PlayerWalk, testing::Values(1, 0),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

}  // namespace
