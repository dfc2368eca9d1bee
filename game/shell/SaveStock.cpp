// The stock: the hero's status carried from one stage to the next. Items 0
// to 21 are properties of the hero's character record, copied between it
// and the character record kept in the player's status; 11, 12, 22, 23 and
// 24 are the remaining HP and SP, the time left, the lives and the music.

#include "data/project/SystemData.h"
#include "game/shell/SaveData.h"

namespace {

// Moves the hero's status into the save record and back, item by item. StoreStock writes the
// values of the switched-on items and raises their flags; ApplyStock and ApplyStockHpSp later use
// an item only if its switch is on and its flag is up. ForgetStockOnDeath lowers flags and leaves
// the values. The enumerators index the switch lists and the stored flags, so renumbering them
// would give existing saves another meaning. Flags belong to items, not players: storing for one
// player marks the item for all.
enum : int32_t {
    kStockGraphic = 0,
    kStockAnimeSet = 1,
    kStockZ = 2,
    kStockTransparent = 3,
    kStockEffect = 4,
    kStockFixDir = 5,
    kStockFly = 6,
    kStockInvincible = 7,
    kStockGiant = 8,
    kStockScrollSync = 9,
    kStockSight = 10,
    kStockHp = 11,
    kStockSp = 12,
    kStockMaxHp = 13,
    kStockMaxSp = 14,
    kStockBodyHitArea = 15,
    kStockBodyPower = 16,
    kStockBodyImpact = 17,
    kStockDefense = 18,
    kStockImpactResist = 19,
    kStockBrake = 20,
    kStockFlows = 21,
    kStockTimeLeft = 22,
    kStockLives = 23,
    kStockMusic = 24,
};

// Copies the properties of one item from one character record to another
// (items that are no character property copy nothing).
void CopyCharaItem(int32_t item, const cEdChara& from, cEdChara& to)
{
    switch (item) {
    case kStockGraphic:
        to.m_GraphicKind = from.m_GraphicKind;
        to.m_GraphicNo = from.m_GraphicNo;
        to.m_GraphicShift = from.m_GraphicShift;
        break;
    case kStockAnimeSet:
        to.m_AnimeSet = from.m_AnimeSet;
        break;
    case kStockZ:
        to.m_Z = from.m_Z;
        break;
    case kStockTransparent:
        to.m_Transparent = from.m_Transparent;
        break;
    case kStockEffect:
        // Reached from ApplyStock only, as StoreStock fills these three fields itself.
        to.m_StartEffect = from.m_StartEffect;
        to.m_StartEffectMode = from.m_StartEffectMode;
        to.m_StartEffectLoop = from.m_StartEffectLoop;
        break;
    case kStockFixDir:
        to.m_FixDir = from.m_FixDir;
        break;
    case kStockFly:
        to.m_Fly = from.m_Fly;
        break;
    case kStockInvincible:
        to.m_Invincible = from.m_Invincible;
        break;
    case kStockGiant:
        to.m_Giant = from.m_Giant;
        break;
    case kStockScrollSync:
        to.m_ScrollSync = from.m_ScrollSync;
        break;
    case kStockSight:
        to.m_ViewMode = from.m_ViewMode;
        to.m_ViewRange = from.m_ViewRange;
        break;
    case kStockMaxHp:
        // The record's m_HP travels as the maximum; the remaining HP is kept apart, in the
        // status's m_nValues[0].
        to.m_HP = from.m_HP;
        break;
    case kStockMaxSp:
        to.m_SP = from.m_SP;
        break;
    case kStockBodyHitArea:
        to.m_BodyHitArea = from.m_BodyHitArea;
        break;
    case kStockBodyPower:
        to.m_BodyPower = from.m_BodyPower;
        break;
    case kStockBodyImpact:
        to.m_BodyImpact = from.m_BodyImpact;
        break;
    case kStockDefense:
        to.m_Defense = from.m_Defense;
        break;
    case kStockImpactResist:
        to.m_ImpactResist = from.m_ImpactResist;
        break;
    case kStockBrake:
        to.m_Brake = from.m_Brake;
        break;
    case kStockFlows:
        to.m_FlowList = from.m_FlowList;
        break;
    default:
        break;
    }
}

bool StockSwitchOn(const cSystemData* system, int32_t item)
{
    // Without system settings, or with a switch list too short for the item, the item counts as
    // off.
    return system && system->m_bbStock.IsValidIndex(item) && system->m_bbStock[static_cast<size_t>(item)] != 0;
}

}  // namespace

void cSaveData::StoreStock(int32_t player, const cEdChara& hero, const sStockValues& values)
{
    // Set even when no item is switched on; the flags of the single items then decide what comes
    // back.
    m_bStockStored = 1;
    cSaveCharaEntry& status = m_cgStatus.At(player);
    for (int32_t item = 0; item < kStockItemCount; ++item) {
        if (!StockSwitchOn(m_Project.pSystem, item)) {
            continue;
        }
        switch (item) {
        case kStockEffect:
            // The effect comes from values and not from the hero's record, yet lands in the
            // start-effect fields, so ApplyStock can return it with the ordinary copy.
            status.m_Chara.m_StartEffect = values.EffectNo;
            status.m_Chara.m_StartEffectMode = values.EffectMode;
            status.m_Chara.m_StartEffectLoop = values.EffectLoop;
            break;
        case kStockHp:
            status.m_nValues[0] = values.Hp;
            break;
        case kStockSp:
            status.m_nValues[1] = values.Sp;
            break;
        case kStockTimeLeft:
            status.m_nValues[2] = values.TimeLeft;
            break;
        case kStockLives:
            status.m_nValues[3] = values.Lives;
            break;
        case kStockMusic:
            status.m_nBgm = values.MusicNo;
            break;
        default:
            CopyCharaItem(item, hero, status.m_Chara);
            break;
        }
        // An item that is switched off is skipped above, so it keeps the flag and value of an
        // earlier call.
        m_nnStockFlags.At(item) = 1;
    }
}

cSaveData::sStockApplied cSaveData::ApplyStock(int32_t player, cEdChara& hero)
{
    sStockApplied applied;
    if (!m_bStockStored) {
        return applied;
    }
    const cSaveCharaEntry& status = m_cgStatus.At(player);
    for (int32_t item = 0; item < kStockItemCount; ++item) {
        // Both tests count: a switch may have been turned on after the last StoreStock, with no
        // value kept yet, or turned off since, with an old value still there.
        if (!StockSwitchOn(m_Project.pSystem, item) || !m_nnStockFlags.At(item)) {
            continue;
        }
        switch (item) {
        case kStockHp:
        case kStockSp:
            break;  // ApplyStockHpSp
        case kStockGraphic:
            CopyCharaItem(item, status.m_Chara, hero);
            // A stored graphic number 0 reaches the hero as 1, while the status keeps its 0.
            if (hero.m_GraphicNo == 0) {
                hero.m_GraphicNo = 1;
            }
            break;
        case kStockTimeLeft:
            applied.bTimeLeft = true;
            applied.TimeLeft = status.m_nValues[2];
            break;
        case kStockLives:
            m_nLives = status.m_nValues[3];
            break;
        case kStockMusic:
            applied.bMusic = true;
            applied.MusicNo = status.m_nBgm;
            break;
        default:
            CopyCharaItem(item, status.m_Chara, hero);
            break;
        }
    }
    return applied;
}

void cSaveData::ApplyStockHpSp(int32_t player, int32_t& hp, int32_t& sp) const
{
    if (!m_bStockStored) {
        return;
    }
    const cSaveCharaEntry& status = m_cgStatus.At(player);
    // HP and SP are decided separately: with only the HP item on and flagged, a stored 40 replaces
    // hp, and sp stays as the caller set it.
    if (StockSwitchOn(m_Project.pSystem, kStockHp) && m_nnStockFlags.At(kStockHp)) {
        hp = status.m_nValues[0];
    }
    if (StockSwitchOn(m_Project.pSystem, kStockSp) && m_nnStockFlags.At(kStockSp)) {
        sp = status.m_nValues[1];
    }
}

void cSaveData::ForgetStockOnDeath()
{
    const cSystemData* system = m_Project.pSystem;
    for (int32_t item = 0; item < kStockItemCount && system; ++item) {
        if (system->m_bbStockReset.IsValidIndex(item) && system->m_bbStockReset[static_cast<size_t>(item)]) {
            // Only the flag falls: a reset item 13 keeps its maximum HP in the status, but
            // ApplyStock passes over it until StoreStock stores it again.
            m_nnStockFlags.At(item) = 0;
        }
    }
}
