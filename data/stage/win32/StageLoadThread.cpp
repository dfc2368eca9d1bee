/*
 * Runs a loader on a worker thread; the loader can live on this stack because RunStageRead waits
 * for the worker before returning.
 */
#include "data/stage/win32/StageLoadThread.h"

#include "data/stage/StageLoader.h"
#include "data/stage/win32/StageReadThread.h"

eLoadResult LoadStageThreaded(cStage& stage, const std::string& path, const cProjectContext& context)
{
    cStageLoader loader(stage, path, context);
    cThread worker;
    if (RunStageRead(worker, loader, eQueueWhileReading::Drain) == eStageReadRun::NotStarted) {
        return eLoadResult::Missing;
    }
    return loader.Result();
}
