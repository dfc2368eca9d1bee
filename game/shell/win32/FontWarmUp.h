#pragma once
// The first text a process draws in a face makes the system find, open and
// rasterise that face, which takes about a second under Wine. A warm-up
// thread does that work while the display opens; the game's fonts are
// created after it has ended.

#include <string>
#include <thread>

class cFontWarmUp {
public:
    cFontWarmUp() = default;
    ~cFontWarmUp() { Wait(); }
    cFontWarmUp(const cFontWarmUp&) = delete;
    cFontWarmUp& operator=(const cFontWarmUp&) = delete;

    // Starts drawing a few characters in the face (a CP932 name) at the
    // given heights on a thread of its own.
    void Start(const std::string& face, std::initializer_list<int> heights);
    // Waits until the thread has ended; nothing when none runs.
    void Wait();

private:
    std::thread m_Thread;
};
