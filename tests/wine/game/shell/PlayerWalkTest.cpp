// A new player's walk through the bundled game, by real key presses to
// Game.exe's window and by what its screen shows: the title, a new game,
// the walk on the world map to the world's gate, a first try at the first
// stage that ends in its pit, the continue menu left by "マップへ戻る", the
// game saved from the map's menu, a second try played to the goal by
// looking at the screen (jumping what lies ahead, throwing stars), the
// stage-end panel with the replay saved under its proposed name, the next
// stage left for the title, the game quit; then a restart that continues
// the saved game (the map shows the hero where it was saved, not where a
// new game starts), one that plays the replay back, and one that plays the
// first stage named on the command line, where the result is entered into
// the stage's ranking with F3 and the name dialog (the story ranks a world
// only at its last stage). Every step is captured into MQ_SCREEN_DIR as
// walk_<display>_<nn>_<step>.bmp, to be looked at.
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
constexpr sBox kWalkGateQuestion = {240, 260};  // "ステージに挑む" / "やっぱりやめる" centred on 304
constexpr sBox kWalkPlayMenu = {264, 272};      // the continue and the pause menus centred on 320
constexpr sBox kWalkResultsPanel = {336, 224};  // the stage-end results
constexpr sBox kWalkMapMenu = {264, 192};
constexpr sBox kWalkSaveQuestion = {256, 400};  // "セーブする" / "やっぱりやめる"
constexpr int kMenuLine = 16;

// Screen rows of the stage: its 15 rows fill the screen's height; the
// ground's top row is row 12.
constexpr int kGroundProbeY = 12 * 32 + 12;
constexpr int kFootRowTop = 11 * 32;

class cWalk {
public:
    explicit cWalk(const char* display) : m_Display(display) {}

    // Starts the game on the folder (or takes one just started) and waits
    // for its first picture.
    bool Start(cGameProcess& game, const std::string& folder, bool bStart = true)
    {
        const DWORD start = GetTickCount();
        if (bStart && !game.Start(folder)) {
            return false;
        }
        m_hWnd = WaitUntilRunning(game);
        m_StartMs = static_cast<int>(GetTickCount() - start);
        std::printf("%s: the first picture showed %d ms after the start\n", m_Display, m_StartMs);
        return m_hWnd != nullptr;
    }
    HWND Window() const { return m_hWnd; }
    const char* Display() const { return m_Display; }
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

// The game's window in front before a key goes down: a window that comes
// to the front takes the keyboard's state from the display afresh, which
// lets go of a key pressed just before.
void BringToFront(HWND hWnd)
{
    if (GetForegroundWindow() != hWnd) {
        SetForegroundWindow(hWnd);
        PumpFor(300);
    }
}


// The screen without the frame counter's corner, on a grid of points.
std::vector<COLORREF> Sample(const sScreenShot& shot)
{
    std::vector<COLORREF> points;
    for (int y = 4; y < kHeight; y += 8) {
        for (int x = 4; x < kWidth; x += 8) {
            if (!(y >= 455 && x >= 480)) {
                points.push_back(shot.At(x, y));
            }
        }
    }
    return points;
}

// A new picture: more than a twentieth of the points differ, which a
// twinkling star or a blinking cursor does not make.
bool Changed(const std::vector<COLORREF>& before, const sScreenShot& shot)
{
    const std::vector<COLORREF> now = Sample(shot);
    size_t differ = 0;
    for (size_t i = 0; i < now.size() && i < before.size(); ++i) {
        differ += now[i] != before[i] ? 1 : 0;
    }
    return differ * 20 > now.size();
}

// A key pressed as a person presses it: held until what it does shows
// (a slow display reads the keys once in a long frame), at least minMs
// and at most maxMs, then let go. Whether it showed.
bool Hold(cWalk& walk, WORD vk, const std::function<bool(const sScreenShot&)>& effect, int maxMs = 1000,
          int minMs = 200)
{
    BringToFront(walk.Window());
    const DWORD start = GetTickCount();
    Press(vk);
    const bool bShown = walk.WaitFor(effect, maxMs);
    const int held = static_cast<int>(GetTickCount() - start);
    if (held < minMs) {
        PumpFor(minMs - held);
    }
    Release(vk);
    PumpFor(50);
    return bShown;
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

// The world map: its land is grass green, which the night of the title
// has nowhere.
bool GrassShown(const sScreenShot& shot)
{
    int grass = 0;
    int count = 0;
    for (int y = 8; y < kHeight; y += 16) {
        for (int x = 8; x < kWidth; x += 16) {
            const COLORREF c = shot.At(x, y);
            grass += GetGValue(c) > 140 && GetRValue(c) < 110 && GetBValue(c) < 110 ? 1 : 0;
            ++count;
        }
    }
    return grass * 10 > count;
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
bool DangerAhead(const sScreenShot& shot, const sHero& hero, const std::vector<COLORREF>& ground, int reach)
{
    for (int x = hero.Right + 2; x < hero.Right + reach && x < kWidth; x += 2) {
        if (std::find(ground.begin(), ground.end(), shot.At(x, kGroundProbeY)) == ground.end()) {
            return true;
        }
    }
    return false;
}

// Waits (half a minute at most: a fade-in of a slow display) until the
// hero stands on the ground and keeps still for half a second, longer than
// a frame of a slow display; false when it did not (it fell, or the stage
// ended).
bool Landed(cWalk& walk, sHero& hero)
{
    sHero still;
    DWORD stillSince = GetTickCount();
    const DWORD start = stillSince;
    while (GetTickCount() - start < 30000) {
        hero = FindHero(walk.Look());
        if (!hero.bSeen || hero.Bottom < kFootRowTop || hero.Bottom != still.Bottom || hero.Left != still.Left) {
            still = hero;
            stillSince = GetTickCount();
        } else if (GetTickCount() - stillSince >= 500) {
            return true;
        }
        PumpFor(50);
    }
    return false;
}

// Presses the key until the screen shows what it should; a person
// presses again when nothing happened. The test must show what the press
// does at once (a box that opens or closes, a fade that starts), so that a
// press taken by a slow display is not repeated into the next screen: the
// key is held for up to two seconds, longer than a frame of a display that
// draws less than one a second, and its effect waited for up to timeoutMs
// after that. False when the presses did not do it.
bool TapUntil(cWalk& walk, WORD vk, const std::function<bool(const sScreenShot&)>& test, int timeoutMs = 5000,
              int taps = 3)
{
    for (int tries = 0; tries < taps; ++tries) {
        if (test(walk.Look()) || Hold(walk, vk, test, 2000) || walk.WaitFor(test, timeoutMs)) {
            return true;
        }
    }
    return false;
}

// Waits (fifteen seconds at most) until the screen keeps still for
// longer than a frame of a slow display: a fade or a box that opens has
// ended.
void Settle(cWalk& walk)
{
    std::vector<COLORREF> last = Sample(walk.Look());
    DWORD stillSince = GetTickCount();
    const DWORD start = stillSince;
    while (GetTickCount() - stillSince < 700 && GetTickCount() - start < 15000) {
        PumpFor(100);
        std::vector<COLORREF> now = Sample(walk.Look());
        if (now != last) {
            last = std::move(now);
            stillSince = GetTickCount();
        }
    }
}

// Presses the key that leaves a settled screen for another scene until
// that scene shows: a press is taken again when, six seconds after it
// (a few frames of a slow display), the screen still shows what it showed
// before (a press during a fade is lost); while a fade or a load runs,
// the wait goes on. False when the scene did not come.
bool PressForScene(cWalk& walk, WORD vk, const std::function<bool(const sScreenShot&)>& arrived,
                   int timeoutMs = 60000)
{
    for (int tries = 0; tries < 5; ++tries) {
        if (tries > 0) {
            std::printf("%s: press %d for the next scene (the game's window %s in front)\n", walk.Display(), tries + 1,
                        GetForegroundWindow() == walk.Window() ? "is" : "is not");
            walk.Keep("pressed_again");
        }
        Settle(walk);
        if (arrived(walk.Look())) {
            return true;
        }
        const std::vector<COLORREF> before = Sample(walk.Look());
        Hold(walk, vk, [&](const sScreenShot& s) { return Changed(before, s) || arrived(s); });
        const DWORD start = GetTickCount();
        while (static_cast<int>(GetTickCount() - start) < timeoutMs) {
            const sScreenShot shot = walk.Look();
            if (arrived(shot)) {
                return true;
            }
            if (GetTickCount() - start > 6000 && !Changed(before, shot)) {
                break;
            }
            PumpFor(100);
        }
    }
    return false;
}

// Presses the key until the screen changes, then waits for it to settle.
bool TapAndSettle(cWalk& walk, WORD vk)
{
    const std::vector<COLORREF> before = Sample(walk.Look());
    const auto changed = [&](const sScreenShot& s) { return Sample(s) != before; };
    for (int tries = 0; tries < 3; ++tries) {
        if (Hold(walk, vk, changed, 2000) || walk.WaitFor(changed, 5000)) {
            Settle(walk);
            return true;
        }
    }
    return false;
}

// The line of a two-line menu the cursor stands on: the one whose cursor
// column shows the cursor's yellow; -1 when neither does.
int CursorLine(const sScreenShot& shot, sBox box, int lineHeight)
{
    for (int line = 0; line < 2; ++line) {
        int yellow = 0;
        for (int y = box.Y + line * lineHeight; y < box.Y + (line + 1) * lineHeight; ++y) {
            for (int x = box.X; x < box.X + 16; ++x) {
                const COLORREF c = shot.At(x, y);
                yellow += GetRValue(c) > 150 && GetGValue(c) > 150 && GetBValue(c) < 120 ? 1 : 0;
            }
        }
        if (yellow >= 4) {
            return line;
        }
    }
    return -1;
}

// Moves the cursor of a two-line menu to the line; false when it did not
// get there.
bool ToLine(cWalk& walk, sBox box, int lineHeight, int line)
{
    for (int tries = 0; tries < 4 && CursorLine(walk.Look(), box, lineHeight) != line; ++tries) {
        TapAndSettle(walk, line == 0 ? VK_UP : VK_DOWN);
    }
    return CursorLine(walk.Look(), box, lineHeight) == line;
}

bool ToFirstLine(cWalk& walk, sBox box, int lineHeight)
{
    return ToLine(walk, box, lineHeight, 0);
}

// The title menu's line that its yellow arrow points at; -1 when none.
int TitleRow(const sScreenShot& shot)
{
    for (int row = 0; row < 7; ++row) {
        int yellow = 0;
        for (int y = 244 + row * 32; y < 268 + row * 32; ++y) {
            for (int x = 200; x < 240; ++x) {
                const COLORREF c = shot.At(x, y);
                yellow += GetRValue(c) > 150 && GetGValue(c) > 150 && GetBValue(c) < 120 ? 1 : 0;
            }
        }
        if (yellow >= 20) {
            return row;
        }
    }
    return -1;
}

// Moves the title menu's arrow to the line (the game may start it on the
// line decided last), a press at a time, each held until the arrow moves.
bool ToTitleRow(cWalk& walk, int row)
{
    for (int tries = 0; tries < 14; ++tries) {
        Settle(walk);
        const int now = TitleRow(walk.Look());
        if (now == row) {
            return true;
        }
        if (now >= 0) {
            Hold(walk, now < row ? VK_DOWN : VK_UP, [&](const sScreenShot& s) {
                const int moved = TitleRow(s);
                return moved >= 0 && moved != now;
            });
        }
    }
    return false;
}

bool Night(const sScreenShot& shot)
{
    return !Daylight(shot);
}

// Enters the stage at the gate: the question asked (again, when an
// answer went astray and left it), its cursor on "ステージに挑む", chosen
// until the stage shows.
bool EnterTheStage(cWalk& walk)
{
    const auto asks = [](const sScreenShot& s) { return BoxShown(s, kWalkGateQuestion); };
    for (int tries = 0; tries < 3; ++tries) {
        if (!asks(walk.Look()) && !TapUntil(walk, 'Z', asks)) {
            continue;
        }
        if (ToFirstLine(walk, kWalkGateQuestion, kMenuLine) &&
            TapUntil(walk, 'Z', [&](const sScreenShot& s) { return !asks(s); }) && walk.WaitFor(Daylight, 120000)) {
            return true;
        }
    }
    return false;
}

// A running jump (jump and right held): the jump key held until the hero
// stops rising, which is the highest jump at any frame rate; right held
// until the hero has come down again, on the ground or into a pit.
void RunningJump(cWalk& walk, const sHero& from)
{
    BringToFront(walk.Window());
    Press(VK_RIGHT);
    Press('Z');
    int top = from.Bottom;
    bool bFalling = false;
    walk.WaitFor(
        [&](const sScreenShot& s) {
            const sHero hero = FindHero(s);
            if (!hero.bSeen) {
                return false;
            }
            bFalling = hero.Bottom > top;
            top = std::min(top, hero.Bottom);
            return bFalling;
        },
        5000);
    Release('Z');
    std::vector<COLORREF> last = Sample(walk.Look());
    int lastBottom = -1;
    walk.WaitFor(
        [&](const sScreenShot& s) {
            std::vector<COLORREF> now = Sample(s);
            if (now == last) {
                return false;
            }
            last = std::move(now);
            const sHero hero = FindHero(s);
            const bool bDown = !hero.bSeen || (hero.Bottom > top + 8 && hero.Bottom == lastBottom);
            lastBottom = hero.Bottom;
            return bDown;
        },
        5000);
    Release(VK_RIGHT);
}

// A short step to the right, held for as many frames as the screen shows
// (each new picture a frame of the walk), so that a slow display takes
// steps as short as a quick one.
void StepRight(cWalk& walk, int frames)
{
    std::vector<COLORREF> last = Sample(walk.Look());
    int seen = 0;
    Hold(walk, VK_RIGHT,
         [&](const sScreenShot& s) {
             std::vector<COLORREF> now = Sample(s);
             if (now != last) {
                 ++seen;
                 last = std::move(now);
             }
             return seen >= frames;
         },
         3000, 0);
}

// The stage played to its end as a careful player does: a short step to
// the right, a look, a star thrown ahead now and then, and a running jump
// (jump held, right held) when a pit or the spike is close. Each step
// waits for the hero to stand still, so a slow look can't make it miss a
// jump; a miss is tried again by "リトライ" and counted. False when the
// results did not show in time.
bool PlayToTheGoal(cWalk& walk, int timeoutMs, int& misses)
{
    const std::vector<COLORREF> ground = GroundColours(walk.Look());
    const DWORD start = GetTickCount();
    int steps = 0;
    while (static_cast<int>(GetTickCount() - start) < timeoutMs) {
        const sScreenShot shot = walk.Look();
        if (BoxShown(shot, kWalkResultsPanel)) {
            return true;
        }
        if (BoxShown(shot, kWalkPlayMenu)) {
            ++misses;
            walk.Keep("miss");
            ToFirstLine(walk, kWalkPlayMenu, kMenuLine);
            TapUntil(walk, 'Z', [](const sScreenShot& s) { return !BoxShown(s, kWalkPlayMenu); });
            walk.WaitFor(Daylight, 120000);
            continue;
        }
        BringToFront(walk.Window());
        sHero hero;
        if (!Landed(walk, hero)) {
            continue;
        }
        if (DangerAhead(walk.Look(), hero, ground, 40)) {
            RunningJump(walk, hero);
            continue;
        }
        if (steps++ % 3 == 0) {
            Hold(walk, 'X', [](const sScreenShot&) { return false; }, 200);
        }
        StepRight(walk, DangerAhead(walk.Look(), hero, ground, 96) ? 1 : 4);
    }
    return false;
}

// The world map: grass at night, where a stage has it in daylight.
bool OnTheMap(const sScreenShot& shot)
{
    return Night(shot) && GrassShown(shot);
}

// Where the map shows land: grass or sand, whatever the sea's animation
// shows; the map scrolls with the hero, so two pictures of it show the
// same land where the hero stands at the same place.
std::vector<bool> LandMask(const sScreenShot& shot)
{
    std::vector<bool> land;
    for (int y = 8; y < kHeight - 32; y += 8) {
        for (int x = 8; x < kWidth; x += 8) {
            const COLORREF c = shot.At(x, y);
            land.push_back(GetRValue(c) > 100 || GetGValue(c) > 140);
        }
    }
    return land;
}

// The part of the map's points whose land differs, in twentieths.
int LandDiffers(const std::vector<bool>& a, const std::vector<bool>& b)
{
    size_t differ = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        differ += a[i] != b[i] ? 1 : 0;
    }
    return static_cast<int>(differ * 20 / std::max<size_t>(a.size(), 1));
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

// Ends the game by the key a player uses, pressed again while the game
// stays (a press can be lost while the window comes to the front), and how
// long the game took to go after the press that ended it.
int QuitByEscape(cGameProcess& game, HWND hWnd)
{
    for (int tries = 0; tries < 5; ++tries) {
        BringToFront(hWnd);
        const DWORD start = GetTickCount();
        Press(VK_ESCAPE);
        const bool bEnded = game.WaitExit(3000);
        Release(VK_ESCAPE);
        if (bEnded) {
            return static_cast<int>(GetTickCount() - start);
        }
    }
    ADD_FAILURE() << "the game ended by Escape";
    return -1;
}

// Confirms a file dialog by Return, pressed again while the dialog stays.
bool ConfirmDialog(cWalk& walk, HWND hDialog)
{
    for (int tries = 0; tries < 4 && IsWindow(hDialog); ++tries) {
        SetForegroundWindow(hDialog);
        PumpFor(300);
        Press(VK_RETURN);
        PumpFor(100);
        Release(VK_RETURN);
        walk.WaitFor([&](const sScreenShot&) { return !IsWindow(hDialog); }, 3000);
    }
    return !IsWindow(hDialog);
}

// Taps the key until the game's box of that caption opens; null when it
// did not.
HWND TapForBox(cWalk& walk, cGameProcess& game, WORD vk, const char* caption)
{
    HWND hBox = nullptr;
    const auto opened = [&](const sScreenShot&) { return (hBox = game.WaitForBox(caption, 20)) != nullptr; };
    for (int tries = 0; tries < 4; ++tries) {
        if (Hold(walk, vk, opened) || walk.WaitFor(opened, 6000)) {
            return hBox;
        }
    }
    return nullptr;
}

class PlayerWalk : public testing::TestWithParam<int> {};

TEST_P(PlayerWalk, ANewPlayerPlaysTheBundledGameByKeys)
{
    const bool bDirect3D = GetParam() != 0;
    const char* display = bDirect3D ? "d3d" : "ddraw";
    cGameFolder folder;
    folder.WriteSystemIni(std::string("Direct3D=") + (bDirect3D ? "1" : "0") +
                          "\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nShowFps=1\r\nExit\r\n");
    const auto gateAsks = [](const sScreenShot& s) { return BoxShown(s, kWalkGateQuestion); };
    const auto playMenu = [](const sScreenShot& s) { return BoxShown(s, kWalkPlayMenu); };
    cWalk walk(display);
    std::vector<bool> newGameLand;
    std::vector<bool> savedLand;
    {
        cGameProcess game;
        ASSERT_TRUE(walk.Start(game, folder.Path()));
        Settle(walk);
        walk.Keep("title");

        // A new game: the map, and the walk right along the road to the gate.
        const bool bMap = PressForScene(walk, 'Z', GrassShown);
        walk.Keep("map");
        ASSERT_TRUE(bMap) << "the map";
        Settle(walk);
        newGameLand = LandMask(walk.Look());
        bool bAsked = false;
        for (int tries = 0; tries < 4 && !bAsked; ++tries) {
            BringToFront(walk.Window());
            Press(VK_RIGHT);
            bAsked = walk.WaitFor(gateAsks, 30000);
            Release(VK_RIGHT);
        }
        walk.Keep("gate");
        ASSERT_TRUE(bAsked) << "the gate asks whether to enter";
        const bool bStage = EnterTheStage(walk);
        walk.Keep("entered");
        ASSERT_TRUE(bStage) << "the first stage";
        sHero hero;
        ASSERT_TRUE(Landed(walk, hero)) << "the hero stands at the start";
        walk.Keep("stage");

        // A first try: walking right, the hero falls into the pit. The
        // key is let go and pressed again now and then, for a press lost
        // while the window came to the front; a miss takes about a hundred
        // frames after the fall, which a slow display draws in half a minute.
        bool bMissed = false;
        const DWORD walkStart = GetTickCount();
        while (!bMissed && GetTickCount() - walkStart < 300000) {
            BringToFront(walk.Window());
            Press(VK_RIGHT);
            bMissed = walk.WaitFor(playMenu, 20000);
            Release(VK_RIGHT);
        }
        PumpFor(300);
        const sScreenShot menu = walk.Keep("continue_menu");
        ASSERT_TRUE(bMissed) << "a miss shows the continue menu; the game's window "
                             << (GetForegroundWindow() == walk.Window() ? "is" : "is not") << " in front, the screen "
                             << (Sample(menu) == Sample(walk.Look()) ? "stands still" : "moves");
        // The cursor goes down to "マップへ戻る" and stays there.
        ASSERT_TRUE(ToLine(walk, kWalkPlayMenu, kMenuLine, 1)) << "the cursor moves";
        Settle(walk);
        const sScreenShot moved = walk.Keep("continue_menu_down");
        EXPECT_EQ(Patch(menu, kWalkPlayMenu.X, kWalkPlayMenu.Y), Patch(moved, kWalkPlayMenu.X, kWalkPlayMenu.Y + kMenuLine))
            << "the cursor stands on the second line";
        const bool bOnMap = PressForScene(walk, 'Z', OnTheMap, 90000);
        walk.Keep("left_the_stage");
        ASSERT_TRUE(bOnMap) << "back on the map";
        Settle(walk);
        walk.Keep("map_after_miss");

        // The game saved from the map's menu into the first slot.
        // The menu is a scene of its own that the map fades into: a press
        // again while it comes would close it.
        ASSERT_TRUE(PressForScene(walk, 'X', [](const sScreenShot& s) { return BoxShown(s, kWalkMapMenu); }))
            << "the map's menu";
        Settle(walk);
        walk.Keep("map_menu");
        ASSERT_TRUE(TapAndSettle(walk, 'Z')) << "セーブ";
        walk.Keep("slot_list");
        ASSERT_TRUE(TapAndSettle(walk, 'Z')) << "the first slot";
        walk.Keep("save_question");
        ASSERT_TRUE(ToFirstLine(walk, kWalkSaveQuestion, kMenuLine)) << "セーブする";
        const std::string save = folder.File("user_data\\story\\Story01.dat");
        const std::vector<COLORREF> asked = Sample(walk.Look());
        ASSERT_TRUE(TapUntil(walk, 'Z', [&](const sScreenShot& s) { return Sample(s) != asked; })) << "セーブする";
        EXPECT_TRUE(walk.WaitFor([&](const sScreenShot&) { return std::filesystem::exists(save); }, 30000))
            << "saved";
        // Back out of the menus to the map.
        const auto backOnMap = [](const sScreenShot& s) { return OnTheMap(s) && !BoxShown(s, kWalkMapMenu); };
        for (int tries = 0; tries < 5 && !backOnMap(walk.Look()); ++tries) {
            TapAndSettle(walk, 'X');
            walk.WaitFor(backOnMap, 10000);
        }
        savedLand = LandMask(walk.Keep("map_after_save"));
        ASSERT_TRUE(backOnMap(walk.Look())) << "back on the map";

        // The second try, played to the goal.
        BringToFront(walk.Window());
        Press(VK_RIGHT);
        bool bAskedAgain = walk.WaitFor(gateAsks, 3000);
        Release(VK_RIGHT);
        if (!bAskedAgain) {
            bAskedAgain = PressForScene(walk, 'Z', gateAsks);
        }
        walk.Keep("gate_again");
        ASSERT_TRUE(bAskedAgain) << "the gate asks again";
        ASSERT_TRUE(EnterTheStage(walk)) << "the first stage again";
        ASSERT_TRUE(Landed(walk, hero));
        int misses = 0;
        const bool bCleared = PlayToTheGoal(walk, 480000, misses);
        std::printf("%s: the goal reached after %d misses\n", display, misses);
        walk.Keep("stage_end");
        ASSERT_TRUE(bCleared) << "the goal reached";
        PumpFor(500);
        walk.Keep("stage_end_panel");

        // F1: the replay, saved under the name the game proposes.
        HWND hSave = TapForBox(walk, game, VK_F1, "保存先のファイル選択");
        ASSERT_NE(nullptr, hSave) << "the replay's save dialog";
        EXPECT_EQ("World1_00.rpl4_533", TextOf(FileNameBox(hSave)));
        ASSERT_TRUE(ConfirmDialog(walk, hSave));
        EXPECT_TRUE(walk.WaitFor([&](const sScreenShot&) { return std::filesystem::exists(ReplayFile(folder.Path())); },
                                 10000))
            << "the replay written";

        ASSERT_TRUE(PressForScene(walk, 'Z',
                                  [](const sScreenShot& s) { return Daylight(s) && !BoxShown(s, kWalkResultsPanel); }))
            << "the second stage";
        ASSERT_TRUE(Landed(walk, hero));
        walk.Keep("second_stage");

        // The second stage left by the pause menu's "しゅうりょう".
        // The stage's banner first (about two seconds of frames, which a
        // slow display draws in a minute); pause answers once play runs.
        ASSERT_TRUE(TapUntil(walk, VK_SPACE, playMenu, 5000, 20)) << "the pause menu";
        walk.Keep("pause_menu");
        // The cursor may stand on "つづける": it goes up until the screen
        // shows it on "しゅうりょう" (a held key repeats and can pass it).
        ASSERT_TRUE(ToFirstLine(walk, kWalkPlayMenu, kMenuLine)) << "しゅうりょう";
        ASSERT_TRUE(PressForScene(walk, 'Z', [&](const sScreenShot& s) { return Night(s) && !playMenu(s); }))
            << "the title";
        Settle(walk);
        walk.Keep("title_again");
        const int quitMs = QuitByEscape(game, walk.Window());
        std::printf("%s: the game ended %d ms after Escape\n", display, quitMs);
    }
    {
        // A restart that continues the saved game.
        cGameProcess game;
        ASSERT_TRUE(walk.Start(game, folder.Path()));
        Settle(walk);
        ASSERT_TRUE(ToTitleRow(walk, 1)) << "CONTINUE";
        ASSERT_TRUE(TapAndSettle(walk, 'Z')) << "つづきから";
        walk.Keep("continue_slots");
        ASSERT_TRUE(TapAndSettle(walk, 'Z')) << "the saved game";
        ASSERT_TRUE(walk.WaitFor(OnTheMap, 60000)) << "the continued game's map";
        Settle(walk);
        const std::vector<bool> land = LandMask(walk.Keep("continued_map"));
        EXPECT_LE(LandDiffers(savedLand, land), 1) << "the map where the game was saved";
        EXPECT_GE(LandDiffers(newGameLand, land), 2) << "not the map of a new game";
        QuitByEscape(game, walk.Window());
    }
    {
        // A restart that plays the replay back.
        cGameProcess game;
        ASSERT_TRUE(walk.Start(game, folder.Path()));
        Settle(walk);
        ASSERT_TRUE(ToTitleRow(walk, 4)) << "REPLAY";
        walk.Keep("title_replay_item");
        HWND hOpen = TapForBox(walk, game, 'Z', "リプレイファイルの選択");
        ASSERT_NE(nullptr, hOpen) << "the replay's open dialog";
        SendWithTimeout(FileNameBox(hOpen), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"World1_00.rpl4_533"));
        ASSERT_TRUE(ConfirmDialog(walk, hOpen));
        // The title's fade, the stage's load and its fade: four minutes at
        // the two frames a second of a busy machine.
        const bool bPlays = walk.WaitFor(Daylight, 240000);
        walk.Keep("replay_opened");
        ASSERT_TRUE(bPlays) << "the replay plays";
        sHero first;
        ASSERT_TRUE(walk.WaitFor([&](const sScreenShot& s) { first = FindHero(s); return first.bSeen; }, 30000));
        walk.Keep("replay");
        sHero later;
        EXPECT_TRUE(walk.WaitFor(
            [&](const sScreenShot& s) {
                later = FindHero(s);
                return later.bSeen && later.Left != first.Left;
            },
            120000))
            << "the hero moves as recorded";
        walk.Keep("replay_later");
        QuitByEscape(game, walk.Window());
    }
    {
        // The first stage opened with the game (free play), played to the
        // goal; F3 asks for the name, and the result goes into the stage's
        // ranking.
        cGameProcess game;
        ASSERT_TRUE(game.Start(folder.Path(), "data\\stg4\\World1-1.stg4_533"));
        ASSERT_TRUE(walk.Start(game, folder.Path(), false));
        ASSERT_TRUE(walk.WaitFor(Daylight, 120000)) << "the stage";
        sHero hero;
        ASSERT_TRUE(Landed(walk, hero)) << "the hero stands at the start";
        walk.Keep("free_stage");
        int misses = 0;
        const bool bCleared = PlayToTheGoal(walk, 480000, misses);
        std::printf("%s: the stage opened with the game cleared after %d misses\n", display, misses);
        ASSERT_TRUE(bCleared) << "the goal reached";
        Settle(walk);
        walk.Keep("free_stage_end");
        HWND hName = TapForBox(walk, game, VK_F3, "");
        ASSERT_NE(nullptr, hName) << "F3 asks for the name";
        HWND hEdit = FindWindowExW(hName, nullptr, L"Edit", nullptr);
        ASSERT_NE(nullptr, hEdit);
        SetForegroundWindow(hName);
        PumpFor(300);
        SendWithTimeout(hEdit, EM_SETSEL, 0, -1);
        for (WORD vk : {WORD('W'), WORD('L'), WORD('K')}) {
            Press(vk);
            PumpFor(50);
            Release(vk);
            PumpFor(50);
        }
        EXPECT_EQ("wlk", TextOf(hEdit)) << "the name typed (the keys without shift)";
        ASSERT_TRUE(ConfirmDialog(walk, hName)) << "the name given";
        const std::string ranking = folder.File("user_data\\free\\World1.rkg");
        EXPECT_TRUE(walk.WaitFor([&](const sScreenShot&) { return std::filesystem::exists(ranking); }, 30000))
            << "the ranking written";
        Settle(walk);
        walk.Keep("ranking");
        QuitByEscape(game, walk.Window());
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, PlayerWalk, testing::Values(1, 0),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

}  // namespace
