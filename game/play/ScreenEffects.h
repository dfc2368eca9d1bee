#pragma once
// The whole play screen as commands change it: the running screen effect
// over the composed screen (moved, shaken, split, waved, blinked, turned,
// cut to a circle, zoomed, seen through a lens or pixelated), the screen
// colour change (ScreenTint.h), and the sight pictures around the hero.
//
// Where it is filled:
//   ScreenEffects.cpp  the screen effects
//   ScreenTint.cpp     the screen colour change, the sight surfaces

#include <cstdint>

#include "game/actors/StageScreen.h"
#include "game/engine/SurfaceData.h"
#include "game/field/EffectRun.h"
#include "game/play/ScreenTint.h"

class cPlayHost;
struct sStageViews;

class cScreenEffects : public iStageScreen {
public:
    cScreenEffects(const sStageViews& world, cPlayHost& host) : m_World(world), m_Host(host) {}

    void StartScreenEffect(int32_t effectNo, int32_t runType, int32_t bLoop) override;
    void SetScreenTint(const int32_t (&params)[kTintParamCount]) override;
    // The sight mask and stamp (surfaces 65 and 66) for the hero's sight.
    void MakeSightSurface() override;
    int32_t SightWidth() const override { return m_SightW; }
    int32_t SightHeight() const override { return m_SightH; }

    // The running screen effect over the composed screen, and one step of
    // the screen colour change, per drawn frame.
    void ScreenEffect(int32_t bFrozen);
    void StepScreenTint(int32_t bFrozen);
    // No screen effect and no colour change (a stage set up anew).
    void Clear();

    cEffectRun m_ScreenEffect;
    sScreenTint m_Tint;
    int32_t m_SightW = 0;
    int32_t m_SightH = 0;

private:
    // The fourteen screen effects, by type; 1 when the effect has ended.
    using ScreenEffectFn = int (cScreenEffects::*)(int32_t);
    static const ScreenEffectFn s_ScreenEffects[kScrEffTypeCount];
    int ScrEffNone(int32_t bFrozen);
    int ScrEffMove(int32_t bFrozen);
    int ScrEffShakeH(int32_t bFrozen);
    int ScrEffShakeV(int32_t bFrozen);
    int ScrEffSplitH(int32_t bFrozen);
    int ScrEffSplitV(int32_t bFrozen);
    int ScrEffWaveH(int32_t bFrozen);
    int ScrEffWaveV(int32_t bFrozen);
    int ScrEffBlink(int32_t bFrozen);
    int ScrEffRotate(int32_t bFrozen);
    int ScrEffCircle(int32_t bFrozen);
    int ScrEffZoom(int32_t bFrozen);
    int ScrEffLens(int32_t bFrozen);
    int ScrEffMosaic(int32_t bFrozen);
    int ScrEffShake(int32_t bFrozen, bool bVertical);
    int ScrEffSplit(int32_t bFrozen, bool bVertical);
    int ScrEffWave(int32_t bFrozen, bool bVertical);
    // The common frame: the screen copied to a work surface and the screen
    // cleared; the copy.
    DDSURFACEDATA* TakeScreen(int32_t workRow);
    // The clock of value runs between the definition's p2 and p3.
    int StepValue(int32_t bFrozen);
    // The hero's draw rectangle centre on the screen.
    void HeroCentre(int32_t& x, int32_t& y);

    const sStageViews& m_World;
    cPlayHost& m_Host;
};
