#pragma once
// Game.exe as a child process in a project folder of the test's own, and a
// stand-in for the editor's main window that records the game's notices.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "support/win32/ChildProcess.h"
#include "support/win32/UiHelpers.h"

// A project folder with the bundled project (without its OGG tune) and a
// System.ini of the given lines. The game's windows are left unmanaged from
// here on (a test that wants them managed says so after this).
class cGameFolder {
public:
    explicit cGameFolder(bool bProject = true);
    void WriteSystemIni(const std::string& text);
    const std::string& Path() const { return m_Dir.Path(); }
    std::string File(const std::string& name) const { return m_Dir.File(name); }

private:
    cTempDir m_Dir;
};

// The System.ini of the tests: Direct3D in a window, the frame counter on.
extern const char* const kTestSystemIni;

class cGameProcess : public cChildProcess {
public:
    bool Start(const std::string& folder, const std::string& commandLine = "", WORD showCommand = SW_SHOWNORMAL);
    // The game's visible main window, waited for while this thread's
    // messages are dispatched; null when it did not come.
    HWND WaitForGameWindow(int timeoutMs = kGameStartWithinMs);
    // A message box of the game (a dialog window with that caption); by
    // default waited for as long as the game's start may take.
    HWND WaitForBox(const std::string& caption, int timeoutMs = kGameStartWithinMs);
};

// Closes a message box with its OK button.
void PressOk(HWND hBox);

struct sNotice {
    HWND hGame = nullptr;
    ULONG_PTR Kind = 0;
    int32_t Value = -1;
};

// A hidden top-level window of class "Marrowquill4" and title
// "Marrowquill4", as the editor's main window is.
class cEditorStandIn {
public:
    cEditorStandIn();
    ~cEditorStandIn();
    const std::vector<sNotice>& Notices() const { return m_Notices; }
    // Dispatches until count notices came or the time is up.
    bool WaitForNotices(size_t count, int timeoutMs = 30000);
    HWND Handle() const { return m_hWnd; }

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    HWND m_hWnd = nullptr;
    std::vector<sNotice> m_Notices;
};

// A pixel of the window's client area as the screen shows it.
COLORREF ScreenPixel(HWND hWnd, int x, int y);
// Entry index of the bundled project's palette.
COLORREF SampleColour(int index);
// The window brought to the front; true once the game's frames show the
// frame counter.
bool WaitUntilRunning(HWND hWnd, int timeoutMs = kGameStartWithinMs);
// The game's window once the game runs; null when it did not come.
HWND WaitUntilRunning(cGameProcess& game);
// Posts WM_CLOSE: the game ends, with exit code 0 (waited for as long as a
// busy machine may take).
void CloseInOrder(cGameProcess& game, HWND hWnd);
// Holds a key down for ms milliseconds, then lets the game see it go up
// (the game reads the keyboard's state once a frame).
void HoldKey(WORD vk, int ms);
// Holds a key down until what it does shows or maxMs have passed (this
// thread's messages dispatched), then lets it go as HoldKey does; whether
// it showed.
bool HoldKeyUntil(WORD vk, const std::function<bool()>& done, int maxMs);
// A key held briefly, again and again until what it does shows (a press can
// fall between two frames of a busy machine), each time waited for up to
// waitMs with this thread's messages dispatched; false when it never
// showed.
bool PressKeyUntil(WORD vk, const std::function<bool()>& taken, int waitMs = 3000);
// The bundled project's title is a night sky, its first stage is drawn in
// daylight: true once the screen's mean brightness is above the middle
// (sampled on a grid of 40 by 30 points); false when that did not come in
// time.
bool WaitForDaylight(HWND hWnd, int timeoutMs);
