// Deaths of objects during play. The handling that the frame step relies on
// is here; the death effects and the stage finish are built with them.

#include "game/play/PlayContext.h"

int cPlayContext::KillActor(cCharaBase& obj)
{
    if (obj.IsPlayer()) {
        return kPlayDies;
    }
    if (obj.m_bDead) {
        return kPlayGoOn;
    }
    return obj.Die();
}

int cPlayContext::HandleCharaDeath(cCharaBase& obj)
{
    return KillActor(obj);
}

int cPlayContext::CheckZeroHp()
{
    m_bZeroHpCheck = 0;
    return 0;
}
