#pragma once
// One character: an entry of a character palette list or a copy placed in
// a cell of a stage's character layer, with its flows.

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/EdCond.h"
#include "data/records/EdFlow.h"
#include "data/project/ProjectContext.h"
#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"

constexpr int32_t kCharaInheritCount = 37;

class cEdChara : public cRecordBase {
public:
    cEdChara();

    void RegisterFields(int32_t version) override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    // The defaults; the cell position is kept.
    void Reset();
    // Also drops the flows that hold nothing.
    void Validate(const cProjectContext& context = CurrentProjectContext());
    void FixReferences(const cProjectContext& context = CurrentProjectContext());
    void ApplyInheritance(const cProjectContext& context = CurrentProjectContext());
    // Erases one flow; false for an index outside the list.
    bool EraseFlow(int32_t index);

    int16_t m_CellX = 0;           // set by the stage writer
    int16_t m_CellY = 0;
    int32_t m_HeldItemOrdinal;     // set by the stage writer: the held item among the stage's items, or -1
    std::vector<uint8_t> m_bbInherit;
    std::string m_Name;
    cEdCondVector m_CondList;      // appearance conditions
    cEdFlowVector m_FlowList;

    uint8_t m_InheritKind;
    int16_t m_InheritIndex;
    uint8_t m_CondJudge;
    uint8_t m_CondLatch;
    uint8_t m_FaceRight;
    uint8_t m_CloneCount;          // 0 to 32
    int16_t m_OffsetX;             // dots
    int16_t m_OffsetXPerClone;
    int16_t m_OffsetY;
    int16_t m_OffsetYPerClone;
    uint8_t m_FlipOffsetX;
    uint8_t m_FlipOffsetY;
    int16_t m_GraphicNo;           // 0: empty cell
    uint8_t m_GraphicKind;         // picture sheet; 4 a character bitmap row
    int16_t m_GraphicShift;
    int16_t m_AnimeSet;            // animation-set row
    uint8_t m_Z;                   // 0 to 7, larger in front
    uint8_t m_Transparent;
    int16_t m_StartEffect;         // character-effect row
    uint8_t m_StartEffectMode;     // ExecTypeNames
    uint8_t m_StartEffectLoop;
    int16_t m_DeathEffect;         // character-effect row
    uint8_t m_DeathEffectMode;
    uint8_t m_MarkMode;
    int16_t m_MarkNo;
    uint8_t m_Control;             // 0 player, 1 computer
    uint8_t m_PlayerNo;
    uint8_t m_Faction;             // 0 to 7
    uint8_t m_CharaId;             // 0 to 99
    uint8_t m_Fly;
    uint8_t m_FixDir;
    uint8_t m_Invincible;
    uint8_t m_InvincibleEffect;
    uint8_t m_IsBlock;
    int8_t m_Giant;                // k: ×k², 1 none
    uint8_t m_ScrollSync;
    uint8_t m_ViewMode;
    uint8_t m_ViewRange;           // hbl
    int32_t m_HP;
    int32_t m_SP;
    int16_t m_Brake;
    uint8_t m_BodyHitArea;
    int32_t m_BodyPower;
    int8_t m_BodyImpact;           // hbl, -20 to 20
    int16_t m_BodyEffect;          // effect row
    int32_t m_Defense;
    uint8_t m_ImpactResist;
    int32_t m_Score;
    uint8_t m_HoldItem;
    uint8_t m_HasGroup;
    int16_t m_GroupNo;
    uint8_t m_ActRange;
    uint8_t m_ActJudge;

private:
    bool ReadParts(cDataFile& file);
    void ConvertOld(int32_t version);
    void InsertInheritFlag(size_t index);
    void CheckChoices(const cDataFile& file);
    void ValidateReferences(const cProjectContext& context);
};

// Two empty cells are equal; the cell position and held item take no part.
bool operator!=(const cEdChara& a, const cEdChara& b);
inline bool operator==(const cEdChara& a, const cEdChara& b) { return !(a != b); }

using cEdCharaVector = cCheckedVector<cEdChara>;
