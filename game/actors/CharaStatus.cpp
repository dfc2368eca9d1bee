// HP and SP, their gauges, damage and its guards, and death.

#include <algorithm>

#include "data/stage/Stage.h"
#include "data/project/SystemData.h"
#include "game/actors/CharaBase.h"
#include "game/actors/ItemActor.h"
#include "game/actors/ShotActor.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageOverlays.h"
#include "game/actors/StageRules.h"
#include "game/actors/StageRun.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"

namespace {

// Keeps a character's HP and SP between 0 and their maximum, and turns contact with an attacker
// into damage, effects, impact and triggers. A hit's power goes through Damage, is negated and
// reaches ChangeHP, which applies it with AddCapped and may refresh the gauge. The damage methods
// pass on ChangeHP's result, 1 once a change leaves no HP; they do not themselves call Die or
// start a guard. The guard timers run down by one with each call of TickTimers.
constexpr int32_t kMaxDamage = 999999;
constexpr int32_t kGaugeFrames = 120;

void ShowGauge(cGauge& gauge, int32_t value, int32_t maximum, int32_t amount)
{
    // The maximum is the divisor below, so a maximum of 0 or less must leave here.
    if (amount == 0 || maximum <= 0) {
        return;
    }
    gauge.m_FramesLeft = kGaugeFrames;
    // The product is formed in 64 bits because value times the gauge length can exceed 32 bits.
    gauge.m_Length = static_cast<int32_t>(static_cast<int64_t>(value) * kMaxHpGauge / maximum);
    gauge.m_Change = static_cast<double>(amount) * kMaxHpGauge / maximum;
    // The step is a sixtieth of the change, half as many steps as the 120 frames the gauge is
    // given.
    gauge.m_Decay = gauge.m_Change * (1.0 / 60.0);
}

// Adds a change to a value kept in [0, maximum]; a gain is at most what is
// missing. The change as it was applied.
int32_t AddCapped(int32_t& value, int32_t maximum, int32_t amount)
{
    int64_t change = amount;
    if (change > 0) {
        // With value 90 and maximum 100, a gain of 30 becomes 10. Losses are not cut this way:
        // value 30 and amount -50 leave 0 but still return -50.
        change = std::min<int64_t>(change, static_cast<int64_t>(maximum) - value);
    }
    // Raising a negative maximum to 0 keeps the lower bound from exceeding the upper one.
    value = ClampInt(static_cast<int64_t>(value) + change, 0, std::max(maximum, 0));
    return ClampInt(change, INT32_MIN, INT32_MAX);
}

// Damage of an attack of the given power on a defence.
int32_t Damage(int32_t power, int32_t defence)
{
    // Zero or negative power skips the defence. A power of -20 comes back as -20, and the callers'
    // negation makes it a gain of 20 HP.
    if (power <= 0) {
        return power;
    }
    // Power 30 against defence 50 gives 0, so a strong defence never turns a hit into healing.
    return ClampInt(static_cast<int64_t>(power) - defence, 0, kMaxDamage);
}

}  // namespace

int cCharaBase::ChangeHP(int32_t amount, bool bForce, bool bShowGauge)
{
    // Invincibility stops losses and zero changes but lets gains through; bForce overrides it.
    if (!bForce && amount <= 0 && m_Chara.m_Invincible) {
        return 0;
    }
    const int32_t applied = AddCapped(m_HP, m_Chara.m_HP, amount);
    // Returns before the gauge is touched, so a change that leaves no HP shows none.
    if (m_HP <= 0) {
        m_HP = 0;
        return 1;
    }
    if (bShowGauge) {
        ShowHPGauge(applied);
    }
    return 0;
}

int cCharaBase::ChangeSP(int32_t amount, bool bShowGauge)
{
    const int32_t applied = AddCapped(m_SP, m_Chara.m_SP, amount);
    if (m_Chara.m_SP <= 0) {
        return 1;
    }
    if (bShowGauge) {
        ShowSPGauge(applied);
    }
    return 0;
}

void cCharaBase::ShowHPGauge(int32_t amount)
{
    ShowGauge(m_HpGauge, m_HP, m_Chara.m_HP, amount);
}

void cCharaBase::ShowSPGauge(int32_t amount)
{
    ShowGauge(m_SpGauge, m_SP, m_Chara.m_SP, amount);
}

int cCharaBase::DamageFromChara(const sStageViews& world, cCharaBase& attacker)
{
    const int32_t power = attacker.m_Chara.m_BodyPower;
    const int result = ChangeHP(WrapNeg(Damage(power, m_Chara.m_Defense)), false, true);
    if (attacker.m_Chara.m_BodyEffect != 0) {
        world.Overlays.AddHitEffect(attacker.m_Chara.m_BodyEffect, m_BodyBox, attacker.m_BodyBox, attacker.SizeMultiple());
    }
    ImpactFromChara(world.Field, attacker);
    // The test is on the attacker's power, not the HP lost, so a hit fully absorbed by defence or
    // invincibility still fires the trigger.
    if (power != 0) {
        FireTrigger(world, kTrigDamage);
    }
    if (attacker.m_Chara.m_BodyImpact != 0) {
        FireTrigger(world, kTrigImpact);
    }
    return result;
}

int cCharaBase::DamageFromShot(const sStageViews& world, cShotActor& shot)
{
    const int32_t power = shot.m_Shot.m_Power;
    const int result = ChangeHP(WrapNeg(Damage(power, m_Chara.m_Defense)), false, true);
    if (shot.m_Shot.m_EffectNo != 0) {
        // AddHitEffect takes boxes, so the shot's four hit edges are gathered into one.
        sHitBox hit;
        hit.Left = shot.m_HitLeft;
        hit.Top = shot.m_HitTop;
        hit.Right = shot.m_HitRight;
        hit.Bottom = shot.m_HitBottom;
        world.Overlays.AddHitEffect(shot.m_Shot.m_EffectNo, m_ShotBox, hit, shot.m_Shot.m_Giant);
    }
    ImpactFromShot(world.Field, shot);
    if (power != 0) {
        FireTrigger(world, kTrigDamage);
    }
    if (shot.m_Shot.m_Impact != 0) {
        FireTrigger(world, kTrigImpact);
    }
    return result;
}

void cCharaBase::StartDamageGuard(const sStageViews& world)
{
    const cStage& stage = world.Data.Stage();
    const int32_t time = IsPlayer() ? stage.m_PlayerDamageGuard : stage.m_EnemyDamageGuard;
    m_GuardTimer = world.Field.m_Values.N * time;
}

void cCharaBase::StartDamageGuardFrom(const sStageViews& world, int32_t attackerId)
{
    StartDamageGuard(world);
    const cStage& stage = world.Data.Stage();
    const int32_t time = IsPlayer() ? stage.m_PlayerSameCharaGuard : stage.m_EnemySameCharaGuard;
    // Entries are not merged by id. A repeated attacker gets a second entry, and the guard against
    // it lasts until the longest one runs out.
    m_Guarded.push_back(sGuardEntry{attackerId, world.Field.m_Values.N * time});
}

void cCharaBase::TickTimers()
{
    if (m_GuardTimer > 0) {
        --m_GuardTimer;
    }
    for (auto it = m_Guarded.begin(); it != m_Guarded.end();) {
        // An entry at 1 drops to 0 and is removed in the same tick. The iterator must come from
        // erase, as the old one is invalid afterwards.
        if (--it->Frames <= 0) {
            it = m_Guarded.erase(it);
        } else {
            ++it;
        }
    }
}

bool cCharaBase::IsGuardedAgainst(int32_t attackerId) const
{
    if (IsGuarded()) {
        return true;
    }
    return std::any_of(m_Guarded.begin(), m_Guarded.end(),
                       [attackerId](const sGuardEntry& e) { return e.Id == attackerId; });
}

int cCharaBase::Die(const sStageViews& world)
{
    // The death trigger and the Think call come before m_bDead is set and the links are cleared.
    FireTrigger(world, kTrigDeath);
    Think(world, true);
    world.Field.m_Values.ScoreTotal =
        ClampInt(static_cast<int64_t>(world.Field.m_Values.ScoreTotal) + m_Chara.m_Score, 0, kMaxScore);
    int itemResult = 0;
    cItemActor* pItem = CarriedItem();
    if (pItem && pItem->m_bCarried && pItem->m_Item.m_GraphicNo != 0 && world.Cast.HasHero()) {
        itemResult = world.Rules.TakeItem(*pItem, world.Cast.Hero());
    }
    // Leaving here skips the rest of the death: links stay, m_bDead is not set and no death effect
    // starts.
    if (world.Run.m_Requests.EndRequest == 1 || itemResult == 1) {
        return 1;
    }
    ClearLinks();
    m_bDead = 1;
    m_Effect.Start(world.Data.EffectRuns(), m_Chara.m_DeathEffect, m_Chara.m_DeathEffectMode, 0);
    return 0;
}
