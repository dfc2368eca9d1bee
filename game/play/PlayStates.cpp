// The states of the play scene around play itself: ready banners, pause
// menu, stage end, continue menu and game over, and the hero's draw step
// that moves the scene on after a miss.

#include "data/project/SystemData.h"
#include "data/stage/Stage.h"
#include "game/engine/Draw.h"
#include "game/play/PlayScene.h"

namespace {

// The counters are raised before they are compared, so a banner shows for 79 frames and the 80th
// moves on.
constexpr int32_t kBannerFrames = 80;
// StageEndStep adds 4 a frame, so this count is reached after 50 frames.
constexpr int32_t kClearDone = 200;
constexpr int32_t kMenuY = 272;
enum : uint16_t { kButtonDecide = 1, kButtonCancel = 2 };
// Each menu number is the first of a run: the pause menu draws 2 or 3 messages from 19 on, the
// continue menu 2 from 22 on.
enum : int32_t { kMsgPause = 19, kMsgContinue = 22, kMsgRankingKey = 27 };

// The cells of Word.bmp the states show, and the menus' cursor cell of
// Accessory.bmp.
constexpr sSurfaceCell kStageBanner{kSurfaceWord, 0, 0, 128, 32};
constexpr sSurfaceCell kReplayBanner{kSurfaceWord, 0, 32, 128, 32};
constexpr sSurfaceCell kClearBanner{kSurfaceWord, 0, 64, 128, 32};
constexpr sSurfaceCell kGameOverBanner{kSurfaceWord, 0, 96, 144, 32};
constexpr sSurfaceCell kAreaDigit{kSurfaceWord, 0, 128, 32, 32};
constexpr sSurfaceCell kReadyBanner{kSurfaceWord, 160, 0, 80, 32};
constexpr sSurfaceCell kMenuCursorCell{kSurfaceAccessory, 64, 0, 16, 16};
// The clear banner closes in from strips of 4 rows.
constexpr int32_t kClearStrip = 4;

}  // namespace

// Holds play on a still frame until the banners have run, then hands over to kPlayRunning. A
// replay shows one banner; otherwise the stage banner and the ready banner follow each other, each
// only if the stage asks for it. A test play of a single stage skips them all.
int cPlayScene::ReadyBanner()
{
    cPlayCanvas& canvas = m_Host.Canvas();
    const sGameFlags& flags = m_Host.Flags();
    DrawPlay(kStillFrame);
    if (!(flags.TestPlay && flags.StageTestPlay)) {
        if (flags.TitleItem == kTitleReplay) {
            if (++m_Banner[0] < kBannerFrames) {
                canvas.Blit(256, 224, kReplayBanner);
                return 0;
            }
        } else {
            // Once this count has passed the limit the test stays false, so later frames fall
            // through to the ready banner.
            if (m_Data.Stage().m_bShowStage && ++m_Banner[0] < kBannerFrames) {
                canvas.Blit(256, 224, kStageBanner);
                canvas.DrawNumber(384, 224, kAreaDigit, 1, m_Host.AreaNumber());
                return 0;
            }
            if (m_Data.Stage().m_bShowReady && ++m_Banner[1] < kBannerFrames) {
                canvas.Blit(280, 224, kReadyBanner);
                return 0;
            }
        }
    }
    if (m_Cast.HasHero()) {
        m_Cast.Hero().m_Anime.RestartAnime(m_Cast.Hero().m_Chara.m_Fly ? 2 : 0, true);
    }
    // StageEndStep counts its clear banner in the same slot.
    m_Banner[0] = 0;
    m_State = kPlayRunning;
    return 0;
}

// Reads pad 0 and moves the cursor for a menu of the given number of lines. The menus call it
// before they test m_Buttons, so that a choice goes by this frame's input and cursor row.
void cPlayScene::MenuCursor(int32_t lines, int32_t firstMessage)
{
    cInput& input = m_Host.Inputs().At(0);
    input.OneShotButtons(0);
    input.UpdateRepeat();
    const int32_t x = m_Host.Canvas().CenterTextX(320, firstMessage, lines, 1);
    m_Host.CursorMove(lines, x, kMenuY);
}

// Handles the choice first and draws last, so the menu is not drawn on the frame that leaves it.
// Row 0 leaves the scene, row 1 resumes, and row 2 restarts the stage and exists only when a retry
// is allowed.
int cPlayScene::PauseMenu()
{
    if (m_Host.CheckReplaySaveKeys()) {
        return 0;
    }
    const bool bRetry = m_Host.RetryAllowed();
    const int32_t lines = bRetry ? 3 : 2;
    if (m_SubState == 0) {
        // The cursor starts on row 1, which resumes play.
        m_Host.CursorSet(1);
        m_SubState = 1;
    }
    MenuCursor(lines, kMsgPause);
    const uint16_t buttons = m_Host.Inputs().At(0).m_Buttons;
    if (buttons & kButtonDecide) {
        m_Game.PlaySe(kSeDecide);
        switch (m_Host.CursorRow()) {
        case 0:
            m_State = kPlayLeave;
            // A stage test play with the retry row closes the window here; any other case goes
            // back to the title.
            if (lines == 3 && m_Host.Flags().StageTestPlay) {
                m_Host.CloseMainWindow();
            } else {
                m_Host.SetNextScene(kSceneTitle);
                m_SubState = 0;
            }
            return 0;
        case 1:
            m_Hero.m_bButtonWait = 1;
            // CheckPauseKey saved this pair. Restoring the sub-state too lets an interrupted state
            // go on where it was: a clear banner paused at count 60 continues at 64, as
            // StageEndStep does not zero its count again.
            m_State = m_SavedState;
            m_SubState = m_SavedSubState;
            return 0;
        case 2:
            m_Hero.m_bButtonWait = 1;
            // The saved start has to be back in place before RestartStage runs.
            m_Host.RestoreStageStart(1);
            m_SubState = 0;
            RestartStage(0);
            return 0;
        default:
            break;
        }
    }
    if (buttons & kButtonCancel) {
        m_Game.PlaySe(kSeCancel);
        m_Hero.m_bButtonWait = 1;
        m_State = m_SavedState;
        m_SubState = m_SavedSubState;
        return 0;
    }
    DrawPlay(kStillFrame);
    const int32_t x = m_Host.Canvas().CenterTextX(320, kMsgPause, lines, 1);
    m_Host.Canvas().DrawSystemMessage(x, kMenuY, kMsgPause, lines, 1);
    int32_t cx = 0, cy = 0;
    m_Host.CursorPos(cx, cy);
    m_Host.Canvas().Blit(cx, cy, kMenuCursorCell);
    return 0;
}

// Runs the clear banner, then waits for the decide button, or leaves by itself when the stage has
// m_bNoClearWait. In that automatic case the pause, replay and ranking keys are not looked at.
int cPlayScene::StageEndStep()
{
    cPlayCanvas& canvas = m_Host.Canvas();
    const cStage& stage = m_Data.Stage();
    const bool bAutoEnd = stage.m_bNoClearWait != 0;
    const int32_t mode = m_Host.RankingMode();
    if (!bAutoEnd) {
        if (CheckPauseKey()) {
            m_SubState = 0;
            m_State = kPlayPause;
            return 0;
        }
        m_Host.CheckReplaySaveKeys();
        // Modes 0 and 1 register on a key press; modes 2 and 3 do so below, when the player leaves
        // with a new ranking.
        if ((mode == 0 || mode == 1) && m_Host.IsKeyDown(kVkF3)) {
            RegisterRanking();
        }
    }
    if (m_SubState == 0) {
        m_Banner[0] = 0;
        m_SubState = 1;
    }
    if (m_SubState != 1) {
        return 0;
    }
    cInput& input = m_Host.Inputs().At(0);
    input.OneShotButtons(0);
    input.UpdateRepeat();
    // Tests the count left by the frame before, so even a stage without a clear banner is drawn
    // once before it can end.
    const bool bDone = m_Banner[0] >= kClearDone;
    if (bDone && (bAutoEnd || (input.m_Buttons & kButtonDecide))) {
        if (!bAutoEnd) {
            if (m_Results.m_bNewRanking && (mode == 2 || mode == 3)) {
                RegisterRanking();
            } else {
                m_Game.PlaySe(kSeDecide);
            }
        }
        m_Host.SetNextScene(m_Results.DecideAfterStage());
        m_Banner[0] = 0;
        m_SubState = 0;
        m_State = kPlayLeave;
        return 0;
    }
    // A position of -1 means no rank, so one other value is enough to offer the ranking key.
    bool bRanked = false;
    for (int32_t pos : m_Results.m_RankPos) {
        bRanked = bRanked || pos != -1;
    }
    if (!bAutoEnd && !m_Results.m_bRegistered && bRanked && (mode == 0 || mode == 1)) {
        DrawPlay({.bCaption = false});
        canvas.DrawCentredMessage(320, 456, kMsgRankingKey);
    } else {
        DrawPlay(kStillFrame);
    }
    if (stage.m_bShowClear) {
        // The split offset shrinks by 4 a frame: 96 at count 4, then 92, down to 4 at count 96.
        // From count 100 on the banner is drawn whole.
        m_Banner[0] += 4;
        if (m_Banner[0] < 100) {
            canvas.BlitSplit(256, 192, kClearBanner, {kClearStrip, 100 - m_Banner[0], false});
        } else {
            canvas.Blit(256, 192, kClearBanner);
        }
    } else {
        // Without a banner the wait counts as over at once.
        m_Banner[0] = kClearDone;
    }
    if (m_Banner[0] >= kClearDone && m_Host.Flags().RankingOn && !bAutoEnd) {
        m_Host.DrawStageResults(stage, m_Results.m_RankPos);
    }
    return 0;
}

// HeroDrawStep has already restored the stage start before it opens this menu, so row 0 only needs
// to restart the stage. Row 1 goes to the world map.
int cPlayScene::ContinueMenu()
{
    if (m_Host.CheckReplaySaveKeys()) {
        return 0;
    }
    if (m_SubState == 0) {
        m_Host.CursorSet(0);
        m_SubState = 1;
    }
    if (m_SubState != 1) {
        return 0;
    }
    MenuCursor(2, kMsgContinue);
    if (m_Host.Inputs().At(0).m_Buttons & kButtonDecide) {
        m_Game.PlaySe(kSeDecide);
        if (m_Host.CursorRow() == 0) {
            RestartStage(0);
        } else {
            m_Host.SetBackToMap();
            m_Host.SetNextScene(kSceneWorldMap);
            m_SubState = 0;
            m_State = kPlayLeave;
        }
        return 0;
    }
    DrawPlay(kStillFrame);
    const int32_t x = m_Host.Canvas().CenterTextX(320, kMsgContinue, 2, 1);
    m_Host.Canvas().DrawSystemMessage(x, kMenuY, kMsgContinue, 2, 1);
    int32_t cx = 0, cy = 0;
    m_Host.CursorPos(cx, cy);
    m_Host.Canvas().Blit(cx, cy, kMenuCursorCell);
    return 0;
}

int cPlayScene::GameOverStep()
{
    if (CheckPauseKey()) {
        m_SubState = 0;
        m_State = kPlayPause;
        return 0;
    }
    if (m_Host.CheckReplaySaveKeys()) {
        return 0;
    }
    if (m_Host.Inputs().At(0).m_Buttons & kButtonDecide) {
        m_Game.PlaySe(kSeDecide);
        m_Host.SetNextScene(kSceneTitle);
        m_State = kPlayLeave;
        return 0;
    }
    DrawPlay(kStillFrame);
    if (m_Data.Stage().m_bShowGameOver) {
        m_Host.Canvas().Blit(248, 224, kGameOverBanner);
    }
    return 0;
}

// Called from inside DrawPlay, yet it may change m_State or restart the stage, so DrawPlay checks
// IsRefused once the objects are drawn.
void cPlayScene::HeroDrawStep(int32_t bFrozen)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    if (!m_Cast.HasHero()) {
        return;
    }
    cPlayer& hero = m_Cast.Hero();
    hero.UpdateScreenRect(m_Field);
    DDSURFACEDATA* target = DDBackBuffer(display);
    if (!hero.m_bDead) {
        hero.DrawPicture(m_World, target, bFrozen);
        hero.DrawHitBoxes(m_Host.Canvas(),
                          DDBitsPerPixel(display) == 8 && !DDIsDirect3D(display) && m_Data.System().m_bColourAnimation);
        hero.DrawHpGauge(m_World.Surfaces, target);
        hero.DrawSpGauge(m_World.Surfaces, target);
        return;
    }
    // The miss is handled once, by the frame of play that ends the death:
    // the menus drawn over the dead hero after it leave it alone.
    if (!hero.DrawDeath(m_World, target, bFrozen) || m_State != kPlayRunning) {
        // DrawDeath stands first in the test so that the dead hero is still drawn in the other
        // states.
        return;
    }
    const sGameFlags& flags = m_Host.Flags();
    // A miss in a replay starts the replayed stage again and uses no life.
    if (flags.TitleItem == kTitleReplay) {
        m_Host.RestoreStageStart(1);
        RestartStage(1);
        return;
    }
    // With no life left the stage start is not restored.
    if (!UseLife()) {
        m_State = kPlayGameOver;
        return;
    }
    if (m_Data.Stage().m_bTakeStatus) {
        m_Host.ForgetStockOnDeath();
    }
    m_Host.RestoreStageStart(0);
    if (flags.GameMode == kGameStory && m_Data.System().m_bDeathToMap) {
        // ContinueMenu places its cursor only when it finds sub-state 0.
        m_SubState = 0;
        m_State = kPlayContinue;
        return;
    }
    RestartStage(0);
}
