#pragma once
// How long the game's start took to reach each of its steps, counted from
// the process's start: the window thread marks its steps before the game
// thread runs, the game thread the first frame it shows; the line goes to
// the report log then.

#include <cstdint>
#include <string>
#include <vector>

class cStartupTimes {
public:
    void Mark(const char* step, int64_t msSinceStart);
    // "Start-up (ms) : data 120, display 610, ..."; empty when no step was
    // marked.
    std::string ReportLine() const;

private:
    struct sStep {
        const char* Name;
        int64_t Ms;
    };
    std::vector<sStep> m_Steps;
};
