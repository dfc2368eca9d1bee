#include "game/data/AnimeTables.h"

#include <algorithm>
#include <limits>

namespace {

// A display time as game frames; the tables hold 32-bit steps, so a time
// no editor gives is held at the largest step.
int32_t FramesOf(int32_t tenths)
{
    const int64_t frames = static_cast<int64_t>(tenths) * kFramesPerTenth;
    return static_cast<int32_t>(std::clamp<int64_t>(frames, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Sizes the table to the rows and ends every animation with its end step.
template <class V>
void StartTable(const V& rows, AnimeList& table)
{
    table.clear();
    table.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        AnimeFrameList& steps = table[i];
        steps.assign(rows[i].m_cgFrame.size() + 1, sAnimeFrame());
        steps.back() = i == 0 ? sAnimeFrame{kAnimeLoop, 0, 1} : sAnimeFrame{kAnimeEnd, 0, 0};
    }
}

}  // namespace

void BuildAnimeTable(const cCheckedVector<cDbAnime>& rows, AnimeList& table)
{
    StartTable(rows, table);
    for (size_t i = 0; i < rows.size(); ++i) {
        bool bLocked = false;
        const auto& frames = rows[i].m_cgFrame;
        for (size_t j = 0; j < frames.size(); ++j) {
            sAnimeFrame& step = table[i][j];
            step.Value = frames[j].m_nCell;
            if (i == 0) {
                step.Duration = 0;
                step.Lock = 1;
                continue;
            }
            step.Duration = FramesOf(frames[j].m_nTime);
            bLocked = bLocked || frames[j].m_bCommand != 0;
            step.Lock = bLocked ? 1 : 0;
        }
    }
}

void BuildEffectAnimeTable(const cCheckedVector<cDbEffect>& rows, AnimeList& table)
{
    StartTable(rows, table);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& frames = rows[i].m_cgFrame;
        for (size_t j = 0; j < frames.size(); ++j) {
            sAnimeFrame& step = table[i][j];
            step.Value = frames[j].m_nCell;
            step.Duration = i == 0 ? 0 : FramesOf(frames[j].m_nTime);
            step.Lock = i == 0 ? 1 : 0;
        }
    }
}
