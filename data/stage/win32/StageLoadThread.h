#pragma once
// Loads a stage file on a worker thread while the calling (user-interface)
// thread keeps its message queue drained (RunStageRead).

#include <string>

#include "data/records/ProjectContext.h"
#include "data/stage/Stage.h"

// Loads path into stage in the given project context (by default the one
// installed on the calling thread). A failed load leaves the stage's
// contents as they were (Missing too when the worker could not start). A
// WM_QUIT queued before or met while waiting stops the load (the worker
// gives up between cells: Stopped, unless it had already loaded the whole
// file) and stays queued so the caller's message loop still ends. Nothing
// is reported: the caller tells the user.
eLoadResult LoadStageThreaded(cStage& stage, const std::string& path,
                              const cProjectContext& context = CurrentProjectContext());
