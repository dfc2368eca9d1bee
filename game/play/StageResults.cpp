/*
 * Enters the player's name into the rankings a stage reached, picks the scene that follows, and
 * updates a challenge world's record. RegisterRanking works from the places and values FinishStage
 * left behind, and runs once until the next FinishStage clears m_bRegistered. DecideAfterStage
 * stores the players' status, then tries the next area through TakeNextArea where the title item
 * allows it; if none loads, that item and the host's settings choose the scene.
 */
#include "game/play/StageResults.h"

#include <algorithm>

#include "data/stage/Stage.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageRun.h"
#include "game/actors/StageViews.h"
#include "game/engine/WrapInt.h"
#include "game/field/StageData.h"
#include "game/play/PlayHost.h"
#include "game/scene/Scene.h"

namespace {

// Registration modes that take the options' name instead of asking.
bool TakesOptionsName(int32_t mode)
{
    return mode == 1 || mode == 3;
}

}  // namespace

void CountChallengeClear(sChallengeWorld& record, int32_t& bestSum, int32_t& unlocked, int32_t world,
                         int32_t runTotal, int32_t worldCount)
{
    record.bCleared = 1;
    if (runTotal > record.BestTotal) {
        // Taken in 64 bits, as the difference of two int32 values can overflow. A best of 500
        // beaten by 800 raises the sum by 300.
        const int64_t gain = static_cast<int64_t>(runTotal) - record.BestTotal;
        bestSum = ClampInt(static_cast<int64_t>(bestSum) + gain, INT32_MIN, INT32_MAX);
        record.BestTotal = runTotal;
    }
    // Clearing an earlier world again changes nothing here. With 8 worlds, clearing world 2 at
    // unlocked 2 gives 3, and clearing world 8 at unlocked 8 stays at 8.
    if (unlocked <= world) {
        unlocked = std::min(WrapAdd(world, 1), worldCount);
    }
}

bool cStageResults::RegisterRanking()
{
    cPlayHost& host = m_Host;
    if (!host.Flags().RankingOn || !m_bNewRanking || m_bRegistered) {
        return false;
    }
    std::string name;
    if (TakesOptionsName(host.RankingMode())) {
        name = host.RegistrationName();
    } else {
        name = host.EnterName(host.LastUsedName());
        // Only a typed name is remembered; the options' name leaves the last used one as it was.
        host.SetLastUsedName(name);
    }
    m_World.Game.PlaySe(kSeRanking);
    for (int32_t i = 0; i < kRankingCount && i < static_cast<int32_t>(m_RankPos.size()); ++i) {
        if (m_RankPos[static_cast<size_t>(i)] != -1) {
            const int32_t value = i < static_cast<int32_t>(m_RankValue.size()) ? m_RankValue[static_cast<size_t>(i)] : 0;
            host.AddRanking(i, name, value);
        }
    }
    if (!host.SaveRankings()) {
        // The file kept none of the results: the tables shown are the
        // file's, with no place of this stage's results in them.
        std::fill(m_RankPos.begin(), m_RankPos.end(), -1);
    }
    // Set even when saving failed, so the player is not asked for a name again for this stage end.
    m_bRegistered = 1;
    return true;
}

eNextArea cStageResults::TakeNextArea()
{
    cPlayHost& host = m_Host;
    const int32_t area = m_World.Run.m_Requests.NextArea;
    if (!host.AreaNumbered() || area == 0) {
        return eNextArea::None;
    }
    // The number stays changed if the load fails, which is why DecideAfterStage holds on to the
    // old one.
    host.SetAreaNumber(area);
    const eNextArea next = LoadNextArea();
    // A failed load keeps the logs, since the stage just played is still the one they belong to.
    if (next == eNextArea::Loaded) {
        host.ClearReplayLogs();
    }
    return next;
}

int32_t cStageResults::DecideAfterStage()
{
    cPlayHost& host = m_Host;
    const cStage& stage = m_World.Data.Stage();
    // Must run before the next area is tried: loading it replaces the loaded stage, and with it
    // the m_BgmNo stored here.
    if (stage.m_bStoreStatus) {
        const cPlayerVector& players = m_World.Cast.m_Players;
        for (size_t n = 0; n < players.size(); ++n) {
            host.StoreStock(static_cast<int32_t>(n), players[n], m_World.Run.m_TimeLimit, host.Lives(),
                            stage.m_BgmNo);
        }
    }
    // Read before goesOn can change it, for the scenes below that need the finished area's number
    // again.
    const int32_t area = host.AreaNumber();
    const sGameFlags& flags = host.Flags();
    // A next area whose file fails to load ends the stage as if it had none:
    // nothing of it is played.
    const auto goesOn = [this]() {
        switch (TakeNextArea()) {
        case eNextArea::Loaded:
            return true;
        case eNextArea::LoadFailed:
        case eNextArea::None:
            return false;
        }
        return false;
    };
    switch (flags.TitleItem) {
    case kTitleNew:
    case kTitleContinue:
        if (goesOn()) {
            return kScenePlay;
        }
        host.ClearWorld();
        host.RecordBestScore();
        switch (host.GameClearAction()) {
        case 1:
            host.CountGameClear();
            host.SetAreaNumber(area);
            return kSceneWorldMap;
        case 2:
            return kSceneTitle;
        default:
            host.SetAreaNumber(area);
            return kSceneWorldMap;
        }
    case kTitleChallenge:
        if (goesOn()) {
            return kScenePlay;
        }
        host.FinishChallengeWorld();
        host.SetAreaNumber(area);
        return kSceneStageSelect;
    case kTitleFree:
        // Without area numbers, or in a stage test play, the same stage is played again and no
        // next area is looked for.
        if (!host.AreaNumbered() || flags.StageTestPlay) {
            return kScenePlay;
        }
        if (goesOn()) {
            return kScenePlay;
        }
        host.SetAreaNumber(area);
        return kSceneTitle;
    case kTitleReplay:
        host.RestoreStageStart(1);
        return kScenePlay;
    default:
        return kSceneStageSelect;
    }
}
