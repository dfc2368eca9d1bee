/*
 * Lists the movement members for the record base and sets their defaults. Read fills them through
 * the table, then lets ConvertOld adjust what files below kDataVersion stored differently or not
 * at all.
 */
#include "data/records/EdMove.h"
#include "data/FormatVersions.h"

cEdMove::cEdMove()
{
    // The members have no initialisers in the class, so this must run before the defaults below.
    Clear();
    m_MirrorTurn = 1;
    m_UseTargetX = 1;
    m_UseTargetY = 1;
    m_StopAtTarget = 1;
    m_FlipX = 1;
    m_ReverseOnTurn = 1;
    m_Speed = 10;
    m_TurnFactor = 1.0;
}

const cFieldTable& cEdMove::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_DirMode),
        Num(m_Dir),
        Num(m_Angle),
        Num(m_AnglePerClone),
        Num(m_MirrorTurn).From(kVersionMirrorTurn),
        Num(m_UseTargetX),
        Num(m_UseTargetY),
        Num(m_TargetX),
        Num(m_TargetY),
        Num(m_TargetXDot),
        Num(m_TargetYDot),
        Num(m_TargetType),
        Num(m_StopAtTarget),
        Num(m_NoMoveX),
        Num(m_NoMoveY),
        Num(m_FlipX),
        Num(m_FlipY),
        Num(m_ReverseOnTurn),
        Num(m_AntiJitter),
        Num(m_KeepFacing).From(kVersionMoveFacing),
        Num(m_SetType),
        Num(m_Speed),
        Num(m_SpeedPerClone),
        Num(m_Distance),
        Num(m_DistancePerClone),
        Num(m_DistanceUnit).From(kVersionDistanceUnit),
        Num(m_Radius),
        Num(m_RadiusPerClone),
        Num(m_Inertia),
        Num(m_MaxSpeed),
        Num(m_TurnFactor),
        Num(m_NoMoveAnime).From(kVersionMoveFacing),
    });
    return s_Fields;
}

void cEdMove::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (file.Failed()) {
        return;
    }
    // Runs after the fields are read, to replace constructor defaults: m_MirrorTurn starts at 1
    // but ends as 0 for a file before kVersionMirrorTurn.
    if (file.Version() < kDataVersion) {
        ConvertOld(file.Version());
    }
}

