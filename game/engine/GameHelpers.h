#pragma once
// Small helpers only the game has: the frame timer's elapsed time, an
// every-n-th-frame counter for frame skipping, and numbered file names for
// saved replays.

#include <cstdint>
#include <string>

class cFrameTiming;

// Milliseconds since the frame timer's start mark (32-bit wrapping).
uint32_t GetElapsedMs(const cFrameTiming& timing);

// What a call of the every-n-th-frame counter does: Reset puts it back to
// 0 (and gives 0); AtZero tells whether it stands at 0; Count counts one and
// gives 1 (back to 0) once it reaches n or more, compared unsigned.
enum class eFrameSkip : int32_t { Reset = 0, Count = 1, AtZero = 2 };

class cFrameSkip {
public:
    int CountFrameSkip(eFrameSkip mode, int32_t n);

private:
    uint32_t m_Counter = 0;
};

// The path with "_", the digits a and b and a new "." put in place of the
// last "." of the file name: name.rpl4_533 -> name_07.rpl4_533. 0 (and out
// the plain copy) when the file name has no extension, a or b is not a
// single digit, the extension is longer than 31 bytes or the result would
// not fit a path of 260 bytes.
int MakeNumberedName(std::string& out, const std::string& path, int32_t a, int32_t b);
