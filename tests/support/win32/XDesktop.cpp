/*
 * Works the X display by running xdotool and openbox through RunAndWait, reading what xdotool
 * prints from a temporary file. Windows are matched by comparing the X window id Wine keeps on a
 * top-level window with the ids xdotool prints. A cManagedDesktop turns on a Wine setting for one
 * program and starts the window manager, and its destructor turns the setting off and ends what
 * was started. Input reaches the program asynchronously, so the typing helpers poll for the
 * keyboard focus.
 */
#include "support/win32/XDesktop.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "framework/win32/WideText.h"
#include "support/TestFiles.h"
#include "support/win32/UiHelpers.h"

namespace {

void SetWindowsManaged(const std::wstring& exeName, bool bManaged)
{
    const std::wstring key = L"Software\\Wine\\AppDefaults\\" + exeName + L"\\X11 Driver";
    HKEY hKey = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &hKey, nullptr) ==
        ERROR_SUCCESS) {
        const wchar_t* value = bManaged ? L"Y" : L"N";
        // The size is in bytes: one letter and the terminator, at 2 bytes each.
        RegSetValueExW(hKey, L"Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), 4);
        RegCloseKey(hKey);
    }
}

// What a command of the host's shell printed, by lines.
std::vector<std::string> HostCommandLines(const std::string& command)
{
    // The name is the same for each call in a process, so two calls must not overlap.
    const std::string file = "/tmp/mq-xout-" + std::to_string(GetCurrentProcessId());
    // The command is placed inside double quotes, so it must not contain any itself.
    RunAndWait("Z:\\bin\\sh -c \"" + command + " >" + file + " 2>/dev/null\"");
    const std::vector<std::string> lines = ReadLines("Z:" + file);
    DeleteFileW(Cp932ToWide("Z:" + file).c_str());
    return lines;
}

// The X window that has the display's keyboard (0 where none could be read).
unsigned long XKeyboardWindow()
{
    const std::vector<std::string> lines = HostCommandLines("/usr/bin/xdotool getwindowfocus");
    return lines.empty() ? 0 : std::strtoul(lines[0].c_str(), nullptr, 10);
}

}  // namespace

cManagedDesktop::cManagedDesktop(const wchar_t* exeName)
    : m_ExeName(exeName), m_PidFile("/tmp/mq-openbox-" + std::to_string(GetCurrentProcessId()) + ".pid")
{
    SetWindowsManaged(m_ExeName, true);
    // Back once openbox manages the display (it runs its start-up command
    // then), or has ended because a window manager runs there already: a
    // loaded machine takes seconds to start it.
    const std::string ready = m_PidFile + ".ready";
    // The shell leaves openbox running in the background and notes its process id for the
    // destructor. The loop looks up to 300 times, 0.1 s apart, so about 30 seconds, which stays
    // within RunAndWait's minute.
    RunAndWait("Z:\\bin\\sh -c \"openbox --sm-disable --startup 'touch " + ready + "' >/dev/null 2>&1 & echo $! > " +
               m_PidFile + "; for i in $(seq 300); do [ -e " + ready + " ] && break; kill -0 $! 2>/dev/null || break; " +
               "sleep 0.1; done; rm -f " + ready + "\"");
}

cManagedDesktop::~cManagedDesktop()
{
    const std::vector<std::string> pid = ReadLines("Z:" + m_PidFile);
    if (!pid.empty() && !pid[0].empty()) {
        // Ends the openbox started here by its noted id; a window manager that was there before is
        // left running.
        RunAndWait("Z:\\bin\\kill " + pid[0]);
    }
    RunAndWait("Z:\\bin\\rm -f " + m_PidFile);
    SetWindowsManaged(m_ExeName, false);
}

unsigned long XWindowOf(HWND hWnd)
{
    // The property is on the top-level window, so a control is first traced to its root. A missing
    // property gives null and so 0.
    const HANDLE hX = GetPropW(GetAncestor(hWnd, GA_ROOT), L"__wine_x11_whole_window");
    return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hX));
}

bool ViewableOnX(HWND hWnd)
{
    const unsigned long x = XWindowOf(hWnd);
    if (!x) {
        return false;
    }
    // xdotool's "visible" windows are those the X server says are viewable.
    for (const std::string& line : HostCommandLines("/usr/bin/xdotool search --onlyvisible --class .")) {
        if (std::strtoul(line.c_str(), nullptr, 10) == x) {
            return true;
        }
    }
    return false;
}

bool DisplayKeysWith(HWND hWnd)
{
    const unsigned long x = XWindowOf(hWnd);
    // The test for 0 matters: an unreadable keyboard window is 0 too, and two zeros would pass as
    // a match.
    return x && XKeyboardWindow() == x;
}

void ClickThroughX(POINT at)
{
    char line[128];
    std::snprintf(line, sizeof line, "Z:\\usr\\bin\\xdotool mousemove %d %d click 1", static_cast<int>(at.x),
                  static_cast<int>(at.y));
    RunAndWait(line);
}

void ClickMiddleThroughX(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    ClickThroughX({(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
}

bool HasKeyboardFocus(HWND hWnd)
{
    GUITHREADINFO gui = {};
    gui.cbSize = sizeof gui;
    // Asks about the thread that owns the window, since GetFocus would tell only of the calling
    // thread.
    return GetGUIThreadInfo(GetWindowThreadProcessId(hWnd, nullptr), &gui) && gui.hwndFocus == hWnd;
}

bool ClickToTypeThroughX(HWND hField)
{
    ClickMiddleThroughX(hField);
    // WaitUntil dispatches messages meanwhile, so a field belonging to this thread can handle the
    // click.
    return WaitUntil([&] { return HasKeyboardFocus(hField); }, 10000);
}

void PressRealKeyTo(HWND hWnd, const char* key)
{
    WaitUntil([&] { return DisplayKeysWith(hWnd); }, 10000);
    RunAndWait(std::string("Z:\\usr\\bin\\xdotool key ") + key);
}
