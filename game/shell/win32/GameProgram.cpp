#include "game/shell/win32/GameProgram.h"

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/win32/App.h"
#include "framework/win32/MessageBoxes.h"
#include "framework/win32/ProgramLogs.h"
#include "framework/win32/SystemInfo.h"
#include "framework/win32/Win32Platform.h"
#include "game/engine/win32/GameWindow.h"
#include "game/shell/ShellState.h"
#include "game/shell/win32/EditorNotice.h"
#include "game/shell/win32/GamePartsSetup.h"
#include "game/shell/win32/GameThreads.h"
#include "game/shell/win32/GameWindow.h"
#include "game/shell/win32/InitGame.h"

namespace {

// The one instance of the game: the named mutex, closed when the program
// ends.
class cInstanceMutex {
public:
    cInstanceMutex() : m_hMutex(CreateMutexW(nullptr, FALSE, L"ゲーム")) { m_bOther = GetLastError() == ERROR_ALREADY_EXISTS; }
    ~cInstanceMutex() { Release(); }
    cInstanceMutex(const cInstanceMutex&) = delete;
    cInstanceMutex& operator=(const cInstanceMutex&) = delete;

    bool OtherInstanceRuns() const { return m_bOther; }
    void Release()
    {
        if (m_hMutex) {
            CloseHandle(m_hMutex);
            m_hMutex = nullptr;
        }
    }

private:
    HANDLE m_hMutex;
    bool m_bOther = false;
};

// An abandoned start: everything released, the editor told, the window
// gone without a second notice.
int AbandonStart(cGameProgram& program, HWND hWnd, cInstanceMutex& mutex)
{
    UnInitGame(program);
    mutex.Release();
    sShellState& state = program.Shell();
    if (state.bTestPlay) {
        NotifyEditorEnd(hWnd, kEndStartFailed);
        state.bTestPlay = 0;
    }
    if (IsWindow(hWnd)) {
        DestroyWindow(hWnd);
    }
    return 0;
}

// After a game thread had to be terminated, the display, the sound and the
// run time may still be locked by it: releasing them could wait for ever,
// and the program would stay without its window, holding the instance
// lock. The lock is given back and the process ends here; the system frees
// the rest.
[[noreturn]] void EndWithoutCleanUp(cInstanceMutex& mutex, int exitCode)
{
    ErrorLog("UnInitGame skipped: a game thread was terminated");
    mutex.Release();
    ErrorLog("ReleaseMutex後");
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exitCode));
    for (;;) {
        Sleep(INFINITE);
    }
}

}  // namespace

cGameProgram::cGameProgram() : m_Services(*this), m_PlayHost(*this)
{
    InstallGameParts(*this);
}

cGameProgram::~cGameProgram()
{
    m_Threads.StopLeftOver();
    m_Scenes.DestroyAll();
    m_Scenes.SetServices(nullptr);
}

int cGameProgram::Run(HINSTANCE hInstance, const std::string& commandLine, int nCmdShow)
{
    InstallWin32Platform();
    Win32Platform().SetAlwaysPostClose(true);
    // A second start is refused before the logs are opened: emptying them
    // would take the running game's report away.
    cInstanceMutex mutex;
    if (mutex.OtherInstanceRuns()) {
        MessageBoxSafe(nullptr, "既に起動しています", "二重起動", MB_OK);
        return 0;
    }
    if (!StartProgramLogs(AbsolutePath("Report_Game.txt"), "EC_Game.txt")) {
        return 0;
    }
    sShellState& state = Shell();
    state.Startup.Mark("logs", MsSinceProcessStart());
    state.bTestPlay = nCmdShow == SW_SHOW ? 1 : 0;
    HWND hWnd = CreateGameWindow(*this, hInstance);
    if (!hWnd) {
        ErrorBox("ウインドウが生成出来ません！");
        return 0;
    }
    Win32Platform().SetMainWindow(hWnd);
    CenterWindow(m_MainWnd);
    state.Startup.Mark("window", MsSinceProcessStart());
    ErrorLog("G");
    if (state.bTestPlay) {
        NotifyEditorStart(hWnd);
    }
    ErrorLog("H");
    if (!InitGame(*this, commandLine, nCmdShow)) {
        return AbandonStart(*this, hWnd, mutex);
    }
    state.bGameThreadUp = 1;
    ErrorLog("I");
    if (!m_Threads.StartGame(*this)) {
        LogBoth("ゲームスレッドを開始できません！");
        ErrorBox("ゲームスレッドを開始できません！");
        return AbandonStart(*this, hWnd, mutex);
    }
    ErrorLog("J");
    const int exitCode = RunMessageLoop(&m_App, nullptr);
    if (m_Threads.OneWasTerminated()) {
        EndWithoutCleanUp(mutex, exitCode);
    }
    UnInitGame(*this);
    ErrorLog("UnInitGame後");
    mutex.Release();
    ErrorLog("ReleaseMutex後");
    return exitCode;
}
