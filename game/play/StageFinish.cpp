// The end of a stage: its results added to the run's totals with the extra
// lives the score earns, the ranking places the results reach at the end of
// the stage's last area, and the stage files of its further areas
// ("<stem>-<n>.stg4" in their newest saved version).

#include <iterator>

#include "data/files/ProjectPaths.h"
#include "data/project/SystemData.h"
#include "data/stage/Stage.h"
#include "framework/DataFile.h"
#include "framework/FormatString.h"
#include "game/engine/WrapInt.h"
#include "game/play/PlayScene.h"

namespace {

constexpr int32_t kIconFrames = 30;

int32_t AddClamped(int32_t total, int64_t amount)
{
    return ClampInt(total + amount, INT32_MIN, INT32_MAX);
}

}  // namespace

void cPlayScene::FinishStage()
{
    AddStageTotals();
    if (HasHero()) {
        Hero().m_bFinished = 1;
    }
    m_bRegistered = 0;
    m_bNewRanking = 0;
    m_RankPos.assign(kRankingCount, -1);
    m_RankValue.resize(kRankingCount, 0);
    const sGameFlags& flags = Host().Flags();
    if (!flags.StageTestPlay && !(flags.RankingOn && IsLastArea())) {
        return;
    }
    const sRunTotals totals = Host().RunTotals();
    const int32_t values[kRankingCount] = {totals.Score, totals.TimeLeft, totals.ClearTime, totals.HpLeft,
                                           totals.SpLeft};
    m_RankValue.assign(values, values + kRankingCount);
    if (flags.TestPlay) {
        return;
    }
    const auto& modes = System().m_cgModes;
    if (!modes.IsValidIndex(flags.GameMode) || !modes[flags.GameMode].m_bRanking) {
        return;
    }
    const auto& genres = modes[flags.GameMode].m_bbGenres;
    const auto& stageRanks = Stage().m_Ranking;
    for (int32_t i = 0; i < kRankingCount; ++i) {
        if (genres.IsValidIndex(i) && genres[i] && stageRanks.IsValidIndex(i) && stageRanks[i]) {
            m_RankPos[i] = Host().RankingPlace(i, values[i]);
            if (m_RankPos[i] != -1) {
                m_bNewRanking = 1;
            }
        }
    }
}

void cPlayScene::AddStageTotals()
{
    sRunTotals totals = Host().RunTotals();
    const int32_t oldScore = totals.Score;
    totals.Score = AddClamped(totals.Score, m_Values.ScoreTotal);
    if (!m_bNoTimeLimit) {
        totals.TimeLeft = AddClamped(totals.TimeLeft, m_TimeLimit);
    }
    totals.ClearTime = AddClamped(totals.ClearTime, m_PlayTime);
    if (HasHero()) {
        totals.HpLeft = AddClamped(totals.HpLeft, Hero().m_HP);
        totals.SpLeft = AddClamped(totals.SpLeft, Hero().m_SP);
    }
    Host().SetRunTotals(totals);

    const cSystemData& system = System();
    const int32_t step = system.m_nOneUpScore;
    if (Host().Lives() == kUnlimitedLives || !system.m_bClearOneUp || step == 0) {
        return;
    }
    const int32_t lives = totals.Score / step - oldScore / step;
    for (int32_t k = 0; k < lives; ++k) {
        const int32_t now = Host().Lives();
        Host().SetLives(now < kMaxLives ? now + 1 : now);
        PlaySe(kSeOneUp);
        // The extra-life icon above the hero, shown while the game holds.
        cTextObj icon;
        icon.m_Kind = 3;
        icon.m_Position = 4;
        icon.m_DisplayMode = 2;
        icon.m_CharaId = HasHero() ? Hero().m_Id : 0;
        icon.m_FramesLeft = kIconFrames;
        m_Texts.push_back(icon);
        const auto shown = std::prev(m_Texts.end());
        m_CmdWait.Set(kWaitOneUp, 0, kIconFrames, 0);
        RunCommandWait();
        m_Texts.erase(shown);
        if (Host().StopRequested()) {
            Host().CloseMainWindow();
            return;
        }
        Host().WaitWhileInactive();
    }
}

int cPlayScene::NextAreaFile(std::string& out, int32_t n)
{
    out.clear();
    cPlayHost& host = Host();
    const std::string stem = host.StageStem();
    if (!host.AreaNumbered() || m_Requests.NextArea == 0 || stem.empty()) {
        return 0;
    }
    const char* szExtension = FileExtensions[kExtStage];
    std::string name;
    FormatString(name, "%s-%d.%s", stem.substr(0, stem.size() - 1).c_str(), n, szExtension);
    if (!FindLatestVersionFile(out, name, szExtension)) {
        out.clear();
        return 0;
    }
    return 1;
}

const std::string& cPlayScene::NextAreaPath()
{
    if (m_Requests.NextArea == 0 || m_NextAreaSearched != m_Requests.NextArea) {
        NextAreaFile(m_NextAreaPath, m_Requests.NextArea);
        m_NextAreaSearched = m_Requests.NextArea;
    }
    return m_NextAreaPath;
}

eNextArea cPlayScene::LoadNextArea()
{
    const std::string& path = NextAreaPath();
    if (path.empty()) {
        return eNextArea::None;
    }
    return Host().LoadAreaStage(path) ? eNextArea::Loaded : eNextArea::LoadFailed;
}
