#include "data/stage/win32/StageReadThread.h"

#include <windows.h>

#include <atomic>
#include <cstdint>

namespace {

// What the worker is given: the read, and whether its procedure came to
// its end. A worker that had to be terminated (cThread::Stop gives a
// worker that does not take its quit in time no longer) never gets there.
struct sReadRun {
    iStageRead* pRead;
    std::atomic<bool> bRanToItsEnd{false};
};

// Cells read between two looks at the worker's own queue.
constexpr uint32_t kCellsPerQueueLook = 256;

unsigned __stdcall ReadProc(void* pArg)
{
    // The queue is made at once, so that a quit posted to the worker is kept.
    MSG msg;
    PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    uint32_t cells = 0;
    sReadRun* pRun = static_cast<sReadRun*>(pArg);
    pRun->pRead->Run([&cells] {
        MSG quit;
        return ++cells % kCellsPerQueueLook == 0 && PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
    });
    pRun->bRanToItsEnd = true;
    return 0;
}

eThreadWait WaitServingQueue(HANDLE hThread, WPARAM& exitCode, eQueueWhileReading queue)
{
    return queue == eQueueWhileReading::Dispatch ? WaitForThreadDispatchingMessages(hThread, exitCode)
                                                 : WaitForThreadDrainingMessages(hThread, exitCode);
}

// A read whose worker was terminated part way holds half a stage: it
// counts as stopped, which is what its stopper asked for.
eStageReadRun StopIfCutOff(sReadRun& readRun, eStageReadRun run)
{
    if (!readRun.bRanToItsEnd) {
        readRun.pRead->RequestStop();
    }
    return run;
}

}  // namespace

eStageReadRun RunStageRead(cThread& worker, iStageRead& read, eQueueWhileReading queue)
{
    MSG msg;
    if (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) {
        read.RequestStop();
    }
    sReadRun readRun{&read};
    if (!worker.Start(ReadProc, &readRun)) {
        return eStageReadRun::NotStarted;
    }
    // Our own handle: the worker object may be stopped by another thread
    // while we wait.
    HANDLE hWorker = nullptr;
    DuplicateHandle(GetCurrentProcess(), worker.Handle(), GetCurrentProcess(), &hWorker, SYNCHRONIZE, FALSE, 0);
    if (!hWorker) {
        // No handle of our own to wait on: join the worker itself.
        WaitForSingleObject(worker.Handle(), INFINITE);
        return StopIfCutOff(readRun, eStageReadRun::Ended);
    }
    eStageReadRun run = eStageReadRun::Ended;
    WPARAM exitCode = 0;
    if (WaitServingQueue(hWorker, exitCode, queue) == eThreadWait::Quit) {
        read.RequestStop();
        WaitForSingleObject(hWorker, INFINITE);
        PostQuitMessage(static_cast<int>(exitCode));
        run = eStageReadRun::Quit;
    }
    CloseHandle(hWorker);
    return StopIfCutOff(readRun, run);
}
