// The states of the play scene around play itself: ready banners, pause
// menu, stage end, continue menu and game over, and the hero's draw step
// that moves the scene on after a miss.

#include "data/stage/Stage.h"
#include "data/project/SystemData.h"
#include "game/engine/Draw.h"
#include "game/play/PlayScene.h"

namespace {

constexpr int32_t kBannerFrames = 80;
constexpr int32_t kClearDone = 200;
constexpr int32_t kMenuY = 272;
enum : uint16_t { kButtonDecide = 1, kButtonCancel = 2 };
enum : int32_t { kMsgPause = 19, kMsgContinue = 22, kMsgRankingKey = 27 };

}  // namespace

int cPlayScene::ReadyBanner()
{
    cPlayCanvas& canvas = Host().Canvas();
    const sGameFlags& flags = Host().Flags();
    DrawPlay(0, 1, 0, 1);
    if (!(flags.TestPlay && flags.StageTestPlay)) {
        if (flags.TitleItem == kTitleReplay) {
            if (++m_Banner[0] < kBannerFrames) {
                canvas.Blit(256, 224, 128, 32, kSurfaceWord, 0, 32);
                return 0;
            }
        } else {
            if (Stage().m_bShowStage && ++m_Banner[0] < kBannerFrames) {
                canvas.Blit(256, 224, 128, 32, kSurfaceWord, 0, 0);
                canvas.DrawNumber(384, 224, 32, 32, kSurfaceWord, 0, 128, 1, Host().AreaNumber());
                return 0;
            }
            if (Stage().m_bShowReady && ++m_Banner[1] < kBannerFrames) {
                canvas.Blit(280, 224, 80, 32, kSurfaceWord, 160, 0);
                return 0;
            }
        }
    }
    if (HasHero()) {
        Hero().m_Anime.RestartAnime(Hero().m_Chara.m_Fly ? 2 : 0, true);
    }
    m_Banner[0] = 0;
    m_State = kPlayRunning;
    return 0;
}

void cPlayScene::MenuCursor(int32_t lines, int32_t firstMessage)
{
    cInput& input = Host().Inputs().At(0);
    input.OneShotButtons(0);
    input.UpdateRepeat();
    const int32_t x = Host().Canvas().CenterTextX(320, firstMessage, lines, 1);
    Host().CursorMove(lines, x, kMenuY);
}

int cPlayScene::PauseMenu()
{
    if (Host().CheckReplaySaveKeys()) {
        return 0;
    }
    const bool bRetry = Host().RetryAllowed();
    const int32_t lines = bRetry ? 3 : 2;
    if (m_SubState == 0) {
        Host().CursorSet(1);
        m_SubState = 1;
    }
    MenuCursor(lines, kMsgPause);
    const uint16_t buttons = Host().Inputs().At(0).m_Buttons;
    if (buttons & kButtonDecide) {
        PlaySe(kSeDecide);
        switch (Host().CursorRow()) {
        case 0:
            m_State = kPlayLeave;
            if (lines == 3 && Host().Flags().StageTestPlay) {
                Host().CloseMainWindow();
            } else {
                Host().SetNextScene(kSceneTitle);
                m_SubState = 0;
            }
            return 0;
        case 1:
            m_bButtonWait = 1;
            m_State = m_SavedState;
            m_SubState = m_SavedSubState;
            return 0;
        case 2:
            m_bButtonWait = 1;
            Host().RestoreStageStart(1);
            SetStage(1, 0);
            m_SubState = 0;
            m_State = kPlayReady;
            return 0;
        default:
            break;
        }
    }
    if (buttons & kButtonCancel) {
        PlaySe(kSeCancel);
        m_bButtonWait = 1;
        m_State = m_SavedState;
        m_SubState = m_SavedSubState;
        return 0;
    }
    DrawPlay(0, 1, 0, 1);
    const int32_t x = Host().Canvas().CenterTextX(320, kMsgPause, lines, 1);
    Host().Canvas().DrawSystemMessage(x, kMenuY, kMsgPause, lines, 1);
    int32_t cx = 0, cy = 0;
    Host().CursorPos(cx, cy);
    Host().Canvas().Blit(cx, cy, 16, 16, kSurfaceAccessory, 64, 0);
    return 0;
}

int cPlayScene::StageEndStep()
{
    cPlayCanvas& canvas = Host().Canvas();
    const cStage& stage = Stage();
    const bool bAutoEnd = stage.m_bNoClearWait != 0;
    const int32_t mode = Host().RankingMode();
    if (!bAutoEnd) {
        if (CheckPauseKey()) {
            m_SubState = 0;
            m_State = kPlayPause;
            return 0;
        }
        Host().CheckReplaySaveKeys();
        if ((mode == 0 || mode == 1) && Host().IsKeyDown(kVkF3)) {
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
    cInput& input = Host().Inputs().At(0);
    input.OneShotButtons(0);
    input.UpdateRepeat();
    const bool bDone = m_Banner[0] >= kClearDone;
    if (bDone && (bAutoEnd || (input.m_Buttons & kButtonDecide))) {
        if (!bAutoEnd) {
            if (m_bNewRanking && (mode == 2 || mode == 3)) {
                RegisterRanking();
            } else {
                PlaySe(kSeDecide);
            }
        }
        Host().SetNextScene(DecideAfterStage());
        m_Banner[0] = 0;
        m_SubState = 0;
        m_State = kPlayLeave;
        return 0;
    }
    bool bRanked = false;
    for (int32_t pos : m_RankPos) {
        bRanked = bRanked || pos != -1;
    }
    if (!bAutoEnd && !m_bRegistered && bRanked && (mode == 0 || mode == 1)) {
        DrawPlay(0, 1, 0, 0);
        canvas.DrawCentredMessage(320, 456, kMsgRankingKey);
    } else {
        DrawPlay(0, 1, 0, 1);
    }
    if (stage.m_bShowClear) {
        m_Banner[0] += 4;
        if (m_Banner[0] < 100) {
            canvas.BlitSplit(256, 192, 128, 32, 4, 100 - m_Banner[0], kSurfaceWord, 0, 64, 0);
        } else {
            canvas.Blit(256, 192, 128, 32, kSurfaceWord, 0, 64);
        }
    } else {
        m_Banner[0] = kClearDone;
    }
    if (m_Banner[0] >= kClearDone && Host().Flags().RankingOn && !bAutoEnd) {
        Host().DrawStageResults(stage, m_RankPos);
    }
    return 0;
}

int cPlayScene::ContinueMenu()
{
    if (Host().CheckReplaySaveKeys()) {
        return 0;
    }
    if (m_SubState == 0) {
        Host().CursorSet(0);
        m_SubState = 1;
    }
    if (m_SubState != 1) {
        return 0;
    }
    MenuCursor(2, kMsgContinue);
    if (Host().Inputs().At(0).m_Buttons & kButtonDecide) {
        PlaySe(kSeDecide);
        if (Host().CursorRow() == 0) {
            SetStage(1, 0);
            m_State = kPlayReady;
        } else {
            Host().SetBackToMap();
            Host().SetNextScene(kSceneWorldMap);
            m_SubState = 0;
            m_State = kPlayLeave;
        }
        return 0;
    }
    DrawPlay(0, 1, 0, 1);
    const int32_t x = Host().Canvas().CenterTextX(320, kMsgContinue, 2, 1);
    Host().Canvas().DrawSystemMessage(x, kMenuY, kMsgContinue, 2, 1);
    int32_t cx = 0, cy = 0;
    Host().CursorPos(cx, cy);
    Host().Canvas().Blit(cx, cy, 16, 16, kSurfaceAccessory, 64, 0);
    return 0;
}

int cPlayScene::GameOverStep()
{
    if (CheckPauseKey()) {
        m_SubState = 0;
        m_State = kPlayPause;
        return 0;
    }
    if (Host().CheckReplaySaveKeys()) {
        return 0;
    }
    if (Host().Inputs().At(0).m_Buttons & kButtonDecide) {
        PlaySe(kSeDecide);
        Host().SetNextScene(kSceneTitle);
        m_State = kPlayLeave;
        return 0;
    }
    DrawPlay(0, 1, 0, 1);
    if (Stage().m_bShowGameOver) {
        Host().Canvas().Blit(248, 224, 144, 32, kSurfaceWord, 0, 96);
    }
    return 0;
}

void cPlayScene::HeroDrawStep(int32_t bFrozen)
{
    cDisplay& display = *Surfaces().pDisplay;
    if (!HasHero()) {
        return;
    }
    cPlayer& hero = Hero();
    hero.UpdateScreenRect(m_Field);
    DDSURFACEDATA* target = DDBackBuffer(display);
    if (!hero.m_bDead) {
        hero.DrawPicture(*this, target, bFrozen);
        hero.DrawHitBoxes(Host().Canvas(),
                          DDBitsPerPixel(display) == 8 && !DDIsDirect3D(display) && System().m_bColourAnimation);
        hero.DrawHpGauge(Surfaces(), target);
        hero.DrawSpGauge(Surfaces(), target);
        return;
    }
    // The miss is handled once, by the frame of play that ends the death:
    // the menus drawn over the dead hero after it leave it alone.
    if (!hero.DrawDeath(*this, target, bFrozen) || m_State != kPlayRunning) {
        return;
    }
    const sGameFlags& flags = Host().Flags();
    if (flags.TitleItem == kTitleReplay) {
        Host().RestoreStageStart(1);
        SetStage(1, 1);
        m_State = kPlayReady;
        return;
    }
    if (!UseLife()) {
        m_State = kPlayGameOver;
        return;
    }
    if (Stage().m_bTakeStatus) {
        Host().ForgetStockOnDeath();
    }
    Host().RestoreStageStart(0);
    if (flags.GameMode == kGameStory && System().m_bDeathToMap) {
        m_SubState = 0;
        m_State = kPlayContinue;
        return;
    }
    SetStage(1, 0);
    m_State = kPlayReady;
}
