// One sub-step of play: timers, activity, lifetimes, scrolling, the block
// characters, the hero, the other characters, the shots, the automatic
// removal, the goals and the meetings of objects, in this order.

#include "data/stage/Stage.h"
#include "data/project/SystemData.h"
#include "framework/Log.h"
#include "game/play/PlayScene.h"

namespace {

enum : int32_t { kVanishEnemies = 0, kVanishBlockEnemies = 1, kVanishItems = 2, kVanishHeroShots = 3,
                 kVanishEnemyShots = 4 };
enum : int32_t { kMoveLeftStage = 4, kMoveFellOut = 7, kMoveFlewOff = 8 };

bool Squeezed(const cCharaBase& obj)
{
    return (obj.m_bContactL && obj.m_bContactR) || (obj.m_bContactU && obj.m_bContactD);
}

}  // namespace

bool cPlayScene::RunSubStep(int32_t i)
{
    m_SubStep = i;
    ++m_SubStepCount;
    const bool bHero = HasHero();
    if (bHero) {
        Hero().TickTimers();
    }
    for (cChara& chara : m_Charas) {
        chara.TickTimers();
    }
    UpdateActivity();
    const auto heroPlays = [this]() { return HasHero() && !Hero().m_bFinished; };
    if (heroPlays()) {
        for (auto it = m_Charas.begin(); it != m_Charas.end();) {
            if (!it->m_bDead && it->m_Lifetime != kLivesForever && --it->m_Lifetime < 0) {
                it = RemoveChara(it);
            } else {
                ++it;
            }
        }
        for (auto it = m_Items.begin(); it != m_Items.end();) {
            if (it->m_Lifetime != kLivesForever && --it->m_Lifetime < 0) {
                it = m_Items.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (bHero) {
        Hero().ResetContacts();
        Hero().SaveBox();
        Hero().KeepFacing();
        Hero().KeepBlockState();
    }
    for (cChara& chara : m_Charas) {
        chara.ResetContacts();
    }
    for (cChara& chara : m_Charas) {
        chara.SaveBox();
    }
    m_ScrollX.Step();
    m_ScrollY.Step();
    if (heroPlays() && !RunCharaPass(true)) {
        return false;
    }
    if (heroPlays() && !HeroStep(Hero())) {
        return false;
    }
    if (heroPlays() && !RunCharaPass(false)) {
        return false;
    }
    RunShots();
    if (i == 1 && heroPlays()) {
        RunAutoRemoval();
    }
    if (heroPlays()) {
        if (!ActOnResult(CheckBlockItem(Hero())) || !ActOnResult(InteractObjects())) {
            return false;
        }
        if (heroPlays() && !ActOnResult(TakeItems(Hero()))) {
            return false;
        }
    }
    return true;
}

bool cPlayScene::RunCharaPass(bool bBlockCharas)
{
    for (auto it = m_Charas.begin(); it != m_Charas.end();) {
        cChara& chara = *it;
        if ((chara.m_Chara.m_IsBlock != 0) != bBlockCharas || chara.m_bDead || !chara.m_bActive || !chara.m_bActs) {
            ++it;
            continue;
        }
        if (!CharaStep(it, !bBlockCharas)) {
            return false;
        }
    }
    return true;
}

bool cPlayScene::CharaDies(cCharaList::iterator& it)
{
    PlaySe(kSeEnemyDeath);
    const int result = HandleCharaDeath(*it);
    if (result == kPlayEndStage) {
        it = RemoveChara(it);
        return false;
    }
    if (result != kPlayGoOn) {
        return false;
    }
    ++it;
    return true;
}

bool cPlayScene::CharaStep(cCharaList::iterator& it, bool bPassB)
{
    cChara& chara = *it;
    chara.FireTrigger(*this, kTrigAlways);
    if (chara.Think(*this, false)) {
        if (bPassB && chara.m_bVanished) {
            it = RemoveChara(it);
            return true;
        }
        const int result = HandleCharaDeath(chara);
        if (System().m_bDeathEffectOnStatus) {
            if (result == kPlayEndStage) {
                it = RemoveChara(it);
                return false;
            }
            PlaySe(kSeEnemyDeath);
            ++it;
        } else {
            it = RemoveChara(it);
        }
        return result == kPlayGoOn;
    }
    if (m_Requests.bZeroHpCheck && CheckZeroHp()) {
        return false;
    }
    if (bPassB && chara.m_bStanding) {
        RideMount(chara);
    }
    bool bDies = false;
    bool bQuiet = false;
    if (chara.MoveStepX(m_Field) == kMoveLeftStage) {
        bQuiet = true;
    }
    bDies = CollideX(chara) == kPlayDies || bDies;
    chara.ApplyGravity(m_Field);
    const int32_t moveY = chara.MoveStepY(m_Field);
    bDies = moveY == kMoveFellOut || bDies;
    bQuiet = moveY == kMoveFlewOff || bQuiet;
    bDies = CollideY(chara) == kPlayDies || bDies;
    if (bPassB) {
        bDies = CollideBlockCharas(chara) == kPlayDies || bDies;
        RecheckX(chara);
        RecheckY(chara);
        bDies = Squeezed(chara) || bDies;
    }
    if (bDies) {
        return CharaDies(it);
    }
    if (bQuiet) {
        it = RemoveChara(it);
        return true;
    }
    chara.DecayKnockbackX(m_Field);
    chara.DecayKnockbackY(m_Field);
    ++it;
    return true;
}

bool cPlayScene::HeroStep(cPlayer& hero)
{
    hero.FireTrigger(*this, kTrigAlways);
    if (hero.Think(*this, false)) {
        HeroDies(hero, nullptr);
        return false;
    }
    if (m_Requests.EndRequest == 1) {
        FinishStage();
        m_State = kPlayStageEnd;
        return false;
    }
    if (m_Requests.EndRequest == 2) {
        HeroDies(hero, nullptr);
        return false;
    }
    if (m_Requests.bZeroHpCheck && CheckZeroHp()) {
        return false;
    }
    ApplyBlockAction(hero);
    if (hero.m_bStanding) {
        RideMount(hero);
    }
    hero.MoveStepX(m_Field);
    ClampViewX(hero);
    if (CollideX(hero) == kPlayDies) {
        HeroDies(hero, "Dead 1");
        return false;
    }
    ClampViewX(hero);
    hero.ApplyGravity(m_Field);
    if (hero.MoveStepY(m_Field) == kMoveFellOut) {
        HeroDies(hero, "Dead 2");
        return false;
    }
    if (ClampViewY(hero) == kPlayDies) {
        HeroDies(hero, "Dead 3");
        return false;
    }
    if (CollideY(hero) == kPlayDies) {
        HeroDies(hero, "Dead 4");
        return false;
    }
    if (ClampViewY(hero) == kPlayDies) {
        HeroDies(hero, "Dead 5");
        return false;
    }
    auto squeezeDeath = [this, &hero](const char* szTrace) {
        if (!Squeezed(hero) || hero.m_CrushGrace != 0) {
            return false;
        }
        ErrorLogF("Player[P1].LRUD = %d,%d,%d,%d", hero.m_bContactL, hero.m_bContactR, hero.m_bContactU,
                  hero.m_bContactD);
        hero.RestoreBox();
        HeroDies(hero, szTrace);
        return true;
    };
    if (squeezeDeath("Dead SP")) {
        return false;
    }
    const auto spared = [&hero]() { return hero.m_bFinished || hero.m_CrushGrace != 0; };
    if (CollideBlockCharas(hero) == kPlayDies && !spared()) {
        HeroDies(hero, "Dead 6");
        return false;
    }
    if ((hero.m_bContactL || hero.m_bContactR) && RecheckX(hero) == kPlayDies && !spared()) {
        HeroDies(hero, "Dead 7");
        return false;
    }
    if ((hero.m_bContactU || hero.m_bContactD) && RecheckY(hero) == kPlayDies && !spared()) {
        HeroDies(hero, "Dead 8");
        return false;
    }
    if (squeezeDeath("Dead 9")) {
        return false;
    }
    hero.DecayKnockbackX(m_Field);
    hero.DecayKnockbackY(m_Field);
    return true;
}

void cPlayScene::RunShots()
{
    const cStage& stage = Stage();
    for (auto it = m_Shots.begin(); it != m_Shots.end();) {
        cShotActor& shot = *it;
        if (shot.Step(*this)) {
            it = RemoveShot(it);
            continue;
        }
        shot.ApplyGravity(m_Field);
        shot.MoveY(m_Field);
        shot.MoveX(m_Field);
        if (m_SubStep == 1 && !shot.m_bSword) {
            const int32_t area = shot.m_Control == 0 ? kVanishHeroShots : kVanishEnemyShots;
            if (shot.IsOutOfVanishRange(m_Field, stage.m_AutoVanish[area])) {
                it = RemoveShot(it);
                continue;
            }
        }
        if (shot.HitsBlock(m_Field)) {
            it = RemoveShot(it);
            continue;
        }
        ++it;
    }
}

void cPlayScene::RunAutoRemoval()
{
    const cStage& stage = Stage();
    for (int32_t pass = 0; pass < 2; ++pass) {
        if (!m_bRemovePass[pass]) {
            continue;
        }
        const cAutoVanish& area = stage.m_AutoVanish[pass == 0 ? kVanishEnemies : kVanishBlockEnemies];
        for (auto it = m_Charas.begin(); it != m_Charas.end();) {
            const bool bBlock = it->m_Chara.m_IsBlock != 0;
            if (bBlock == (pass == 1) && !it->m_bDead && it->m_bActive && it->IsOutOfVanishRange(m_Field, area)) {
                it = RemoveChara(it);
            } else {
                ++it;
            }
        }
    }
    if (m_bRemovePass[2]) {
        const cAutoVanish& area = stage.m_AutoVanish[kVanishItems];
        for (auto it = m_Items.begin(); it != m_Items.end();) {
            it = it->IsOutOfVanishRange(m_Field, area) ? m_Items.erase(it) : std::next(it);
        }
    }
}
