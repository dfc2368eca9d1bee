/*
 * Finds, reads and drives windows of this and other processes, and runs programs until they end.
 * Searches for top-level windows enumerate them with a predicate, and the waiting ones repeat that
 * until a deadline. Some waits dispatch the calling thread's messages and others only sleep, which
 * decides whether that thread's own windows can work meanwhile. The watcher searches from a second
 * thread, so it can answer a dialog while the test's thread sits in a modal loop. Host programs
 * are wrapped in a shell command that hands their exit code back through a file.
 */
#include "support/win32/UiHelpers.h"

#include <shellapi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/SteadyClock.h"
#include "framework/win32/App.h"
#include "framework/win32/DibCanvas.h"
#include "framework/win32/WideText.h"
#include "support/TestFiles.h"

namespace {

// Carries the predicate into EnumWindows and the result out, through the one LPARAM. Match points
// at the caller's function, so it must outlive the enumeration.
struct sMatch {
    const std::function<bool(HWND, DWORD, const std::wstring&)>* Match;
    HWND Found;
};

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam)
{
    auto* pFind = reinterpret_cast<sMatch*>(lParam);
    if (!IsWindowVisible(hWnd)) {
        return TRUE;
    }
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    wchar_t name[64] = {};
    GetClassNameW(hWnd, name, 64);
    if ((*pFind->Match)(hWnd, pid, name)) {
        pFind->Found = hWnd;
        // FALSE ends the enumeration, so Found keeps the first match.
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectStatic(HWND hWnd, LPARAM lParam)
{
    wchar_t cls[64] = {};
    GetClassNameW(hWnd, cls, 64);
    // Compared without regard to case, as Windows treats class names.
    if (lstrcmpiW(cls, L"Static") == 0) {
        reinterpret_cast<std::vector<std::string>*>(lParam)->push_back(TextOf(hWnd));
    }
    return TRUE;
}

}  // namespace

HWND WaitForWindow(const std::string& caption, int timeoutMs)
{
    // Sleeps between looks instead of dispatching, so a window that needs the calling thread to
    // handle messages makes no progress here.
    return WaitForProcessWindow(GetCurrentProcessId(), nullptr, caption, true, timeoutMs, false);
}

HWND FindVisibleWindow(const std::function<bool(HWND, DWORD, const std::wstring&)>& match)
{
    sMatch find = {&match, nullptr};
    EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&find));
    return find.Found;
}

HWND WaitForProcessWindow(DWORD pid, const wchar_t* windowClass, const std::string& text, bool bWholeText,
                          int timeoutMs, bool bDispatch)
{
    const std::wstring wanted = Cp932ToWide(text);
    const auto match = [&](HWND hWnd, DWORD windowPid, const std::wstring& name) {
        // The cheap checks come first, so captions are read only for windows of the right process
        // and class. An empty text with bWholeText false matches any caption.
        if (windowPid != pid || (windowClass && name != windowClass)) {
            return false;
        }
        // The caption as the system keeps it: asking the window (WM_GETTEXT)
        // would wait for its thread, which may be the one waiting for this
        // look (a watcher's Join when no window came).
        wchar_t caption[512] = {};
        InternalGetWindowText(hWnd, caption, 512);
        return bWholeText ? wanted == caption : std::wstring(caption).find(wanted) != std::wstring::npos;
    };
    // Looks at least once: a timeout of 0 asks whether the window is there now.
    const uint64_t end = SteadyMilliseconds() + static_cast<uint64_t>(timeoutMs);
    for (;;) {
        if (HWND hWnd = FindVisibleWindow(match)) {
            return hWnd;
        }
        // The deadline is checked after the look, so a window that appeared during the last pause
        // is still found.
        if (SteadyMilliseconds() >= end) {
            return nullptr;
        }
        if (bDispatch) {
            PumpFor(20);
        } else {
            Sleep(20);
        }
    }
}

std::string WideToUtf8(const std::wstring& text)
{
    // The length is given without the terminator, so neither the size nor the result includes one.
    // "テスト" is 3 wide characters and gives 9 bytes; an empty text gives size 0 and an empty
    // string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\n";
    }
    return out;
}

std::string TextOf(HWND hWnd)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    // GetWindowTextW does not fetch the text of a control in another process, so that window is
    // sent the messages itself, with a time limit in case it hangs.
    if (pid != GetCurrentProcessId()) {
        const auto length = static_cast<size_t>(SendWithTimeout(hWnd, WM_GETTEXTLENGTH, 0, 0));
        // One place more than the length, for the terminator. The resize then cuts the text to the
        // count the window reports, which drops the terminator and leaves an empty text if no
        // answer came.
        std::wstring text(length + 1, L'\0');
        text.resize(static_cast<size_t>(
            SendWithTimeout(hWnd, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()))));
        return WideToCp932(text);
    }
    int length = GetWindowTextLengthW(hWnd);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hWnd, text.data(), length + 1)));
    return WideToCp932(text);
}

LRESULT SendWithTimeout(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT timeoutMs)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(hWnd, msg, wParam, lParam, SMTO_NORMAL, timeoutMs, &result)) {
        std::fprintf(stderr, "no answer to message 0x%04X from window %p within %u ms\n", msg,
                     static_cast<void*>(hWnd), timeoutMs);
        // Zero can also be a genuine answer; the line on stderr is what tells the two apart.
        return 0;
    }
    return static_cast<LRESULT>(result);
}

bool FindCloseBox(HWND hWnd, POINT& at)
{
    RECT frame;
    GetWindowRect(hWnd, &frame);
    // The top of the client area in screen coordinates is the lower bound of the scan, so only the
    // frame and caption are probed.
    POINT origin = {0, 0};
    ClientToScreen(hWnd, &origin);
    const auto closeBoxAt = [hWnd](int x, int y) {
        return SendWithTimeout(hWnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE;
    };
    // Goes down row by row and, in each row, from the right edge inwards: with frame.right at 500,
    // x runs from 498 to 421. An unanswered probe gives 0, which is not HTCLOSE, so the scan moves
    // on.
    for (int y = frame.top + 1; y < origin.y; ++y) {
        for (int x = frame.right - 2; x > frame.right - 80; --x) {
            if (closeBoxAt(x, y)) {
                // A little inside the box's corner, where the hit test found it.
                at = closeBoxAt(x - 4, y + 4) ? POINT{x - 4, y + 4} : POINT{x, y};
                return true;
            }
        }
    }
    return false;
}

std::vector<std::string> StaticTexts(HWND hWnd)
{
    std::vector<std::string> texts;
    // EnumChildWindows also visits children of children, and hidden ones, so their texts are
    // included.
    EnumChildWindows(hWnd, &CollectStatic, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

namespace {

struct sInputFind {
    HWND hWindow;
    std::vector<int> LeftOut;
    std::vector<int> Ids;
};

BOOL CALLBACK AddEnabledInput(HWND hChild, LPARAM lParam)
{
    auto* pFind = reinterpret_cast<sInputFind*>(lParam);
    wchar_t name[32] = {};
    GetClassNameW(hChild, name, 32);
    const std::wstring kind = name;
    const int id = GetDlgCtrlID(hChild);
    // A group box has the class Button as well; only the type bits of its style tell it from a
    // button that can be pressed.
    const bool bInput = kind == L"Edit" || kind == L"ComboBox" || kind == L"ListBox" || kind == L"msctls_updown32" ||
                        (kind == L"Button" && (GetWindowLongW(hChild, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX);
    const bool bLeftOut = std::find(pFind->LeftOut.begin(), pFind->LeftOut.end(), id) != pFind->LeftOut.end();
    // The window's own controls, not the parts of one (a combo box's edit).
    if (bInput && !bLeftOut && GetAncestor(hChild, GA_PARENT) == pFind->hWindow && IsWindowVisible(hChild) &&
        IsWindowEnabled(hChild)) {
        pFind->Ids.push_back(id);
    }
    return TRUE;
}

}  // namespace

std::vector<int> EnabledInputs(HWND hWnd, const std::vector<int>& leftOut)
{
    sInputFind find{hWnd, leftOut, {}};
    EnumChildWindows(hWnd, &AddEnabledInput, reinterpret_cast<LPARAM>(&find));
    return find.Ids;
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        // Tested before the clock, so a condition that already holds returns without pumping, and
        // a timeout of 0 tests it once.
        if (condition()) {
            return true;
        }
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // is 0x20, or 32 ms.
        if (static_cast<int>(GetTickCount() - start) >= timeoutMs) {
            return false;
        }
        PumpFor(50);
    }
}

void PumpFor(int ms)
{
    uint64_t end = SteadyMilliseconds() + static_cast<uint64_t>(ms);
    // The queue is emptied at least once, even for 0 ms.
    do {
        MSG msg;
        // Plain dispatching, without the accelerators and dialog keys that RunAppLoop handles.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // Keeps the loop from taking a whole processor while the queue is empty.
        Sleep(5);
    } while (SteadyMilliseconds() < end);
}

void RunAppLoop(cApp* pApp, int rounds, int pauseMs)
{
    for (int i = 0; i < rounds; ++i) {
        int exitCode = 0;
        PumpMessages(pApp, exitCode);
        Sleep(static_cast<DWORD>(pauseMs));
    }
}

void PauseToLook()
{
    if (const char* ms = std::getenv("MQ_LOOK_MS")) {
        // Only sleeps: this thread's windows do not handle messages meanwhile. A value that does
        // not start with a number counts as 0.
        Sleep(static_cast<DWORD>(std::atoi(ms)));
    }
}

// The thread gets its own copies of the caption and the action, since the caller's may be gone
// before it runs. It also holds this, so the object must stay in place until the thread is joined.
cWindowWatcher::cWindowWatcher(const std::string& caption, std::function<void(HWND)> action, int timeoutMs)
    : m_Thread([this, caption, action, timeoutMs] { Watch(caption, action, timeoutMs); })
{
}

void cWindowWatcher::Watch(const std::string& caption, const std::function<void(HWND)>& action, int timeoutMs)
{
    const uint64_t end = SteadyMilliseconds() + static_cast<uint64_t>(timeoutMs);
    for (;;) {
        // Read before the look: a window shown before Join() is seen by it.
        const bool bLastLook = m_bJoining || SteadyMilliseconds() >= end;
        if (HWND hWnd = WaitForWindow(caption, 0)) {
            m_bFound = true;
            // Runs on the watcher's thread, not the window's, and at most once. Join() does not
            // return before the action has.
            action(hWnd);
            return;
        }
        if (bLastLook) {
            return;
        }
        Sleep(20);
    }
}

cWindowWatcher::~cWindowWatcher()
{
    // Destroying a std::thread that is still joinable would end the program.
    Join();
}

bool cWindowWatcher::Join()
{
    // Set before joining, or the thread would go on looking until its own timeout. A second call
    // finds nothing to join and returns the same answer.
    m_bJoining = true;
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
    return m_bFound;
}

void CancelDialogsUntil(const std::atomic<bool>& bDone)
{
    const DWORD pid = GetCurrentProcessId();
    const std::function<bool(HWND, DWORD, const std::wstring&)> dialog =
        [pid](HWND, DWORD windowPid, const std::wstring& name) { return windowPid == pid && name == L"#32770"; };
    while (!bDone) {
        if (HWND hDlg = FindVisibleWindow(dialog)) {
            // Posted, so a busy dialog does not hold this thread. One that stays up is asked again
            // in the next round, and one found behind it gets its turn after it closes.
            PostMessageW(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
        Sleep(200);
    }
}

void ClickButton(HWND hDlg, int id)
{
    // Returns before the dialog has handled the click. The button's handle goes along as in a real
    // BN_CLICKED notification.
    PostMessageW(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, id)));
}

namespace {

// An argument in single quotes for the host's shell.
std::wstring ShellQuoted(const std::wstring& arg)
{
    // The shell takes everything between single quotes literally, even a backslash, so a quote has
    // to close the string, add an escaped quote and open it again: it's becomes 'it'\''s'.
    std::wstring quoted = L"'";
    for (wchar_t c : arg) {
        quoted += c == L'\'' ? std::wstring(L"'\\''") : std::wstring(1, c);
    }
    return quoted + L"'";
}

// An argument of a Windows command line, as CommandLineToArgvW reads it
// back.
std::wstring CommandLineQuoted(const std::wstring& arg)
{
    std::wstring quoted = L"\"";
    // Backslashes are held back because their meaning depends on what follows: they are escapes
    // only before a double quote.
    size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote they are doubled and one more escapes the quote: one backslash and a
        // quote become three backslashes and a quote. Before other characters they stay as they
        // are.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // Doubled at the end, or the last one would escape the closing quote.
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// Whether the program file is one of the host's (an ELF file or a script),
// not a Windows program.
bool IsHostProgram(const wchar_t* path)
{
    HANDLE hFile = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        return false;
    }
    char head[4] = {};
    DWORD read = 0;
    // All four bytes must be read, so a file shorter than that counts as no host program.
    const bool bRead = ReadFile(hFile, head, sizeof head, &read, nullptr) && read == sizeof head;
    CloseHandle(hFile);
    return bRead && (std::memcmp(head, "\x7F" "ELF", 4) == 0 || std::memcmp(head, "#!", 2) == 0);
}

// A program of the host: Wine starts it with no process to wait on, so the
// host's shell runs it and leaves its exit code in a file once it has
// ended, which is waited for. Empty when the command line names no such
// program (its path on drive Z:); the file's path goes into marker.
std::wstring HostCommandLine(const std::wstring& line, std::string& marker)
{
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(line.c_str(), &count);
    if (!argv) {
        return std::wstring();
    }
    std::wstring script;
    if (count > 0 && (argv[0][0] == L'Z' || argv[0][0] == L'z') && argv[0][1] == L':' && IsHostProgram(argv[0])) {
        std::wstring program = argv[0] + 2;
        for (wchar_t& c : program) {
            c = c == L'\\' ? L'/' : c;
        }
        script = ShellQuoted(program);
        for (int i = 1; i < count; ++i) {
            script += L" " + ShellQuoted(argv[i]);
        }
    }
    // The argument array is one block owned by the caller, so it is freed before either return
    // below.
    LocalFree(argv);
    if (script.empty()) {
        return script;
    }
    static LONG s_Runs = 0;
    // The process id and a counter give each run its own name, so the file of an earlier run is
    // not taken for this one's. The increment is atomic because runs may start on several threads.
    marker = "/tmp/mq-run-" + std::to_string(GetCurrentProcessId()) + "-" +
             std::to_string(InterlockedIncrement(&s_Runs));
    const std::wstring file = Cp932ToWide(marker);
    // The code is written under another name and then renamed, so once the marker exists its
    // content is complete.
    script += L"; echo $? > " + file + L".tmp && mv " + file + L".tmp " + file;
    // Quoted a second time, now for the Windows command line, so that sh receives the whole script
    // as the single argument after -c.
    return L"Z:\\bin\\sh -c " + CommandLineQuoted(script);
}

}  // namespace

DWORD RunAndWait(const std::string& commandLine)
{
    std::string marker;
    std::wstring line = HostCommandLine(Cp932ToWide(commandLine), marker);
    // No host program: the line runs as given, and the marker stays empty, which selects the wait
    // on the process below.
    if (line.empty()) {
        line = Cp932ToWide(commandLine);
    }
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    // CreateProcessW may write into the command line, so it needs the string's own buffer, not a
    // constant.
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        return 0xFFFFFFFF;
    }
    DWORD code = 0xFFFFFFFE;
    if (!marker.empty()) {
        const std::wstring file = L"Z:" + Cp932ToWide(marker);
        const DWORD start = GetTickCount();
        // The marker file stands in for the process's end. A host program still running after the
        // minute is not ended.
        while (GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES && GetTickCount() - start < 60000) {
            Sleep(10);
        }
        const std::vector<std::string> lines = ReadLines("Z:" + marker);
        // Without a line to read, the code stays 0xFFFFFFFE.
        if (!lines.empty()) {
            code = static_cast<DWORD>(std::strtoul(lines[0].c_str(), nullptr, 10));
        }
        DeleteFileW(file.c_str());
    } else if (WaitForSingleObject(pi.hProcess, 60000) == WAIT_OBJECT_0) {
        GetExitCodeProcess(pi.hProcess, &code);
    } else {
        TerminateProcess(pi.hProcess, 1);
        // TerminateProcess only starts the ending, so a short wait lets it finish. The code
        // returned is still 0xFFFFFFFE.
        WaitForSingleObject(pi.hProcess, 5000);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return code;
}

int DarkPixels(HWND hControl)
{
    RECT client = {};
    GetClientRect(hControl, &client);
    cDibCanvas canvas(client.right, client.bottom);
    // The control paints into the canvas instead of the screen, so windows lying over it do not
    // change the count.
    SendMessageW(hControl, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT | PRF_ERASEBKGND);
    const uint32_t* pPixels = canvas.Pixels();
    int dark = 0;
    for (int i = 0; pPixels && i < canvas.Width() * canvas.Height(); ++i) {
        const uint32_t p = pPixels[i];
        // Dark means the three channels add up to less than 384: grey 127 gives 381 and counts,
        // grey 128 gives 384 and does not, and pure red with 255 counts.
        dark += ((p & 0xFF) + (p >> 8 & 0xFF) + (p >> 16 & 0xFF)) < 3 * 128 ? 1 : 0;
    }
    return dark;
}
