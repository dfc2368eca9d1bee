#pragma once
// The animation player of a stage object: a list of animations, each a list
// of frames {frame number, duration in frames, not-interruptible flag},
// with the current animation, frame and timer. A frame number below 0 ends
// an animation: -1 stays on the previous frame, -2 loops to frame 0, -3
// starts (forced) the animation named in its duration, -4 ends it (an
// advance then answers -4).

#include <cstdint>

#include "framework/AnimeCounter.h"

class cFrameSeq {
public:
    // Replaces the animations; animation 0, frame 0.
    void SetList(const AnimeList& list) { m_Counter.SetTable(list); }
    const AnimeList& List() const { return m_Counter.Table(); }

    // Switches to the animation at frame 0 unless it already plays it; 1 when
    // switched or already playing, 0 when refused (a not-interruptible frame
    // and no force).
    int SetAnime(int32_t anime, bool bForce);
    // As SetAnime, but restarts an animation that is already playing.
    int RestartAnime(int32_t anime, bool bForce) { return m_Counter.SetAnime(anime, bForce); }
    // Counts one frame; the frame number now shown (-4 once ended).
    int32_t Advance() { return m_Counter.Step(); }
    int32_t FrameNumber() const { return m_Counter.GetValue(); }

    int32_t Anime() const { return m_Counter.Anime(); }
    int32_t Frame() const { return m_Counter.Frame(); }
    bool IsEmpty() const { return m_Counter.Table().empty(); }

private:
    cAnimeCounter m_Counter;
};
