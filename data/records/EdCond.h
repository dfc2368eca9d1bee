#pragma once
// One condition of a condition list: the appearance conditions of blocks,
// characters and items and the basic conditions of a flow.

#include <cstdint>

#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"

class cEdCond : public cRecordBase {
public:
    cEdCond();

    void RegisterFields(int32_t version) override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    void Validate() {}

    uint8_t m_Kind;         // eCondKind (CondKindNames)
    uint8_t m_LeftKind;     // LeftOperandNames
    uint8_t m_LeftScope;    // VarScopeNames
    uint8_t m_LeftTarget;   // 0 the subject, 1 its target, 2 the system
    uint8_t m_LeftStatus;   // status, system value or state index
    int16_t m_LeftVarNo;    // variable, character variable or state value
    uint8_t m_RightKind;    // RightOperandNames
    int32_t m_Value;        // constant, or the distance in half blocks
    int32_t m_RandMin;
    int32_t m_RandMax;
    uint8_t m_RightTarget;
    uint8_t m_RightStatus;
    uint8_t m_RightScope;
    int16_t m_RightVarNo;
    uint8_t m_Compare;      // CompareNames, StateJudgeNames or DistanceJudgeNames
    uint8_t m_Percent;      // the right value is a percentage
    uint8_t m_Shape;        // DistanceDirNames

private:
    void ConvertOld(int32_t version);
    void ShiftStatus(uint8_t threshold);

    // Files before version 110 hold two 2-byte values where the left target
    // and status now stand; they are read here and dropped.
    int16_t m_OldValues[2] = {0, 0};
};

using cEdCondVector = cCheckedVector<cEdCond>;
