// Conversion of shot parameters stored by older releases.
#include "data/vocabulary/MoveShotVocabulary.h"

#include "data/FormatVersions.h"
#include "data/records/EdShot.h"

// Members that older files lack take the behaviour of those releases.
void cEdShot::ConvertOld(int32_t version)
{
    if (version < kVersionMirrorTurn) {
        m_MirrorTurn = 0;
    }
    if (version < kVersionShotFailOnEnemy) {
        m_FailOnEnemy = m_FailOnHero;
    }
    if (version < kVersionShotScrollSyncKept) {
        m_ScrollSync = IsHomingMoveType(m_MoveType) ? 1 : 0;
    }
    if (version < kVersionShotAccel) {
        m_UseAccel = 0;
        m_Accel = 0;
        m_AccelPerClone = 0;
    }
}
