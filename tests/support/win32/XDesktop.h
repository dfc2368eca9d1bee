#pragma once
// The X display under Wine as a user meets it: a window manager on it,
// clicks and keys given to the X server (xdotool run as a program of the
// host), and the X windows Wine made for the program's windows.

#include <windows.h>

#include <string>

// The windows of the program file so named managed by a window manager
// (openbox on the test's display, unless one runs there already), which
// gives them frames and chooses the window that is active when one goes
// away, as on a user's desktop. Elsewhere the suites leave windows
// unmanaged (see LeaveWindowsUnmanaged); the destructor does so again.
class cManagedDesktop {
public:
    explicit cManagedDesktop(const wchar_t* exeName);
    ~cManagedDesktop();
    cManagedDesktop(const cManagedDesktop&) = delete;
    cManagedDesktop& operator=(const cManagedDesktop&) = delete;

private:
    std::wstring m_ExeName;
    std::string m_PidFile;
};

// The X window Wine made for the window's top-level window (0 for none).
unsigned long XWindowOf(HWND hWnd);
// Whether the window's X window is mapped and can be seen on the screen
// (its frame, where a window manager gave it one, is mapped too).
bool ViewableOnX(HWND hWnd);
// Whether the display gives its keys to the window's X window.
bool DisplayKeysWith(HWND hWnd);
// A left click at a point of the screen given to the X server, as a user's
// click comes: it reaches whichever window the screen shows there.
void ClickThroughX(POINT at);
// A click through the X server on the middle of the window.
void ClickMiddleThroughX(HWND hWnd);
// Whether the window has its thread's keyboard focus.
bool HasKeyboardFocus(HWND hWnd);
// A field clicked through the X server before it is typed into: true once
// the program has given it the keyboard focus (waited for ten seconds at
// most), as a person types once the field shows its caret. A window manager
// that focuses a window on a click holds the click back until it has done
// so, while keys go on at once to the control that has the focus: on a
// loaded machine keys pressed straight after the click reached that
// control before the click reached the field.
bool ClickToTypeThroughX(HWND hField);
// A key pressed as a user presses it: through the display, to whichever
// window has the keyboard (nothing here brings a window to the front), once
// the display gives its keys to the window meant, or after ten seconds (then
// whether the key reached it shows in what it does). A person types once
// the window shows that it has the keys; on a loaded machine the window
// manager hands them over well after the program has set its own focus,
// and a key pressed in between goes to the window that had them.
void PressRealKeyTo(HWND hWnd, const char* key);
