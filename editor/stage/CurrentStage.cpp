#include "editor/stage/CurrentStage.h"

void cCurrentStage::ResetEditState()
{
    m_bModified = false;
    m_Block.Reset();
    m_Chara.Reset();
    m_Item.Reset();
    m_CursorX = 0;
    m_CursorY = 0;
}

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
