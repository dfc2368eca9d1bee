/*
 * Saves and loads the stage document; the modified flag is cleared, and on loading the path
 * replaced, only after the file operation has succeeded.
 */
#include "editor/stage/CurrentStage.h"

bool cCurrentStage::SaveStage(cStage& stage)
{
    if (m_FilePath.empty() || !stage.Save(m_FilePath)) {
        return false;
    }
    m_bModified = false;
    return true;
}

eLoadResult cCurrentStage::LoadStage(cStage& stage, const std::string& path)
{
    const eLoadResult result = stage.Load(path);
    if (result == eLoadResult::Loaded) {
        m_FilePath = path;
        m_bModified = false;
    }
    return result;
}
