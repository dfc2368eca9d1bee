// Conversion of flows stored by older releases.

#include "data/FormatVersions.h"
#include "data/records/EdFlow.h"

// Triggers inserted at 11 and (two) at 5; flows with a trigger lost their
// group in between.
int32_t cEdFlow::ConvertOld(int32_t version, int32_t trigger)
{
    if (version < kVersionTriggerAt11 && trigger >= 11) {
        ++trigger;
    }
    if (version < kVersionTriggeredFlowGroups && trigger != 0) {
        m_Group = 0;
    }
    if (version < kVersionTriggersAt5 && trigger >= 5) {
        trigger += 2;
    }
    return trigger;
}
