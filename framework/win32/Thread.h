#pragma once
// A worker thread that runs one procedure and is stopped by WM_QUIT: the
// worker runs a message loop (or checks its queue) and ends when WM_QUIT
// arrives. Stopping never waits for ever: a worker that has not ended after
// 200 polls of 1 ms is terminated.

#include <windows.h>

#include <atomic>
#include <cstdint>

using ThreadProc = unsigned(__stdcall*)(void*);

class cThread {
public:
    cThread() = default;
    ~cThread();
    cThread(const cThread&) = delete;
    cThread& operator=(const cThread&) = delete;

    // Starts the procedure on a new thread (with the C run time set up for
    // it); a thread this object still holds is stopped first. 0 when the
    // thread cannot be created.
    int Start(ThreadProc proc, void* pArg);
    // 1 when there is no thread or the thread was resumed.
    int Resume();
    // Asks the thread to quit, polls, terminates it as the last resort and
    // closes the handle. Nothing happens when no thread runs. False when
    // the thread had to be terminated (or could not even be terminated):
    // whatever it held, it still holds.
    bool Stop();

    // Waits in 1 ms sleeps until the thread has ended by itself, then
    // closes the handle. Nothing happens when no thread was started.
    void WaitEnd();
    // True when there is no thread or it was suspended (Resume undoes it).
    // The thread has stopped when it returns: a suspension takes effect
    // some time after it is asked for, and the thread's context is only
    // given once it has.
    bool Suspend();

    // True while a started thread has not ended; false when none was created.
    bool IsRunning() const;
    // Posts a message to the thread's queue. Until the thread has made its
    // queue a post fails; this retries in 1 ms sleeps while the thread runs
    // and returns false once it has ended or was never created.
    bool PostWhenReady(UINT message, WPARAM wParam, LPARAM lParam);

    // Read by other threads (the window thread asks whether a game thread
    // runs while that thread is started and ended).
    HANDLE Handle() const { return m_hThread.load(); }
    DWORD ThreadId() const { return m_ThreadId.load(); }

private:
    std::atomic<DWORD> m_ThreadId{0};
    std::atomic<HANDLE> m_hThread{nullptr};
};

enum class eThreadWait {
    Ended,  // the thread has ended
    Quit    // WM_QUIT came first; the thread may still run
};

// Waits on the calling (user-interface) thread for another thread to end
// without running any window: the input and posted messages that arrive
// meanwhile are taken off the queue and dropped (paint requests stay). Sleeps until the thread ends or a message
// arrives. A WM_QUIT ends the wait at once, its wParam in exitCode (the quit
// itself is taken off the queue too). A thread already ended counts as
// ended even when a quit is waiting.
eThreadWait WaitForThreadDrainingMessages(HANDLE hThread, WPARAM& exitCode);
// The same, but the messages that arrive meanwhile are dispatched, so the
// windows of the calling thread are served while it waits.
eThreadWait WaitForThreadDispatchingMessages(HANDLE hThread, WPARAM& exitCode);
