#pragma once
// The overlays of the play screen: the text, effect and picture objects
// commands show, each picture and message window with its surface in the
// surface lists the game gives. They are drawn and timed with the play
// screen, and leave their lists when their display ends.
//
// Where it is filled:
//   TextObjects.cpp    text objects: building, variables in messages, drawing
//   EffectObjects.cpp  effect objects and hit sparks
//   Pictures.cpp       picture objects and the picture layers

#include <cstdint>
#include <list>
#include <string>

#include "game/actors/StageOverlays.h"
#include "game/play/PlayObjects.h"

class cPlayHost;
struct sStageViews;

class cPlayOverlays : public iStageOverlays {
public:
    cPlayOverlays(const sStageViews& world, cPlayHost& host) : m_World(world), m_Host(host) {}

    void ShowText(const sTextObjSetup& setup) override;
    void DropLastText() override;
    void ShowItemIcon(int32_t charaId, int32_t kind, int32_t number, int32_t frame) override;
    void ShowEffect(const sEffectSetup& setup) override;
    void ClearEffects() override { m_Effects.clear(); }
    void AddHitEffect(int32_t effectNo, const sHitBox& a, const sHitBox& b, int32_t multiple) override;
    bool LoadPicture(const std::string& path, int32_t& width, int32_t& height) override;
    void ShowPicture(const sPictureSetup& setup) override;
    void DropLastPicture() override;
    void ClearPictures() override;

    // The pictures of one layer (0 behind the characters, 1 in front) drawn
    // and timed; the effect objects, then the text objects.
    void DrawPictures(DDSURFACEDATA* lpTarget, int32_t layer, int32_t bFrozen);
    void DrawEffectsAndTexts(DDSURFACEDATA* lpTarget, int32_t bFrozen);
    // Every text window surface gone (the text objects stay).
    void ClearTextSurfaces();
    // Every overlay and its surface gone (a stage set up anew).
    void Clear();

    std::list<cTextObj> m_Texts;
    std::list<cEffectObj> m_Effects;
    std::list<cPictureObj> m_Pictures;

private:
    // The last picture surface released and gone from the lists.
    void DropLastPictureSurface();

    const sStageViews& m_World;
    cPlayHost& m_Host;
};
