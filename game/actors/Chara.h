#pragma once
// A stage character: every character during play that is not the hero,
// placed from the stage's character layer or summoned by a command. Sized
// from its record and the stage's enemy hit ranges, it thinks only while
// its action condition holds, and carries an item that it drops on death.

#include <cstdint>

#include "game/actors/CharaBase.h"
#include "game/actors/ItemActor.h"

class cPlayCanvas;
class cStageField;
struct sStageViews;

// Group numbers of the action condition: the group bits of a frame hold one
// entry per group.
constexpr int32_t kGroupCount = 60;

// How a stage character starts: its object number, the item it carries
// (none: null), the start point (dots) and its copy index.
struct sCharaStart {
    int32_t Id = 0;
    const cItemActor* pCarried = nullptr;
    double X = 0.0;
    double Y = 0.0;
    int16_t CopyIndex = 0;
};

class cChara : public cCharaBase {
public:
    cChara() = default;
    cChara(const cChara& other) = default;
    cChara& operator=(const cChara& other) = default;

    // From the palette record (giant 0 becomes 1 in the record itself) and
    // how it starts.
    void Setup(const sStageViews& world, cEdChara& record, const sCharaStart& start);

    void OnScaleChanged(int32_t zoom) override;
    void AfterMoveX() override;
    void AfterMoveY() override;
    cItemActor* CarriedItem() override { return &m_Carried; }
    int32_t ClampXStage(cStageField& field) override { return ClampX(field, kClampArea); }
    int32_t ClampYStage(cStageField& field) override { return ClampY(field, kClampArea); }
    int32_t MoveStepX(cStageField& field) override;
    int32_t MoveStepY(cStageField& field) override;
    int Think(const sStageViews& world, bool bDying) override;
    void StartJump(const sStageViews& world, cCmdRun& jump) override;

    // The icon of the item it carries: 32 frames of every 96, from the 64th.
    void DrawCarriedItemIcon(cPlayCanvas& canvas);

    // The action condition, in two passes over the characters of a frame.
    int CheckActionRange(cStageField& field, std::vector<uint8_t>& groupBits);
    int DecideActs(cStageField& field, const std::vector<uint8_t>& groupBits);

    int32_t m_bInRange = 0;
    int32_t m_bActs = 0;
    cItemActor m_Carried;
    int32_t m_IconCounter = 0;
    int32_t m_bFreeX = 0;        // the horizontal position does not matter for the action range
    int32_t m_bFreeY = 0;
    int32_t m_bActedOnce = 0;
};
