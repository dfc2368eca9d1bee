#pragma once
// What one run of the game keeps from scene to scene: owned by the scene
// manager, reached by the scenes and the play host through it.

#include <cstdint>

#include "data/stage/Stage.h"

class cGameSession {
public:
    // The stage being played: as read from its file, then set up for play
    // and changed by it.
    cStage m_StageInPlay;
    // The settings of that stage alone as they were read, which play leaves
    // unchanged: what a replay stores with its input.
    cStage m_ReplaySettings;

    // The title menu's left edge: picture mode moves it for the rest of
    // the run.
    int32_t m_TitleMenuX = 192;
    // Frames the world map has drawn its hero, for the hero's two pictures
    // of 40 frames each.
    int32_t m_MapHeroFrames = 0;
};
