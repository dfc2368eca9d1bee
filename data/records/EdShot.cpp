/*
 * Lists the shot and summon members for the record base and keeps them within what the project
 * offers. Read loads the fields, converts old files, replaces an unknown formation and then
 * validates; Write validates before it stores. A failed read returns before any of these later
 * steps.
 */
#include "data/records/EdShot.h"
#include "data/FormatVersions.h"

#include "data/records/ReadCheck.h"
#include "data/vocabulary/MoveShotVocabulary.h"

cEdShot::cEdShot()
{
    // Gives the members, which have no initialisers, their first values; the defaults other than 0
    // follow it.
    Clear();
    m_MirrorTurn = 1;
    m_FlipX = 1;
    m_SameFaction = 1;
    m_Giant = 1;
}

const cFieldTable& cEdShot::Fields() const
{
    // The order differs from the class, where m_UseRange stands before m_Range, so do not sort one
    // by the other. A new member needs From with its version, and a value for older files in
    // ConvertOld.
    static const cFieldTable s_Fields(*this, {
        Num(m_Count),
        Num(m_Formation),
        Num(m_FormParam),
        Num(m_Dir),
        Num(m_AimTarget),
        Num(m_Angle),
        Num(m_AnglePerClone),
        Num(m_MirrorTurn).From(kVersionMirrorTurn),
        Num(m_Spread),
        Num(m_PosByAngle),
        Num(m_CloneCount),
        Num(m_OffsetX),
        Num(m_OffsetXPerClone),
        Num(m_OffsetY),
        Num(m_OffsetYPerClone),
        Num(m_FlipX),
        Num(m_FlipY),
        Num(m_GraphicNo),
        Num(m_Z),
        Num(m_Transparent),
        Num(m_SameFaction),
        Num(m_Faction),
        Num(m_Reserved1),
        Num(m_Giant),
        Num(m_Reserved2),
        Num(m_MoveType),
        Num(m_MoveParam),
        Num(m_ScrollSync).From(kVersionShotScrollSync),
        Num(m_Speed),
        Num(m_SpeedPerClone),
        Num(m_UseAccel).From(kVersionShotAccel),
        Num(m_Accel).From(kVersionShotAccel),
        Num(m_AccelPerClone).From(kVersionShotAccel),
        Num(m_Range),
        Num(m_UseRange),
        Num(m_RangePerClone),
        Num(m_NoVanishAtEnd),
        Num(m_UseLife),
        Num(m_Life),
        Num(m_LifePerClone),
        Num(m_PierceBlock),
        Num(m_PierceChara),
        Num(m_VanishByShot),
        Num(m_VanishValue),
        Num(m_Power),
        Num(m_Reserved3),
        Num(m_Impact),
        Num(m_EffectNo),
        Num(m_ItemPalette),
        Num(m_ItemNo),
        Num(m_BlockOp),
        Num(m_FailOnHero),
        Num(m_FailOnEnemy).From(kVersionShotFailOnEnemy),
        Num(m_SummonPalette),
        Num(m_SummonNo),
        Num(m_FactionMode),
        Num(m_ZeroScore),
        Num(m_Reverse),
    });
    return s_Fields;
}

void cEdShot::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (file.Failed()) {
        return;
    }
    // Conversion needs the loaded fields: it takes m_FailOnEnemy from m_FailOnHero and
    // m_ScrollSync from m_MoveType.
    if (file.Version() < kDataVersion) {
        ConvertOld(file.Version());
    }
    if (!FormationNames.IsValid(m_Formation)) {
        // Reported before the reset, so that the report names the stored value.
        ReportReplacedValue(file, "shot formation", m_Formation, 0);
        m_Formation = 0;
    }
    Validate();
}

void cEdShot::Write(cDataFile& file)
{
    // Changes the record itself, not just the stored copy: a giant size of 0 is 1 in memory
    // afterwards.
    Validate();
    cRecordBase::Write(file);
}

void cEdShot::Validate(const cProjectContext& context)
{
    if (m_Giant <= 0) {
        m_Giant = 1;
    }
    // A negative number is looked up as a large row, -1 as 65535.
    if (!context.IsRow(eDbTable::Effect, static_cast<uint16_t>(m_EffectNo))) {
        m_EffectNo = 0;
    }
}

