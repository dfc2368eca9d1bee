#pragma once
// One key condition of a flow: a pattern of pressed and released keys.

#include <cstdint>
#include <vector>

#include "data/vocabulary/CondVocabulary.h"
#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"

class cEdKeyCond : public cRecordBase {
public:
    cEdKeyCond();

    void RegisterFields(int32_t version) override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    void Reset();
    void Validate() {}

    std::vector<uint8_t> m_Keys;  // per key slot (KeySlotNames): KeyStateNames
    uint8_t m_FrontBack;          // → and ← read as front and back
    int16_t m_PressMin;           // pressed time in 1/60 s
    int16_t m_PressMax;
    uint8_t m_PressEndless;       // no upper bound
    uint8_t m_KeyJudge;           // KeyJudgeNames
};

bool operator!=(const cEdKeyCond& a, const cEdKeyCond& b);
inline bool operator==(const cEdKeyCond& a, const cEdKeyCond& b) { return !(a != b); }

using cEdKeyCondVector = cCheckedVector<cEdKeyCond>;
