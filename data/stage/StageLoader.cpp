#include "data/stage/StageLoader.h"

#include "data/stage/StageRecovery.h"

cStageLoader::cStageLoader(cStage& stage, const std::string& path) : m_Stage(stage), m_Path(path)
{
    m_Stage.m_bSearchNewest = 0;
    m_Stage.m_FilePath = path;
    RecoverBrokenStage(path);
    m_Stage.m_bLoaded = 0;
}

void cStageLoader::Run()
{
    m_Stage.m_pStopFlag = &m_bStop;
    const int loaded = m_Stage.Load(m_Path);
    m_Stage.m_pStopFlag = nullptr;
    m_Stage.m_bLoaded = loaded;
}
