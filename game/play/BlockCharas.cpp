// Characters that are blocks: riding, pushing and crushing. Built with the
// block characters; until then no character stops another.

#include "game/play/PlayContext.h"

int cPlayContext::CollideBlockCharas(cCharaBase&)
{
    return kPlayGoOn;
}

void cPlayContext::RideMount(cCharaBase&) {}

int cPlayContext::OverlapsAnyBlockChara(const cCharaBase&)
{
    return 0;
}

bool cPlayContext::TestBlockOverlap(const cCharaBase&)
{
    return false;
}
