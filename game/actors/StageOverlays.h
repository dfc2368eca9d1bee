#pragma once
// The overlays of the play screen that commands show: text objects (a
// message window is measured and drawn into its window surface), effect
// objects at a stage position and the hit sparks where two boxes meet, and
// picture objects with their surfaces. Stage play builds, draws and times
// them.

#include <cstdint>
#include <string>

#include "game/field/OverlaySetups.h"

struct sHitBox;

class iStageOverlays {
public:
    virtual ~iStageOverlays() = default;

    // A text object; the last one gone with its surface.
    virtual void ShowText(const sTextObjSetup& setup) = 0;
    virtual void DropLastText() = 0;
    // A 16 x 16 icon of a graphic rising over a character for a while.
    virtual void ShowItemIcon(int32_t charaId, int32_t kind, int32_t number, int32_t frame) = 0;
    // An effect object at a stage position, and every one gone.
    virtual void ShowEffect(const sEffectSetup& setup) = 0;
    virtual void ClearEffects() = 0;
    // A hit spark of the Effect table at the overlap of two boxes, enlarged
    // for a giant attacker (its size multiple).
    virtual void AddHitEffect(int32_t effectNo, const sHitBox& a, const sHitBox& b, int32_t multiple) = 0;
    // A picture file loaded at the end of the picture lists (false: it could
    // not be read, the game closes), shown, the last one gone with its
    // surface, every one gone.
    virtual bool LoadPicture(const std::string& path, int32_t& width, int32_t& height) = 0;
    virtual void ShowPicture(const sPictureSetup& setup) = 0;
    virtual void DropLastPicture() = 0;
    virtual void ClearPictures() = 0;
};
