/*
 * Collects named times in marking order and joins them into one line; names are kept as pointers,
 * so their text must outlive the object.
 */
#include "game/shell/StartupTimes.h"

void cStartupTimes::Mark(const char* step, int64_t msSinceStart)
{
    m_Steps.push_back({step, msSinceStart});
}

std::string cStartupTimes::ReportLine() const
{
    if (m_Steps.empty()) {
        return {};
    }
    std::string line = "Start-up (ms) :";
    for (size_t i = 0; i < m_Steps.size(); ++i) {
        line += i == 0 ? " " : ", ";
        line += m_Steps[i].Name;
        line += ' ';
        line += std::to_string(m_Steps[i].Ms);
    }
    return line;
}
