/*
 * Settles what happens when actors touch: shots against characters, bodies against bodies, shots
 * against shots, and the hero against items. InteractObjects runs the first three in that order
 * for a sub-step, while TakeItems is a separate entry. A result other than kPlayGoOn stops the
 * pass and travels up to the caller. Fights run over the cast's lists per faction, so members of
 * one faction never hit each other here. Damage and guards are worked out by the actors, and
 * deaths go through KillActor.
 */
#include "game/play/Interactions.h"

#include <algorithm>
#include <iterator>

#include "data/stage/Stage.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageOverlays.h"
#include "game/actors/StageRules.h"
#include "game/actors/StageRun.h"
#include "game/actors/StageViews.h"
#include "game/field/StageData.h"

namespace {

// A once item leaves the list when taken; an every-touch item stays and can be taken again after
// the hero has left it.
enum : uint8_t { kTakeOnce = 0, kTakeEveryTouch = 1, kTakeNever = 2 };
// Shots pass such a character without firing its trigger or being used up.
enum : uint8_t { kInvincibleShotsPass = 2 };

// Edges are inclusive: a box ending at 31 meets one starting at 31.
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
void PlayKillSound(iStageGame& game, const cCharaBase& obj)
{
    if (!obj.IsPlayer()) {
        game.PlaySe(kSeEnemyDeath);
    }
}

}  // namespace

// Being off screen excludes a character only on stages that set the no-damage switch.
bool cInteractions::TakesPart(const cCharaBase& obj) const
{
    return (!m_World.Data.Stage().m_bNoDamageOffScreen || obj.m_bOnScreen) && obj.m_bActive && !obj.m_bDead;
}

// Spreads precision shot tests evenly over n sub-steps. With n 10 and precision 4 the step is 2.5,
// which marks entries 0, 2, 5 and 7. A precision of 0 or less marks every entry, and so does one
// of n or more.
void cInteractions::BuildShotSchedule(int32_t n, int32_t precision)
{
    m_ShotSchedule.assign(static_cast<size_t>(n), precision <= 0 ? 1 : 0);
    if (precision <= 0) {
        return;
    }
    const double step = static_cast<double>(n) / precision;
    for (double position = 0.0; static_cast<int32_t>(position) < n; position += step) {
        m_ShotSchedule[static_cast<size_t>(position)] = 1;
    }
}

int cInteractions::InteractObjects()
{
    const int32_t subStep = m_World.Run.m_SubStep;
    // Sub-step 0 would wrap to a huge index here; the subStep >= 1 test below keeps it away from
    // the table. A sub-step without an entry lets shots meet.
    const size_t step = static_cast<size_t>(subStep - 1);
    // Shots meet characters only in the sub-steps of the schedule (counted
    // from 1 against a table counted from 0).
    const bool bShotsMeet = !(subStep >= 1 && step < m_ShotSchedule.size() && m_ShotSchedule[step] == 0);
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
    // Comes last, so two shots that would cancel each other can still hit characters in the same
    // sub-step.
    CancelShots();
    return kPlayGoOn;
}

int cInteractions::HitCharasWithShots()
{
    cStageCast& cast = m_World.Cast;
    for (int32_t u = 0; u < kFactionCount; ++u) {
        auto& shots = cast.m_FactionShots[u];
        for (int32_t v = 0; v < kFactionCount; ++v) {
            // The shots are tested for each v again, since an earlier faction may have used them
            // all up.
            if (v == u || shots.empty() || cast.m_FactionCharas[v].empty()) {
                continue;
            }
            for (auto it = shots.begin(); it != shots.end();) {
                // The iterator moves on first, because EraseShot below may take this entry out of
                // the list.
                cShotActor* pShot = *it++;
                bool bUsedUp = false;
                const int result = HitCharasWithShot(*pShot, cast.m_FactionCharas[v], bUsedUp);
                // The used-up shot is removed before the result is looked at, so it goes even when
                // the pass ends here.
                if (bUsedUp) {
                    cast.EraseShot(pShot);
                }
                if (result != kPlayGoOn) {
                    return result;
                }
            }
        }
    }
    return kPlayGoOn;
}

int cInteractions::HitCharasWithShot(cShotActor& shot, std::list<cCharaBase*>& charas, bool& bUsedUp)
{
    if (m_World.Data.Stage().m_bNoDamageOffScreen && !shot.m_bOnScreen) {
        return kPlayGoOn;
    }
    const cEdShot& s = shot.m_Shot;
    for (cCharaBase* pChara : charas) {
        cCharaBase& k = *pChara;
        // The list of hit ids keeps a sword or piercing shot from hitting the same character again
        // while it overlaps it.
        if (!TakesPart(k) || k.m_Chara.m_Invincible == kInvincibleShotsPass ||
            !BoxesMeet(k.m_ShotBox, shot.m_HitLeft, shot.m_HitTop, shot.m_HitRight, shot.m_HitBottom) ||
            std::find(shot.m_HitIds.begin(), shot.m_HitIds.end(), k.m_Id) != shot.m_HitIds.end()) {
            continue;
        }
        k.FireTrigger(m_World, kTrigHitShot);
        // The trigger above has fired by now even if the shot carries no power, impact or item, or
        // the target is guarded. Such a contact does no damage and does not use up the shot.
        if ((s.m_Power == 0 && s.m_Impact == 0 && s.m_ItemPalette == 0) || k.IsGuarded()) {
            continue;
        }
        if (k.DamageFromShot(m_World, shot)) {
            PlayKillSound(m_World.Game, k);
            const int result = KillActor(k);
            if (result != kPlayGoOn) {
                return result;
            }
        } else {
            m_World.Game.PlaySe(kSeDamage);
            k.StartDamageGuard(m_World);
        }
        if (shot.m_bSword || s.m_PierceChara) {
            shot.m_HitIds.push_back(k.m_Id);
        } else {
            // Only marks the shot; the loop goes on, so it still hits other characters of this
            // faction that it overlaps.
            bUsedUp = true;
        }
        // The shot's item goes to the hero, whichever character was hit.
        const cEdItem* pItem = m_World.Data.ItemData(s.m_ItemPalette, s.m_ItemNo);
        if (pItem && m_World.Cast.HasHero()) {
            const int result = TakeItemRecord(*pItem, m_World.Cast.Hero());
            if (result != kPlayGoOn) {
                return result;
            }
        }
    }
    return kPlayGoOn;
}

int cInteractions::HitBodies()
{
    cCheckedVector<cCharaPtrList>& factions = m_World.Cast.m_FactionCharas;
    for (int32_t i = 0; i < kFactionCount; ++i) {
        // Starting at i + 1 visits each pair of factions once, which is enough because HitBodyPair
        // handles both directions.
        for (int32_t j = i + 1; j < kFactionCount; ++j) {
            for (cCharaBase* pL : factions[i]) {
                for (cCharaBase* pN : factions[j]) {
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

int cInteractions::HitBodyPair(cCharaBase& l, cCharaBase& n)
{
    const auto meets = [this](const cCharaBase& c) { return TakesPart(c) && !c.m_Chara.m_IsBlock; };
    const sHitBox& nb = n.m_BodyBox;
    if (!meets(l) || !meets(n) || !BoxesMeet(l.m_BodyBox, nb.Left, nb.Top, nb.Right, nb.Bottom)) {
        return kPlayGoOn;
    }
    // Both triggers fire on contact, before any damage and even if neither body hurts.
    l.FireTrigger(m_World, kTrigHitChara);
    n.FireTrigger(m_World, kTrigHitChara);
    const auto hurts = [](const cCharaBase& c) { return c.m_Chara.m_BodyPower != 0 || c.m_Chara.m_BodyImpact != 0; };
    // Both sides take their damage before either is settled below, so two characters can kill each
    // other in one contact.
    const bool bHitL = hurts(n) && !l.IsGuardedAgainst(n.m_Id);
    const int killedL = bHitL ? l.DamageFromChara(m_World, n) : 0;
    const bool bHitN = hurts(l) && !n.IsGuardedAgainst(l.m_Id);
    const int killedN = bHitN ? n.DamageFromChara(m_World, l) : 0;
    if (!bHitL && !bHitN) {
        return kPlayGoOn;
    }
    // Played once for the contact, even if both were hit.
    m_World.Game.PlaySe(kSeDamage);
    // The one hit: killed, or guarded against the other for a while.
    const auto settle = [this](cCharaBase& hit, int killed, const cCharaBase& hitter) -> int {
        if (!killed) {
            hit.StartDamageGuardFrom(m_World, hitter.m_Id);
            return kPlayGoOn;
        }
        PlayKillSound(m_World.Game, hit);
        return KillActor(hit);
    };
    // If settling l ends the pass, n is left unsettled.
    if (bHitL) {
        const int result = settle(l, killedL, n);
        if (result != kPlayGoOn) {
            return result;
        }
    }
    return bHitN ? settle(n, killedN, l) : kPlayGoOn;
}

void cInteractions::CancelShots()
{
    cStageCast& cast = m_World.Cast;
    for (int32_t i = 0; i < kFactionCount; ++i) {
        for (int32_t j = i + 1; j < kFactionCount; ++j) {
            auto& first = cast.m_FactionShots[i];
            auto& second = cast.m_FactionShots[j];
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
                    // When both can vanish, the lower value goes: 5 against 3 removes only the
                    // second, 4 against 4 removes both. If just one can vanish, it goes whatever
                    // the values are.
                    const bool bS2Goes = b2 && (!b1 || v2 <= v1);
                    // Once set it stays set, and the first shot is erased only after the inner
                    // loop, so it can still remove more shots of the other faction.
                    bS1Goes = bS1Goes || (b1 && (!b2 || v2 >= v1));
                    if (bS2Goes) {
                        cast.EraseShot(pS2);
                    }
                }
                if (bS1Goes) {
                    cast.EraseShot(pS1);
                }
            }
        }
    }
}

int cInteractions::TakeItems(cPlayer& hero)
{
    cItemList& items = m_World.Cast.m_Items;
    const double* box = hero.m_ItemBox;
    for (auto it = items.begin(); it != items.end();) {
        cItemActor& item = *it;
        const uint8_t type = item.m_Item.m_TakeType;
        if (!item.m_bActive || item.m_bCarried || type == kTakeNever) {
            ++it;
            continue;
        }
        if (!item.HitsBox(box[0], box[1], box[2], box[3])) {
            // Leaving the item forgets the touch, which lets the next contact count as new.
            if (type == kTakeEveryTouch) {
                hero.ForgetTouch(item.m_Id);
            }
            ++it;
            continue;
        }
        // Fires on each pass with contact, including those where the touch is not new and nothing
        // is taken.
        hero.FireTrigger(m_World, kTrigHitItem);
        if (type == kTakeEveryTouch) {
            if (!hero.IsNewTouch(item.m_Id)) {
                ++it;
                continue;
            }
            hero.AddTouch(item.m_Id);
        }
        const int result = TakeItem(item, hero);
        // A once item is erased before the result is checked, so it is gone even if its commands
        // ended the pass.
        it = type == kTakeOnce ? items.erase(it) : std::next(it);
        if (result != kPlayGoOn) {
            return result;
        }
    }
    return kPlayGoOn;
}

int cInteractions::TakeItem(cItemActor& item, cPlayer& hero)
{
    const cEdItem& record = item.m_Item;
    if (record.m_GraphicNo == 0 || record.m_TakeType == kTakeNever || !item.m_bActive) {
        return kPlayGoOn;
    }
    if (record.m_ShowOverHead) {
        hero.ShowItemIcon(m_World.Overlays, record.m_GraphicKind, record.m_GraphicNo, record.m_Frame);
    }
    m_World.Game.PlayDbSe(record.m_SoundNo);
    // The commands run from a copy, so they do not depend on the item's record staying unchanged
    // meanwhile.
    const cEdCommandVector commands = record.m_CmdList;
    return hero.RunItemCommands(m_World, commands);
}

int cInteractions::TakeItemRecord(const cEdItem& record, cPlayer& hero)
{
    // Wraps the record in a temporary item that never enters the cast's list. It is made active by
    // hand because TakeItem ignores inactive items.
    cEdItem copy = record;
    cItemActor item;
    item.Setup(m_World, copy, m_World.Cast.m_ItemCounter, 0);
    item.m_bActive = 1;
    return TakeItem(item, hero);
}

int cInteractions::KillActor(cCharaBase& obj)
{
    // The hero is not changed here; kPlayDies tells the caller to carry out its death.
    if (obj.IsPlayer()) {
        return kPlayDies;
    }
    // A character already dead is skipped, so Die is not run on it again.
    if (obj.m_bDead) {
        return kPlayGoOn;
    }
    return obj.Die(m_World);
}
