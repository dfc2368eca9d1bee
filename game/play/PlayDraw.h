#pragma once
// The layers of the play screen drawn from the parts of the running stage:
// the background layers, the blocks, the stage characters, the status
// window, the time limit and the test-play caption. The play scene
// composes them in their order (cPlayScene::DrawPlay) with the hero, the
// overlays and the screen effects.

#include <cstdint>

#include "game/engine/SurfaceData.h"

class cChara;
class cPlayConditions;
class cPlayHost;
struct sStageViews;

// The stage's background layers behind the characters (bFront 0, over the
// dark screen colour when none of them covers the screen: none shows, or
// the first layer's picture could not be loaded) or in front of them (1),
// at the scroll position.
void DrawBackgrounds(const sStageViews& world, DDSURFACEDATA* lpTarget, int32_t bFront);

class cPlayPainter {
public:
    cPlayPainter(const sStageViews& world, cPlayConditions& conditions, cPlayHost& host)
        : m_World(world), m_Conditions(conditions), m_Host(host)
    {
    }

    // The offsets of the layers that scroll by themselves, one frame on.
    void ScrollBackgrounds();
    // The blocks of the grid on the screen behind the characters (bFront 0)
    // or in front of them (1), those whose appearance conditions hold.
    void DrawBlocks(DDSURFACEDATA* lpTarget, int32_t bFront);
    // One stage character's drawn frame: 1 when a dead character's death
    // effect has ended (the caller then takes it out).
    int CharaDrawStep(cChara& chara, int32_t bFrozen);
    void DrawStatusWindow(DDSURFACEDATA* lpTarget);
    // The seconds left (none without a time limit), with the warning sound
    // at the start of each second of the warning time when bWarning is set.
    void DrawTimeLimit(DDSURFACEDATA* lpTarget, int32_t bWarning, int32_t secondCounter);
    void DrawCaption(DDSURFACEDATA* lpTarget);

private:
    void DrawStatusItem(DDSURFACEDATA* lpTarget, int32_t item, int32_t x);

    const sStageViews& m_World;
    cPlayConditions& m_Conditions;
    cPlayHost& m_Host;
};
