#include "data/stage/win32/StageLoadThread.h"

#include <windows.h>

#include "data/stage/StageLoader.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/win32/Thread.h"

namespace {

unsigned __stdcall LoadProc(void* pArg)
{
    static_cast<cStageLoader*>(pArg)->Run();
    return 0;
}

}  // namespace

eLoadResult LoadStageThreaded(cStage& stage, const std::string& path, const cProjectContext& context)
{
    cStageLoader loader(stage, path, context);
    // A quit already waiting stops the load before its first cell; it stays
    // queued for the caller's loop.
    MSG msg;
    if (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) {
        loader.RequestStop();
    }
    cThread thread;
    if (!thread.Start(LoadProc, &loader)) {
        ErrorBoxF("ステージファイル %s の読み込みに失敗しました！", path.c_str());
        return eLoadResult::Missing;
    }
    WPARAM exitCode = 0;
    if (WaitForThreadDrainingMessages(thread.Handle(), exitCode) == eThreadWait::Quit) {
        // The worker gives up at the next cell; it is never cut off mid-read.
        loader.RequestStop();
        WaitForSingleObject(thread.Handle(), INFINITE);
        thread.Stop();
        PostQuitMessage(static_cast<int>(exitCode));
        return loader.Result();
    }
    thread.Stop();
    if (loader.Result() != eLoadResult::Loaded && loader.Result() != eLoadResult::Stopped) {
        ErrorBoxF("ステージファイル %s の読み込みに失敗しました！", path.c_str());
    }
    return loader.Result();
}
