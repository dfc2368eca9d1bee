/*
 * Records and plays back a stage attempt's input as run lengths: two parallel streams, one for
 * directions and one for buttons, each a list of words with a list of how many frames each word
 * lasts. Append grows both streams by one frame, and Fetch walks them with a cursor each, so a log
 * is rewound before it is played from the start. Write puts the stored field first and then the
 * four lists, in the order Read expects them. Read checks everything in local lists and hands them
 * to the log only when they agree.
 */
#include "game/shell/InputLog.h"

#include <limits>
#include <utility>

namespace {

constexpr int32_t kLongestRun = std::numeric_limits<int32_t>::max();

// A stream holds a run at most for each frame of the longest log.
template <class T>
bool ReadStream(cDataFile& file, std::vector<T>& out, const char* what)
{
    // The count is checked twice before it sizes anything: against the frame limit, then against
    // the file through CheckCount. Resizing first would let a damaged count ask for a huge
    // allocation.
    uint32_t count = 0;
    if (!file.ReadU32(count)) {
        return false;
    }
    if (count > kMaxInputLogFrames) {
        file.Fail("input log: %u %s, more than the %lld frames of 24 hours", count, what,
                  static_cast<long long>(kMaxInputLogFrames));
        return false;
    }
    if (!file.CheckCount(count, sizeof(T), what)) {
        return false;
    }
    out.resize(count);
    if (count == 0) {
        return true;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(count) * sizeof(T));
    if (!file.Read(bytes.data(), bytes.size())) {
        return false;
    }
    // Values are put together from bytes, lowest first, so the format does not depend on the
    // machine: the bytes 34 12 (hex) give 0x1234. The final cast restores the sign of a 16-bit
    // word, so FF FF becomes -1.
    for (size_t i = 0; i < count; ++i) {
        uint32_t value = 0;
        for (size_t b = 0; b < sizeof(T); ++b) {
            value |= static_cast<uint32_t>(bytes[i * sizeof(T) + b]) << (8 * b);
        }
        out[i] = static_cast<T>(value);
    }
    return true;
}

template <class T>
void WriteStream(cDataFile& file, const std::vector<T>& values)
{
    file.WriteU32(static_cast<uint32_t>(values.size()));
    std::vector<uint8_t> bytes(values.size() * sizeof(T));
    for (size_t i = 0; i < values.size(); ++i) {
        // A negative word widens to 32 bits with its sign, but only its low sizeof(T) bytes are
        // written: -1 as a 16-bit word goes out as FF FF, which ReadStream turns back into -1.
        const uint32_t value = static_cast<uint32_t>(values[i]);
        for (size_t b = 0; b < sizeof(T); ++b) {
            bytes[i * sizeof(T) + b] = static_cast<uint8_t>(value >> (8 * b));
        }
    }
    file.Write(bytes.data(), bytes.size());
}

// Frames the runs cover, or -1 when a run is not positive.
int64_t RunTotal(const std::vector<int32_t>& runs)
{
    // The sum is 64 bits wide because a file may hold many runs near the 32-bit limit, and their
    // total must still compare correctly with the frame limit.
    int64_t total = 0;
    for (int32_t run : runs) {
        if (run < 1) {
            return -1;
        }
        total += run;
    }
    return total;
}

}  // namespace

const cFieldTable& cInputLog::Fields() const
{
    static const cFieldTable s_Fields(*this, {Num(m_Seed)});
    return s_Fields;
}

void cInputLog::Read(cDataFile& file)
{
    // Emptying first means that each early return below leaves no frames behind, and no cursor
    // pointing into old ones.
    Empty();
    cRecordBase::Read(file);
    std::vector<int16_t> dirs, buttons;
    std::vector<int32_t> dirRuns, buttonRuns;
    if (file.Failed() || !ReadStream(file, dirs, "direction words") || !ReadStream(file, buttons, "button words") ||
        !ReadStream(file, dirRuns, "direction runs") || !ReadStream(file, buttonRuns, "button runs")) {
        return;
    }
    if (dirs.size() != dirRuns.size() || buttons.size() != buttonRuns.size()) {
        file.Fail("input log: %zu direction words with %zu runs, %zu button words with %zu runs", dirs.size(),
                  dirRuns.size(), buttons.size(), buttonRuns.size());
        return;
    }
    const int64_t dirFrames = RunTotal(dirRuns);
    const int64_t buttonFrames = RunTotal(buttonRuns);
    if (dirFrames < 0 || buttonFrames < 0) {
        file.Fail("input log: a run of no frames");
        return;
    }
    // The streams may differ in their number of runs but not in frames: direction runs {3, 2} and
    // a single button run {5} both cover 5 frames and are accepted.
    if (dirFrames != buttonFrames) {
        file.Fail("input log: %lld frames of directions, %lld of buttons", static_cast<long long>(dirFrames),
                  static_cast<long long>(buttonFrames));
        return;
    }
    // The count check in ReadStream does not cover this case: a single run of 6,000,000 frames is
    // a short list, yet longer than the 5,184,000 frames allowed.
    if (dirFrames > kMaxInputLogFrames) {
        file.Fail("input log: %lld frames, more than the %lld frames of 24 hours", static_cast<long long>(dirFrames),
                  static_cast<long long>(kMaxInputLogFrames));
        return;
    }
    m_nFrames = dirFrames;
    m_Dirs = std::move(dirs);
    m_Buttons = std::move(buttons);
    m_DirRuns = std::move(dirRuns);
    m_ButtonRuns = std::move(buttonRuns);
}

void cInputLog::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    WriteStream(file, m_Dirs);
    WriteStream(file, m_Buttons);
    WriteStream(file, m_DirRuns);
    WriteStream(file, m_ButtonRuns);
}

// Extends the last run while the word repeats, otherwise starts a new one: the words 4, 4, 0 are
// kept as values {4, 0} with runs {2, 1}. The two lists must grow together, since an index means
// the same run in both.
void cInputLog::AppendWord(std::vector<int16_t>& values, std::vector<int32_t>& runs, int16_t word)
{
    // A run that has reached the longest a run can be goes on as a new one.
    if (!values.empty() && values.back() == word && runs.back() < kLongestRun) {
        ++runs.back();
        return;
    }
    values.push_back(word);
    runs.push_back(1);
}

void cInputLog::Append(uint16_t dir, uint16_t buttons)
{
    // What a replay could not read back is not recorded.
    if (m_nFrames >= kMaxInputLogFrames) {
        return;
    }
    ++m_nFrames;
    AppendWord(m_Dirs, m_DirRuns, static_cast<int16_t>(dir));
    AppendWord(m_Buttons, m_ButtonRuns, static_cast<int16_t>(buttons));
}

// Takes the word before moving on, and steps to the next run once this one's frames are used up.
// With runs {2, 1}, the third call reads index 1. The caller must have checked that the index is
// in range.
int16_t cInputLog::FetchWord(const std::vector<int16_t>& values, const std::vector<int32_t>& runs, sCursor& cursor)
{
    const int16_t word = values[cursor.Index];
    if (++cursor.Position >= runs[cursor.Index]) {
        cursor.Position = 0;
        ++cursor.Index;
    }
    return word;
}

bool cInputLog::Fetch(uint16_t& dir, uint16_t& buttons)
{
    // The runs of a log that was read are positive and both streams cover
    // the same frames, so the two cursors end together.
    if (m_DirCursor.Index >= m_Dirs.size() || m_DirCursor.Index >= m_DirRuns.size() ||
        m_ButtonCursor.Index >= m_Buttons.size() || m_ButtonCursor.Index >= m_ButtonRuns.size()) {
        return false;
    }
    // Both cursors were checked before either moves, so a call that returns false changes neither
    // the cursors nor the caller's words.
    dir = static_cast<uint16_t>(FetchWord(m_Dirs, m_DirRuns, m_DirCursor));
    buttons = static_cast<uint16_t>(FetchWord(m_Buttons, m_ButtonRuns, m_ButtonCursor));
    return true;
}

void cInputLog::Rewind()
{
    m_DirCursor = sCursor();
    m_ButtonCursor = sCursor();
}

void cInputLog::Empty()
{
    m_Dirs.clear();
    m_Buttons.clear();
    m_DirRuns.clear();
    m_ButtonRuns.clear();
    m_nFrames = 0;
    Rewind();
}

int64_t cInputLog::FrameCount() const
{
    // Counted from the direction runs rather than taken from m_nFrames; a list holding a run below
    // 1 counts as no frames.
    const int64_t frames = RunTotal(m_DirRuns);
    return frames < 0 ? 0 : frames;
}
