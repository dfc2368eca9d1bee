/*
 * Overwrites all five fields, so that nothing of the previous wait carries over.
 */
#include "game/field/CommandWait.h"

void cCommandWait::Set(int32_t kind, int32_t bWaitKey, int32_t frames, int32_t bNoKeyDelay)
{
    m_Kind = kind;
    m_bWaitKey = bWaitKey;
    m_Frames = frames;
    m_Counter = 0;
    m_KeyDelay = (bWaitKey && kind == kWaitMessage && !bNoKeyDelay) ? 10 : 0;
}
