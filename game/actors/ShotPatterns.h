#pragma once
// Firing: the starters of the shot, sword and summon commands, the six
// firing patterns ("フォーメーション") and their layouts, aiming at the
// user's target and placing by angle. A starter fills a spawn context for
// each copy and calls the pattern of the record; the pattern lays its
// objects out from the user (or its target) and makes each one with
// SpawnOne: a shot, or a summoned block, character or item.
//
// Where it is filled:
//   ShotStart.cpp     starters, direction codes, firing offsets
//   ShotPatterns.cpp  the patterns, SpawnOne, TargetAngle
//   ShotLayouts.cpp   the layouts and PlaceByAngle

#include <cstdint>

#include "game/actors/ShotActor.h"

class cCharaBase;
class cCmdRun;
class cEdBlock;
class cEdChara;
class cEdItem;
class cEdShot;
class cStageData;
class cStageField;
struct sStageViews;

// Firing patterns.
enum : int32_t {
    kFormStraightA = 0,
    kFormStraightB = 1,
    kFormSpread = 2,
    kFormThunder = 3,
    kFormBurst = 4,
    kFormSurround = 5,
    kFormationCount = 6,
};

// The commands. The shot command fires its copies; each shot, and the sword
// of the sword command, joins the running stage's shot list and the list of
// its faction and takes the next object number. The summons place their
// objects by the record's pattern.
void StartShot(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record);
void StartSword(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record);
void StartCharaSummon(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record);
void StartItemSummon(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record);
void StartBlockSummon(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record);

// The palette entry a summon names (palette 0 the common palette, 1 the
// stage's); null for another palette or a number outside the list.
const cEdBlock* SummonedBlock(const cStageData& data, const cEdShot& record);
const cEdChara* SummonedChara(const cStageData& data, const cEdShot& record);
const cEdItem* SummonedItem(const cStageData& data, const cEdShot& record);

// The direction code of the record's direction for a user facing right
// (bFacing 1) or left, with the input direction of the running flow for
// "入力方向".
int32_t ShotDirCode(int32_t dir, int32_t bFacing, int32_t inputDir);
// The base angle of a direction code (0 for codes without one).
int32_t DirCodeAngle(int32_t code);
// Whether the layouts know the code (2, 3 and 6 to 11).
bool IsLayoutDirCode(int32_t code);
// The firing offsets of copy n: n x step + offset, negated for a user facing
// right when the record mirrors that axis.
double CalcOffsetX(const cEdShot& record, int32_t n, int32_t bFacing);
double CalcOffsetY(const cEdShot& record, int32_t n, int32_t bFacing);

// The patterns, in the record's order.
using PatternSpawner = void (*)(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& context);
PatternSpawner PatternOf(int32_t pattern);
void SpawnStraightA(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& context);
void SpawnStraightB(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& context);
void SpawnSpread(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& context);
void SpawnThunder(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& context);
void SpawnBurst(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& context);
void SpawnSurround(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& context);

// The layouts: base point, steps and velocity of the context.
void LayoutStraightA(const sStageViews& world, sSpawnContext& context, const cEdShot& record, const cCharaBase& user);
void LayoutStraightAAngled(const sStageViews& world, sSpawnContext& context, const cEdShot& record, cCharaBase& user);
void LayoutStraightB(const sStageViews& world, sSpawnContext& context, const cEdShot& record, const cCharaBase& user);
void LayoutStraightBAngled(const sStageViews& world, sSpawnContext& context, const cEdShot& record, cCharaBase& user);
void LayoutSpread(const sStageViews& world, sSpawnContext& context, const cEdShot& record, const cCharaBase& user);
void LayoutSpreadAngled(const sStageViews& world, sSpawnContext& context, const cEdShot& record, cCharaBase& user);
void LayoutThunder(const sStageViews& world, sSpawnContext& context, const cEdShot& record, const cCharaBase& user);
void LayoutThunderAngled(const sStageViews& world, sSpawnContext& context, const cEdShot& record, const cCharaBase& user);
void LayoutCentre(const sStageViews& world, sSpawnContext& context, const cEdShot& record, const cCharaBase& user);

// The velocity at an angle (degrees: 0 left, 90 up, 180 right, 270 down)
// at a speed, as the context's.
void SetVelocityAt(sSpawnContext& context, double degrees, double speed);
// The angle toward the user's target's drawn centre from a field point, in
// whole degrees 0 to 360; straight ahead without a target. Toward a target
// drifting with the auto-scroll it leads it and may change the context's
// speed.
int32_t TargetAngle(const sStageViews& world, double x, double y, const cCharaBase& user, const cEdShot& record, sSpawnContext& context);
// The base point beside the user in the direction of the angle.
void PlaceByAngle(cStageField& field, sSpawnContext& context, const cCharaBase& user, double degrees);

// One object at the context's point by the kind of the running command: a
// shot, a summoned block, character or item; nothing for other kinds.
void SpawnOne(const sStageViews& world, const sSpawnContext& context, cCharaBase& user, cCmdRun& cmd, cEdShot& record);
