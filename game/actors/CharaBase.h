#pragma once
// The runtime form of a character during play: the common base of the
// stage characters (cChara) and the hero (cPlayer). It carries its own copy
// of the character's palette record, the runtime flows, the target links,
// HP, SP, variables and damage guards, knock-back and the jump state, the
// base animation set with overlay animations, and the hit boxes.
//
// Where it is filled:
//   CharaBase.cpp        construction, copies, set-up, the animation set
//   CharaStatus.cpp      HP and SP, gauges, damage guards, damage, death
//   CharaAnime.cpp       animation frame, overlays, graphic number
//   CharaConditions.cpp  the character conditions of flows (kinds 5 to 7)
//   CharaMotion.cpp      gravity, landing, ceiling, impacts, knock-back, jumps, cells
//   CharaPlacement.cpp   placement at screen points, removal and its links
//   Flow*.cpp            the flow runtime
//
// Links: the target and the targeted-by / aimed-by lists are pointers to
// objects held by the running stage, whose lists keep their addresses while
// others come and go. Removing or destroying a character clears every link
// to it; a copy starts with no one targeting or aiming at it.

#include <cstdint>
#include <list>
#include <vector>

#include "data/records/EdChara.h"
#include "framework/CheckedList.h"
#include "game/actors/Actor.h"
#include "game/actors/FlowRun.h"
#include "game/field/EffectRun.h"

struct DDSURFACEDATA;
class cEdCond;
class cEdKeyCond;
class cImageSrc;
class cInput;
class cItemActor;
class cShotActor;
class cStageData;
class cStageField;
class cStageRun;
struct sPlaySurfaces;
struct sStageViews;

// HP or SP bar shown for a while after a change.
struct cGauge {
    int32_t m_FramesLeft = 0;
    double m_Change = 0.0;      // of 50 dots; negative when lost
    double m_Decay = 0.0;       // shrink of the change per frame
    int32_t m_Length = 0;       // 0 to 50 dots
};

// A hit rectangle: base offsets and size, the same times the zoom, and its
// edges in field dots.
struct sHitBox {
    int32_t BaseX = 0, BaseY = 0, BaseW = 0, BaseH = 0;
    int32_t X = 0, Y = 0, W = 0, H = 0;
    double Left = 0.0, Top = 0.0, Right = 0.0, Bottom = 0.0;
};

// Both forms of a box at zoom 1.
inline void SetBoxBothForms(sHitBox& box, int32_t x, int32_t y, int32_t w, int32_t h)
{
    box.BaseX = box.X = x;
    box.BaseY = box.Y = y;
    box.BaseW = box.W = w;
    box.BaseH = box.H = h;
}

inline void ScaleHitBox(sHitBox& box, int32_t zoom)
{
    box.X = box.BaseX * zoom;
    box.Y = box.BaseY * zoom;
    box.W = box.BaseW * zoom;
    box.H = box.BaseH * zoom;
}

// A character that keeps hurting in a row is refused for a while.
struct sGuardEntry {
    int32_t Id = 0;
    int32_t Frames = 0;
};

// An animation a flow plays over the base animation.
struct sOverlay {
    cFrameSeq Anime;
    int32_t bPriority = 0;
    int32_t Countdown = 0;
    int16_t Hold = 0;
    int32_t Serial = 0;
    int32_t bFrozen = 0;
};

// The box of the block character ridden, as last seen standing on it.
struct sBumpRecord {
    double X = 0.0, Y = 0.0, Right = 0.0, Bottom = 0.0;
};

constexpr int32_t kCharaVarCount = 9;
// Which range sizes the body box ("体当たりの当たり判定範囲").
enum : uint8_t { kBodyCharaRange = 0, kBodyShotRange = 1, kBodyShotCharaRange = 2, kBodyDrawn = 3 };
constexpr int32_t kMaxHpGauge = 50;

// Everything a runtime character keeps but its links: copied as it is
// (the runtime flows are then linked to the copy's own record).
struct sCharaState {
    cEdChara m_Chara;                  // own copy of the palette record
    int32_t m_FlowCounter = 0;
    cFlowRunVector m_Flows;
    std::vector<uint8_t> m_IdRunning = std::vector<uint8_t>(kFlowIdCount, 0);  // by flow ID
    std::vector<uint8_t> m_IdStopped = std::vector<uint8_t>(kFlowIdCount, 0);
    std::vector<uint8_t> m_IdStarted = std::vector<uint8_t>(kFlowIdCount, 0);
    int32_t m_bIdStopped = 0;
    int32_t m_bDeletePending = 0;
    double m_PlaceX = 0.0;             // where the creator placed it
    double m_PlaceY = 0.0;
    int32_t m_bCmdMoved = 0;
    double m_KnockX = 0.0;             // knock-back speeds per sub-step
    double m_KnockY = 0.0;
    int32_t m_bKnocked = 0;
    double m_LastKnockY = 0.0;
    int32_t m_bGravityHeld = 0;        // "移動の無効化"
    int32_t m_WallSide = -1;           // last horizontal block contact: 0 left, 1 right
    int32_t m_bAirborne = 1;
    int32_t m_bRising = 0;             // jump state: the lift of the jump is over
    int32_t m_bJumping = 0;
    int32_t m_bAfterCeiling = 0;
    int32_t m_JumpState = 0;           // a jump was launched and has not landed
    int32_t m_FootCell = -1;           // block under the feet (grid cell), -1 none
    int32_t m_PrevLandedCell = -1;     // the landed-on block of the previous sub-step
    int32_t m_ActionCount = 0;
    int32_t m_bDead = 0;
    int32_t m_bContactL = 0;
    int32_t m_bContactR = 0;
    int32_t m_bContactU = 0;
    int32_t m_bContactD = 0;
    int32_t m_bBumped = 0;             // pushed aside by a block character other than the mount
    int32_t m_bStanding = 0;           // rides a block character (its mount)
    int32_t m_BumpedId = 0;            // the mount's id
    sBumpRecord m_Bump;                // the mount's box
    double m_Saved[4] = {0.0, 0.0, 0.0, 0.0};  // x, y, right, bottom before the moves
    int32_t m_HP = 0;
    cGauge m_HpGauge;
    int32_t m_SP = 0;
    cGauge m_SpGauge;
    cCheckedVector<int32_t> m_Vars = cCheckedVector<int32_t>(kCharaVarCount, 0);  // character variables
    int32_t m_GuardTimer = 0;
    std::list<sGuardEntry> m_Guarded;
    cCheckedList<sOverlay> m_Overlays;
    cEffectRun m_Effect;               // character effect, later the death effect
    int32_t m_bVanished = 0;           // "消滅": leaves the stage quietly
    int32_t m_Activity = 0;
    int32_t m_SightRadius = 0;         // dots
    int32_t m_ThinkState = 0;
    sHitBox m_BodyBox;
    sHitBox m_ShotBox;

    // Kept by stage play: collision, block characters, removal.
    int32_t m_AirCount = 0;            // floor tests in a row without ground
    int32_t m_LandedCell = -1;         // the block last landed on
    int32_t m_CrushGrace = 0;          // sub-steps a summoned block spares it
    int32_t m_bCondMet = 0;            // appearance conditions held once
    int32_t m_bHidden = 0;             // "非表示"
    int32_t m_DeathWait = 0;           // the hero: frames since its death effect ended
};

class cCharaBase : public cActor, public sCharaState {
public:
    cCharaBase();
    cCharaBase(const cCharaBase& other);
    cCharaBase& operator=(const cCharaBase& other);
    ~cCharaBase() override;

    // Set-up from a record (or none), the placement point and copy index;
    // the kinds' set-up calls it before cActor::Setup and InstallFlows.
    void Setup(const sStageViews& world, const cEdChara* pRecord, double placeX, double placeY, int16_t copyIndex);
    void SetBodyBox(int32_t bBottom, int32_t width, int32_t height);
    // The stage's hit ranges of the kind (hero or enemies) that size the body
    // box by the record's "体当たりの当たり判定範囲".
    struct sBodyRanges {
        const int32_t* CharaHit;     // walking w, h, flying w, h
        const int32_t* CharaHitPos;  // walking, flying: bottom-aligned
        const int32_t* ShotHit;      // against shots
        const int32_t* ShotCharaHit; // the kind's shot against characters
    };
    void SetBodyBoxByRange(const sBodyRanges& ranges, bool bFly, int32_t drawnW, int32_t drawnH);
    void SetAnimeSet(const cStageData& data, int32_t set, bool bForce);

    // HP and SP: 1 when HP reached 0 (SP: when the maximum SP is 0 or less).
    int ChangeHP(int32_t amount, bool bForce, bool bShowGauge);
    int ChangeSP(int32_t amount, bool bShowGauge);
    void ShowHPGauge(int32_t amount);
    void ShowSPGauge(int32_t amount);
    int DamageFromChara(const sStageViews& world, cCharaBase& attacker);
    int DamageFromShot(const sStageViews& world, cShotActor& shot);
    void StartDamageGuard(const sStageViews& world);
    void StartDamageGuardFrom(const sStageViews& world, int32_t attackerId);
    void TickTimers();
    bool IsGuarded() const { return m_GuardTimer > 0; }
    bool IsGuardedAgainst(int32_t attackerId) const;
    // 1 when the stage is ending (the caller stops handling the character).
    int Die(const sStageViews& world);

    int32_t CurrentFrame(bool bNoAdvance);
    // The base column of the graphic: the record's column with the
    // animation set's offsets; in Direct3D an invincible character with a
    // colour of the invincibility effect gets its blend pair.
    int32_t LookupGraphic(const sStageViews& world, cImageSrc& src) const;

    // Drawing (CharaDraw.cpp). The picture of a living character through
    // its character effect, then its mark; the death display (1 when it has
    // ended); the character effect advanced without drawing; the HP and SP
    // bars. A frozen frame draws without advancing.
    void DrawPicture(const sStageViews& world, DDSURFACEDATA* lpTarget, int32_t bFrozen);
    int DrawDeath(const sStageViews& world, DDSURFACEDATA* lpTarget, int32_t bFrozen);
    void StepEffect(const sPlaySurfaces& surfaces, int32_t bFrozen);
    void DrawHpGauge(const sPlaySurfaces& surfaces, DDSURFACEDATA* lpTarget);
    void DrawSpGauge(const sPlaySurfaces& surfaces, DDSURFACEDATA* lpTarget);
    void DrawGauge(const sPlaySurfaces& surfaces, DDSURFACEDATA* lpTarget, cGauge& gauge, int32_t which);
    // The cell at draw size (stretched when the character is drawn scaled)
    // or with the blend pair into a scratch surface at (0, 0).
    void ComposeScaled(DDSURFACEDATA* lpScratch, const cImageSrc& src) const;
    void ComposeBlend(DDSURFACEDATA* lpScratch, const cImageSrc& src) const;
    // Whether the cell is drawn scaled: a sheet graphic of a giant, or a
    // giant bitmap at a size other than its own.
    bool IsDrawnScaled(const cImageSrc& src) const;
    // The size multiple, at least 1.
    int32_t SizeMultiple() const { return m_Chara.m_Giant > 1 ? m_Chara.m_Giant : 1; }
    void RemoveFlowOverlays(int32_t serial);
    void FreezeFlowOverlays(int32_t serial);
    void ThawFlowOverlays(int32_t serial);

    // Condition kinds 5 to 7 of flows.
    bool CheckStatusCond(cStageField& field, const cEdCond& cond) const;
    bool CheckStateCond(cStageField& field, const cEdCond& cond) const;
    bool CheckDistanceCond(const sStageViews& world, const cEdCond& cond);

    // The flow runtime.
    void InstallFlows(const sStageViews& world, const cEdFlowVector& flows, int32_t bFacing, int32_t bAdd, int32_t index);
    void RelinkFlows();
    void DeleteFlowAt(int32_t index);
    int32_t DeleteFlowsById(int32_t id);
    void FireTrigger(const sStageViews& world, int32_t trigger);
    bool CheckKeyConditions(const sStageViews& world, cFlowRun& flow);
    bool MatchKeySequence(const sStageViews& world, const std::vector<const cEdKeyCond*>& conds, int32_t slack) const;
    static bool MatchKeyConditionNow(const cInput& input, const cEdKeyCond& cond, bool bMirror);
    static int32_t FirstPressedDirection(const cInput& input);
    void PlayAnimationSchedule(const cStageData& data);
    void ResetFrameFlags();
    // The flow pass of one think: 1 when the think must end (vanished, or
    // HP 0 or less in a normal pass).
    int RunFlowPass(const sStageViews& world, bool bDeathOnly, bool bTestVanish);
    // Called by the flow pass after the flows stepped, before deferred
    // deletions (the hero applies its queued item commands here).
    virtual void AfterFlowSteps(const sStageViews& /*world*/) {}

    // Motion.
    void ResetContacts() { m_bContactL = m_bContactR = m_bContactU = m_bContactD = 0; }
    void SaveBox();
    void RestoreBox();
    void ApplyGravity(cStageField& field) override;
    bool IsStanding(cStageField& field) const;
    void LandOnBlock(const sStageViews& world);
    void HitCeiling(const sStageViews& world);
    // A landing's end of the jump: jump flags, airborne, impact and air
    // counter cleared (for a character also its ceiling hold).
    void ClearJumpState();
    // A ceiling's end of the jump: the lift is over and the hold ends.
    void EndJump();
    // Puts the box at a point (the top-left corner of a 32 x 32 box) with
    // the anchor offsets and the zoom's shift, as placing on a cell does, but
    // without keeping it inside the field.
    void PlaceAtPoint(const sStageViews& world, double x, double y);
    void StopVertical(int32_t bBumped);
    void ApplyImpact(cStageField& field, int32_t strength, double dx, double dy);
    void ImpactFromChara(cStageField& field, const cCharaBase& attacker);
    void ImpactFromShot(cStageField& field, const cShotActor& shot);
    void ApplyKnockbackY(cStageField& field);
    void DecayKnockbackX(cStageField& field);
    void DecayKnockbackY(cStageField& field);
    void PlaceOnCell(const sStageViews& world, int32_t column, int32_t row);
    void PlaceOnCellX(cStageField& field, int32_t column);
    void PlaceOnCellY(const sStageViews& world, int32_t row);
    void OnScaleShiftY(const sStageViews& world, int32_t newZoom, int32_t oldZoom) override;
    // The height correction of a zoom change, without the clamp.
    void ShiftYForScale(const cStageData& data, int32_t newZoom, int32_t oldZoom);

    // Placement at screen points (the warp and the presentation commands).
    int32_t PlaceAtScreen(cStageField& field, int32_t x, int32_t y) override;
    int32_t PlaceAtScreenCmd(cStageField& field, int32_t x, int32_t y, cCmdRun* pCmd) override;
    int32_t MoveToScreenX(cStageField& field, int32_t x) override;
    int32_t MoveToScreenXCmd(cStageField& field, int32_t x, cCmdRun* pCmd) override;
    int32_t MoveToScreenY(cStageField& field, int32_t y) override;
    int32_t MoveToScreenYCmd(cStageField& field, int32_t y, cCmdRun* pCmd) override;

    // Operations of the kinds (the base answers 0 and does nothing).
    virtual cItemActor* CarriedItem() { return nullptr; }
    virtual int32_t ClampXStage(cStageField& /*field*/) { return 0; }
    virtual int32_t ClampYStage(cStageField& /*field*/) { return 0; }
    virtual int32_t MoveStepX(cStageField& /*field*/) { return 0; }
    virtual int32_t MoveStepY(cStageField& /*field*/) { return 0; }
    virtual int Think(const sStageViews& /*world*/, bool /*bDying*/) { return 0; }
    // Pieces of the kinds' thinks: the speeds a sub-step starts with
    // (moving with the auto-scroll, 0 on an axis held at its limit, or
    // standing; a walker keeps its vertical speed), the per-think resets, and
    // the idle animation when nothing moved the character.
    void StartThinkSpeeds(cStageField& field, bool bWithScroll);
    void ResetForThink();
    void ChooseIdleAnime();
    virtual void StartJump(const sStageViews& /*world*/, cCmdRun& /*jump*/) {}
    // The direction code (2, 3, 6 to 11; 0 none) of a movement's direction
    // choice for this character: "前" and "後" by its facing, "入力方向" by
    // the current flow's input (a walker's diagonals become sideways).
    int32_t ResolveDirection(const cStageRun& run, int32_t choice) const;
    bool IsPlayer() const { return m_Control == 0; }

    // Links.
    void SetTarget(cCharaBase* pTarget);
    // Clears every link to and from this character: those targeting it lose
    // their target, shots aiming at it lose theirs, and it leaves its
    // target's list.
    void ClearLinks();

    // The world edges of the body and shot boxes after x or y changed (the
    // kinds' after-move hooks).
    void UpdateHitBoxesX();
    void UpdateHitBoxesY();

    cCharaBase* m_pTarget = nullptr;
    std::vector<cCharaBase*> m_TargetedBy;
    std::vector<cShotActor*> m_AimedBy;

private:
    void TakeLinksOf(const cCharaBase& other);
};

// Jump formulas (height in dots or half blocks; g the gravity step).
double JumpSpeed(cStageField& field, double heightDots, int32_t control);
double JumpSpeedHbl(cStageField& field, int32_t heightHbl, int32_t control);
int32_t JumpApexSteps(cStageField& field, double startSpeed);
int32_t JumpDuration(cStageField& field, int32_t heightHbl, int32_t control);
inline int32_t HalfBlocksToDots(int32_t n) { return n * 32 / 2; }
double SpeedFromHundredths(cStageField& field, int32_t n);
