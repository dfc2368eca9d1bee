#pragma once
// Helpers for tests that drive real windows: finding a window another call
// opened, reading its texts, and a watcher thread that acts on a modal
// window so the test never waits for a user.

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// The first top-level window of this process with that caption (CP932),
// waited for up to timeoutMs (0: whether it is there now); null when none
// came. The watchers that answer a dialog the UI thread is bringing up
// wait by default as long as a dialog may take on a loaded machine (many
// seconds under Wine): the bound only ends the wait for one that never
// comes.
HWND WaitForWindow(const std::string& caption, int timeoutMs = 60000);
// The first visible top-level window of process pid of that class (any
// class for null) whose caption is the text (or holds it, unless
// bWholeText), waited for up to timeoutMs, with this thread's messages
// dispatched meanwhile when bDispatch; null when none came.
HWND WaitForProcessWindow(DWORD pid, const wchar_t* windowClass, const std::string& text, bool bWholeText,
                          int timeoutMs, bool bDispatch);
// The first visible top-level window the match takes (given the window,
// its process id and its class name); null when none.
HWND FindVisibleWindow(const std::function<bool(HWND, DWORD, const std::wstring&)>& match);
// The window's text; a window of another process is asked with a timeout.
std::string TextOf(HWND hWnd);
// Sends a message to a window of another process, which has timeoutMs to
// answer (a hung program cannot hold the test); 0 when it did not.
LRESULT SendWithTimeout(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT timeoutMs = 10000);
// A point a little inside the close box of the window's title bar, found
// by asking the window's hit test along its caption; false when none
// answers there.
bool FindCloseBox(HWND hWnd, POINT& at);
// The texts of the window's static children, in z-order.
std::vector<std::string> StaticTexts(HWND hWnd);
// The ids of the window's own visible controls that take input now
// (edits, combo and list boxes, spin buttons, buttons but group boxes), in
// z-order, those of leftOut left out.
std::vector<int> EnabledInputs(HWND hWnd, const std::vector<int>& leftOut);
// A text as UTF-8, for a test's messages.
std::string WideToUtf8(const std::wstring& text);
// The lines, each ended by a line feed, for a test's messages.
std::string JoinLines(const std::vector<std::string>& lines);
class cApp;

// Dispatches this thread's messages for ms milliseconds.
void PumpFor(int ms);
// Dispatches this thread's messages until the condition holds; false when
// it did not within timeoutMs.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 20000);
// Runs a command line (CP932) and waits up to a minute for its end: its
// exit code, 0xFFFFFFFF when it could not start, 0xFFFFFFFE when it did not
// end in time (a Windows program is ended then). A program of the host
// (Z:\usr\bin\xdotool ...) is waited for as well: it runs under the host's
// shell.
DWORD RunAndWait(const std::string& commandLine);
// Runs the application's loop (its accelerators and dialog keys included)
// over what is waiting, rounds times, pausing pauseMs after each.
void RunAppLoop(cApp* pApp, int rounds, int pauseMs);
// With MQ_LOOK_MS set, waits that long (so a screenshot can be taken).
void PauseToLook();

// Waits on its own thread for a window with the caption and runs the
// action on it; Join() waits for the thread and tells whether the window
// came. The window is looked for until the thread that would show it calls
// Join() (it shows no window while it waits there, so one last look
// settles it), not for a fixed time: on a loaded machine a dialog may take
// many seconds to come up, and one that came after the watcher gave up
// would wait for an answer for ever. timeoutMs only ends a watch that
// nobody joins.
class cWindowWatcher {
public:
    cWindowWatcher(const std::string& caption, std::function<void(HWND)> action, int timeoutMs = 120000);
    ~cWindowWatcher();
    bool Join();

private:
    void Watch(const std::string& caption, const std::function<void(HWND)>& action, int timeoutMs);

    std::atomic<bool> m_bJoining{false};
    std::atomic<bool> m_bFound{false};
    std::thread m_Thread;  // last: it starts with the flags made
};

// Cancels the dialogs of this process still up, again and again until
// bDone: a watcher whose script stopped halfway (a failed assertion) ends
// the modal loop it left waiting, so the test fails instead of hanging.
void CancelDialogsUntil(const std::atomic<bool>& bDone);

// Clicks a dialog button by id from any thread.
void ClickButton(HWND hDlg, int id);

// The pixels a control paints of its client area (asked to print it on
// white) that are not light.
int DarkPixels(HWND hControl);
