/*
 * Begins an effect run from cleared state, keeping nothing of the last.
 */
#include "game/play/EffectRun.h"

void cEffectRun::Start(int32_t effectNo, int32_t runType, int32_t bLoop)
{
    Clear();
    m_EffectNo = static_cast<int16_t>(effectNo);
    m_RunType = runType;
    m_bLoop = bLoop;
}
