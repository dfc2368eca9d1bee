#pragma once
// Loads a stage file on a worker thread while the calling (user-interface)
// thread keeps its message queue drained.

#include <string>

#include "data/stage/Stage.h"

// Loads path into stage; 1/0. A failed load is reported in an error box and
// leaves the stage's contents as they were. A WM_QUIT met while waiting
// stops the load (the worker gives up between cells), reports nothing,
// and is posted again so the caller's message loop still ends.
int LoadStageThreaded(cStage& stage, const std::string& path);
