/*
 * Runs a procedure on a worker thread and ends it through its message queue, and lets a calling
 * thread wait for another thread while handling its own messages. In cThread a non-null m_hThread
 * means that a thread is held, even one that has already ended; Stop or WaitEnd closes it and
 * clears the id. Start and the destructor both go through Stop, so one object never holds two
 * threads. The two wait functions at the end take a bare handle, leave it open and differ only in
 * whether messages are dropped or dispatched.
 */
#include "framework/win32/Thread.h"

#include <process.h>

#include "framework/Log.h"

namespace {

constexpr int32_t kPollsBeforeTerminate = 200;

}  // namespace

cThread::~cThread()
{
    Stop();
}

int cThread::Start(ThreadProc proc, void* pArg)
{
    Stop();
    if (!proc) {
        return 0;
    }
    unsigned id = 0;
    uintptr_t handle = _beginthreadex(nullptr, 0, proc, pArg, 0, &id);
    if (handle == 0) {
        return 0;
    }
    // The id is stored before the handle, so another thread that sees the new handle also finds
    // its id.
    m_ThreadId = id;
    m_hThread = reinterpret_cast<HANDLE>(handle);
    return 1;
}

int cThread::Resume()
{
    if (!m_hThread) {
        return 1;
    }
    return ResumeThread(m_hThread) != static_cast<DWORD>(-1) ? 1 : 0;
}

bool cThread::Stop()
{
    if (!m_hThread) {
        return true;
    }
    // A suspended thread could not take its quit message. Resume until the
    // suspend count is gone; a failing resume ends the attempt.
    for (;;) {
        // ResumeThread returns the count before the call: a thread suspended three times gives 3,
        // 2, 1 and runs after the third call. A running thread gives 0 and ends the loop at once.
        DWORD previous = ResumeThread(m_hThread);
        if (previous == static_cast<DWORD>(-1) || previous <= 1) {
            break;
        }
    }
    ErrorLog("Exit A");
    PostThreadMessageW(m_ThreadId, WM_QUIT, 0, 0);
    ErrorLog("Exit B");
    ErrorLog("Exit C");
    int32_t polls = 0;
    bool bEnded = true;
    while (WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT) {
        Sleep(1);
        // Posted again on each poll, since a post fails as long as the worker has no message
        // queue.
        PostThreadMessageW(m_ThreadId, WM_QUIT, 0, 0);
        if (++polls < kPollsBeforeTerminate) {
            continue;
        }
        // TerminateThread may return before the thread is gone, so the loop goes on polling until
        // the wait reports the end.
        bEnded = false;
        if (!TerminateThread(m_hThread, 0)) {
            // Nothing more can be done: leave the thread and drop the handle.
            ErrorLogF("TerminateThread failed (%lu)", static_cast<unsigned long>(GetLastError()));
            break;
        }
    }
    ErrorLog("Exit D");
    CloseHandle(m_hThread.exchange(nullptr));
    m_ThreadId = 0;
    ErrorLog("Exit E");
    return bEnded;
}

void cThread::WaitEnd()
{
    if (!m_hThread) {
        return;
    }
    while (WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT) {
        Sleep(1);
    }
    CloseHandle(m_hThread.exchange(nullptr));
    m_ThreadId = 0;
}

bool cThread::Suspend()
{
    if (!m_hThread) {
        return true;
    }
    if (SuspendThread(m_hThread) == static_cast<DWORD>(-1)) {
        return false;
    }
    CONTEXT context = {};
    context.ContextFlags = CONTEXT_CONTROL;
    GetThreadContext(m_hThread, &context);
    return true;
}

bool cThread::IsRunning() const
{
    return m_hThread && WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT;
}

bool cThread::PostWhenReady(UINT message, WPARAM wParam, LPARAM lParam)
{
    while (IsRunning()) {
        if (PostThreadMessageW(m_ThreadId, message, wParam, lParam)) {
            return true;
        }
        Sleep(1);
    }
    return false;
}

namespace {

eThreadWait WaitForThread(HANDLE hThread, WPARAM& exitCode, bool bDispatch)
{
    for (;;) {
        // Tested before the queue is read, so an ended thread wins over a waiting WM_QUIT. A
        // failed wait, as on an invalid handle, counts as ended too.
        if (WaitForSingleObject(hThread, 0) != WAIT_TIMEOUT) {
            return eThreadWait::Ended;  // ended, or no thread to wait for
        }
        // Paint requests stay when messages are dropped: dropped, they would
        // come back at once.
        const UINT remove = bDispatch ? PM_REMOVE : PM_REMOVE | PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, remove)) {
            if (msg.message == WM_QUIT) {
                ErrorLog("msg.message == WM_QUIT");
                exitCode = msg.wParam;
                return eThreadWait::Quit;
            }
            if (bDispatch) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
        // When messages are dropped, paint requests stay queued; with QS_PAINT in the mask one of
        // them would wake the wait each time and the loop would spin.
        const DWORD wake = bDispatch ? QS_ALLINPUT : QS_ALLINPUT & ~QS_PAINT;
        // MWMO_INPUTAVAILABLE also wakes for input already in the queue, so a message that arrives
        // after the last peek is not slept through.
        MsgWaitForMultipleObjectsEx(1, &hThread, INFINITE, wake, MWMO_INPUTAVAILABLE);
    }
}

}  // namespace

eThreadWait WaitForThreadDrainingMessages(HANDLE hThread, WPARAM& exitCode)
{
    return WaitForThread(hThread, exitCode, false);
}

eThreadWait WaitForThreadDispatchingMessages(HANDLE hThread, WPARAM& exitCode)
{
    return WaitForThread(hThread, exitCode, true);
}
