// The play scene's frame composed from its parts, in its fixed order:
// backgrounds behind, the pictures and blocks behind, the stage objects
// (by their Z layer when the stage uses Z), backgrounds and blocks in front,
// the hero's sight, the pictures in front, effect objects, texts, the screen
// effect, the status window, the time limit, the test-play caption and the
// screen colour change.

#include <algorithm>
#include <cstdint>

#include "data/project/SystemData.h"
#include "data/stage/Stage.h"
#include "game/actors/StageCast.h"
#include "game/engine/Draw.h"
#include "game/field/StageData.h"
#include "game/play/PlayScene.h"
#include "game/play/StageResources.h"

namespace {

constexpr int32_t kZLayers = 8;

int32_t ZLayer(int32_t z)
{
    return std::clamp(z, 0, kZLayers - 1);
}

}  // namespace

void cPlayScene::DrawPlay(const sPlayFrame& frame)
{
    const bool bLive = frame.bLive;
    const int32_t bFrozen = frame.bFrozen ? 1 : 0;
    cDisplay& display = *m_World.Surfaces.pDisplay;
    DDSURFACEDATA* target = DDBackBuffer(display);
    const sPlaySurfaces& s = m_World.Surfaces;
    DDSURFACEDATA* sheet = s.Row(kSurfaceShotSheet);
    DDSURFACEDATA* mirrored = s.Row(kSurfaceShotSheetMirrored);
    if (DDIsRedrawNeeded(sheet) || DDIsRedrawNeeded(mirrored)) {
        BuildShotSheets(s);
        DDClearRedrawReport(sheet);
        DDClearRedrawReport(mirrored);
    }
    if (m_Screen.m_ScreenEffect.m_EffectNo != 0) {
        DDUseVirBackBuffer(display, 1);
    }
    m_Painter.ScrollBackgrounds();
    DrawBackgrounds(m_World, target, 0);
    if (!bLive && m_State == kPlayPause && m_Data.System().m_bPauseHidesObjects) {
        DrawBackgrounds(m_World, target, 1);
        m_Screen.StepScreenTint(bFrozen);
        return;
    }
    m_Overlays.DrawPictures(target, 0, bFrozen);
    m_Painter.DrawBlocks(target, 0);
    DrawObjects(target, bFrozen);
    if (IsRefused()) {
        // The hero's miss restarted the stage, and memory refused it: no
        // stage is left to draw.
        return;
    }
    DrawBackgrounds(m_World, target, 1);
    m_Painter.DrawBlocks(target, 1);
    if (m_Cast.HasHero()) {
        m_Cast.Hero().DrawSight(m_Screen, m_Host.Canvas());
    }
    m_Overlays.DrawPictures(target, 1, bFrozen);
    m_Overlays.DrawEffectsAndTexts(target, bFrozen);
    m_Screen.ScreenEffect(bFrozen);
    m_Painter.DrawStatusWindow(target);
    m_Painter.DrawTimeLimit(target, frame.bWarning ? 1 : 0, m_SecondCounter);
    if (frame.bCaption) {
        m_Painter.DrawCaption(target);
    }
    m_Host.AnimateColours();
    m_Screen.StepScreenTint(bFrozen);
}

void cPlayScene::DrawObjects(DDSURFACEDATA* lpTarget, int32_t bFrozen)
{
    if (!m_Data.Stage().m_bUseZ) {
        DrawObjectLayer(lpTarget, bFrozen, -1);
        return;
    }
    for (int32_t z = 0; z < kZLayers; ++z) {
        DrawObjectLayer(lpTarget, bFrozen, z);
    }
}

void cPlayScene::DrawObjectLayer(DDSURFACEDATA* lpTarget, int32_t bFrozen, int32_t z)
{
    auto inLayer = [z](int32_t objectZ) { return z < 0 || ZLayer(objectZ) == z; };
    if (m_Cast.HasHero() && inLayer(m_Cast.Hero().m_Chara.m_Z)) {
        HeroDrawStep(bFrozen);
    }
    for (cItemActor& item : m_Cast.m_Items) {
        if (inLayer(item.m_Item.m_Z) && item.m_bOnScreen && !item.m_bCarried) {
            item.UpdateDrawRect(m_Field);
            item.Draw(m_World.Surfaces, m_Data, lpTarget, bFrozen);
        }
    }
    for (auto it = m_Cast.m_Charas.begin(); it != m_Cast.m_Charas.end();) {
        if (inLayer(it->m_Chara.m_Z) && m_Painter.CharaDrawStep(*it, bFrozen)) {
            it = m_Cast.RemoveChara(it);
        } else {
            ++it;
        }
    }
    for (cShotActor& shot : m_Cast.m_Shots) {
        if (inLayer(shot.m_Shot.m_Z) && shot.IsOnScreen(m_Field)) {
            shot.UpdateDrawRect(m_Field);
            shot.Draw(m_World.Surfaces, m_Data, lpTarget, bFrozen);
        }
    }
}
