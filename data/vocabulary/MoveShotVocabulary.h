#pragma once
// Names of the small enumerations of the movement and shot parameter records
// and the labels, ranges and defaults of the three free parameters of each
// shot formation and shot movement type.

#include <cstdint>

#include "data/vocabulary/EffectParameter.h"
#include "data/vocabulary/NameList.h"

// Movement (cEdMove).
extern const cNameList LineDirModeNames;    // m_DirMode of 直線移動
extern const cNameList WarpDirModeNames;    // m_DirMode of ワープ
extern const cNameList DirectionNames;      // m_Dir; also the shot's m_Dir
extern const cNameList LineTargetTypeNames; // m_TargetType of 直線移動
extern const cNameList WarpTargetTypeNames; // m_TargetType of ワープ
extern const cNameList RotationNames;       // m_Dir of 円移動
extern const cNameList SetTypeNames;        // m_SetType
extern const cNameList CircleSetTypeNames;  // m_SetType of 円移動
extern const cNameList DistanceUnitNames;   // m_DistanceUnit
extern const cNameList JumpTypeNames;       // parameter 0 of ジャンプ

// Shots (cEdShot).
extern const cNameList FormationNames;         // m_Formation
extern const cNameList ShotMoveTypeNames;      // m_MoveType of a shot
extern const cNameList BlockOpNames;           // m_BlockOp
extern const cNameList SummonPaletteNames;     // m_SummonPalette
extern const cNameList SummonCommonOnlyNames;  // where no stage palette is available
extern const cNameList FactionModeNames;       // m_FactionMode
extern const cNameList ShotItemPaletteNames;   // m_ItemPalette

constexpr int32_t kShotParamCount = 3;

// Entry 3·f + p of the formation parameters and 3·t + p of the movement-type
// parameters.
extern const cEntryTable<EffectParamSpec> FormationParamSpecs;
extern const cEntryTable<EffectParamSpec> ShotMoveParamSpecs;

// The spec of parameter p (0 to 2) of a formation or movement type; an
// unused spec (empty label) for numbers outside the tables.
const EffectParamSpec& FormationParamSpec(int32_t formation, int32_t param);
const EffectParamSpec& ShotMoveParamSpec(int32_t moveType, int32_t param);

// The homing movement types (誘導), which older shots kept in sync with the
// auto-scroll.
bool IsHomingMoveType(int32_t moveType);
