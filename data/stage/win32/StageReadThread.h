#pragma once
// A stage read run on a worker thread while the calling (user-interface)
// thread keeps its message queue served: the one threaded stage load of
// the editor and the game.

#include "data/stage/StageRead.h"
#include "framework/win32/Thread.h"

// What the calling thread does with the messages that arrive meanwhile.
enum class eQueueWhileReading {
    Drain,     // taken off the queue and dropped (paint requests stay)
    Dispatch,  // dispatched, so the caller's windows are served
};

enum class eStageReadRun {
    Ended,       // the read ended (done, or given up when asked)
    Quit,        // a WM_QUIT came meanwhile: the read was stopped, the quit posted again
    NotStarted,  // the worker could not be started: nothing was read
};

// Runs read on worker and waits for it. A WM_QUIT waiting on the calling
// thread stops the read before its first cell and stays queued; one that
// arrives meanwhile stops it at the next cell and is posted again, so the
// caller's loop still ends; the read is never cut off in the middle. A
// WM_QUIT posted to the worker (cThread::Stop) stops the read too; a worker
// that Stop terminates before it took its quit leaves a read cut off, which
// is asked to stop (RequestStop) as if it had given up in time. The
// worker object is not touched once the worker has ended (another thread
// may stop it). Nothing is reported: the caller decides.
eStageReadRun RunStageRead(cThread& worker, iStageRead& read, eQueueWhileReading queue);
