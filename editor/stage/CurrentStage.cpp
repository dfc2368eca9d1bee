#include "editor/stage/CurrentStage.h"

int cCurrentStage::SaveStage(cStage& stage)
{
    if (m_FilePath.empty() || !stage.Save(m_FilePath)) {
        return 0;
    }
    m_bModified = false;
    return 1;
}

int cCurrentStage::LoadStage(cStage& stage, const std::string& path)
{
    if (!stage.Load(path)) {
        return 0;
    }
    m_FilePath = path;
    m_bModified = false;
    return 1;
}
