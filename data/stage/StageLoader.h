#pragma once
// Loading a stage file into the current stage document on a worker thread.
// The worker alone touches the document until it has ended; asked to stop,
// it gives up between cells and the document stays as it was.

#include <atomic>
#include <string>

#include "data/records/ProjectContext.h"
#include "data/stage/Stage.h"
#include "data/stage/StageRead.h"
#include "data/stage/StageRecovery.h"

class cStageLoader : public iStageRead {
public:
    // Names the exact file in the document (no search for the newest
    // version), puts a damaged file back from its backup and clears the
    // loaded flag. Runs on the calling thread before the worker starts. The
    // stage is read in the given project context, which must outlive the
    // load.
    cStageLoader(cStage& stage, const std::string& path, const cProjectContext& context,
                 const sReadOptions& options = {});

    // The worker's procedure: loads the file in the loader's context and
    // sets the loaded flag on success.
    void Run(const std::function<bool()>& stopCheck = {}) override;
    // May be called from any thread.
    void RequestStop() override { m_bStop.store(true); }
    bool Loaded() const { return m_Stage.m_bLoaded != 0; }
    // What the load found; Missing until Run has ended.
    eLoadResult Result() const { return m_Result; }
    const std::string& Path() const { return m_Path; }

private:
    cStage& m_Stage;
    std::string m_Path;
    const cProjectContext& m_Context;
    sReadOptions m_Options;
    std::atomic<bool> m_bStop{false};
    eLoadResult m_Result = eLoadResult::Missing;
};
