/*
 * Builds the parts of the play scene around one shared view and takes the scene from entry through
 * fade-in to leaving. Entry and RestartStage run their set-up through RunSetUp, which turns
 * std::bad_alloc into a refusal of the stage; Leave then reads m_Refusal to choose how the scene
 * ends. Command waits run here too: HoldGame hands control to the host, which draws through
 * PauseWaitFrame until that returns 1.
 */
#include "game/play/PlayScene.h"

#include <new>
#include <string>

#include "data/stage/Stage.h"
#include "framework/Log.h"
#include "game/play/StageResources.h"

// The order must match states 1 to 6, kPlayReady to kPlayGameOver; states 0 and 7 are the FadeIn
// and Leave overrides.
const SceneStates<cPlayScene, kPlayStateCount> cPlayScene::s_States = MakeSceneStates<cPlayScene>(
    &cPlayScene::ReadyBanner, &cPlayScene::PlayStep, &cPlayScene::PauseMenu, &cPlayScene::StageEndStep,
    &cPlayScene::ContinueMenu, &cPlayScene::GameOverStep);

// Members are built in the order the header declares them, not the order written here. m_World
// names parts that do not exist yet, so a part's constructor must not use a later one through it.
cPlayScene::cPlayScene(cPlayHost& host)
    : m_Host(host),
      m_World{m_Field, m_Data, m_Cast, m_Run, m_Rules, m_Spawner, m_Overlays, m_Screen, m_Game, host.Surfaces()},
      m_Cast(m_Run.m_Current),
      m_Conditions(m_World),
      m_Field(m_Conditions),
      m_Blocks(m_World),
      m_Interactions(m_World),
      m_Spawner(m_World, m_Blocks, m_Conditions),
      m_Overlays(m_World, host),
      m_Screen(m_World, host),
      m_Game(host, *this),
      m_Rules(m_Conditions, m_Blocks, m_Interactions),
      m_Hero(m_World, host, m_Interactions),
      m_Results(m_World, host, m_Overlays),
      m_Painter(m_World, m_Conditions, host),
      m_GroupBits(kGroupCount, 0)
{
    m_Host.ForgetStageMusic();
    m_State = -1;
}

cPlayScene::~cPlayScene()
{
    // What the stage made for play goes with the scene, with the surfaces
    // of the picture and text objects.
    ReleasePlaySurfaces(m_World.Surfaces);
    m_Overlays.ClearPictures();
    m_Overlays.ClearTextSurfaces();
}

int cPlayScene::Frame()
{
    return RunSceneStates(*this, s_States);
}

void cPlayScene::Enter()
{
    // The result can be dropped: on failure RefuseStage has already set kPlayLeave.
    RunSetUp([this] { EnterPlay(); });
}

void cPlayScene::EnterPlay()
{
    PrepareStage();
    m_Results.m_RankPos.resize(kRankingCount, 0);
    m_Results.m_RankValue.resize(kRankingCount, 0);
    // Coming from play, only the backgrounds are loaded and no life is spent; skipping ResetPlay
    // leaves the host's lives and run totals as they were.
    if (!m_Host.CameFromPlay()) {
        if (!LoadPlaySurfaces(m_World.Surfaces, m_Data, m_Host, ePlaySurfaceSet::Whole)) {
            m_Host.CloseMainWindow();
            return;
        }
        ResetPlay();
        UseLife();
    } else if (!LoadPlaySurfaces(m_World.Surfaces, m_Data, m_Host, ePlaySurfaceSet::Backgrounds)) {
        m_Host.CloseMainWindow();
        return;
    }
    SetStage(0, 1);
    m_Host.CursorSet(0);
    m_SubState = 0;
}

void cPlayScene::ResetPlay()
{
    m_Host.ResetLives();
    m_Field.m_Values.ScoreTotal = 0;
    m_Host.SetRunTotals(sRunTotals());
    m_Field.m_ScrollX.m_Position = 0.0;
    m_Field.m_ScrollY.m_Position = 0.0;
    m_SubState = 0;
    m_Banner[0] = m_Banner[1] = 0;
    m_Hero.m_bButtonWait = 0;
    m_Run.m_TimeLimit = 0;
    m_Results.m_bRegistered = 0;
    m_Overlays.m_Texts.clear();
    const sGameFlags& flags = m_Host.Flags();
    if (flags.TitleItem != kTitleReplay) {
        m_Host.ClearReplayLogs();
    }
    if (flags.StageTestPlay) {
        m_Host.SetAreaNumber(1);
    }
    if (flags.RankingOn) {
        m_Host.LoadRanking();
    }
}

// Returns 1 when play may go on. With 1 life left it stores 0 and still returns 1; the next call
// finds 0, takes nothing and returns 0.
int cPlayScene::UseLife()
{
    if (m_Host.Flags().StageTestPlay) {
        return 1;
    }
    const int32_t lives = m_Host.Lives();
    if (lives == kUnlimitedLives) {
        return 1;
    }
    if (lives <= 0) {
        return 0;
    }
    m_Host.SetLives(lives - 1);
    return 1;
}

int cPlayScene::FadeIn()
{
    DrawPlay(kStillFrame);
    if (m_Host.Canvas().FadeIn()) {
        m_State = kPlayReady;
    }
    return 0;
}

bool cPlayScene::RunSetUp(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::bad_alloc&) {
        RefuseStage();
        return false;
    }
}

void cPlayScene::RestartStage(int32_t bNewMusic)
{
    // Setting kPlayReady after a refusal would overwrite kPlayLeave and start play on a stage
    // already cleared.
    if (RunSetUp([this, bNewMusic] { SetStage(1, bNewMusic); })) {
        m_State = kPlayReady;
    }
}

void cPlayScene::RefuseStage()
{
    // What the set-up made goes first, so that the refusal has memory to
    // tell it with; the host lets the stage itself go.
    m_Cast.ClearObjects();
    m_Cast.m_Players.clear();
    m_Field.m_Blocks.Clear();
    m_Overlays.Clear();
    ReleasePlaySurfaces(m_World.Surfaces);
    // A copy, since the host lets the stage go during the call that is given this path.
    const std::string path = m_Data.Stage().m_FilePath;
    m_Refusal = m_Host.RefuseStage(path) ? eStageRefusal::GoesOn : eStageRefusal::Closes;
    m_State = kPlayLeave;
}

int cPlayScene::Leave()
{
    // A refused stage has nothing of play left to draw: the screen goes
    // black at once.
    if (!IsRefused()) {
        DrawPlay(kStillFrame);
        if (!m_Host.Canvas().FadeOut()) {
            return 0;
        }
    }
    m_Host.Canvas().FillRect(0, 0, kViewWidth, kViewHeight, 16);
    // m_State stays kPlayLeave, so further calls only paint the screen again and never switch
    // scenes.
    if (m_Refusal == eStageRefusal::Closes) {
        return 0;
    }
    if (!IsRefused() && m_Host.Flags().TitleItem == kTitleFree && !m_Host.RestartFreePlay(m_Data.Stage().m_FilePath)) {
        m_Host.CloseMainWindow();
    }
    m_Host.SetFrameRate(60);
    m_Host.SwitchToNextScene();
    m_State = -1;
    return 0;
}

void cPlayScene::HoldGame(int32_t kind, int32_t bWaitKey, int32_t frames, int32_t bNoKeyDelay)
{
    m_CmdWait.Set(kind, bWaitKey, frames, bNoKeyDelay);
    m_Host.RunPauseWait(*this);
}

int cPlayScene::PauseWaitFrame(cInput& input)
{
    input.UpdateRings();
    input.OneShotButtons(0);
    // This return comes before the counters, so such a frame uses up none of the wait.
    if (m_Host.CheckReplaySaveKeys()) {
        return 0;
    }
    cCommandWait& wait = m_CmdWait;
    // The delay runs out first, for timed waits as well as key waits.
    if (wait.m_KeyDelay > 0) {
        --wait.m_KeyDelay;
    } else if (wait.m_bWaitKey) {
        // Only a fresh press ends the wait; a button still held from before does not.
        const bool bWasDown = (input.PastWord(1, 1) & 1) != 0;
        if (!bWasDown && (input.m_Buttons & 1)) {
            m_Game.PlaySe(wait.m_Kind == kWaitMessage ? kSeMessageNext : kSeDecide);
            m_Hero.m_bButtonWait = 1;
            m_bKeyUsed = 1;
            return 1;
        }
    } else if (--wait.m_Frames < 0) {
        // With m_Frames at 2 the count goes 1, 0, -1: two frames are drawn and the third call ends
        // the wait.
        return 1;
    }
    DrawPlay(kStillFrame);
    return 0;
}

void cPlayScene::RegisterRanking()
{
    if (m_Results.RegisterRanking()) {
        m_Host.ShowRankings(*this);
    }
}

void cPlayScene::EndStage()
{
    m_Results.FinishStage(m_PlayTime);
    m_State = kPlayStageEnd;
}
