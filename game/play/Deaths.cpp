// Deaths during play: the common path of a character or the hero killed in
// its flows or by a hit, and the pass over the objects whose HP a command
// brought to 0 (or that a command made vanish).

#include "data/project/SystemData.h"
#include "game/play/PlayScene.h"

int cPlayScene::HandleCharaDeath(cCharaBase& obj)
{
    const int result = m_Interactions.KillActor(obj);
    if (result == kPlayEndStage) {
        EndStage();
    } else if (result == kPlayDies && m_Cast.HasHero() && &obj == &m_Cast.Hero()) {
        HeroDies(m_Cast.Hero(), nullptr);
    }
    return result;
}

int cPlayScene::CheckZeroHp()
{
    m_Run.m_Requests.bZeroHpCheck = 0;
    if (m_Cast.HasHero() && m_Cast.Hero().m_HP <= 0) {
        HeroDies(m_Cast.Hero(), nullptr);
        return 1;
    }
    const bool bDeathEffect = m_Data.System().m_bDeathEffectOnStatus != 0;
    for (auto it = m_Cast.m_Charas.begin(); it != m_Cast.m_Charas.end();) {
        cChara& chara = *it;
        if (chara.m_bVanished) {
            it = m_Cast.RemoveChara(it);
            continue;
        }
        // A character already dying shows its death and is left alone.
        if (chara.m_bDead || chara.m_HP > 0) {
            ++it;
            continue;
        }
        const int result = HandleCharaDeath(chara);
        if (!bDeathEffect) {
            it = m_Cast.RemoveChara(it);
        } else if (result == kPlayEndStage) {
            m_Cast.RemoveChara(it);
            return 1;
        } else {
            m_Game.PlaySe(kSeEnemyDeath);
            ++it;
        }
        if (result != kPlayGoOn) {
            return 1;
        }
    }
    return 0;
}
