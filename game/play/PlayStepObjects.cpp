// One sub-step of play: timers, activity, lifetimes, scrolling, the block
// characters, the hero, the other characters, the shots, the automatic
// removal, the goals and the meetings of objects, in this order.

#include "data/project/SystemData.h"
#include "data/stage/Stage.h"
#include "framework/Log.h"
#include "game/play/PlayScene.h"

namespace {

// Indexes into the stage's m_AutoVanish areas.
enum : int32_t { kVanishEnemies = 0, kVanishBlockEnemies = 1, kVanishItems = 2, kVanishHeroShots = 3,
                 kVanishEnemyShots = 4 };
// The results of MoveStepX and MoveStepY that end an object's step.
enum : int32_t { kMoveLeftStage = 4, kMoveFellOut = 7, kMoveFlewOff = 8 };

// True only for contact on two opposite sides; left and up together is a corner, not a squeeze.
bool Squeezed(const cCharaBase& obj)
{
    return (obj.m_bContactL && obj.m_bContactR) || (obj.m_bContactU && obj.m_bContactD);
}

}  // namespace

// Returns false as soon as the frame must stop, for instance after a death or the end of the
// stage, and UpdatePlay then runs no further sub-steps.
bool cPlayScene::RunSubStep(int32_t i)
{
    m_Run.m_SubStep = i;
    ++m_SubStepCount;
    const bool bHero = m_Cast.HasHero();
    if (bHero) {
        m_Cast.Hero().TickTimers();
    }
    for (cChara& chara : m_Cast.m_Charas) {
        chara.TickTimers();
    }
    UpdateActivity();
    // Asked anew before each part, since any of them may finish the hero, while bHero only tells
    // whether there was one at the start.
    const auto heroPlays = [this]() { return m_Cast.HasHero() && !m_Cast.Hero().m_bFinished; };
    // Lifetimes stand still once the hero is finished.
    if (heroPlays()) {
        for (auto it = m_Cast.m_Charas.begin(); it != m_Cast.m_Charas.end();) {
            // Counted in sub-steps, not frames: a lifetime of 2 lasts through two counts and the
            // character goes on the third. The kLivesForever test comes before the decrement, so
            // that value is never counted down.
            if (!it->m_bDead && it->m_Lifetime != kLivesForever && --it->m_Lifetime < 0) {
                it = m_Cast.RemoveChara(it);
            } else {
                ++it;
            }
        }
        for (auto it = m_Cast.m_Items.begin(); it != m_Cast.m_Items.end();) {
            if (it->m_Lifetime != kLivesForever && --it->m_Lifetime < 0) {
                it = m_Cast.m_Items.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (bHero) {
        m_Cast.Hero().ResetContacts();
        // HeroStep's RestoreBox relies on a box saved before this sub-step's movement.
        m_Cast.Hero().SaveBox();
        m_Cast.Hero().KeepFacing();
        m_Cast.Hero().KeepBlockState();
    }
    for (cChara& chara : m_Cast.m_Charas) {
        chara.ResetContacts();
    }
    for (cChara& chara : m_Cast.m_Charas) {
        chara.SaveBox();
    }
    m_Field.m_ScrollX.Step();
    m_Field.m_ScrollY.Step();
    // Block characters move before the hero, so he collides with them where they stand in this
    // sub-step. The other characters follow after him.
    if (heroPlays() && !RunCharaPass(true)) {
        return false;
    }
    if (heroPlays() && !HeroStep(m_Cast.Hero())) {
        return false;
    }
    if (heroPlays() && !RunCharaPass(false)) {
        return false;
    }
    // Shots keep moving even when no hero is in play.
    RunShots();
    if (i == 1 && heroPlays()) {
        RunAutoRemoval();
    }
    if (heroPlays()) {
        if (!ActOnResult(m_Hero.CheckBlockItem(m_Cast.Hero())) || !ActOnResult(m_Interactions.InteractObjects())) {
            return false;
        }
        // The meetings above may finish the hero and still report that play goes on, so this is
        // checked again before he takes items.
        if (heroPlays() && !ActOnResult(m_Interactions.TakeItems(m_Cast.Hero()))) {
            return false;
        }
    }
    return true;
}

// Steps either the block characters or the others. CharaStep moves the iterator itself, as it may
// remove the character, so the loop advances only past those it skips.
bool cPlayScene::RunCharaPass(bool bBlockCharas)
{
    for (auto it = m_Cast.m_Charas.begin(); it != m_Cast.m_Charas.end();) {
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

// Leaves the dead character in the list when play goes on; DrawObjectLayer removes it once
// CharaDrawStep reports that it is done. Otherwise it returns false to stop the pass.
bool cPlayScene::CharaDies(cCharaList::iterator& it)
{
    m_Game.PlaySe(kSeEnemyDeath);
    const int result = HandleCharaDeath(*it);
    if (result == kPlayEndStage) {
        it = m_Cast.RemoveChara(it);
        return false;
    }
    if (result != kPlayGoOn) {
        return false;
    }
    ++it;
    return true;
}

// Steps one character: its thinking, then X, then gravity and Y, then the block characters. On
// true the iterator already stands on the next character to visit; on false the pass must stop.
bool cPlayScene::CharaStep(cCharaList::iterator& it, bool bPassB)
{
    cChara& chara = *it;
    chara.FireTrigger(m_World, kTrigAlways);
    if (chara.Think(m_World, false)) {
        // A vanished character goes without a sound and without HandleCharaDeath.
        if (bPassB && chara.m_bVanished) {
            it = m_Cast.RemoveChara(it);
            return true;
        }
        const int result = HandleCharaDeath(chara);
        // With this setting the character stays in the list with its death sound; without it, it
        // is removed at once.
        if (m_Data.System().m_bDeathEffectOnStatus) {
            if (result == kPlayEndStage) {
                it = m_Cast.RemoveChara(it);
                return false;
            }
            m_Game.PlaySe(kSeEnemyDeath);
            ++it;
        } else {
            it = m_Cast.RemoveChara(it);
        }
        return result == kPlayGoOn;
    }
    // What the character just did may have asked for this check, so it is made before anything
    // moves.
    if (m_Run.m_Requests.bZeroHpCheck && CheckZeroHp()) {
        return false;
    }
    if (bPassB && chara.m_bStanding) {
        m_Blocks.RideMount(chara);
    }
    // Deaths and quiet removals are gathered through all the moves and settled at the end.
    bool bDies = false;
    bool bQuiet = false;
    if (chara.MoveStepX(m_Field) == kMoveLeftStage) {
        bQuiet = true;
    }
    // The call stands left of the || so that the collision is resolved even when bDies is already
    // set.
    bDies = m_Blocks.CollideX(chara) == kPlayDies || bDies;
    chara.ApplyGravity(m_Field);
    const int32_t moveY = chara.MoveStepY(m_Field);
    bDies = moveY == kMoveFellOut || bDies;
    bQuiet = moveY == kMoveFlewOff || bQuiet;
    bDies = m_Blocks.CollideY(chara) == kPlayDies || bDies;
    // Block characters are not tested against each other, nor can they be squeezed.
    if (bPassB) {
        bDies = m_Blocks.CollideBlockCharas(chara) == kPlayDies || bDies;
        m_Blocks.RecheckX(chara);
        m_Blocks.RecheckY(chara);
        bDies = Squeezed(chara) || bDies;
    }
    // Tested before bQuiet, so a character that both dies and leaves the stage counts as a death.
    if (bDies) {
        return CharaDies(it);
    }
    // Leaving the stage sideways or flying off removes the character with no death handling.
    if (bQuiet) {
        it = m_Cast.RemoveChara(it);
        return true;
    }
    chara.DecayKnockbackX(m_Field);
    chara.DecayKnockbackY(m_Field);
    ++it;
    return true;
}

// Moves the hero in the same order as a character, but each death stops the sub-step at once, with
// its own trace text in the log for the movement deaths.
bool cPlayScene::HeroStep(cPlayer& hero)
{
    hero.FireTrigger(m_World, kTrigAlways);
    if (hero.Think(m_World, false)) {
        HeroDies(hero, nullptr);
        return false;
    }
    if (m_Run.m_Requests.EndRequest == 1) {
        EndStage();
        return false;
    }
    if (m_Run.m_Requests.EndRequest == 2) {
        HeroDies(hero, nullptr);
        return false;
    }
    if (m_Run.m_Requests.bZeroHpCheck && CheckZeroHp()) {
        return false;
    }
    m_Hero.ApplyBlockAction(hero);
    if (hero.m_bStanding) {
        m_Blocks.RideMount(hero);
    }
    hero.MoveStepX(m_Field);
    // The view limit is applied on both sides of the collision, because each can shift the hero.
    m_Blocks.ClampViewX(hero);
    if (m_Blocks.CollideX(hero) == kPlayDies) {
        HeroDies(hero, "Dead 1");
        return false;
    }
    m_Blocks.ClampViewX(hero);
    hero.ApplyGravity(m_Field);
    if (hero.MoveStepY(m_Field) == kMoveFellOut) {
        HeroDies(hero, "Dead 2");
        return false;
    }
    if (m_Blocks.ClampViewY(hero) == kPlayDies) {
        HeroDies(hero, "Dead 3");
        return false;
    }
    if (m_Blocks.CollideY(hero) == kPlayDies) {
        HeroDies(hero, "Dead 4");
        return false;
    }
    if (m_Blocks.ClampViewY(hero) == kPlayDies) {
        HeroDies(hero, "Dead 5");
        return false;
    }
    // Kills a squeezed hero unless m_CrushGrace is set. He is put back to the box saved at the
    // start of the sub-step before he dies.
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
    // A hero already finished by the call just made must not die a second time.
    const auto spared = [&hero]() { return hero.m_bFinished || hero.m_CrushGrace != 0; };
    if (m_Blocks.CollideBlockCharas(hero) == kPlayDies && !spared()) {
        HeroDies(hero, "Dead 6");
        return false;
    }
    // An axis is checked again only if there is contact on it after the block characters were met.
    if ((hero.m_bContactL || hero.m_bContactR) && m_Blocks.RecheckX(hero) == kPlayDies && !spared()) {
        HeroDies(hero, "Dead 7");
        return false;
    }
    if ((hero.m_bContactU || hero.m_bContactD) && m_Blocks.RecheckY(hero) == kPlayDies && !spared()) {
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

// Each shot steps, moves and is then tested against the vanish area and the blocks; the first
// reason to go removes it, and the rest is skipped.
void cPlayScene::RunShots()
{
    const cStage& stage = m_Data.Stage();
    for (auto it = m_Cast.m_Shots.begin(); it != m_Cast.m_Shots.end();) {
        cShotActor& shot = *it;
        if (shot.Step(m_World)) {
            it = m_Cast.RemoveShot(it);
            continue;
        }
        shot.ApplyGravity(m_Field);
        shot.MoveY(m_Field);
        shot.MoveX(m_Field);
        // Swords are exempt from the vanish area, and other shots are tested once a frame.
        if (m_Run.m_SubStep == 1 && !shot.m_bSword) {
            const int32_t area = shot.m_Control == 0 ? kVanishHeroShots : kVanishEnemyShots;
            if (shot.IsOutOfVanishRange(m_Field, stage.m_AutoVanish[area])) {
                it = m_Cast.RemoveShot(it);
                continue;
            }
        }
        if (shot.HitsBlock(m_Field)) {
            it = m_Cast.RemoveShot(it);
            continue;
        }
        ++it;
    }
}

// Removes what has left its vanish area, with no death handling. Each kind has its own switch in
// m_bRemovePass.
void cPlayScene::RunAutoRemoval()
{
    const cStage& stage = m_Data.Stage();
    // Pass 0 takes the ordinary characters and pass 1 the block characters, each with its own
    // area.
    for (int32_t pass = 0; pass < 2; ++pass) {
        if (!m_bRemovePass[pass]) {
            continue;
        }
        const cAutoVanish& area = stage.m_AutoVanish[pass == 0 ? kVanishEnemies : kVanishBlockEnemies];
        for (auto it = m_Cast.m_Charas.begin(); it != m_Cast.m_Charas.end();) {
            const bool bBlock = it->m_Chara.m_IsBlock != 0;
            // Dead characters are left for the drawing to remove, and inactive ones are kept.
            if (bBlock == (pass == 1) && !it->m_bDead && it->m_bActive && it->IsOutOfVanishRange(m_Field, area)) {
                it = m_Cast.RemoveChara(it);
            } else {
                ++it;
            }
        }
    }
    if (m_bRemovePass[2]) {
        const cAutoVanish& area = stage.m_AutoVanish[kVanishItems];
        for (auto it = m_Cast.m_Items.begin(); it != m_Cast.m_Items.end();) {
            it = it->IsOutOfVanishRange(m_Field, area) ? m_Cast.m_Items.erase(it) : std::next(it);
        }
    }
}
