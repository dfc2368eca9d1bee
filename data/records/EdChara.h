#pragma once
// One character: an entry of a character palette list or a copy placed in
// a cell of a stage's character layer, with its flows.

#include <cstdint>

#include "data/records/EdFlow.h"
#include "data/records/PaletteEntry.h"
#include "framework/CheckedVector.h"

constexpr int32_t kCharaInheritCount = 37;

class cEdChara : public cPaletteEntry {
public:
    cEdChara();

    const cFieldTable& Fields() const override;
    // The defaults; the cell position is kept.
    void Reset();
    // Also drops the flows that hold nothing.
    void Validate(const cProjectContext& context = CurrentProjectContext()) override;
    void FixReferences(const cProjectContext& context = CurrentProjectContext()) override;
    void ApplyInheritance(const cProjectContext& context = CurrentProjectContext()) override;
    // Erases one flow; false for an index outside the list.
    bool EraseFlow(int32_t index);
    // Whether the characters differ in anything stored but the cell position
    // and the held item.
    bool Differs(const cEdChara& other) const;

    int16_t m_OffsetX = 0;         // dots
    int16_t m_OffsetXPerClone = 0;
    int16_t m_OffsetY = 0;
    int16_t m_OffsetYPerClone = 0;
    int16_t m_GraphicShift = 0;
    int16_t m_AnimeSet = 0;        // animation-set row
    int16_t m_StartEffect = 0;     // character-effect row
    int16_t m_DeathEffect = 0;     // character-effect row
    int16_t m_Brake = 0;
    int16_t m_BodyEffect = 0;      // effect row
    int16_t m_GroupNo = 0;
    int32_t m_HeldItemOrdinal = 0; // set by the stage writer: the held item among the stage's items, or -1
    int32_t m_HP = 0;
    int32_t m_SP = 0;
    int32_t m_BodyPower = 0;
    int32_t m_Defense = 0;
    int32_t m_Score = 0;
    uint8_t m_FaceRight = 0;
    uint8_t m_CloneCount = 0;      // 0 to 32
    uint8_t m_FlipOffsetX = 0;
    uint8_t m_FlipOffsetY = 0;
    uint8_t m_Z = 0;               // 0 to 7, larger in front
    uint8_t m_StartEffectMode = 0; // ExecTypeNames
    uint8_t m_StartEffectLoop = 0;
    uint8_t m_DeathEffectMode = 0;
    uint8_t m_Control = 0;         // 0 player, 1 computer
    uint8_t m_PlayerNo = 0;
    uint8_t m_Faction = 0;         // 0 to 7
    uint8_t m_CharaId = 0;         // 0 to 99
    uint8_t m_Fly = 0;
    uint8_t m_FixDir = 0;
    uint8_t m_Invincible = 0;
    uint8_t m_InvincibleEffect = 0;
    uint8_t m_IsBlock = 0;
    int8_t m_Giant = 0;            // k: ×k², 1 none
    uint8_t m_ScrollSync = 0;
    uint8_t m_ViewMode = 0;
    uint8_t m_ViewRange = 0;       // hbl
    uint8_t m_BodyHitArea = 0;
    int8_t m_BodyImpact = 0;       // hbl, -20 to 20
    uint8_t m_ImpactResist = 0;
    uint8_t m_HoldItem = 0;
    uint8_t m_HasGroup = 0;
    uint8_t m_ActRange = 0;
    uint8_t m_ActJudge = 0;
    cEdFlowVector m_FlowList;

private:
    bool ReadParts(cDataFile& file) override;
    void WriteParts(cDataFile& file) override;
    void ConvertOld(int32_t version) override;
    void CheckKindChoices(const cDataFile& file) override;
    const char* KindName() const override { return "character"; }
    void InsertInheritFlag(size_t index);
    void ValidateReferences(const cProjectContext& context);
};

// Two empty cells are equal; the cell position and held item take no part.
bool operator!=(const cEdChara& a, const cEdChara& b);
inline bool operator==(const cEdChara& a, const cEdChara& b) { return !(a != b); }

using cEdCharaVector = cCheckedVector<cEdChara>;
