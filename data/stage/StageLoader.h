#pragma once
// Loading a stage file into the current stage document on a worker thread.
// The worker alone touches the document until it has ended; asked to stop,
// it gives up between cells and the document stays as it was.

#include <atomic>
#include <string>

#include "data/stage/Stage.h"

class cStageLoader {
public:
    // Names the exact file in the document (no search for the newest
    // version), puts a damaged file back from its backup and clears the
    // loaded flag. Runs on the calling thread before the worker starts.
    cStageLoader(cStage& stage, const std::string& path);

    // The worker's procedure: loads the file and sets the loaded flag on
    // success.
    void Run();
    // May be called from any thread.
    void RequestStop() { m_bStop.store(true); }
    bool Loaded() const { return m_Stage.m_bLoaded != 0; }
    const std::string& Path() const { return m_Path; }

private:
    cStage& m_Stage;
    std::string m_Path;
    std::atomic<bool> m_bStop{false};
};
