// What the end of a stage leaves in the running game's save data: the run's
// totals, the stock, the cleared story world and its best score, the
// challenge record, and the rankings with the name entered for them.

#include <algorithm>

#include "data/project/SystemData.h"
#include "data/project/WorldMapRecords.h"
#include "data/stage/Stage.h"
#include "game/engine/Draw.h"
#include "game/actors/Player.h"
#include "game/play/StageResults.h"
#include "game/shell/GameInput.h"
#include "game/shell/OptionRecord.h"
#include "game/shell/Ranking.h"
#include "game/shell/RankingDraw.h"
#include "game/shell/SaveData.h"
#include "game/shell/SceneServices.h"
#include "game/shell/StorySlots.h"
#include "game/shell/ShellPlayHost.h"

namespace {

// Where the stage-end screen shows the results.
constexpr int32_t kResultsX = 336;
constexpr int32_t kResultsY = 224;
// Where the rankings are shown over the play screen after registering.
constexpr int32_t kRankingViewX = 184;
constexpr int32_t kRankingViewY = 64;
// Buttons of the ranking view: decide moves on, the genre key steps on.
constexpr uint16_t kViewDecide = 1;
constexpr uint16_t kViewGenre = 8;

}  // namespace

// The counterpart of SetRunTotals. A total added to sRunTotals must be copied in both, or it is
// lost between stages.
sRunTotals cShellPlayHost::RunTotals()
{
    sRunTotals totals;
    totals.Score = SaveData().m_nRunScore;
    totals.TimeLeft = SaveData().m_nRunTimeLeft;
    totals.ClearTime = SaveData().m_nRunClearTime;
    totals.HpLeft = SaveData().m_nRunHpLeft;
    totals.SpLeft = SaveData().m_nRunSpLeft;
    return totals;
}

void cShellPlayHost::SetRunTotals(const sRunTotals& totals)
{
    SaveData().m_nRunScore = totals.Score;
    SaveData().m_nRunTimeLeft = totals.TimeLeft;
    SaveData().m_nRunClearTime = totals.ClearTime;
    SaveData().m_nRunHpLeft = totals.HpLeft;
    SaveData().m_nRunSpLeft = totals.SpLeft;
}

void cShellPlayHost::StoreStock(int32_t playerNo, const cPlayer& player, int32_t timeLeft, int32_t lives,
                                int32_t musicNo)
{
    cSaveData::sStockValues values;
    values.Hp = player.m_HP;
    values.Sp = player.m_SP;
    values.EffectNo = player.m_Effect.m_EffectNo;
    // The run type and loop flag are narrowed to one byte each, so just the values 0 to 255 come
    // through unchanged.
    values.EffectMode = static_cast<uint8_t>(player.m_Effect.m_RunType);
    values.EffectLoop = static_cast<uint8_t>(player.m_Effect.m_bLoop);
    values.TimeLeft = timeLeft;
    values.Lives = lives;
    values.MusicNo = musicNo;
    // A player number without a status record stores nothing, and the caller is not told.
    if (SaveData().m_cgStatus.IsValidIndex(playerNo)) {
        SaveData().StoreStock(playerNo, player.m_Chara, values);
    }
}

void cShellPlayHost::ApplyStock(cStage& stage)
{
    int32_t column = 0, row = 0;
    // Without a player on the stage there is no hero record to change, and with an empty status
    // list there is no record 0 to read. Either way the stage keeps its own hero, time limit and
    // music.
    if (!stage.FindPlayer(column, row) || SaveData().m_cgStatus.empty()) {
        return;
    }
    // Taken by reference, so what the save data changes in the hero lands in the stage itself.
    cEdChara& hero = stage.m_CharaLayer.At(stage.CellIndex(column, row));
    const cSaveData::sStockApplied applied = SaveData().ApplyStock(0, hero);
    // The time limit and the music are replaced separately, each when its own flag is set;
    // otherwise the stage's own value stays.
    if (applied.bTimeLeft) {
        stage.m_TimeLimit = applied.TimeLeft;
    }
    if (applied.bMusic) {
        stage.m_BgmNo = applied.MusicNo;
    }
}

void cShellPlayHost::ApplyStockHpSp(cPlayer& hero)
{
    // With no status record the hero keeps the HP and SP he already has.
    if (!SaveData().m_cgStatus.empty()) {
        SaveData().ApplyStockHpSp(0, hero.m_HP, hero.m_SP);
    }
}

void cShellPlayHost::ForgetStockOnDeath()
{
    SaveData().ForgetStockOnDeath();
}

void cShellPlayHost::ClearWorld()
{
    SaveData().SetWorldCleared(SaveData().m_nWorldNo, true);
}

// Uses the stage stem and run score as they stand at the call, so it has to come before anything
// that resets the score or moves on to another stage.
void cShellPlayHost::RecordBestScore()
{
    SaveData().RecordBestScore(SaveData().m_strStageStem, SaveData().m_nRunScore);
}

// Has to be asked before WarpOnWorldMap, which clears the page pointer and with it the action.
int32_t cShellPlayHost::GameClearAction()
{
    return SaveData().m_pWorldPage ? SaveData().m_pWorldPage->m_nGameClear : kClearNone;
}

void cShellPlayHost::CountGameClear()
{
    SaveData().CountGameClear();
}

void cShellPlayHost::FinishChallengeWorld()
{
    // Challenge worlds are numbered from 1; a number without a record (a
    // project whose challenge worlds were cut) changes no record.
    const int32_t world = SaveData().m_nWorldNo;
    if (SaveData().m_cgChallenge.IsValidIndex(world - 1)) {
        cSavePairEntry& entry = SaveData().m_cgChallenge[static_cast<size_t>(world - 1)];
        // CountChallengeClear works on this temporary record, so the entry is copied out and,
        // after the call, back in; without the copy back the clear would be lost. m_nFirst is the
        // cleared flag and m_nSecond the best total, which the stage select shows as mark and
        // score. World 3 uses entry 2.
        sChallengeWorld record{entry.m_nFirst, entry.m_nSecond};
        CountChallengeClear(record, SaveData().m_nBestTotal, SaveData().m_nChallengeUnlocked, world,
                            SaveData().m_nRunScore, SystemData.m_nChallengeWorlds);
        entry.m_nFirst = record.bCleared;
        entry.m_nSecond = record.BestTotal;
    }
    // Written after the record is updated, so the file gets the new values. It runs even when the
    // world has no record.
    SaveChallengeReported(SaveData());
}

bool cShellPlayHost::RetryAllowed()
{
    if (m_Manager.m_TitleItem == kTitleReplay) {
        return false;
    }
    const int32_t world = SaveData().m_nWorldNo;
    switch (m_Manager.m_GameMode) {
    case kGameStory:
        return SystemData.m_bStoryRetry && SaveData().IsWorldCleared(world);
    case kGameChallenge:
        // The order of the tests matters: the index must be known valid before the entry is read.
        // World 0 gives index -1 and so no retry.
        return SystemData.m_bChallengeRetry && SaveData().m_cgChallenge.IsValidIndex(world - 1) &&
               SaveData().m_cgChallenge[static_cast<size_t>(world - 1)].m_nFirst != 0;
    case kGameFree:
        return true;
    default:
        return false;
    }
}

std::string cShellPlayHost::RegistrationName()
{
    return m_Manager.Session().m_Options.m_strName;
}

std::string cShellPlayHost::LastUsedName()
{
    return SaveData().m_strRankingName;
}

void cShellPlayHost::SetLastUsedName(const std::string& name)
{
    SaveData().m_strRankingName = name;
}

std::string cShellPlayHost::EnterName(const std::string& start)
{
    // The request works on this copy, which starts as the proposed name. If it leaves the copy
    // alone the caller gets the proposal back, with no sign of whether it was confirmed.
    std::string name = start;
    m_Manager.Services().RequestNameEntry(name);
    return name;
}

void cShellPlayHost::AddRanking(int32_t genre, const std::string& name, int32_t value)
{
    // A genre without a table is passed over silently. The entry is in memory only until
    // SaveRankings writes it.
    if (cRankingTable* table = m_Manager.Session().m_Rankings.Table(genre)) {
        table->Insert(name, value);
    }
}

bool cShellPlayHost::SaveRankings()
{
    cRankingSet& rankings = m_Manager.Session().m_Rankings;
    // Any result but Failed counts as success. After a failure the reload replaces the rankings in
    // memory, so entries added since the last successful save are gone from the view as well.
    if (SaveRanking(rankings, m_Manager.m_GameMode, SaveData().m_strStageStem) != eRankingSave::Failed) {
        return true;
    }
    ::LoadRanking(rankings, m_Manager.m_GameMode, SaveData().m_strStageStem);
    return false;
}

void cShellPlayHost::BeginRankingView()
{
    // To be called once before the first RankingViewFrame. The step of 0 moves off a genre the
    // mode does not rank without advancing one that it does.
    SaveData().StepRankingGenre(m_Manager.m_GameMode, 0);
}

bool cShellPlayHost::RankingViewFrame(cPlayScene& scene)
{
    cDisplay& display = m_Manager.Session().m_Display;
    const int32_t mode = m_Manager.m_GameMode;
    cInput& input = Inputs().At(0);
    input.OneShotButtons(0);
    input.UpdateRepeat();
    // Ends the view at once: nothing is drawn in this frame, and a genre key pressed together with
    // decide has no effect.
    if (input.m_Buttons & kViewDecide) {
        PlaySe(kSeDecide);
        return true;
    }
    // With fewer than two ranked genres there is nothing to step to, so the key makes no sound
    // either.
    if ((input.m_Buttons & kViewGenre) && SystemData.CountEnabled(mode) >= 2) {
        PlaySe(kSePage);
        SaveData().StepRankingGenre(mode, 1);
    }
    // The play screen comes first because the ranking is drawn over it; the other way round it
    // would cover the table.
    scene.DrawPlay(kStillFrame);
    const int32_t genre = SaveData().m_nRankingGenre;
    const std::vector<int32_t>& places = scene.m_Results.m_RankPos;
    // -1 stands for no place. With 5 places, genre 2 gives places[2], while genre 5 or a negative
    // genre gives -1.
    const int32_t place =
        genre >= 0 && static_cast<size_t>(genre) < places.size() ? places[static_cast<size_t>(genre)] : -1;
    const sRankingCanvas canvas = GameRankingCanvas(DDBackBuffer(display), m_Surfaces.Row(kSurfaceAccessory),
                                                    m_Manager.Session().m_Fonts.Slots[1], mode);
    DrawRankingGenre(canvas, m_Manager.Session().m_Rankings, kRankingViewX, kRankingViewY, genre, place);
    return false;
}

void cShellPlayHost::DrawStageResults(const cStage& stage, const std::vector<int32_t>& places)
{
    cDisplay& display = m_Manager.Session().m_Display;
    const int32_t mode = m_Manager.m_GameMode;
    int32_t switches[kRankingGenres] = {};
    for (int32_t i = 0; i < kRankingGenres; ++i) {
        // A genre for which the stage has no switch counts as switched off.
        switches[i] = stage.m_Ranking.IsValidIndex(i) ? stage.m_Ranking[static_cast<size_t>(i)] : 0;
    }
    sStageResults results;
    ChooseShownGenres(results, SystemData, switches, mode, Flags().StageTestPlay != 0);
    const sRunTotals totals = RunTotals();
    // Position is the genre number: 0 score, 1 time left, 2 clear time, 3 HP left, 4 SP left. The
    // loop below pairs values[i] with places[i], so reordering this list would show a place beside
    // the wrong total.
    const int32_t values[kRankingGenres] = {totals.Score, totals.TimeLeft, totals.ClearTime, totals.HpLeft,
                                            totals.SpLeft};
    for (int32_t i = 0; i < kRankingGenres; ++i) {
        results.Values[i] = values[i];
        results.Places[i] = static_cast<size_t>(i) < places.size() ? places[static_cast<size_t>(i)] : -1;
    }
    const sRankingCanvas canvas = GameRankingCanvas(DDBackBuffer(display), m_Surfaces.Row(kSurfaceAccessory),
                                                    m_Manager.Session().m_Fonts.Slots[1], mode);
    ::DrawStageResults(canvas, kResultsX, kResultsY, results);
}
