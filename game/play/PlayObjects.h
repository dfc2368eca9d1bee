#pragma once
// The short-lived overlays of the play screen that commands create: text
// objects (message windows and rising icons), effect objects (an animation
// of the Effect table at a stage position, also the hit sparks) and picture
// objects. Their building, timing and drawing are made with the play
// screen's drawing; these records hold what the commands and stage play
// give them.

#include <cstdint>
#include <string>

#include "framework/AnimeCounter.h"

class cTextObj {
public:
    int32_t m_Kind = 0;        // 0 placeholder during a game wait, 1 message, 2 graphic icon, 3 accessory icon
    std::string m_Text;
    int32_t m_IconKind = 0;
    int32_t m_IconNo = 0;
    int32_t m_IconFrame = 0;
    int32_t m_Position = 0;
    int32_t m_CellX = 0;
    int32_t m_CellY = 0;
    int32_t m_OffsetX = 0;
    int32_t m_OffsetY = 0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_bKeepOnScreen = 0;
    int32_t m_DisplayMode = 0;  // 0 until the advance key, 1 until the stage ends, 2 timed
    int32_t m_CharaId = 0;
    int32_t m_FramesLeft = 0;
    int32_t m_bCountWhenFrozen = 0;
    int32_t m_bZoom = 0;
    double m_ZoomCounter = 0.0;
};

class cEffectObj {
public:
    int32_t m_EffectNo = 0;
    double m_X = 0.0;
    double m_Y = 0.0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_bScaled = 0;
    cAnimeCounter m_Anime;
    int32_t m_bWait = 0;
};

class cPictureObj {
public:
    int32_t m_PictureNo = 0;
    int32_t m_X = 0;
    int32_t m_Y = 0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_bFront = 0;
    int32_t m_Scale = 100;
    int32_t m_DisplayType = 0;
    int32_t m_Frames = 0;
    int32_t m_bPause = 0;
};
