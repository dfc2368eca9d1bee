/*
 * Small stateless helpers for timing and file names, plus a frame counter that keeps its count
 * between calls.
 */
#include "game/engine/GameHelpers.h"

#include "framework/FrameTiming.h"
#include "framework/PathText.h"

namespace {

constexpr size_t kExtensionBuffer = 32;
constexpr size_t kPathBuffer = 260;

}  // namespace

uint32_t GetElapsedMs(const cFrameTiming& timing)
{
    // Unsigned subtraction stays right across a wrap: a mark of 0xFFFFFFF0 and a time of 0x10 give
    // 32.
    return timing.Now() - timing.StartMark();
}

int cFrameSkip::CountFrameSkip(eFrameSkip mode, int32_t n)
{
    if (mode == eFrameSkip::Reset) {
        m_Counter = 0;
        return 0;
    }
    if (mode == eFrameSkip::AtZero) {
        return m_Counter == 0 ? 1 : 0;
    }
    ++m_Counter;
    // With n = 3 the calls give 0, 0, 1 and start over.
    if (m_Counter >= static_cast<uint32_t>(n)) {
        m_Counter = 0;
        return 1;
    }
    return 0;
}

int MakeNumberedName(std::string& out, const std::string& path, int32_t a, int32_t b)
{
    out = path;
    std::string extension;
    if (!GetExtension(extension, path) || extension.empty() || extension.size() >= kExtensionBuffer || a < 0 ||
        a > 9 || b < 0 || b > 9) {
        return 0;
    }
    // The dot's position: "name.rpl" has 8 - 3 - 1 = 4.
    const size_t dot = path.size() - extension.size() - 1;
    std::string numbered = path.substr(0, dot) + "_" + static_cast<char>('0' + a) + static_cast<char>('0' + b) + "." +
                           extension;
    if (numbered.size() >= kPathBuffer) {
        return 0;
    }
    out = numbered;
    return 1;
}
