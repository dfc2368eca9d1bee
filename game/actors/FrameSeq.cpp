/*
 * Switches animation through the counter, skipping one already playing in a non-empty list.
 */
#include "game/actors/FrameSeq.h"

int cFrameSeq::SetAnime(int32_t anime, bool bForce)
{
    if (!IsEmpty() && anime == m_Counter.Anime()) {
        return 1;
    }
    return m_Counter.SetAnime(anime, bForce);
}
