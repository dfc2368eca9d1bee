#include "game/data/win32/PlayStageLoad.h"

#include <windows.h>

#include <cstdint>

#include "framework/Log.h"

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

// Dispatches the calling thread's messages until the worker has ended.
// False when WM_QUIT came first (its exit code in exitCode).
bool DispatchUntilEnded(HANDLE hWorker, WPARAM& exitCode)
{
    MSG msg;
    while (WaitForSingleObject(hWorker, 0) == WAIT_TIMEOUT) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ErrorLog("msg.message == WM_QUIT");
                exitCode = msg.wParam;
                return false;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        MsgWaitForMultipleObjects(1, &hWorker, FALSE, INFINITE, QS_ALLINPUT);
    }
    return true;
}

}  // namespace

ePlayStageLoad LoadStageForPlay(cThread& worker, const sPlayStageRequest& request)
{
    cPlayStageLoader loader(request);
    if (!loader.Prepare()) {
        return loader.Result();
    }
    HANDLE hWorker = nullptr;
    if (worker.Start(LoadProc, &loader)) {
        // Our own handle: the worker object may be stopped by the window
        // thread while we wait.
        DuplicateHandle(GetCurrentProcess(), worker.Handle(), GetCurrentProcess(), &hWorker, SYNCHRONIZE, FALSE, 0);
    }
    if (hWorker) {
        WPARAM exitCode = 0;
        if (!DispatchUntilEnded(hWorker, exitCode)) {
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
    return loader.Finish();
}
