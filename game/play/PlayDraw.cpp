// Drawing of the play screen. The backgrounds, blocks, objects, effects,
// texts and the status window are drawn with the game's drawing interface;
// the steps that move play on (the hero's miss, dead characters whose death
// display ended) run here every drawn frame.

#include "game/play/PlayScene.h"

void cPlayScene::DrawPlay(int32_t, int32_t bFrozen, int32_t, int32_t)
{
    cPlayScope scope(*this);
    for (auto it = m_Charas.begin(); it != m_Charas.end();) {
        it = CharaDrawStep(*it, bFrozen) ? RemoveChara(it) : std::next(it);
    }
    HeroDrawStep(bFrozen);
}

int cPlayScene::CharaDrawStep(cChara& chara, int32_t bFrozen)
{
    if (chara.m_bDead) {
        chara.UpdateDrawRect();
        return chara.DrawDeath(bFrozen);
    }
    if (chara.m_bOnScreen || chara.m_bActs) {
        chara.UpdateDrawRect();
        chara.CurrentFrame(bFrozen != 0);
    }
    return 0;
}
