#pragma once
// Loading a stage for play: the file is read on a worker thread while the
// calling thread keeps dispatching its own messages, so the windows it owns
// are served meanwhile.

#include "framework/win32/Thread.h"
#include "game/data/PlayStage.h"

// Reads the stage on worker (the game's stage-load thread). A WM_QUIT that
// reaches the calling thread meanwhile stops the read at the next cell, is
// written to the error log and posted again, so the caller's loop still
// ends; the request's stages are then untouched (Stopped). A WM_QUIT posted
// to the worker (cThread::Stop) stops it the same way. The worker object is
// not touched once the worker has ended. Nothing is reported here.
sPlayStageOutcome LoadStageForPlay(cThread& worker, const sPlayStageRequest& request);
