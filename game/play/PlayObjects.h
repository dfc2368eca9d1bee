#pragma once
// The short-lived overlays of the play screen that commands create: text
// objects (message windows and rising icons), effect objects (an animation
// of the Effect table at a stage position, also the hit sparks) and picture
// objects (a picture of the picture table at a stage position). The
// overlays of stage play (PlayOverlays.h) keep them in their lists, draw,
// time and remove them.
//
// Where it is filled:
//   TextObjects.cpp    text objects: building, variables in messages, drawing
//   EffectObjects.cpp  effect objects and hit sparks
//   Pictures.cpp       picture objects and the picture layers

#include <cstdint>
#include <string>

#include "framework/AnimeCounter.h"
#include "game/engine/SurfaceData.h"
#include "game/field/OverlaySetups.h"

class cPlayHost;
class cStageData;
class cStageField;
class cStageRun;
class iStageGame;
struct sHitBox;
struct sPlaySurfaces;
struct sStageViews;

class cTextObj {
public:
    cTextObj() = default;
    // Measures a message, makes its window surface in the text-surface
    // lists and draws it there; a surface that cannot be made closes the
    // game.
    cTextObj(const sStageViews& world, cPlayHost& host, const sTextObjSetup& setup);

    // One drawn frame; 1 when the object has ended (its window surface is
    // then gone from the lists).
    int Draw(const sStageViews& world, DDSURFACEDATA* lpTarget, int32_t bFrozen);
    // The message window and its text, into the window surface.
    void Render(const sPlaySurfaces& surfaces);
    // The window surface gone from the text-surface lists.
    void RemoveSurface(const sPlaySurfaces& surfaces);

    DDSURFACEDATA* m_pSurface = nullptr;   // kind 1: its entry in the text-surface list
    int32_t m_Kind = kTextPlaceholder;
    std::string m_Text;
    int32_t m_IconKind = 0;
    int32_t m_IconNo = 0;
    int32_t m_IconFrame = 0;
    int32_t m_Position = kTextAtCentre;
    int32_t m_CellX = 0;
    int32_t m_CellY = 0;
    int32_t m_OffsetX = 0;
    int32_t m_OffsetY = 0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_bKeepOnScreen = 0;
    int32_t m_DisplayMode = kShowUntilKey;
    int32_t m_CharaId = 0;
    int32_t m_FramesLeft = 0;
    int32_t m_bCountWhenFrozen = 0;
    int32_t m_bZoom = 0;
    double m_ZoomCounter = 0.0;

private:
    // The window's top-left on the screen; false when the character it
    // refers to is gone.
    bool Place(const sStageViews& world, int32_t& x, int32_t& y);
};

// The variable references of a message replaced by the variables' values:
// "#" then "C" (common) or "S" (stage) and the number 1 to 255, optionally
// "_" with a width digit, "z" (zero fill) and "p" (plus sign), ended by "."
// (dropped with it) or any other character. Other references stay.
std::string SubstituteVariables(iStageGame& game, const cStageRun& run, const std::string& text);

class cEffectObj {
public:
    cEffectObj() = default;
    // An effect of the command at a stage position with the given size; a
    // size other than the row's is drawn stretched.
    cEffectObj(cStageData& data, const sEffectSetup& setup);
    // A hit spark centred on the overlap of two boxes (none: at 0, 0), with
    // a jitter; enlarged k times for a giant attacker when the row allows.
    static cEffectObj CreateAtHit(const sStageViews& world, int32_t effectNo, const sHitBox& a, const sHitBox& b,
                                  int32_t multiple);

    void SetupAnime(cStageData& data, int32_t effectNo);
    // One drawn frame; 1 when the animation has ended.
    int Draw(const sStageViews& world, DDSURFACEDATA* lpTarget, int32_t bFrozen);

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
    cPictureObj() = default;
    explicit cPictureObj(const sPictureSetup& setup);

    // One drawn frame from its surface; 1 when its display time has run out.
    int Draw(const cStageField& field, DDSURFACEDATA* lpTarget, DDSURFACEDATA* lpSurface, int32_t bFrozen);

    int32_t m_PictureNo = 0;
    double m_X = 0.0;
    double m_Y = 0.0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_bScaled = 0;
    int32_t m_bFront = 0;
    int32_t m_DisplayMode = kShowUntilKey;
    int32_t m_FramesLeft = 0;
    int32_t m_bCountWhenFrozen = 0;
};

// One frame of a timed display: the frames left count down unless the
// frame is frozen and the object does not count frozen frames; true when
// the time has run out.
bool CountDisplayFrame(int32_t& framesLeft, int32_t bFrozen, int32_t bCountWhenFrozen);
