#include "PlayerKeys.h"

#include <algorithm>

#include "framework/win32/WideText.h"
#include "sample/SampleColors.h"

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
bool Hold(cWalk& walk, WORD vk, const std::function<bool(const sScreenShot&)>& effect, int maxMs,
          int minMs)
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
bool TapUntil(cWalk& walk, WORD vk, const std::function<bool(const sScreenShot&)>& test, int timeoutMs,
              int taps)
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
                   int timeoutMs)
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

bool QuitToTheTitle(cWalk& walk)
{
    const auto playMenu = [](const sScreenShot& s) { return BoxShown(s, kWalkPlayMenu); };
    if (!TapUntil(walk, VK_SPACE, playMenu, 5000, 20)) {
        ADD_FAILURE() << "the pause menu";
        return false;
    }
    walk.Keep("pause_menu");
    if (!ToFirstLine(walk, kWalkPlayMenu, kMenuLine)) {
        ADD_FAILURE() << "しゅうりょう";
        return false;
    }
    if (!PressForScene(walk, 'Z', [&](const sScreenShot& s) { return Night(s) && !playMenu(s); })) {
        ADD_FAILURE() << "the title";
        return false;
    }
    Settle(walk);
    return true;
}

namespace {

// Presses Return to a dialog until it goes, doing first what a person does
// before each press; whether it went.
bool ReturnUntilGone(cWalk& walk, HWND hDialog, const std::function<void()>& beforePress)
{
    const auto gone = [&](const sScreenShot&) { return !IsWindow(hDialog); };
    for (int tries = 0; tries < 4 && IsWindow(hDialog); ++tries) {
        beforePress();
        SetForegroundWindow(hDialog);
        PumpFor(300);
        Press(VK_RETURN);
        PumpFor(100);
        Release(VK_RETURN);
        walk.WaitFor(gone, 3000);
    }
    // A press taken may close the dialog later on a loaded machine.
    return walk.WaitFor(gone, 30000);
}

// The box a dialog shows over itself (about a name it refused); null when
// none shows.
HWND BoxOver(HWND hDialog)
{
    return FindVisibleWindow(
        [hDialog](HWND hWnd, DWORD, const std::wstring&) { return GetWindow(hWnd, GW_OWNER) == hDialog; });
}

}  // namespace

bool ConfirmDialog(cWalk& walk, HWND hDialog)
{
    return ReturnUntilGone(walk, hDialog, [] {});
}

bool ChooseFile(cWalk& walk, HWND hDialog, const std::string& file)
{
    HWND hName = FileNameBox(hDialog);
    const std::wstring wide = Cp932ToWide(file);
    return hName && ReturnUntilGone(walk, hDialog, [&] {
        if (HWND hBox = BoxOver(hDialog)) {
            PressOk(hBox);
            walk.WaitFor([&](const sScreenShot&) { return !IsWindow(hBox); }, 10000);
        }
        if (TextOf(hName) != file) {
            SendWithTimeout(hName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        }
    });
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
    // A press taken opens a dialog that a loaded machine may bring up
    // later still (Wine lists its folder first); further presses meanwhile
    // do nothing, the game waiting for the dialog.
    return walk.WaitFor(opened, kGameStartWithinMs) ? hBox : nullptr;
}

void TypeName(cWalk& walk, HWND hDialog, HWND hEdit, const std::string& keys)
{
    for (const char key : keys) {
        const std::string before = TextOf(hEdit);
        const auto taken = [&](const sScreenShot&) { return TextOf(hEdit) != before; };
        for (int tries = 0; tries < 3; ++tries) {
            if (GetForegroundWindow() != hDialog) {
                SetForegroundWindow(hDialog);
                PumpFor(300);
            }
            Press(static_cast<WORD>(key));
            PumpFor(50);
            Release(static_cast<WORD>(key));
            if (walk.WaitFor(taken, 5000)) {
                break;
            }
        }
    }
}
