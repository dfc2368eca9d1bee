#pragma once
// A player at Game.exe's window: key presses as a person makes them (held
// until what they do shows, pressed again when a slow display lost them),
// and what the screen shows of the bundled game (its boxes, menus, the
// stage in daylight, the map's grass, the hero), read from captures of the
// window. Used by the tests that play the game by keys.

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "support/win32/ScreenCapture.h"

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
        std::printf("%s: the first picture showed %d ms after the start\n", m_Display,
                    static_cast<int>(GetTickCount() - start));
        return m_hWnd != nullptr;
    }
    HWND Window() const { return m_hWnd; }
    const char* Display() const { return m_Display; }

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
    int m_ShotNo = 0;
};

// The hero on the stage: its face is the only skin-coloured thing there.
struct sHero {
    bool bSeen = false;
    int Left = kWidth, Right = -1, Bottom = -1;
};

void Press(WORD vk);

void Release(WORD vk);

// The game's window in front before a key goes down: a window that comes
// to the front takes the keyboard's state from the display afresh, which
// lets go of a key pressed just before.
void BringToFront(HWND hWnd);

// The screen without the frame counter's corner, on a grid of points.
std::vector<COLORREF> Sample(const sScreenShot& shot);

// A new picture: more than a twentieth of the points differ, which a
// twinkling star or a blinking cursor does not make.
bool Changed(const std::vector<COLORREF>& before, const sScreenShot& shot);

// A key pressed as a person presses it: held until what it does shows
// (a slow display reads the keys once in a long frame), at least minMs
// and at most maxMs, then let go. Whether it showed.
bool Hold(cWalk& walk, WORD vk, const std::function<bool(const sScreenShot&)>& effect, int maxMs = 1000,
          int minMs = 200);

bool BoxShown(const sScreenShot& shot, sBox box);

int Brightness(const sScreenShot& shot);

// A stage: drawn in daylight (the title and the map are darker) under the
// status window's bar.
bool Daylight(const sScreenShot& shot);

// The world map: its land is grass green, which the night of the title
// has nowhere.
bool GrassShown(const sScreenShot& shot);

// A 16 x 16 patch of the screen.
std::vector<COLORREF> Patch(const sScreenShot& shot, int x, int y);

sHero FindHero(const sScreenShot& shot);

// Waits (half a minute at most: a fade-in of a slow display) until the
// hero stands on the ground and keeps still for half a second, longer than
// a frame of a slow display; false when it did not (it fell, or the stage
// ended).
bool Landed(cWalk& walk, sHero& hero);

// Presses the key until the screen shows what it should; a person
// presses again when nothing happened. The test must show what the press
// does at once (a box that opens or closes, a fade that starts), so that a
// press taken by a slow display is not repeated into the next screen: the
// key is held for up to two seconds, longer than a frame of a display that
// draws less than one a second, and its effect waited for up to timeoutMs
// after that. False when the presses did not do it.
bool TapUntil(cWalk& walk, WORD vk, const std::function<bool(const sScreenShot&)>& test, int timeoutMs = 5000,
              int taps = 3);

// Waits (fifteen seconds at most) until the screen keeps still for
// longer than a frame of a slow display: a fade or a box that opens has
// ended.
void Settle(cWalk& walk);

// Presses the key that leaves a settled screen for another scene until
// that scene shows: a press is taken again when, six seconds after it
// (a few frames of a slow display), the screen still shows what it showed
// before (a press during a fade is lost); while a fade or a load runs,
// the wait goes on. False when the scene did not come.
bool PressForScene(cWalk& walk, WORD vk, const std::function<bool(const sScreenShot&)>& arrived,
                   int timeoutMs = 60000);

// Presses the key until the screen changes, then waits for it to settle.
bool TapAndSettle(cWalk& walk, WORD vk);

// The line of a two-line menu the cursor stands on: the one whose cursor
// column shows the cursor's yellow; -1 when neither does.
int CursorLine(const sScreenShot& shot, sBox box, int lineHeight);

// Moves the cursor of a two-line menu to the line; false when it did not
// get there.
bool ToLine(cWalk& walk, sBox box, int lineHeight, int line);

bool ToFirstLine(cWalk& walk, sBox box, int lineHeight);

// The title menu's line that its yellow arrow points at; -1 when none.
int TitleRow(const sScreenShot& shot);

// Moves the title menu's arrow to the line (the game may start it on the
// line decided last), a press at a time, each held until the arrow moves.
bool ToTitleRow(cWalk& walk, int row);

bool Night(const sScreenShot& shot);

// Enters the stage at the gate: the question asked (again, when an
// answer went astray and left it), its cursor on "ステージに挑む", chosen
// until the stage shows.
bool EnterTheStage(cWalk& walk);

// From play or the stage-end screen to the title by the pause menu's
// "しゅうりょう": the pause key pressed until the menu shows (after a
// stage's banner: about two seconds of frames, which a slow display draws
// in a minute; pause answers once play runs), the menu kept as
// "pause_menu", its cursor moved up until the screen shows it on
// "しゅうりょう" (it may stand on "つづける"; a held key repeats and can
// pass it), then decided until the title shows and stands still. False
// (the step that did not come told) when it did not get there.
bool QuitToTheTitle(cWalk& walk);

// The open or save dialog of the game, its file name box and its text.
HWND FileNameBox(HWND hDialog);

// Ends the game by the key a player uses, pressed again while the game
// stays (a press can be lost while the window comes to the front), and how
// long the game took to go after the press that ended it.
int QuitByEscape(cGameProcess& game, HWND hWnd);

// Confirms a file dialog by Return, pressed again while the dialog stays.
bool ConfirmDialog(cWalk& walk, HWND hDialog);

// Gives the game's file dialog the file (a path, or a name in the dialog's
// folder) and confirms it, as a person does until the dialog takes it: the
// name box is given the file again whenever it shows anything else, and a
// box the dialog shows over itself about a name it refused is answered
// first. On a loaded machine the key that opened the dialog can reach its
// name box: the key's messages wait in the queue of the game's window
// behind the request that opens the dialog, and the dialog takes them.
// Whether the dialog went.
bool ChooseFile(cWalk& walk, HWND hDialog, const std::string& file);

// Taps the key until the game's box of that caption opens, then waits for
// it as long as the game's start may take (a dialog of a loaded machine);
// null when it did not come.
HWND TapForBox(cWalk& walk, cGameProcess& game, WORD vk, const char* caption);

// Types the keys into the name dialog's box as a person does: each key
// once the dialog is in front, and the next one when the box shows it (the
// game's dialog takes the keys in its own time on a busy machine). A key
// the box did not take (it went to another window) is pressed again.
void TypeName(cWalk& walk, HWND hDialog, HWND hEdit, const std::string& keys);
