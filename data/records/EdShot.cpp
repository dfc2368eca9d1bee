#include "data/records/EdShot.h"

#include "data/vocabulary/MoveShotVocabulary.h"
#include "data/records/ReadCheck.h"
#include "framework/DataVersion.h"

cEdShot::cEdShot()
{
    Clear();
    m_MirrorTurn = 1;
    m_FlipX = 1;
    m_SameFaction = 1;
    m_Giant = 1;
}

void cEdShot::RegisterFields(int32_t version)
{
    ClearFieldTables();
    AddByte(&m_Count);
    AddByte(&m_Formation);
    AddShort(m_FormParam, 3);
    AddByte(&m_Dir);
    AddByte(&m_AimTarget);
    AddShort(&m_Angle);
    AddShort(&m_AnglePerClone);
    if (version >= 158) {
        AddByte(&m_MirrorTurn);
    }
    AddShort(&m_Spread);
    AddByte(&m_PosByAngle);
    AddByte(&m_CloneCount);
    AddShort(&m_OffsetX);
    AddShort(&m_OffsetXPerClone);
    AddShort(&m_OffsetY);
    AddShort(&m_OffsetYPerClone);
    AddByte(&m_FlipX);
    AddByte(&m_FlipY);
    AddShort(&m_GraphicNo);
    AddByte(&m_Z);
    AddByte(&m_Transparent);
    AddByte(&m_SameFaction);
    AddByte(&m_Faction);
    AddByte(&m_Reserved1);
    AddByte(&m_Giant);
    AddByte(&m_Reserved2);
    AddByte(&m_MoveType);
    AddShort(m_MoveParam, 3);
    if (version >= 211) {
        AddByte(&m_ScrollSync);
    }
    AddShort(&m_Speed);
    AddShort(&m_SpeedPerClone);
    if (version >= 213) {
        AddByte(&m_UseAccel);
        AddShort(&m_Accel);
        AddShort(&m_AccelPerClone);
    }
    AddShort(&m_Range);
    AddByte(&m_UseRange);
    AddShort(&m_RangePerClone);
    AddByte(&m_NoVanishAtEnd);
    AddByte(&m_UseLife);
    AddShort(&m_Life);
    AddShort(&m_LifePerClone);
    AddByte(&m_PierceBlock);
    AddByte(&m_PierceChara);
    AddByte(&m_VanishByShot);
    AddByte(&m_VanishValue);
    AddInt(&m_Power);
    AddShort(&m_Reserved3);
    AddByte(&m_Impact);
    AddShort(&m_EffectNo);
    AddByte(&m_ItemPalette);
    AddShort(&m_ItemNo);
    AddByte(&m_BlockOp);
    AddByte(&m_FailOnHero);
    if (version >= 197) {
        AddByte(&m_FailOnEnemy);
    }
    AddByte(&m_SummonPalette);
    AddShort(&m_SummonNo);
    AddByte(&m_FactionMode);
    AddByte(&m_ZeroScore);
    AddByte(&m_Reverse);
}

void cEdShot::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (file.Failed()) {
        return;
    }
    if (ReadDataVersion < kDataVersion) {
        ConvertOld(ReadDataVersion);
    }
    if (!FormationNames.IsValid(m_Formation)) {
        ReportReplacedValue(file, "shot formation", m_Formation, 0);
        m_Formation = 0;
    }
    Validate();
}

void cEdShot::Write(cDataFile& file)
{
    Validate();
    cRecordBase::Write(file);
}

void cEdShot::Validate(const cProjectContext& context)
{
    if (m_Giant <= 0) {
        m_Giant = 1;
    }
    if (!context.IsRow(eDbTable::Effect, static_cast<uint16_t>(m_EffectNo))) {
        m_EffectNo = 0;
    }
}

// Members that older files lack take the behaviour of those releases.
void cEdShot::ConvertOld(int32_t version)
{
    if (version < 158) {
        m_MirrorTurn = 0;
    }
    if (version < 197) {
        m_FailOnEnemy = m_FailOnHero;
    }
    if (version < 212) {
        m_ScrollSync = IsHomingMoveType(m_MoveType) ? 1 : 0;
    }
    if (version < 213) {
        m_UseAccel = 0;
        m_Accel = 0;
        m_AccelPerClone = 0;
    }
}
