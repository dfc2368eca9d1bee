#include "game/play/PlayScene.h"

#include <string>

#include "data/stage/Stage.h"
#include "framework/Log.h"

const SceneStates<cPlayScene, kPlayStateCount> cPlayScene::s_States = MakeSceneStates<cPlayScene>(
    &cPlayScene::ReadyBanner, &cPlayScene::PlayStep, &cPlayScene::PauseMenu, &cPlayScene::StageEndStep,
    &cPlayScene::ContinueMenu, &cPlayScene::GameOverStep);

cPlayScene::cPlayScene(cPlayHost* pHost) : cPlayContext(pHost)
{
    Host().ForgetStageMusic();
    m_State = -1;
}

cPlayScene::~cPlayScene()
{
    ReleasePlaySurfaces();
}

int cPlayScene::Frame()
{
    return RunSceneStates(*this, s_States);
}

void cPlayScene::Enter()
{
    m_RankPos.resize(kRankingCount, 0);
    m_RankValue.resize(kRankingCount, 0);
    if (!Host().CameFromPlay()) {
        if (!LoadPlaySurfaces(false)) {
            Host().CloseMainWindow();
            return;
        }
        ResetPlay();
        UseLife();
    } else if (!LoadPlaySurfaces(true)) {
        Host().CloseMainWindow();
        return;
    }
    SetStage(0, 1);
    Host().CursorSet(0);
    m_SubState = 0;
}

void cPlayScene::ResetPlay()
{
    Host().ResetLives();
    m_Values.ScoreTotal = 0;
    Host().ZeroRunScores();
    m_ScrollX.m_Position = 0.0;
    m_ScrollY.m_Position = 0.0;
    m_SubState = 0;
    m_Banner[0] = m_Banner[1] = 0;
    m_bButtonWait = 0;
    m_TimeLimit = 0;
    m_bRegistered = 0;
    m_Texts.clear();
    const sGameFlags& flags = Host().Flags();
    if (flags.TitleItem != kTitleReplay) {
        Host().ClearReplayLogs();
    }
    if (flags.StageTestPlay) {
        Host().SetAreaNumber(1);
    }
    if (flags.RankingOn) {
        Host().LoadRanking();
    }
}

int cPlayScene::UseLife()
{
    if (Host().Flags().StageTestPlay) {
        return 1;
    }
    const int32_t lives = Host().Lives();
    if (lives == kUnlimitedLives) {
        return 1;
    }
    if (lives <= 0) {
        return 0;
    }
    Host().SetLives(lives - 1);
    return 1;
}

int cPlayScene::FadeIn()
{
    DrawPlay(0, 1, 0, 1);
    if (Host().Canvas().FadeIn()) {
        m_State = kPlayReady;
    }
    return 0;
}

int cPlayScene::Leave()
{
    DrawPlay(0, 1, 0, 1);
    if (!Host().Canvas().FadeOut()) {
        return 0;
    }
    Host().Canvas().FillRect(0, 0, kViewWidth, kViewHeight, 16);
    if (Host().Flags().TitleItem == kTitleFree && !Host().RestartFreePlay(Stage().m_FilePath)) {
        Host().CloseMainWindow();
    }
    Host().SetFrameRate(60);
    Host().SwitchToNextScene();
    m_State = -1;
    return 0;
}

void cPlayScene::RunCommandWait()
{
    Host().RunPauseWait(*this);
}

int cPlayScene::PauseWaitFrame(cInput& input)
{
    input.UpdateRings();
    input.OneShotButtons(0);
    if (Host().CheckReplaySaveKeys()) {
        return 0;
    }
    cCommandWait& wait = m_CmdWait;
    if (wait.m_KeyDelay > 0) {
        --wait.m_KeyDelay;
    } else if (wait.m_bWaitKey) {
        const bool bWasDown = (input.PastWord(1, 1) & 1) != 0;
        if (!bWasDown && (input.m_Buttons & 1)) {
            PlaySe(wait.m_Kind == kWaitMessage ? kSeMessageNext : kSeDecide);
            m_bButtonWait = 1;
            m_bKeyUsed = 1;
            return 1;
        }
    } else if (--wait.m_Frames < 0) {
        return 1;
    }
    DrawPlay(0, 1, 0, 1);
    return 0;
}
