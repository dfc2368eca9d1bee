#pragma once
// The hero during play: the character the player controls. The scroll
// follows it, its jump answers the held key, it picks up items with its
// item box and keeps the items it touches.

#include <cstdint>
#include <list>
#include <vector>

#include "data/records/EdCommand.h"
#include "game/actors/CharaBase.h"

class cInput;
class cPlayCanvas;
class cStageData;
class cStageField;
class iStageOverlays;
class iStageScreen;
struct sStageViews;

// One hit rectangle shown for checking.
struct sHitDisplay {
    int32_t Kind = 0;      // 0 block box, 1 body, 2 item box, 3 shot box
    int32_t Mode = 0;      // 0 hidden, 1 filled, 2 frame
    int32_t Colour = 0;
    int32_t X = 0, Y = 0, W = 0, H = 0;
    int32_t Blink = 0;
};

class cPlayer : public cCharaBase {
public:
    cPlayer() = default;

    void Setup(const sStageViews& world, int32_t id, cEdChara& record, double x, double y);
    void SetFlying(cStageData& data, int32_t mode, bool bRescale);
    void BuildHitDisplay(const cStageData& data);
    // The block the hero last landed on, kept to see it change: the block
    // under the feet is none in every sub-step without a landing.
    void KeepBlockState() { m_PrevLandedCell = m_LandedCell; }
    void KeepFacing() { m_StoredFacing = m_bFacing; }
    bool IsNewTouch(int32_t itemId) const;
    void AddTouch(int32_t itemId) { m_Touched.push_back(itemId); }
    void ForgetTouch(int32_t itemId) { m_Touched.remove(itemId); }

    // The hit rectangles shown for checking over the drawn hero. With fixed
    // colours (8 bits per pixel while the palette cycles entries 208 to
    // 239 by itself) each keeps its colour; otherwise it steps through its
    // four palette entries, 8 frames each.
    void DrawHitBoxes(cPlayCanvas& canvas, bool bFixedColours);
    // The 640 x 480 window of the sight mask around the hero.
    void DrawSight(iStageScreen& screen, cPlayCanvas& canvas);
    // The rising icon of an item just taken.
    void ShowItemIcon(iStageOverlays& overlays, int32_t kind, int32_t number, int32_t frame);

    void OnScaleChanged(int32_t zoom) override;
    void AfterMoveX() override;
    void AfterMoveY() override;
    int32_t ClampXStage(cStageField& field) override { return ClampXFollow(field); }
    int32_t ClampYStage(cStageField& field) override { return ClampYFollow(field); }
    int32_t ClampXFollow(cStageField& field);
    int32_t ClampYFollow(cStageField& field);
    int32_t MoveStepX(cStageField& field) override;
    int32_t MoveStepY(cStageField& field) override;
    int Think(const sStageViews& world, bool bDying) override;
    void StartJump(const sStageViews& world, cCmdRun& jump) override;
    void AfterFlowSteps(const sStageViews& world) override;
    // Runs an item's commands on the hero: the first non-zero result, or 2
    // as soon as the hero's HP is below 1.
    int RunItemCommands(const sStageViews& world, const cEdCommandVector& cmds);

    const cInput* m_pInput = nullptr;  // the key state of the record's player number
    int32_t m_HoldCount = 0;
    int32_t m_bJumpReady = 1;
    int32_t m_bNoJump = 0;
    double m_SlowBrake = 0.0;
    int32_t m_bJumpHandled = 0;
    int32_t m_StoredFacing = 0;
    std::list<int32_t> m_Touched;
    int32_t m_FloorEffect = 0;         // 3 slow floor, 4 and 5 push to a side
    double m_FloorValue = 0.0;
    int32_t m_FloorCount = 0;
    int32_t m_ItemBlockCount = 0;
    double m_ItemBox[4] = {0.0, 0.0, 0.0, 0.0};
    int32_t m_ItemBoxScaled[4] = {0, 0, 0, 0};
    int32_t m_ItemBoxBase[4] = {0, 0, 0, 0};
    std::vector<sHitDisplay> m_HitDisplay;
    cEdCommandVector m_QueuedItemCmds;

    // Kept by stage play.
    int32_t m_bDirLock = 0;
    int32_t m_bButtonLock = 0;
    int32_t m_bFinished = 0;           // dead, or the stage has ended
    int32_t m_bFellOff = 0;
};
