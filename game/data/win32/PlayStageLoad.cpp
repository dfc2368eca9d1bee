#include "game/data/win32/PlayStageLoad.h"

#include <windows.h>

#include <cstdint>

namespace {

// Cells read between two looks at the worker's own queue.
constexpr uint32_t kCellsPerQueueLook = 256;

unsigned __stdcall LoadProc(void* pArg)
{
    // The queue is made at once, so that a quit posted to the worker is kept.
    MSG msg;
    PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    uint32_t cells = 0;
    static_cast<cPlayStageLoader*>(pArg)->Run([&cells] {
        MSG quit;
        return ++cells % kCellsPerQueueLook == 0 && PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
    });
    return 0;
}

}  // namespace

sPlayStageOutcome LoadStageForPlay(cThread& worker, const sPlayStageRequest& request)
{
    cPlayStageLoader loader(request);
    if (!loader.Prepare()) {
        return {loader.Result(), loader.Path()};
    }
    HANDLE hWorker = nullptr;
    if (worker.Start(LoadProc, &loader)) {
        // Our own handle: the worker object may be stopped by the window
        // thread while we wait.
        DuplicateHandle(GetCurrentProcess(), worker.Handle(), GetCurrentProcess(), &hWorker, SYNCHRONIZE, FALSE, 0);
    }
    if (hWorker) {
        WPARAM exitCode = 0;
        if (WaitForThreadDispatchingMessages(hWorker, exitCode) == eThreadWait::Quit) {
            // The worker gives up at its next cell; it is never cut off
            // in the middle of a read.
            loader.RequestStop();
            WaitForSingleObject(hWorker, INFINITE);
            PostQuitMessage(static_cast<int>(exitCode));
        }
        CloseHandle(hWorker);
    } else if (worker.Handle()) {
        // No handle of our own to wait on: join the worker itself.
        WaitForSingleObject(worker.Handle(), INFINITE);
    }
    const ePlayStageLoad result = loader.Finish();
    return {result, loader.Path()};
}
