// Placing a character at a point of the screen: its drawn centre is moved
// there and it is clamped to the stage; the Cmd forms also stop the given
// runtime command's movement.

#include "game/actors/CharaBase.h"
#include "game/actors/StageViews.h"

int32_t cCharaBase::MoveToScreenX(cStageField& field, int32_t x)
{
    const int32_t centre = m_DrawRect.Left + (m_DrawW >> 1);
    m_X += static_cast<double>(static_cast<int64_t>(x) - centre);
    return ClampXStage(field);
}

int32_t cCharaBase::MoveToScreenY(cStageField& field, int32_t y)
{
    const int32_t centre = m_DrawRect.Top + (m_DrawH >> 1);
    m_Y += static_cast<double>(static_cast<int64_t>(y) - centre);
    return ClampYStage(field);
}

int32_t cCharaBase::PlaceAtScreen(cStageField& field, int32_t x, int32_t y)
{
    MoveToScreenX(field, x);
    return MoveToScreenY(field, y);
}

int32_t cCharaBase::MoveToScreenXCmd(cStageField& field, int32_t x, cCmdRun* pCmd)
{
    const int32_t code = MoveToScreenX(field, x);
    if (pCmd) {
        pCmd->m_Work.VX = pCmd->m_Work.VY = 0.0;
    }
    return code;
}

int32_t cCharaBase::MoveToScreenYCmd(cStageField& field, int32_t y, cCmdRun* pCmd)
{
    const int32_t code = MoveToScreenY(field, y);
    if (pCmd) {
        pCmd->m_Work.VX = pCmd->m_Work.VY = 0.0;
    }
    return code;
}

int32_t cCharaBase::PlaceAtScreenCmd(cStageField& field, int32_t x, int32_t y, cCmdRun* pCmd)
{
    const int32_t code = PlaceAtScreen(field, x, y);
    if (pCmd) {
        pCmd->m_Work.VX = pCmd->m_Work.VY = 0.0;
    }
    return code;
}
