// Meetings of objects of different factions: shots and swords with
// characters, body hits between characters, shots cancelling shots; and the
// hero taking items. Objects of one faction never hurt each other.

#include <algorithm>
#include <iterator>

#include "data/stage/Stage.h"
#include "game/play/PlayContext.h"

namespace {

enum : uint8_t { kTakeOnce = 0, kTakeEveryTouch = 1, kTakeNever = 2 };
enum : uint8_t { kInvincibleShotsPass = 2 };

bool BoxesMeet(const sHitBox& a, double left, double top, double right, double bottom)
{
    return a.Left <= right && a.Right >= left && a.Top <= bottom && a.Bottom >= top;
}

bool ShotsMeet(const cShotActor& a, const cShotActor& b)
{
    return a.m_HitLeft <= b.m_HitRight && a.m_HitRight >= b.m_HitLeft && a.m_HitTop <= b.m_HitBottom &&
           a.m_HitBottom >= b.m_HitTop;
}

// The sound of a hit that killed: only a computer character's death has one
// here (the hero's comes with its death).
void PlayKillSound(cPlayContext& play, const cCharaBase& obj)
{
    if (!obj.IsPlayer()) {
        play.PlaySe(kSeEnemyDeath);
    }
}

}  // namespace

bool cPlayContext::TakesPart(const cCharaBase& obj) const
{
    return (!Stage().m_bNoDamageOffScreen || obj.m_bOnScreen) && obj.m_bActive && !obj.m_bDead;
}

int cPlayContext::InteractObjects()
{
    const size_t step = static_cast<size_t>(m_SubStep - 1);
    // Shots meet characters only in the sub-steps of the schedule (counted
    // from 1 against a table counted from 0).
    const bool bShotsMeet = !(m_SubStep >= 1 && step < m_ShotSchedule.size() && m_ShotSchedule[step] == 0);
    if (bShotsMeet) {
        const int result = HitCharasWithShots();
        if (result != kPlayGoOn) {
            return result;
        }
    }
    const int result = HitBodies();
    if (result != kPlayGoOn) {
        return result;
    }
    CancelShots();
    return kPlayGoOn;
}

int cPlayContext::HitCharasWithShots()
{
    for (int32_t u = 0; u < kFactionCount; ++u) {
        auto& shots = m_FactionShots[u];
        for (int32_t v = 0; v < kFactionCount; ++v) {
            if (v == u || shots.empty() || m_FactionCharas[v].empty()) {
                continue;
            }
            for (auto it = shots.begin(); it != shots.end();) {
                cShotActor* pShot = *it++;
                bool bUsedUp = false;
                const int result = HitCharasWithShot(*pShot, m_FactionCharas[v], bUsedUp);
                if (bUsedUp) {
                    EraseShot(pShot);
                }
                if (result != kPlayGoOn) {
                    return result;
                }
            }
        }
    }
    return kPlayGoOn;
}

int cPlayContext::HitCharasWithShot(cShotActor& shot, std::list<cCharaBase*>& charas, bool& bUsedUp)
{
    if (Stage().m_bNoDamageOffScreen && !shot.m_bOnScreen) {
        return kPlayGoOn;
    }
    const cEdShot& s = shot.m_Shot;
    for (cCharaBase* pChara : charas) {
        cCharaBase& k = *pChara;
        if (!TakesPart(k) || k.m_Chara.m_Invincible == kInvincibleShotsPass ||
            !BoxesMeet(k.m_ShotBox, shot.m_HitLeft, shot.m_HitTop, shot.m_HitRight, shot.m_HitBottom) ||
            std::find(shot.m_HitIds.begin(), shot.m_HitIds.end(), k.m_Id) != shot.m_HitIds.end()) {
            continue;
        }
        k.FireTrigger(*this, kTrigHitShot);
        if ((s.m_Power == 0 && s.m_Impact == 0 && s.m_ItemPalette == 0) || k.IsGuarded()) {
            continue;
        }
        if (k.DamageFromShot(*this, shot)) {
            PlayKillSound(*this, k);
            const int result = KillActor(k);
            if (result != kPlayGoOn) {
                return result;
            }
        } else {
            PlaySe(kSeDamage);
            k.StartDamageGuard(*this);
        }
        if (shot.m_bSword || s.m_PierceChara) {
            shot.m_HitIds.push_back(k.m_Id);
        } else {
            bUsedUp = true;
        }
        const cEdItem* pItem = ItemData(s.m_ItemPalette, s.m_ItemNo);
        if (pItem && HasHero()) {
            const int result = TakeItemRecord(*pItem, Hero());
            if (result != kPlayGoOn) {
                return result;
            }
        }
    }
    return kPlayGoOn;
}

int cPlayContext::HitBodies()
{
    for (int32_t i = 0; i < kFactionCount; ++i) {
        for (int32_t j = i + 1; j < kFactionCount; ++j) {
            for (cCharaBase* pL : m_FactionCharas[i]) {
                for (cCharaBase* pN : m_FactionCharas[j]) {
                    const int result = HitBodyPair(*pL, *pN);
                    if (result != kPlayGoOn) {
                        return result;
                    }
                }
            }
        }
    }
    return kPlayGoOn;
}

int cPlayContext::HitBodyPair(cCharaBase& l, cCharaBase& n)
{
    const auto meets = [this](const cCharaBase& c) { return TakesPart(c) && !c.m_Chara.m_IsBlock; };
    const sHitBox& nb = n.m_BodyBox;
    if (!meets(l) || !meets(n) || !BoxesMeet(l.m_BodyBox, nb.Left, nb.Top, nb.Right, nb.Bottom)) {
        return kPlayGoOn;
    }
    l.FireTrigger(*this, kTrigHitChara);
    n.FireTrigger(*this, kTrigHitChara);
    const auto hurts = [](const cCharaBase& c) { return c.m_Chara.m_BodyPower != 0 || c.m_Chara.m_BodyImpact != 0; };
    const bool bHitL = hurts(n) && !l.IsGuardedAgainst(n.m_Id);
    const int killedL = bHitL ? l.DamageFromChara(*this, n) : 0;
    const bool bHitN = hurts(l) && !n.IsGuardedAgainst(l.m_Id);
    const int killedN = bHitN ? n.DamageFromChara(*this, l) : 0;
    if (!bHitL && !bHitN) {
        return kPlayGoOn;
    }
    PlaySe(kSeDamage);
    // The one hit: killed, or guarded against the other for a while.
    const auto settle = [this](cCharaBase& hit, int killed, const cCharaBase& hitter) -> int {
        if (!killed) {
            hit.StartDamageGuardFrom(*this, hitter.m_Id);
            return kPlayGoOn;
        }
        PlayKillSound(*this, hit);
        return KillActor(hit);
    };
    if (bHitL) {
        const int result = settle(l, killedL, n);
        if (result != kPlayGoOn) {
            return result;
        }
    }
    return bHitN ? settle(n, killedN, l) : kPlayGoOn;
}

void cPlayContext::CancelShots()
{
    for (int32_t i = 0; i < kFactionCount; ++i) {
        for (int32_t j = i + 1; j < kFactionCount; ++j) {
            auto& first = m_FactionShots[i];
            auto& second = m_FactionShots[j];
            if (second.empty()) {
                continue;
            }
            for (auto it1 = first.begin(); it1 != first.end();) {
                cShotActor* pS1 = *it1++;
                bool bS1Goes = false;
                for (auto it2 = second.begin(); it2 != second.end();) {
                    cShotActor* pS2 = *it2++;
                    const bool b1 = pS1->m_Shot.m_VanishByShot != 0;
                    const bool b2 = pS2->m_Shot.m_VanishByShot != 0;
                    if ((!b1 && !b2) || !ShotsMeet(*pS1, *pS2)) {
                        continue;
                    }
                    const int32_t v1 = pS1->m_Shot.m_VanishValue;
                    const int32_t v2 = pS2->m_Shot.m_VanishValue;
                    const bool bS2Goes = b2 && (!b1 || v2 <= v1);
                    bS1Goes = bS1Goes || (b1 && (!b2 || v2 >= v1));
                    if (bS2Goes) {
                        EraseShot(pS2);
                    }
                }
                if (bS1Goes) {
                    EraseShot(pS1);
                }
            }
        }
    }
}

int cPlayContext::TakeItems(cPlayer& hero)
{
    const double* box = hero.m_ItemBox;
    for (auto it = m_Items.begin(); it != m_Items.end();) {
        cItemActor& item = *it;
        const uint8_t type = item.m_Item.m_TakeType;
        if (!item.m_bActive || item.m_bCarried || type == kTakeNever) {
            ++it;
            continue;
        }
        if (!item.HitsBox(box[0], box[1], box[2], box[3])) {
            if (type == kTakeEveryTouch) {
                hero.ForgetTouch(item.m_Id);
            }
            ++it;
            continue;
        }
        hero.FireTrigger(*this, kTrigHitItem);
        if (type == kTakeEveryTouch) {
            if (!hero.IsNewTouch(item.m_Id)) {
                ++it;
                continue;
            }
            hero.AddTouch(item.m_Id);
        }
        const int result = TakeItem(item, hero);
        it = type == kTakeOnce ? m_Items.erase(it) : std::next(it);
        if (result != kPlayGoOn) {
            return result;
        }
    }
    return kPlayGoOn;
}

int cPlayContext::TakeItem(cItemActor& item, cPlayer& hero)
{
    const cEdItem& record = item.m_Item;
    if (record.m_GraphicNo == 0 || record.m_TakeType == kTakeNever || !item.m_bActive) {
        return kPlayGoOn;
    }
    if (record.m_ShowOverHead) {
        hero.ShowItemIcon(*this, record.m_GraphicKind, record.m_GraphicNo, record.m_Frame);
    }
    PlayDbSe(record.m_SoundNo);
    const cEdCommandVector commands = record.m_CmdList;
    return hero.RunItemCommands(*this, commands);
}

int cPlayContext::TakeItemRecord(const cEdItem& record, cPlayer& hero)
{
    cEdItem copy = record;
    cItemActor item;
    item.Setup(*this, copy, m_ItemCounter, 0);
    item.m_bActive = 1;
    return TakeItem(item, hero);
}

int cPlayContext::KillActor(cCharaBase& obj)
{
    if (obj.IsPlayer()) {
        return kPlayDies;
    }
    if (obj.m_bDead) {
        return kPlayGoOn;
    }
    return obj.Die(*this);
}
