#include "game/data/win32/PlayStageLoad.h"

#include "data/stage/win32/StageReadThread.h"

sPlayStageOutcome LoadStageForPlay(cThread& worker, const sPlayStageRequest& request)
{
    cPlayStageLoader loader(request);
    if (loader.Prepare()) {
        RunStageRead(worker, loader, eQueueWhileReading::Dispatch);
        loader.Finish();
    }
    return loader.Outcome();
}
