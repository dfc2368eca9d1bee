// One frame of play (state 2): pause and replay keys, the frame's input, the
// play clock and time limit, then the sub-steps, then the drawing.

#include "data/stage/Stage.h"
#include "framework/Log.h"
#include "game/play/PlayScene.h"

namespace {

constexpr int32_t kMaxTimeLimit = 999;
constexpr int32_t kFramesPerSecond = 60;

}  // namespace

// Saves the state and sub-state for PauseMenu to return to. The callers switch to kPlayPause
// themselves, and only after this call, or the pause would save itself.
int cPlayScene::CheckPauseKey()
{
    if (!m_Host.IsKeyDown(kVkSpace)) {
        return 0;
    }
    m_Game.PlaySe(kSeMenu);
    m_SavedState = m_State;
    m_SavedSubState = m_SubState;
    return 1;
}

// Keeps the time in hundredths of a second at 60 frames a second: 90 frames give 150. It is worked
// out from the whole frame count each time, so rounding does not add up, and in 64 bits so the
// product cannot overflow.
void cPlayScene::CountPlayTime()
{
    if (m_PlayTime >= kMaxPlayTime) {
        return;
    }
    ++m_PlayFrames;
    const int64_t time = static_cast<int64_t>(m_PlayFrames) * 100 / 60;
    m_PlayTime = time > kMaxPlayTime ? kMaxPlayTime : static_cast<int32_t>(time);
}

// Changes the limit by delta on every 60th call and returns 1 when it is used up. With 1 second
// left and a delta of -1, the 60th call brings it to 0 and reports it.
int cPlayScene::CountDownTimeLimit(int32_t delta)
{
    if (m_Run.m_bNoTimeLimit) {
        return 0;
    }
    if (++m_SecondCounter < kFramesPerSecond) {
        return 0;
    }
    m_SecondCounter = 0;
    m_Run.m_TimeLimit += delta;
    // Only a positive delta can take the limit past its cap.
    if (m_Run.m_TimeLimit > kMaxTimeLimit) {
        m_Run.m_TimeLimit = kMaxTimeLimit;
        return 0;
    }
    if (m_Run.m_TimeLimit <= 0) {
        m_Run.m_TimeLimit = 0;
        return 1;
    }
    return 0;
}

void cPlayScene::HeroDies(cPlayer& hero, const char* szTrace)
{
    if (szTrace) {
        ErrorLogF("%s", szTrace);
    }
    m_Game.PlaySe(kSeHeroDeath);
    // Set before Die runs; from here on the sub-step's checks treat the hero as out of play.
    hero.m_bFinished = 1;
    if (hero.Die(m_World)) {
        EndStage();
    }
}

// Turns a result code into whether the sub-step may go on, after acting on the two codes that stop
// it.
bool cPlayScene::ActOnResult(int result)
{
    if (result == kPlayEndStage) {
        EndStage();
        return false;
    }
    if (result == kPlayDies) {
        HeroDies(m_Cast.Hero(), nullptr);
        return false;
    }
    return true;
}

int cPlayScene::PlayStep()
{
    // A false result means the frame was cut short by a pause, a death, a restart or the like, and
    // PlayStep then skips its drawing.
    if (UpdatePlay()) {
        DrawPlay(kPlayingFrame);
    }
    return 0;
}

bool cPlayScene::UpdatePlay()
{
    if (m_Host.StopRequested()) {
        m_Host.CloseMainWindow();
        return false;
    }
    if (CheckPauseKey()) {
        m_SubState = 0;
        m_State = kPlayPause;
        return false;
    }
    if (m_Host.CheckReplaySaveKeys()) {
        return false;
    }
    if (m_Hero.ReadFrameInput() == eFrameInput::ReplayEnded) {
        m_Host.RestoreStageStart(1);
        RestartStage(1);
        return false;
    }
    CountPlayTime();
    // The countdown stands first in the test, so the clock runs on even with no hero or a finished
    // one.
    if (CountDownTimeLimit(-1) && m_Cast.HasHero() && !m_Cast.Hero().m_bFinished) {
        HeroDies(m_Cast.Hero(), nullptr);
        return false;
    }
    // Cleared once a frame, ahead of all sub-steps, not once in each.
    if (m_Cast.HasHero()) {
        m_Cast.Hero().ResetFrameFlags();
    }
    for (cChara& chara : m_Cast.m_Charas) {
        if (!chara.m_bDead) {
            chara.ResetFrameFlags();
        }
    }
    // Counts from 1 because RunSubStep and RunShots do their once-a-frame removals in sub-step 1.
    for (int32_t i = 1; i <= m_Field.m_Values.N; ++i) {
        if (!RunSubStep(i)) {
            return false;
        }
    }
    return true;
}

void cPlayScene::UpdateActivity()
{
    if (m_Cast.HasHero()) {
        m_Cast.Hero().m_bActive = 1;
        m_Cast.Hero().m_bOnScreen = 1;
    }
    // The bits are cleared, then passed to CheckActionRange for each character that meets its
    // conditions, and only afterwards to DecideActs. The second loop must stay separate, so that a
    // decision does not depend on the order of the list.
    std::fill(m_GroupBits.begin(), m_GroupBits.end(), 0);
    m_Cast.m_bBlockCharasPresent = 0;
    for (cChara& chara : m_Cast.m_Charas) {
        if (m_Conditions.CheckCharaConditions(chara)) {
            chara.m_bActive = 1;
            // A dead block character does not count as present.
            if (chara.m_Chara.m_IsBlock != 0 && !chara.m_bDead) {
                m_Cast.m_bBlockCharasPresent = 1;
            }
            chara.m_bOnScreen = chara.IsOnScreen(m_Field) ? 1 : 0;
            chara.CheckActionRange(m_Field, m_GroupBits);
        } else {
            chara.m_bActive = 0;
            chara.m_bOnScreen = 0;
            chara.m_bInRange = 0;
        }
    }
    for (cChara& chara : m_Cast.m_Charas) {
        chara.m_bActs = (chara.m_bActive && chara.DecideActs(m_Field, m_GroupBits)) ? 1 : 0;
    }
    for (cItemActor& item : m_Cast.m_Items) {
        if (m_Conditions.CheckItemConditions(item)) {
            item.m_bActive = 1;
            item.m_bOnScreen = item.IsOnScreen(m_Field) ? 1 : 0;
        } else {
            item.m_bActive = 0;
            item.m_bOnScreen = 0;
        }
    }
    for (cShotActor& shot : m_Cast.m_Shots) {
        shot.m_bActive = 1;
        shot.m_bOnScreen = shot.IsOnScreen(m_Field) ? 1 : 0;
    }
}
