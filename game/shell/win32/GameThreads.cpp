#include "game/shell/win32/GameThreads.h"

#include "framework/Log.h"
#include "framework/win32/SystemInfo.h"
#include "framework/win32/Win32Platform.h"
#include "game/shell/SceneManager.h"
#include "game/shell/ShellState.h"
#include "game/shell/win32/GameFrameDevice.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/GameWindow.h"

namespace {

// A thread busy with loading or with a call that waits for the window ends
// well within this; stopping a thread by force leaves what it held (the
// display's locks among it) held, so force is the last resort.
constexpr DWORD kQuitGraceMs = 2000;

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
void ReportStartup(cStartupTimes& times)
{
    times.Mark("first frame", MsSinceProcessStart());
    ReportLogText(times.ReportLine());
}

}  // namespace

unsigned __stdcall GameLoopProc(void* pProgram)
{
    cGameProgram& program = *static_cast<cGameProgram*>(pProgram);
    cGameFrameDevice device(program);
    bool bFirstFrameShown = false;
    DWORD closeAskedAt = 0;
    bool bCloseAsked = false;
    for (;;) {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ErrorLog("GameLoop WM_QUIT!");
                return 1;
            }
            continue;
        }
        if (!program.Shell().AppActive.load()) {
            // Inactive: no frames. A short sleep keeps the wait from taking
            // a whole processor; the next frame follows the reactivation.
            // A close that came while play held the game (the window asked
            // play to stop and waits for it to ask again, which play does
            // in each frame) is asked again here, now and then until the
            // window goes: a game in the background has no next frame.
            if (program.PlayHost().StopRequested() && (!bCloseAsked || GetTickCount() - closeAskedAt >= 250)) {
                bCloseAsked = true;
                closeAskedAt = GetTickCount();
                Win32Platform().CloseMainWindow(false);
            }
            Sleep(1);
            continue;
        }
        if (!program.Scenes().Tick(device)) {
            Win32Platform().CloseMainWindow(false);
            return 1;
        }
        if (!bFirstFrameShown) {
            bFirstFrameShown = true;
            ReportStartup(program.Shell().Startup);
        }
    }
}

bool cGameThreads::StartGame(cGameProgram& program)
{
    if (!Game.Start(GameLoopProc, &program)) {
        return false;
    }
    // The procedure ignores WM_APP: its arrival proves the queue exists.
    return Game.PostWhenReady(WM_APP, 0, 0);
}

void cGameThreads::SuspendAll()
{
    for (cThread* t : {&Game, &Pause, &ResultSave, &StageLoad}) {
        t->Suspend();
    }
}

void cGameThreads::ResumeAll()
{
    for (cThread* t : {&Game, &Pause, &ResultSave, &StageLoad}) {
        t->Resume();
    }
}

void cGameThreads::StopAll()
{
    bool bEnded = StopGameThread(StageLoad);
    bEnded = StopGameThread(Pause) && bEnded;
    bEnded = StopGameThread(ResultSave) && bEnded;
    ErrorLog("thPause.Exit()");
    bEnded = StopGameThread(Game) && bEnded;
    ErrorLog("thGame.Exit()");
    if (!bEnded) {
        m_bTerminated = true;
    }
}

void cGameThreads::StopLeftOver()
{
    for (cThread* t : {&StageLoad, &Pause, &ResultSave, &Game}) {
        t->Stop();
    }
}

bool SendToMainWindow(const sShellState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hWnd = Win32Platform().MainWindow();
    if (!hWnd || state.bClosing.load()) {
        return false;
    }
    SendMessageW(hWnd, message, wParam, lParam);
    return true;
}

eRequestResult SendWindowRequest(sShellState& state, UINT message, WPARAM wParam)
{
    state.bRequestDone = 0;
    state.RequestResult = eRequestResult::Failed;
    if (!SendToMainWindow(state, message, wParam) || !WaitForFlag(state.bRequestDone)) {
        return eRequestResult::Failed;
    }
    return state.RequestResult.load();
}

void SendNameEntryRequest(sShellState& state)
{
    state.bNameEntryDone = 0;
    if (SendToMainWindow(state, kMsgNameEntry, 0)) {
        WaitForFlag(state.bNameEntryDone);
    }
}
