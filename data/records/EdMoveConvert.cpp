// Conversion of movements stored by older releases.

#include "data/FormatVersions.h"
#include "data/records/EdMove.h"

// Members that older files lack take the behaviour of those releases, not
// the defaults of a new movement.
void cEdMove::ConvertOld(int32_t version)
{
    if (version < kVersionMirrorTurn) {
        m_MirrorTurn = 0;
    }
    if (version < kVersionDistanceUnit) {
        m_DistanceUnit = 0;
    }
    if (version < kVersionMoveFacing) {
        m_KeepFacing = 0;
        m_NoMoveAnime = 0;
    }
}
