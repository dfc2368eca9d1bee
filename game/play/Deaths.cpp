// Deaths during play: the common path of a character or the hero killed in
// its flows or by a hit, and the pass over the objects whose HP a command
// brought to 0 (or that a command made vanish).

#include "data/project/SystemData.h"
#include "game/play/PlayScene.h"

int cPlayScene::HandleCharaDeath(cCharaBase& obj)
{
    const int result = KillActor(obj);
    if (result == kPlayEndStage) {
        FinishStage();
        m_State = kPlayStageEnd;
    } else if (result == kPlayDies && HasHero() && &obj == &Hero()) {
        HeroDies(Hero(), nullptr);
    }
    return result;
}

int cPlayScene::CheckZeroHp()
{
    m_Requests.bZeroHpCheck = 0;
    if (HasHero() && Hero().m_HP <= 0) {
        HeroDies(Hero(), nullptr);
        return 1;
    }
    const bool bDeathEffect = System().m_bDeathEffectOnStatus != 0;
    for (auto it = m_Charas.begin(); it != m_Charas.end();) {
        cChara& chara = *it;
        if (chara.m_bVanished) {
            it = RemoveChara(it);
            continue;
        }
        // A character already dying shows its death and is left alone.
        if (chara.m_bDead || chara.m_HP > 0) {
            ++it;
            continue;
        }
        const int result = HandleCharaDeath(chara);
        if (!bDeathEffect) {
            it = RemoveChara(it);
        } else if (result == kPlayEndStage) {
            RemoveChara(it);
            return 1;
        } else {
            PlaySe(kSeEnemyDeath);
            ++it;
        }
        if (result != kPlayGoOn) {
            return 1;
        }
    }
    return 0;
}
