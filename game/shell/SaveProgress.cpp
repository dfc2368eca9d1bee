// The progress operations on the save record that the scenes and play use.

#include <algorithm>

#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"
#include "game/shell/SaveData.h"

// Reads and changes the save record in place. SetStagePath sets the stem that GetBestScore then
// looks up, whereas RecordBestScore is handed its own, so a score is found again only when both
// stems match exactly. KeepStageStart has to run before RestoreStageStart, which copies back
// whatever was kept last. StepRankingGenre moves the stored genre onto one that the mode enables,
// if there is one.
bool cSaveData::IsWorldCleared(int32_t world) const
{
    return m_nnWorldFlags.IsValidIndex(world) && m_nnWorldFlags[static_cast<size_t>(world)] != 0;
}

void cSaveData::SetWorldCleared(int32_t world, bool bCleared)
{
    if (m_nnWorldFlags.IsValidIndex(world)) {
        m_nnWorldFlags[static_cast<size_t>(world)] = bCleared ? 1 : 0;
    }
}

int32_t cSaveData::Variable(int32_t n) const
{
    return m_nnVars.IsValidIndex(n) ? m_nnVars[static_cast<size_t>(n)] : 0;
}

void cSaveData::SetStagePath(const std::string& path)
{
    m_strStageStem = path;
    m_bAreaNumbered = 0;
    // "-" then "1" (both below any second byte of a double-byte character),
    // the last pair in the path.
    for (size_t p = path.size(); p-- > 1;) {
        // p falls from the last index to 1, so p - 1 stays inside the path and an empty path skips
        // the loop. "a-1.dat" gives the stem "a." and flag 1; "b.dat" falls through to the code
        // below and gives "b." and flag 0.
        if (path[p - 1] == '-' && path[p] == '1') {
            m_bAreaNumbered = 1;
            m_strStageStem = path.substr(0, p - 1) + ".";
            return;
        }
    }
    const size_t dot = path.rfind('.');
    m_strStageStem = dot == std::string::npos ? std::string() : path.substr(0, dot + 1);
}

int32_t cSaveData::GetBestScore() const
{
    for (const cSaveTextEntry& entry : m_cgBestScores) {
        if (entry.m_strText == m_strStageStem) {
            return entry.m_nValue;
        }
    }
    return 0;
}

void cSaveData::RecordBestScore(const std::string& stem, int32_t score)
{
    for (cSaveTextEntry& entry : m_cgBestScores) {
        if (entry.m_strText != stem) {
            continue;
        }
        // Only the gain goes into the total: with 300 recorded, a 450 adds 150 and a 200 changes
        // nothing.
        if (entry.m_nValue < score) {
            m_nBestTotal += score - entry.m_nValue;
            entry.m_nValue = score;
        }
        return;
    }
    cSaveTextEntry entry;
    entry.m_strText = stem;
    entry.m_nValue = score;
    m_cgBestScores.push_back(entry);
    m_nBestTotal += score;
}

void cSaveData::KeepStageStart()
{
    m_nnKeptVars = m_nnVars;
    m_nKeptLives = m_nLives;
    m_nKeptRunScore = m_nRunScore;
}

void cSaveData::RestoreStageStart(bool bAll, bool bVariables)
{
    m_nRunScore = m_nKeptRunScore;
    if (bAll || bVariables) {
        m_nnVars = m_nnKeptVars;
    }
    if (bAll) {
        m_nLives = m_nKeptLives;
    }
}

void cSaveData::CountGameClear()
{
    ++m_nClearCount;
    std::fill(m_nnWorldFlags.begin(), m_nnWorldFlags.end(), 0);
    if (const cWorldMap* map = m_Project.pWorldMap) {
        m_nMapX = map->m_nStartX;
        m_nMapY = map->m_nStartY;
    }
}

void cSaveData::StepRankingGenre(int32_t mode, int32_t steps)
{
    if (!m_Project.pSystem) {
        return;
    }
    const cCheckedVector<uint8_t>& genres = m_Project.pSystem->m_cgModes.At(mode).m_bbGenres;
    auto enabled = [&genres](int32_t g) { return genres.IsValidIndex(g) && genres[static_cast<size_t>(g)] != 0; };
    bool bAny = false;
    for (int32_t g = 0; g < kRankingGenreCount; ++g) {
        bAny = bAny || enabled(g);
    }
    // The loops below search until they meet an enabled genre and would never end without one.
    if (!bAny) {
        return;
    }
    // Adding the count before the remainder keeps a step back from 0 from going negative; it wraps
    // to the last genre.
    auto next = [](int32_t g, int32_t dir) { return (g + dir + kRankingGenreCount) % kRankingGenreCount; };
    int32_t genre = std::clamp(m_nRankingGenre, 0, kRankingGenreCount - 1);
    if (steps == 0) {
        while (!enabled(genre)) {
            genre = next(genre, 1);
        }
    }
    const int32_t dir = steps > 0 ? 1 : -1;
    for (int32_t n = 0; n < (steps > 0 ? steps : -steps); ++n) {
        // Disabled genres don't use up a step: with 0 and 2 enabled, one step forward from 0 lands
        // on 2. A lone enabled genre comes round to itself.
        do {
            genre = next(genre, dir);
        } while (!enabled(genre));
    }
    m_nRankingGenre = genre;
}
