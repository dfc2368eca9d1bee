#pragma once
// An item during play: one lying on the stage (placed or summoned) or the
// one a character carries. Its record copy holds the item commands that run
// when the hero takes it.

#include <cstdint>

#include "data/records/EdItem.h"
#include "game/actors/Actor.h"

struct DDSURFACEDATA;
class cStageData;
class cStageField;
struct sPlaySurfaces;
struct sStageViews;

class cItemActor : public cActor {
public:
    cItemActor();

    // From an item record (zoom 0 becomes 1 in the record itself), with the
    // box of the stage's item hit range centred in a 32 x 32 cell.
    void Setup(const sStageViews& world, cEdItem& record, int32_t id, int32_t bCarried);
    void PlaceOnCell(cStageField& field, int32_t column, int32_t row);
    // The box at a point (the top-left corner of a 32 x 32 box) with the
    // anchor offsets and the zoom's shift, without keeping it in the field.
    void PlaceAtPoint(cStageField& field, double x, double y);
    void OnScaleShiftY(const sStageViews& world, int32_t newZoom, int32_t oldZoom) override;
    // Its graphic at the draw rectangle (stretched when enlarged), then its
    // icon when it shows one; a frozen frame keeps the animation.
    void Draw(const sPlaySurfaces& surfaces, const cStageData& data, DDSURFACEDATA* lpTarget, int32_t bFrozen);

    cEdItem m_Item;
    int32_t m_bCarried = 0;
    int32_t m_bCondMet = 0;   // appearance conditions held once
};
