#pragma once
// One condition of a condition list: the appearance conditions of blocks,
// characters and items and the basic conditions of a flow.

#include <cstdint>

#include "framework/CompactVector.h"
#include "framework/RecordBase.h"

class cEdCond : public cRecordBase {
public:
    cEdCond();

    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;

    uint8_t m_Kind = 0;         // eCondKind (CondKindNames)
    uint8_t m_LeftKind = 0;     // LeftOperandNames
    uint8_t m_LeftScope = 0;    // VarScopeNames
    uint8_t m_LeftTarget = 0;   // 0 the subject, 1 its target, 2 the system
    uint8_t m_LeftStatus = 0;   // status, system value or state index
    int16_t m_LeftVarNo = 0;    // variable, character variable or state value
    uint8_t m_RightKind = 0;    // RightOperandNames
    int32_t m_Value = 0;        // constant, or the distance in half blocks
    int32_t m_RandMin = 0;
    int32_t m_RandMax = 0;
    uint8_t m_RightTarget = 0;
    uint8_t m_RightStatus = 0;
    uint8_t m_RightScope = 0;
    int16_t m_RightVarNo = 0;
    uint8_t m_Compare = 0;      // CompareNames, StateJudgeNames or DistanceJudgeNames
    uint8_t m_Percent = 0;      // the right value is a percentage
    uint8_t m_Shape = 0;        // DistanceDirNames

private:
    static int32_t ConvertOldKind(int32_t version, int32_t kind);
    void ConvertOld(int32_t version);
    void ShiftStatus(uint8_t threshold);

    // Files before kVersionCondOperands hold two 2-byte values where the
    // left target and status now stand; they are read here and dropped.
    int16_t m_OldValues[2] = {0, 0};
};

using cEdCondVector = cCompactVector<cEdCond>;
