#pragma once
// Parameters of shots, swords and the block, character and item summons,
// held by the command through a shared pointer.

#include <cstdint>
#include <memory>

#include "data/records/ProjectContext.h"
#include "framework/RecordBase.h"

class cEdShot : public cRecordBase {
public:
    cEdShot();

    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    // Giant size below 1 becomes 1; an effect that is no row of the effect
    // table becomes 0.
    void Validate(const cProjectContext& context = CurrentProjectContext());

    uint8_t m_Count;            // shots fired or objects summoned, 1 to 127
    uint8_t m_Formation;        // FormationNames
    int16_t m_FormParam[3];     // FormationParamSpec
    uint8_t m_Dir;              // DirectionNames
    uint8_t m_AimTarget;
    int16_t m_Angle;            // -7200 to 7200
    int16_t m_AnglePerClone;
    uint8_t m_MirrorTurn;
    int16_t m_Spread;           // 0 to 180
    uint8_t m_PosByAngle;
    uint8_t m_CloneCount;       // 0 to 20
    int16_t m_OffsetX;          // dots
    int16_t m_OffsetXPerClone;
    int16_t m_OffsetY;
    int16_t m_OffsetYPerClone;
    uint8_t m_FlipX;
    uint8_t m_FlipY;
    int16_t m_GraphicNo;        // shot picture, 1 to 120
    uint8_t m_Z;                // 0 to 7
    uint8_t m_Transparent;
    uint8_t m_SameFaction;
    uint8_t m_Faction;          // 0 to 7
    uint8_t m_Reserved1;
    int8_t m_Giant;             // 1 none to 10 (x100)
    uint8_t m_Reserved2;
    uint8_t m_MoveType;         // ShotMoveTypeNames; for a sword the sword-type row
    int16_t m_MoveParam[3];     // ShotMoveParamSpec
    uint8_t m_ScrollSync;
    int16_t m_Speed;            // -200 to 200
    int16_t m_SpeedPerClone;
    uint8_t m_UseAccel;
    int16_t m_Accel;            // -200 to 200
    int16_t m_AccelPerClone;
    uint8_t m_UseRange;
    int16_t m_Range;            // hbl for shots, 1/10 s for summons
    int16_t m_RangePerClone;
    uint8_t m_NoVanishAtEnd;
    uint8_t m_UseLife;
    int16_t m_Life;             // 1/10 s
    int16_t m_LifePerClone;
    uint8_t m_PierceBlock;
    uint8_t m_PierceChara;
    uint8_t m_VanishByShot;
    uint8_t m_VanishValue;      // 1 to 9
    int32_t m_Power;
    int16_t m_Reserved3;
    int8_t m_Impact;            // hbl, -20 to 20
    int16_t m_EffectNo;         // row of the effect table
    uint8_t m_ItemPalette;      // ShotItemPaletteNames
    int16_t m_ItemNo;
    uint8_t m_BlockOp;          // BlockOpNames
    uint8_t m_SummonPalette;    // SummonPaletteNames
    int16_t m_SummonNo;
    uint8_t m_FactionMode;      // FactionModeNames
    uint8_t m_FailOnHero;
    uint8_t m_FailOnEnemy;
    uint8_t m_ZeroScore;
    uint8_t m_Reverse;

private:
    void ConvertOld(int32_t version);
};

using cEdShotPtr = std::shared_ptr<cEdShot>;
