// Drawing of characters. The pictures and character effects are drawn with
// the play screen's drawing; the death display here ends at once.

#include "game/actors/CharaBase.h"

int cCharaBase::DrawDeath(int32_t)
{
    return 1;
}
