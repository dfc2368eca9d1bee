#include "data/records/EdMove.h"

#include "framework/DataVersion.h"

cEdMove::cEdMove()
{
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

void cEdMove::RegisterFields(int32_t version)
{
    ClearFieldTables();
    AddByte(&m_DirMode);
    AddByte(&m_Dir);
    AddShort(&m_Angle);
    AddShort(&m_AnglePerClone);
    if (version >= 158) {
        AddByte(&m_MirrorTurn);
    }
    AddByte(&m_UseTargetX);
    AddByte(&m_UseTargetY);
    AddShort(&m_TargetX);
    AddShort(&m_TargetY);
    AddShort(&m_TargetXDot);
    AddShort(&m_TargetYDot);
    AddByte(&m_TargetType);
    AddByte(&m_StopAtTarget);
    AddByte(&m_NoMoveX);
    AddByte(&m_NoMoveY);
    AddByte(&m_FlipX);
    AddByte(&m_FlipY);
    AddByte(&m_ReverseOnTurn);
    AddByte(&m_AntiJitter);
    if (version >= 162) {
        AddByte(&m_KeepFacing);
    }
    AddByte(&m_SetType);
    AddShort(&m_Speed);
    AddShort(&m_SpeedPerClone);
    AddShort(&m_Distance);
    AddShort(&m_DistancePerClone);
    if (version >= 159) {
        AddByte(&m_DistanceUnit);
    }
    AddShort(&m_Radius);
    AddShort(&m_RadiusPerClone);
    AddByte(&m_Inertia);
    AddShort(&m_MaxSpeed);
    AddDouble(&m_TurnFactor);
    if (version >= 162) {
        AddByte(&m_NoMoveAnime);
    }
}

void cEdMove::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (file.Failed()) {
        return;
    }
    if (ReadDataVersion < kDataVersion) {
        ConvertOld(ReadDataVersion);
    }
    Validate();
}

void cEdMove::Write(cDataFile& file)
{
    Validate();
    cRecordBase::Write(file);
}

// Members that older files lack take the behaviour of those releases, not
// the defaults of a new movement.
void cEdMove::ConvertOld(int32_t version)
{
    if (version < 158) {
        m_MirrorTurn = 0;
    }
    if (version < 159) {
        m_DistanceUnit = 0;
    }
    if (version < 162) {
        m_KeepFacing = 0;
        m_NoMoveAnime = 0;
    }
}
