#pragma once
// The base of every object on a stage during play: characters and the hero
// (through cCharaBase), items (cItemActor), shots and swords (cShotActor).
// It holds the box in play-field dots as doubles with the cells of its
// edges, velocities per sub-step, the drawn rectangle and the animation
// player, and the helpers that clamp, move and test the box.
//
// Coordinates are dots of the play field (the stage with a margin of 10
// cells on every side); a cell is 32 dots, the cell of a coordinate its
// truncated value shifted right by 5. Velocities are dots per sub-step.
// The ranges come from the scroll axes of the running stage (cStageField).

#include <cstdint>

#include "game/actors/FrameSeq.h"

class cAutoVanish;
class cCmdRun;
class cStageField;
struct sStageViews;

// Edge codes of the clamps (see cActor::ClampX, cActor::ClampY).
enum : int32_t {
    kEdgeInside = 0,
    kEdgeOutsideRange = 1,  // y: above the current scroll range
    kEdgeMargin = 2,        // y: above the stage
    kEdgeArea = 3,          // y: stopped at the area top
    kEdgeBelowRange = 4,
    kEdgeBelowStage = 5,
    kEdgeAreaBottom = 6,
};
// Clamp modes.
// kClampNone keeps the place and only brings the edges, cells and hit boxes
// up to date.
enum : int32_t { kClampScroll = 0, kClampStage = 1, kClampArea = 2, kClampNone = 3 };
// Ground modes (from the flying setting).
enum : uint8_t { kGroundPass = 0, kGroundHit = 1, kGroundDie = 2 };
// The five values of the derived kinds (cActor::m_KindValues).
enum : int32_t { kKindScrollSync = 0, kKindFrictionX = 1, kKindFrictionY = 2, kKindValue3 = 3, kKindValue4 = 4 };

constexpr int32_t kLivesForever = 2147483647;

struct sIntRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

// One axis of the reach test of the distance conditions: the own drawn
// edge and size against the other's range shrunk by an amount on each
// side, reaching so far before and after the own box (from its centre, or
// from the box's edges when the reach is more than 0); with both reaches 0
// and bWhole, the whole box must meet the range.
struct sAxisReach {
    int32_t Start = 0;
    int32_t Size = 0;
    int32_t OtherStart = 0;
    int32_t OtherEnd = 0;
    int32_t Shrink = 0;
    int32_t Before = 0;
    int32_t After = 0;
    bool bWhole = false;
};

// Set-up values of cActor::Setup.
struct sActorSetup {
    int32_t Id = 0;
    int32_t Control = 1;
    int32_t PlayerNo = 0;
    int32_t Faction = 0;
    int32_t Graphic = 0;
    const AnimeList* pAnimes = nullptr;
    int32_t FirstAnime = 0;
    int32_t DrawOffX = 0;
    int32_t DrawOffY = 0;
    int32_t Width = 32;
    int32_t Height = 32;
    int32_t DrawW = 32;
    int32_t DrawH = 32;
    int32_t bFacing = 0;
    int32_t MoveMode = 0;
    int16_t CopyIndex = 0;
};

class cActor {
public:
    cActor() = default;
    cActor(const cActor&) = default;
    cActor& operator=(const cActor&) = default;
    virtual ~cActor() = default;

    void Setup(const sActorSetup& setup);
    // The flying setting: 0 gravity and blocks; 1 no gravity, passes
    // blocks; 2 no gravity, hits blocks; 3 no gravity, dies on blocks.
    void SetMoveMode(int32_t mode);

    // Keep the box in the current scroll range (0), the stage (1) or the
    // whole field (2); the answer tells where it was (edge codes).
    int32_t ClampX(cStageField& field, int32_t mode);
    int32_t ClampY(cStageField& field, int32_t mode);
    // Velocity capped to the speed cap, then one sub-step and a clamp.
    int32_t MoveX(cStageField& field, int32_t mode);
    int32_t MoveY(cStageField& field, int32_t mode);
    virtual void ApplyGravity(cStageField& field);
    // Moves a speed toward 0 by the friction, never past it.
    void ApplyFriction(double& speed, int32_t bEnabled) const;

    virtual void SetScale(const sStageViews& world, int32_t newZoom, int32_t oldZoom);
    // Keeps the centre when the zoom changes: x -= (new - old) x (base
    // width >> 1), then a clamp to the field.
    void ShiftForScale(cStageField& field, int32_t newZoom, int32_t oldZoom);

    void UpdateDrawRect(cStageField& field);
    // The drawn rectangle at the scroll position; an axis that scrolls by
    // itself truncates both values before subtracting.
    void UpdateScreenRect(cStageField& field);
    bool IsOnScreen(cStageField& field) const;
    bool IsOnScreenAxes(cStageField& field, bool bIgnoreX, bool bIgnoreY) const;
    // Inside the whole field (flag set) or the stage's own range.
    bool IsInArea(cStageField& field, bool bWholeArea) const;
    // A corner cell holds a block that hits the actor's faction.
    bool TouchesBlock(cStageField& field) const;
    bool IsOutOfVanishRange(cStageField& field, const cAutoVanish& range) const;
    // The box overlaps the given one, touching edges included.
    bool HitsBox(double left, double top, double right, double bottom) const;
    int32_t FacingSign() const { return m_bFacing ? 1 : -1; }
    // The one-axis reach test of the distance conditions.
    static bool RangeReaches(const sAxisReach& reach);

    // Hooks of the derived kinds.
    virtual void OnScaleChanged(int32_t /*zoom*/) {}
    virtual void OnScaleShiftY(const sStageViews& /*world*/, int32_t /*newZoom*/, int32_t /*oldZoom*/) {}
    virtual void AfterMoveX() {}
    virtual void AfterMoveY() {}
    // Placement at a screen point, filled by the characters; the Cmd forms
    // also stop the running movement of the given runtime command.
    virtual int32_t PlaceAtScreen(cStageField& /*field*/, int32_t /*x*/, int32_t /*y*/) { return 0; }
    virtual int32_t PlaceAtScreenCmd(cStageField& /*field*/, int32_t /*x*/, int32_t /*y*/, cCmdRun* /*pCmd*/) { return 0; }
    virtual int32_t MoveToScreenX(cStageField& /*field*/, int32_t /*x*/) { return 0; }
    virtual int32_t MoveToScreenXCmd(cStageField& /*field*/, int32_t /*x*/, cCmdRun* /*pCmd*/) { return 0; }
    virtual int32_t MoveToScreenY(cStageField& /*field*/, int32_t /*y*/) { return 0; }
    virtual int32_t MoveToScreenYCmd(cStageField& /*field*/, int32_t /*y*/, cCmdRun* /*pCmd*/) { return 0; }

    int32_t m_Id = 0;
    int32_t m_Lifetime = 0;       // sub-steps left; kLivesForever never ends
    int32_t m_bFacing = 0;        // non-zero: facing right
    int16_t m_CopyIndex = 0;
    int32_t m_Graphic = 0;
    cFrameSeq m_Anime;
    sIntRect m_DrawRect;          // on the screen
    int32_t m_DrawOffX = 0;       // graphic's left/top from the box's left/top (zoomed)
    int32_t m_DrawOffY = 0;
    int32_t m_DrawW = 0;
    int32_t m_DrawH = 0;
    int32_t m_BaseDrawOffX = 0;   // the same four at zoom 1
    int32_t m_BaseDrawOffY = 0;
    int32_t m_BaseDrawW = 0;
    int32_t m_BaseDrawH = 0;
    int32_t m_Control = 1;        // 0 a player (the hero), 1 the computer
    int32_t m_PlayerNo = 0;
    int32_t m_Faction = 0;
    double m_X = 0.0;
    double m_Y = 0.0;
    double m_Right = 0.0;         // x + width - 1
    double m_Bottom = 0.0;        // y + height - 1
    int32_t m_CellL = 0;
    int32_t m_CellT = 0;
    int32_t m_CellR = 0;
    int32_t m_CellB = 0;
    double m_VX = 0.0;
    double m_VY = 0.0;
    double m_VX2 = 0.0;           // second velocity (inertia, acceleration)
    double m_VY2 = 0.0;
    double m_Friction = 0.0;
    int32_t m_KindValues[5] = {0, 0, 0, 0, 0};
    int32_t m_Width = 0;          // box (zoomed)
    int32_t m_Height = 0;
    int32_t m_BaseW = 0;
    int32_t m_BaseH = 0;
    int32_t m_bNoGravity = 0;
    uint8_t m_GroundMode = kGroundHit;
    int32_t m_bActive = 0;
    int32_t m_bOnScreen = 0;
    uint8_t m_bActivated = 0;

protected:
    void KeepCellsX();
    void KeepCellsY();
};

// sqrt(2) and sqrt(2)/2 of the movement commands and character drawing.
constexpr double kDiagonal = 1.4142135623730951;
constexpr double kHalfDiagonal = 0.7071067811865476;

// The knock-back velocity of an impact of a given strength (a signed byte,
// in half blocks) in the direction (dx, dy); nothing written for strength 0.
void LaunchVelocity(cStageField& field, double& vx, double& vy, int32_t strength, double dx, double dy);
// Speed of a sine movement at the phase, before the phase advances by step
// (wrapping at F x 360).
double SineVelocity(cStageField& field, double amplitude, double rate, double& phase, double step, double offset);
