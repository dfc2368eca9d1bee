#include "data/stage/StageLoader.h"

#include <new>

cStageLoader::cStageLoader(cStage& stage, const std::string& path, const cProjectContext& context,
                           const sReadOptions& options)
    : m_Stage(stage), m_Path(path), m_Context(context), m_Options(options)
{
    m_Stage.m_bSearchNewest = 0;
    m_Stage.m_FilePath = path;
    RecoverBrokenStage(path);
    m_Stage.m_bLoaded = 0;
}

void cStageLoader::Run(const std::function<bool()>& stopCheck)
{
    cProjectContextScope scope(m_Context);
    m_Stage.m_StopRequested = [this, &stopCheck] { return m_bStop.load() || (stopCheck && stopCheck()); };
    try {
        m_Result = m_Stage.Load(m_Path, m_Options);
    } catch (const std::bad_alloc&) {
        // The copy being read is let go with what it took: the stage is as it was.
        m_Result = eLoadResult::NoMemory;
    }
    m_Stage.m_StopRequested = nullptr;
    m_Stage.m_bLoaded = m_Result == eLoadResult::Loaded ? 1 : 0;
}
