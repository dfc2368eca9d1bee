/*
 * Closes a finished area: its score, time and hero points go into the run's totals, the score pays
 * out extra lives, ranking places are looked up, and the next area's file is found and loaded.
 * FinishStage runs AddStageTotals first, because the ranking values are read back from the host's
 * totals afterwards. The places and values it leaves in m_RankPos and m_RankValue are what
 * RegisterRanking enters later. NextAreaPath keeps its search result, so the last-area test and
 * LoadNextArea work from the same path.
 */
#include <iterator>

#include "data/files/ProjectPaths.h"
#include "data/project/SystemData.h"
#include "data/stage/Stage.h"
#include "framework/DataFile.h"
#include "framework/FormatString.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageRun.h"
#include "game/actors/StageViews.h"
#include "game/engine/WrapInt.h"
#include "game/field/CommandWait.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"
#include "game/play/PlayHost.h"
#include "game/play/PlayOverlays.h"
#include "game/play/StageResults.h"

namespace {

constexpr int32_t kIconFrames = 30;
constexpr int32_t kMaxLives = 99;

// The sum is formed in 64 bits and then held at the int32 limits: 2147483000 + 1000 gives
// 2147483647 instead of wrapping to a negative total.
int32_t AddClamped(int32_t total, int64_t amount)
{
    return ClampInt(total + amount, INT32_MIN, INT32_MAX);
}

}  // namespace

void cStageResults::FinishStage(int32_t playTime)
{
    AddStageTotals(playTime);
    cStageCast& cast = m_World.Cast;
    if (cast.HasHero()) {
        cast.Hero().m_bFinished = 1;
    }
    m_bRegistered = 0;
    m_bNewRanking = 0;
    // Places go back to -1 (no place) at each finish. The values keep what they held until the
    // assign below, which an early return skips.
    m_RankPos.assign(kRankingCount, -1);
    m_RankValue.resize(kRankingCount, 0);
    const sGameFlags& flags = m_Host.Flags();
    // A stage test play passes whatever the area. Otherwise the file search behind IsLastArea runs
    // only with rankings on.
    if (!flags.StageTestPlay && !(flags.RankingOn && IsLastArea())) {
        return;
    }
    const sRunTotals totals = m_Host.RunTotals();
    // The order is the ranking index: the same i picks the value, the mode's genre, the stage's
    // switch and the place in the loop below.
    const int32_t values[kRankingCount] = {totals.Score, totals.TimeLeft, totals.ClearTime, totals.HpLeft,
                                           totals.SpLeft};
    m_RankValue.assign(values, values + kRankingCount);
    // Test play keeps the values but seeks no places, so m_bNewRanking stays 0 and RegisterRanking
    // declines.
    if (flags.TestPlay) {
        return;
    }
    const auto& modes = m_World.Data.System().m_cgModes;
    if (!modes.IsValidIndex(flags.GameMode) || !modes[flags.GameMode].m_bRanking) {
        return;
    }
    // The places are found in the rankings read now, under the stage's name
    // they will be saved under: free play on a file takes a later area it
    // moves on to as a stage of its own (and its name), after the rankings
    // of the first area were read.
    m_Host.LoadRanking();
    const auto& genres = modes[flags.GameMode].m_bbGenres;
    const auto& stageRanks = m_World.Data.Stage().m_Ranking;
    for (int32_t i = 0; i < kRankingCount; ++i) {
        // Mode and stage must both switch a ranking on; an index past the end of either list
        // counts as off.
        if (genres.IsValidIndex(i) && genres[i] && stageRanks.IsValidIndex(i) && stageRanks[i]) {
            m_RankPos[i] = m_Host.RankingPlace(i, values[i]);
            if (m_RankPos[i] != -1) {
                m_bNewRanking = 1;
            }
        }
    }
}

void cStageResults::AddStageTotals(int32_t playTime)
{
    cPlayHost& host = m_Host;
    cStageCast& cast = m_World.Cast;
    const cStageRun& run = m_World.Run;
    sRunTotals totals = host.RunTotals();
    const int32_t oldScore = totals.Score;
    totals.Score = AddClamped(totals.Score, m_World.Field.m_Values.ScoreTotal);
    if (!run.m_bNoTimeLimit) {
        totals.TimeLeft = AddClamped(totals.TimeLeft, run.m_TimeLimit);
    }
    totals.ClearTime = AddClamped(totals.ClearTime, playTime);
    if (cast.HasHero()) {
        totals.HpLeft = AddClamped(totals.HpLeft, cast.Hero().m_HP);
        totals.SpLeft = AddClamped(totals.SpLeft, cast.Hero().m_SP);
    }
    // Stored before the lives are handed out, so leaving the loop early on a stop request loses
    // none of the totals.
    host.SetRunTotals(totals);

    const cSystemData& system = m_World.Data.System();
    const int32_t step = system.m_nOneUpScore;
    if (host.Lives() == kUnlimitedLives || !system.m_bClearOneUp || step == 0) {
        return;
    }
    // Counts the multiples of step passed: with a step of 10000, going from 9500 to 31000 gives 3
    // - 0 = 3 lives. A score that fell gives zero or less, and the loop does not run.
    const int32_t lives = totals.Score / step - oldScore / step;
    for (int32_t k = 0; k < lives; ++k) {
        const int32_t now = host.Lives();
        // At 99 the count stays put, yet the sound and icon still play for each life earned.
        host.SetLives(now < kMaxLives ? now + 1 : now);
        m_World.Game.PlaySe(kSeOneUp);
        // The extra-life icon above the hero, shown while the game holds.
        cTextObj icon;
        icon.m_Kind = kTextAccessory;
        icon.m_Position = kTextAboveHero;
        icon.m_DisplayMode = kShowTimed;
        icon.m_CharaId = cast.HasHero() ? cast.Hero().m_Id : 0;
        icon.m_FramesLeft = kIconFrames;
        std::list<cTextObj>& texts = m_Overlays.m_Texts;
        texts.push_back(icon);
        // A list iterator stays valid if other texts come or go during the hold, so exactly this
        // icon is erased.
        const auto shown = std::prev(texts.end());
        m_World.Game.HoldGame(kWaitOneUp, 0, kIconFrames, 0);
        texts.erase(shown);
        if (host.StopRequested()) {
            host.CloseMainWindow();
            return;
        }
        host.WaitWhileInactive();
    }
}

int cStageResults::NextAreaFile(std::string& out, int32_t n)
{
    out.clear();
    cPlayHost& host = m_Host;
    const sStageRequests& requests = m_World.Run.m_Requests;
    const std::string stem = host.StageStem();
    if (!host.AreaNumbered() || requests.NextArea == 0 || stem.empty()) {
        return 0;
    }
    const char* szExtension = FileExtensions[kExtStage];
    std::string name;
    // The stem's last character is dropped before the number is added: stem "cave1" with n = 2
    // gives "cave-2." and the extension. The empty check above keeps size() - 1 from wrapping.
    FormatString(name, "%s-%d.%s", stem.substr(0, stem.size() - 1).c_str(), n, szExtension);
    if (!FindLatestVersionFile(out, name, szExtension)) {
        out.clear();
        return 0;
    }
    return 1;
}

const std::string& cStageResults::NextAreaPath()
{
    const int32_t next = m_World.Run.m_Requests.NextArea;
    // A failed search is remembered too, as an empty path. ForgetNextArea sets the number to 0,
    // which matches no real request and so forces a new search.
    if (next == 0 || m_NextAreaSearched != next) {
        NextAreaFile(m_NextAreaPath, next);
        m_NextAreaSearched = next;
    }
    return m_NextAreaPath;
}

eNextArea cStageResults::LoadNextArea()
{
    const std::string& path = NextAreaPath();
    if (path.empty()) {
        return eNextArea::None;
    }
    return m_Host.LoadAreaStage(path) ? eNextArea::Loaded : eNextArea::LoadFailed;
}
