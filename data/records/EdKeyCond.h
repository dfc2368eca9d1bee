#pragma once
// One key condition of a flow: a pattern of pressed and released keys.

#include <cstdint>
#include <vector>

#include "data/vocabulary/CondVocabulary.h"
#include "framework/CompactVector.h"
#include "framework/RecordBase.h"

class cEdKeyCond : public cRecordBase {
public:
    cEdKeyCond();

    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    void Reset();

    std::vector<uint8_t> m_Keys;  // per key slot (KeySlotNames): KeyStateNames
    uint8_t m_FrontBack = 0;      // → and ← read as front and back
    int16_t m_PressMin = 0;       // pressed time in 1/60 s
    int16_t m_PressMax = 0;
    uint8_t m_PressEndless = 0;   // no upper bound
    uint8_t m_KeyJudge = 0;       // KeyJudgeNames
};

bool operator!=(const cEdKeyCond& a, const cEdKeyCond& b);
inline bool operator==(const cEdKeyCond& a, const cEdKeyCond& b) { return !(a != b); }

using cEdKeyCondVector = cCompactVector<cEdKeyCond>;
