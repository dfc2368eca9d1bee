#pragma once
// A stage read that a worker thread runs for its caller (see
// data/stage/win32/StageReadThread.h): the editor's and the game's loads.

#include <functional>

class iStageRead {
public:
    virtual ~iStageRead() = default;
    // The worker's procedure: gives up between cells once stopCheck (when
    // given) says so or RequestStop was called.
    virtual void Run(const std::function<bool()>& stopCheck) = 0;
    // May be called from any thread.
    virtual void RequestStop() = 0;
};
