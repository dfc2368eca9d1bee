#pragma once
// Steps an animation made of frames with durations. A frame value below 0
// is a control frame: -1 keeps the previous frame, -2 loops to frame 0, -3
// jumps to the animation whose index is the control frame's duration, -4
// ends the animation (every later step answers -4).

#include <cstdint>

#include "framework/CheckedVector.h"

struct sAnimeFrame {
    int32_t Value = 0;
    int32_t Duration = 0;  // in steps
    int32_t Lock = 0;  // non-zero: a change of animation must be forced
};

using AnimeFrameList = cCheckedVector<sAnimeFrame, eIndexClose::PostClose>;
using AnimeList = cCheckedVector<AnimeFrameList, eIndexClose::PostClose>;

constexpr int32_t kAnimeHold = -1;
constexpr int32_t kAnimeLoop = -2;
constexpr int32_t kAnimeJump = -3;
constexpr int32_t kAnimeEnd = -4;  // the animation has finished

class cAnimeCounter {
public:
    // Replaces the table by a copy and restarts at animation 0, frame 0.
    void SetTable(const AnimeList& table);
    // The table from a null-terminated list of frame arrays, three ints a
    // frame (value, duration, lock in the low byte); an animation's frames
    // end with the first one whose value is negative (the control frame).
    void SetTable(const int32_t* const* lists);
    // Switches to another animation as SetAnime does; the current one
    // carries on unchanged (1).
    int ChangeAnime(int32_t index, bool bForce);
    // Switches to the animation at its frame 0; refused (0) unless forced
    // while the current frame is locked.
    int SetAnime(int32_t index, bool bForce);
    // Counts one step and returns the current value (0 without animations).
    int32_t Step();
    int32_t GetValue() const;

    const AnimeList& Table() const { return m_Table; }
    int32_t Anime() const { return m_Anime; }
    int32_t Frame() const { return m_Frame; }
    int32_t Count() const { return m_Count; }

private:
    // Null while there is no frame to show.
    const AnimeFrameList* CurrentFrames() const;

    AnimeList m_Table;
    int32_t m_Anime = 0;
    int32_t m_Frame = 0;
    int32_t m_Count = 0;
};
