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

int LoadStageThreaded(cStage& stage, const std::string& path)
{
    cStageLoader loader(stage, path);
    cThread thread;
    if (!thread.Start(LoadProc, &loader)) {
        ErrorBoxF("ステージファイル %s の読み込みに失敗しました！", path.c_str());
        return 0;
    }
    WPARAM exitCode = 0;
    if (WaitForThreadDrainingMessages(thread.Handle(), exitCode) == eThreadWait::Quit) {
        // The worker gives up at the next cell; it is never cut off mid-read.
        loader.RequestStop();
        WaitForSingleObject(thread.Handle(), INFINITE);
        thread.Stop();
        PostQuitMessage(static_cast<int>(exitCode));
        return 0;
    }
    thread.Stop();
    if (!loader.Loaded()) {
        ErrorBoxF("ステージファイル %s の読み込みに失敗しました！", path.c_str());
        return 0;
    }
    return 1;
}
