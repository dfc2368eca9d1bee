#include "game/shell/win32/GameThreads.h"

#include "framework/Log.h"
#include "framework/win32/SystemInfo.h"
#include "framework/win32/Win32Platform.h"
#include "game/shell/SceneManager.h"
#include "game/shell/ShellState.h"
#include "game/shell/win32/GameFrameDevice.h"

cThread thGame;
cThread thPause;
cThread thResultSave;
cThread thStageLoad;

namespace {

cThread* const kGameThreads[] = {&thGame, &thPause, &thResultSave, &thStageLoad};
// A thread busy with loading or with a call that waits for the window ends
// well within this; stopping a thread by force leaves what it held (the
// display's locks among it) held, so force is the last resort.
constexpr DWORD kQuitGraceMs = 2000;
std::atomic<bool> g_bThreadTerminated{false};

// Waits in 1 ms steps until the flag is set. False when a WM_QUIT for this
// thread came first (posted again for its own loop) or the window went.
bool WaitForFlag(const std::atomic<int32_t>& flag)
{
    for (;;) {
        if (flag.load()) {
            return true;
        }
        MSG msg;
        if (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (!IsWindow(Win32Platform().MainWindow())) {
            return false;
        }
        Sleep(1);
    }
}

// Asks the thread to quit and waits up to the grace time for its end,
// meanwhile serving what the thread sends to this (the window) thread: a
// thread blocked in a request or in a call that needs the window gets its
// answer (requests are refused, as the window is closing) and can end by
// itself. The quit is posted again every millisecond, for a loop that
// takes one message at a time.
void QuitAndWait(cThread& thread)
{
    HANDLE hThread = thread.Handle();
    if (!hThread) {
        return;
    }
    thread.Resume();
    const DWORD start = GetTickCount();
    for (;;) {
        PostThreadMessageW(thread.ThreadId(), WM_QUIT, 0, 0);
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= kQuitGraceMs) {
            return;
        }
        const DWORD wake = MsgWaitForMultipleObjects(1, &hThread, FALSE, 1, QS_SENDMESSAGE);
        if (wake == WAIT_OBJECT_0) {
            return;
        }
        if (wake == WAIT_OBJECT_0 + 1) {
            MSG msg;
            PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
    }
}

// A thread that has not ended within the grace time is stopped by force;
// false then.
bool StopGameThread(cThread& thread)
{
    QuitAndWait(thread);
    return thread.Stop();
}

}  // namespace

namespace {

// The start-up's steps go to the report log once the first frame shows.
void ReportStartup()
{
    cStartupTimes& times = SceneManager().Shell().Startup;
    times.Mark("first frame", MsSinceProcessStart());
    ReportLogText(times.ReportLine());
}

}  // namespace

unsigned __stdcall GameLoopProc(void*)
{
    cGameFrameDevice device;
    bool bFirstFrameShown = false;
    for (;;) {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ErrorLog("GameLoop WM_QUIT!");
                return 1;
            }
            continue;
        }
        if (!SceneManager().Shell().AppActive.load()) {
            // Inactive: no frames. A short sleep keeps the wait from taking
            // a whole processor; the next frame follows the reactivation.
            Sleep(1);
            continue;
        }
        if (!SceneManager().Tick(device)) {
            Win32Platform().CloseMainWindow(false);
            return 1;
        }
        if (!bFirstFrameShown) {
            bFirstFrameShown = true;
            ReportStartup();
        }
    }
}

bool StartGameThread()
{
    if (!thGame.Start(GameLoopProc, nullptr)) {
        return false;
    }
    // The procedure ignores WM_APP: its arrival proves the queue exists.
    return thGame.PostWhenReady(WM_APP, 0, 0);
}

void SuspendThreads()
{
    for (cThread* t : kGameThreads) {
        t->Suspend();
    }
}

void ResumeThreads()
{
    for (cThread* t : kGameThreads) {
        t->Resume();
    }
}

void StopGameThreads()
{
    bool bEnded = StopGameThread(thStageLoad);
    bEnded = StopGameThread(thPause) && bEnded;
    bEnded = StopGameThread(thResultSave) && bEnded;
    ErrorLog("thPause.Exit()");
    bEnded = StopGameThread(thGame) && bEnded;
    ErrorLog("thGame.Exit()");
    if (!bEnded) {
        g_bThreadTerminated = true;
    }
}

bool AGameThreadWasTerminated()
{
    return g_bThreadTerminated.load();
}

bool SendToMainWindow(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hWnd = Win32Platform().MainWindow();
    if (!hWnd || SceneManager().Shell().bClosing.load()) {
        return false;
    }
    SendMessageW(hWnd, message, wParam, lParam);
    return true;
}

eRequestResult SendWindowRequest(UINT message, WPARAM wParam)
{
    sShellState& state = SceneManager().Shell();
    state.bRequestDone = 0;
    state.RequestResult = eRequestResult::Failed;
    if (!SendToMainWindow(message, wParam) || !WaitForFlag(state.bRequestDone)) {
        return eRequestResult::Failed;
    }
    return state.RequestResult.load();
}

void SendNameEntryRequest()
{
    sShellState& state = SceneManager().Shell();
    state.bNameEntryDone = 0;
    if (SendToMainWindow(WM_USER + 1, 0)) {
        WaitForFlag(state.bNameEntryDone);
    }
}
