/*
 * Index errors reach Keep through the observer, wait in a list under a lock, and become one
 * failure of the test that is ending. A living cExpectedIndexErrors makes Keep drop them instead.
 */
#include "IndexErrorGuard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "framework/IndexError.h"

namespace {

// A count rather than a flag, so that these objects can nest; it holds for all threads.
std::atomic<int> g_Expected{0};
std::mutex g_Lock;
std::vector<std::string> g_Lines;  // not expected, since the last test ended

void Keep(const std::string& line)
{
    if (g_Expected.load() > 0) {
        return;
    }
    std::lock_guard<std::mutex> lock(g_Lock);
    g_Lines.push_back(line);
}

class cIndexErrorGuard : public testing::EmptyTestEventListener {
public:
    // Runs before the result printer's, so a failure added here is the
    // test's own.
    void OnTestEnd(const testing::TestInfo&) override
    {
        std::vector<std::string> lines;
        {
            std::lock_guard<std::mutex> lock(g_Lock);
            // Empties the shared list too, so a line is charged to one test.
            lines.swap(g_Lines);
        }
        if (lines.empty()) {
            return;
        }
        std::string shown;
        for (size_t i = 0; i < lines.size() && i < 3; ++i) {
            shown += "\n  " + lines[i];
        }
        ADD_FAILURE() << lines.size() << " index error(s) reported, where the program would have closed:" << shown;
    }
};

}  // namespace

void InstallIndexErrorGuard()
{
    SetIndexErrorObserver(&Keep);
    // googletest owns the listener from here on.
    testing::UnitTest::GetInstance()->listeners().Append(new cIndexErrorGuard);
}

cExpectedIndexErrors::cExpectedIndexErrors()
{
    ++g_Expected;
}

cExpectedIndexErrors::~cExpectedIndexErrors()
{
    --g_Expected;
}
