/*
 * Plays frame animations by keeping three numbers: the current animation, the frame inside it and
 * the steps already spent on that frame. Stepping advances them and acts on a control frame as
 * soon as it is reached. Loading a table resets all three, since an old position may not exist in
 * the new table.
 */
#include "framework/AnimeCounter.h"

void cAnimeCounter::SetTable(const AnimeList& table)
{
    m_Table = table;
    m_Anime = 0;
    m_Frame = 0;
    m_Count = 0;
}

void cAnimeCounter::SetTable(const int32_t* const* lists)
{
    m_Anime = 0;
    m_Frame = 0;
    m_Count = 0;
    size_t count = 0;
    while (lists && lists[count]) {
        ++count;
    }
    m_Table.resize(count);
    for (size_t j = 0; j < count; ++j) {
        const int32_t* p = lists[j];
        size_t frames = 1;
        // The count takes in the control frame, so it is copied too: values 5, 6, -2 give three
        // frames.
        while (p[(frames - 1) * 3] >= 0) {
            ++frames;
        }
        AnimeFrameList& list = m_Table.At(static_cast<int32_t>(j));
        list.resize(frames);
        for (size_t k = 0; k < frames; ++k) {
            sAnimeFrame& f = list.At(static_cast<int32_t>(k));
            f.Value = p[k * 3];
            f.Duration = p[k * 3 + 1];
            f.Lock = p[k * 3 + 2] & 0xFF;
        }
    }
}

int cAnimeCounter::ChangeAnime(int32_t index, bool bForce)
{
    if (index == m_Anime) {
        return 1;
    }
    return SetAnime(index, bForce);
}

int cAnimeCounter::SetAnime(int32_t index, bool bForce)
{
    const AnimeFrameList* pFrames = CurrentFrames();
    // The lock belongs to the frame being left, not to the animation asked for.
    if (!bForce && pFrames && pFrames->At(m_Frame).Lock != 0) {
        return 0;
    }
    m_Anime = index;
    m_Frame = 0;
    m_Count = 0;
    return 1;
}

int32_t cAnimeCounter::Step()
{
    const AnimeFrameList* pFrames = CurrentFrames();
    if (!pFrames) {
        return 0;
    }
    // An animation that has ended stays at its end frame: there is no frame
    // after it to step to.
    if (pFrames->At(m_Frame).Value == kAnimeEnd) {
        return kAnimeEnd;
    }
    ++m_Count;
    // A duration of 3 moves on at the third step; 0 and 1 both move on at the first.
    if (m_Count >= pFrames->At(m_Frame).Duration) {
        m_Count = 0;
        ++m_Frame;
        const sAnimeFrame& next = pFrames->At(m_Frame);
        if (next.Value == kAnimeJump) {
            // Forced, because m_Frame already stands on the control frame, whose own lock could
            // refuse the jump.
            SetAnime(next.Duration, true);
        } else if (next.Value == kAnimeLoop) {
            m_Frame = 0;
        } else if (next.Value == kAnimeHold) {
            // The count is 0 again here, so the held frame runs its duration anew before meeting
            // the control frame again.
            --m_Frame;
        }
    }
    return GetValue();
}

int32_t cAnimeCounter::GetValue() const
{
    const AnimeFrameList* pFrames = CurrentFrames();
    return pFrames ? pFrames->At(m_Frame).Value : 0;
}

const AnimeFrameList* cAnimeCounter::CurrentFrames() const
{
    if (m_Table.empty()) {
        return nullptr;
    }
    const AnimeFrameList& frames = m_Table.At(m_Anime);
    return frames.empty() ? nullptr : &frames;
}
