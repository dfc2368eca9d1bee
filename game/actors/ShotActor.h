#pragma once
// A shot or a sword during play. The shot command fires shots in a firing
// pattern (ShotPatterns.h), the sword command swings a sword; each becomes a
// cShotActor set up by Fire from the command's shot record and a spawn
// context. Stage play holds the live shots in its shot list (addresses
// stable) and one pointer per shot in the list of its faction, and handles
// each once per sub-step: Step (removal on 1), gravity, MoveY, MoveX, the
// vanish range (shots only) and HitsBlock (removal when true).
//
// Units: positions are field dots; the own velocity, drift velocity and
// second velocity are dots per sub-step; a record speed of s tenths of a dot
// per frame is s x 0.1 / F per sub-step, a record time of t tenths of a
// second lasts t x 6 x N sub-steps.
//
// Where it is filled:
//   ShotActor.cpp     set-up, moves, block test, hit boxes, links
//   ShotStep.cpp      the sub-step of a shot and of a sword
//   ShotSteering.cpp  the steering of the movement types
//   ShotPatterns.cpp, ShotLayouts.cpp, ShotStart.cpp  firing

#include <cstdint>
#include <vector>

#include "data/records/EdShot.h"
#include "data/vocabulary/CommandKinds.h"
#include "game/actors/Actor.h"

struct DDSURFACEDATA;
class cCharaBase;
class cDbSwordPos;
class cStageData;
class cStageField;
struct sPlaySurfaces;
struct sStageViews;

// Movement types of shots ("移動タイプ").
enum : int32_t {
    kShotStraight = 0,
    kShotAimHero = 1,
    kShotAimNearest = 2,
    kShotAimTarget = 3,
    kShotHomeHero = 4,
    kShotHomeNearest = 5,
    kShotHomeTarget = 6,
    kShotHomeNearestAny = 7,
    kShotWave = 8,
    kShotFall = 9,
};

// Where the next object of one copy of a firing goes: filled per copy by a
// starter, completed by the pattern's layout.
struct sSpawnContext {
    int16_t CopyIndex = 0;
    double Speed = 0.0;          // dots per frame, signed
    int32_t Angle = 0;           // degrees
    int32_t Range = 0;           // hbl
    int32_t Life = 0;            // 1/10 s
    double VX = 0.0;             // dots per frame
    double VY = 0.0;
    int32_t PointX = 0;          // where the next object is placed (field dots)
    int32_t PointY = 0;
    int32_t BaseX = 0;           // the pattern's first point
    int32_t BaseY = 0;
    int32_t StepX = 0;           // from one object of a row to the next
    int32_t StepY = 0;
    int32_t RowStepX = 0;        // from one row to the next
    int32_t RowStepY = 0;
    int32_t Width = 0;           // one object
    int32_t Height = 0;
    int32_t OffsetX = 0;         // this copy's firing offsets
    int32_t OffsetY = 0;
    int32_t DirCode = 0;
};

// Everything a shot keeps but its target link.
struct sShotState {
    cEdShot m_Shot;              // own copy of the command's record
    int32_t m_UserId = 0;        // a sword follows its user
    int32_t m_bSword = 0;
    int32_t m_RangeCount = 0;    // sub-steps of flight left (range on)
    int32_t m_LifeCount = 0;     // sub-steps of life left (lifetime on)
    int32_t m_StepCount = 0;     // steering's sub-steps; a sword's in its position
    int32_t m_PosIndex = 0;      // a sword's position
    double m_Accel = 0.0;        // per sub-step, before the per-second scaling
    double m_SpeedPerStep = 0.0;
    double m_OwnVX = 0.0;        // the shot's own velocity
    double m_OwnVY = 0.0;
    int32_t m_bAccel = 0;
    int32_t m_TurnStep = 0;      // aiming or homing starts here
    int32_t m_EndStep = 0;       // homing ends here
    int32_t m_bSteerDone = 0;
    double m_WavePhase = 0.0;
    double m_WaveSin = 0.0;      // the direction across the flight
    double m_WaveCos = 0.0;
    double m_HitLeft = 0.0, m_HitTop = 0.0, m_HitRight = 0.0, m_HitBottom = 0.0;
    int32_t m_HitX = 0;          // hit box: offsets and size (zoomed)
    int32_t m_HitY = 0;
    int32_t m_HitW = 0;
    int32_t m_HitH = 0;
    int32_t m_BaseHitX = 0;      // the same at zoom 1
    int32_t m_BaseHitY = 0;
    int32_t m_BaseHitW = 0;
    int32_t m_BaseHitH = 0;
    std::vector<int32_t> m_HitIds;  // characters already hit
};

// Where a sword is drawn from: the surface of the stage's sword surfaces
// (four per sword type: left, right, and the same two for stretching), the
// source rectangle, and whether it is stretched to the draw size.
struct sSwordSource {
    int32_t Surface = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t W = 0;
    int32_t H = 0;
    int32_t bStretch = 0;
};

class cShotActor : public cActor, public sShotState {
public:
    cShotActor() = default;
    cShotActor(const cShotActor& other);
    cShotActor& operator=(const cShotActor& other);
    ~cShotActor() override;

    // Sets a shot (kCmdShot) or a sword (kCmdSword) up for its user; a zoom of
    // 0 or less in the command's record becomes 1 there.
    void Fire(const sStageViews& world, int32_t id, cCharaBase& user, eCommandKind kind, cEdShot& record, const sSpawnContext& context);
    // One sub-step; 1 when the shot or sword is to be removed.
    int Step(const sStageViews& world);
    // The moves of a sub-step (after gravity); 0.
    int32_t MoveY(cStageField& field);
    int32_t MoveX(cStageField& field);
    // Touches a block that stops its faction (never when it passes blocks).
    bool HitsBlock(cStageField& field);
    // Held inside the field sideways: 3 when x was clamped, else 0.
    int32_t SetX(cStageField& field);
    // The acceleration split along (vx, vy), per sub-step.
    void AccelComponents(cStageField& field, double& outX, double& outY, double vx, double vy) const;
    // At the draw rectangle (stretched when enlarged): a shot's 16 x 16
    // frame of Shot.bmp for its facing, a sword's picture of its sword type;
    // a frozen frame keeps the animation.
    void Draw(const sPlaySurfaces& surfaces, const cStageData& data, DDSURFACEDATA* lpTarget, int32_t bFrozen);

    // The character it aims at (it is then in that character's aimed-by
    // list); null for none.
    void SetTarget(cCharaBase* pTarget);

    // A sword's current position of its sword type (bounds-tested).
    const cDbSwordPos& SwordPosition(const cStageData& data) const;
    sSwordSource SwordSource(const cStageData& data) const;

    void OnScaleChanged(int32_t zoom) override;
    void OnScaleShiftY(const sStageViews& world, int32_t newZoom, int32_t oldZoom) override;
    void AfterMoveX() override;
    void AfterMoveY() override;

    cCharaBase* m_pTarget = nullptr;

private:
    // The steps of Fire: the box, picture and hit box; the velocities and
    // acceleration; the life and range counts.
    void SetUpBody(const cStageData& data, int32_t id, const cCharaBase& user, bool bSword, const sSpawnContext& context);
    void StartMotion(cStageField& field, const cEdShot& record, const sSpawnContext& context);
    void StartLimits(cStageField& field, const cEdShot& record, const sSpawnContext& context);
    void StartRange(double f, const sSpawnContext& context);
    int StepSword(const sStageViews& world);
    void PlaceSword(cStageField& field, const cCharaBase& owner, const cDbSwordPos& pos);
    int32_t Zoom() const { return m_Shot.m_Giant > 1 ? m_Shot.m_Giant : 1; }
};

// The steering of each movement type, run by Step before the own velocity
// is added (ShotSteering.cpp).
void SteerShot(const sStageViews& world, cShotActor& shot);
void AimAtHero(const sStageViews& world, cShotActor& shot);
void AimAtNearest(const sStageViews& world, cShotActor& shot);
void AimAtTarget(const sStageViews& world, cShotActor& shot);
void HomeToHero(const sStageViews& world, cShotActor& shot);
void HomeToNearest(const sStageViews& world, cShotActor& shot);
void HomeToTarget(const sStageViews& world, cShotActor& shot);
void HomeStep(const sStageViews& world, cShotActor& shot, cCharaBase& target);
void WaveStep(cStageField& field, cShotActor& shot);
void FallStep(cStageField& field, cShotActor& shot);
