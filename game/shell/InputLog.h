#pragma once
// The input of one attempt at a stage, as a replay keeps it: player 1's two
// input words of every frame (direction and buttons), each word stored as
// runs of equal frames, and the seed the attempt's random generator started
// from. The frame step appends one pair of words a frame while a stage is
// recorded, and fetches them back in the same order when a replay plays.

#include <cstdint>
#include <vector>

#include "framework/RecordBase.h"

// The longest log a replay holds: 24 hours at 60 frames a second. A
// recording stops growing there, and a longer log is refused.
constexpr int64_t kMaxInputLogFrames = int64_t{24} * 60 * 60 * 60;

class cInputLog : public cRecordBase {
public:
    cInputLog() { Clear(); }

    // The seed alone is a stored field (one 4-byte value in every version);
    // Read and Write add the four streams after it.
    const cFieldTable& Fields() const override;
    // Refuses (fails the file) a log whose counts do not fit the file, whose
    // streams and runs differ in length, whose runs are not positive, whose
    // two words do not cover the same number of frames, or that is longer
    // than kMaxInputLogFrames (told by its counts before anything is
    // allocated for it). A refused log is left empty.
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;

    // Adds one frame; a log that holds kMaxInputLogFrames takes no more.
    void Append(uint16_t dir, uint16_t buttons);
    // The next frame's words: false when the log is at its end.
    bool Fetch(uint16_t& dir, uint16_t& buttons);
    // Back to the first frame.
    void Rewind();
    // No frames; the seed stays.
    void Empty();
    bool IsEmpty() const { return m_Dirs.empty(); }
    // Frames the log holds.
    int64_t FrameCount() const;

    int32_t m_Seed = 0;
    std::vector<int16_t> m_Dirs;     // stream A: the direction word of each run
    std::vector<int16_t> m_Buttons;  // stream B: the button word of each run
    std::vector<int32_t> m_DirRuns;  // frames of each run of A
    std::vector<int32_t> m_ButtonRuns;

private:
    // Where Fetch stands (not stored).
    struct sCursor {
        size_t Index = 0;
        int32_t Position = 0;
    };
    static void AppendWord(std::vector<int16_t>& values, std::vector<int32_t>& runs, int16_t word);
    static int16_t FetchWord(const std::vector<int16_t>& values, const std::vector<int32_t>& runs, sCursor& cursor);

    sCursor m_DirCursor;
    sCursor m_ButtonCursor;
    int64_t m_nFrames = 0;  // frames appended or read (not stored)
};
