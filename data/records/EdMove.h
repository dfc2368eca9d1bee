#pragma once
// Movement parameters of the movement commands and of the warp command,
// held by the command through a shared pointer. Several kinds give a member
// their own meaning (see the value lists in MoveShotVocabulary.h).

#include <cstdint>
#include <memory>

#include "framework/RecordBase.h"

class cEdMove : public cRecordBase {
public:
    cEdMove();

    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;

    uint8_t m_DirMode;        // LineDirModeNames / WarpDirModeNames
    uint8_t m_Dir;            // DirectionNames; RotationNames for 円移動
    int16_t m_Angle;          // -7200 to 7200; start angle of 円移動
    int16_t m_AnglePerClone;
    uint8_t m_MirrorTurn;     // turn the other way when placed facing right
    uint8_t m_UseTargetX;
    uint8_t m_UseTargetY;
    int16_t m_TargetX;        // bl
    int16_t m_TargetY;
    int16_t m_TargetXDot;     // dots added to the target
    int16_t m_TargetYDot;
    uint8_t m_TargetType;     // LineTargetTypeNames / WarpTargetTypeNames
    uint8_t m_StopAtTarget;
    uint8_t m_NoMoveX;
    uint8_t m_NoMoveY;
    uint8_t m_FlipX;
    uint8_t m_FlipY;
    uint8_t m_ReverseOnTurn;
    uint8_t m_AntiJitter;
    uint8_t m_KeepFacing;
    uint8_t m_SetType;        // SetTypeNames / CircleSetTypeNames
    int16_t m_Speed;          // -200 to 200; angle step of 円移動
    int16_t m_SpeedPerClone;
    int16_t m_Distance;       // end angle of 円移動
    int16_t m_DistancePerClone;
    uint8_t m_DistanceUnit;   // DistanceUnitNames
    int16_t m_Radius;         // hbl; homing inaccuracy of 誘導移動
    int16_t m_RadiusPerClone;
    uint8_t m_Inertia;
    int16_t m_MaxSpeed;
    double m_TurnFactor;      // 0.0 to 9.9
    uint8_t m_NoMoveAnime;

private:
    void ConvertOld(int32_t version);
};

using cEdMovePtr = std::shared_ptr<cEdMove>;
