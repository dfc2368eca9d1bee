// Conversion of conditions stored by older releases.

#include "data/FormatVersions.h"
#include "data/records/EdCond.h"
#include "data/vocabulary/CondVocabulary.h"

int32_t cEdCond::ConvertOldKind(int32_t version, int32_t kind)
{
    // Kinds 5 and 6 were inserted before the distance condition.
    if (version < kVersionCondKinds5And6 && kind >= 5) {
        kind += 2;
    }
    return kind;
}

void cEdCond::ConvertOld(int32_t version)
{
    if (version < kVersionState3Compare && m_Kind == kCondState3 && m_LeftStatus == 2) {
        m_Compare = m_Compare == 0 ? 1 : 0;
    }
    if (version < kVersionDefense && m_Kind == kCondStatus) {
        ShiftStatus(10);
    }
    if (version < kVersionStatusAt5 && m_Kind == kCondStatus) {
        ShiftStatus(5);
    }
    if (version < kVersionScrollSync && m_Kind == kCondState && m_LeftTarget != 2 && m_LeftStatus >= 6) {
        ++m_LeftStatus;
    }
}

// A status was inserted at the threshold: character statuses from there on
// moved one place up. System values (target 2) kept their numbers.
void cEdCond::ShiftStatus(uint8_t threshold)
{
    if (m_LeftKind == 0 && m_LeftTarget != 2 && m_LeftStatus >= threshold) {
        ++m_LeftStatus;
    }
    if (m_RightKind == 2 && m_RightTarget != 2 && m_RightStatus >= threshold) {
        ++m_RightStatus;
    }
}
