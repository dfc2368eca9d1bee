// What the block under the hero's feet does to it: its action (jump, no
// jump, speed, push left or right) and the item it gives.

#include <utility>

#include "data/stage/Stage.h"
#include "game/actors/Player.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageViews.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"
#include "game/play/HeroControl.h"
#include "game/play/Interactions.h"

namespace {

enum : uint8_t { kActionJump = 1, kActionNoJump = 2, kActionSpeed = 3, kActionLeft = 4, kActionRight = 5 };
constexpr int32_t kPaletteCommon = 1;
constexpr int32_t kPaletteStage = 2;

}  // namespace

// Works in two stages: the block underfoot may start an effect, then a running effect changes the
// speed, beginning in the same call. The effect goes on after the hero leaves the block, until its
// count runs out.
int cHeroControl::ApplyBlockAction(cPlayer& hero)
{
    cStageField& field = m_World.Field;
    if (hero.m_Chara.m_Fly != 0) {
        return 0;
    }
    // While an effect is still counting, no block is read, so neither a jump block nor a no-jump
    // block acts during that time.
    if (hero.m_FootCell >= 0 && hero.m_FloorCount == 0 && field.HitKind(hero.m_FootCell, hero.m_Faction) != kHitNone) {
        const cEdBlock& block = std::as_const(field.m_Blocks).At(hero.m_FootCell).Block;
        const int32_t x = block.m_ActionX;
        switch (block.m_Action) {
        case kActionJump:
            m_World.Game.PlaySe(kSeBlockJump);
            hero.m_VY = JumpSpeedHbl(field, x, hero.m_Control);
            hero.m_bRising = 1;
            hero.m_bJumping = 1;
            hero.m_bJumpReady = 0;
            // Worked out from the m_VY set above, so the speed must be assigned first.
            hero.m_HoldCount = JumpApexSteps(field, hero.m_VY);
            break;
        case kActionNoJump:
            hero.m_bNoJump = 1;
            break;
        case kActionSpeed:
            hero.m_FloorEffect = kActionSpeed;
            // The value is a percentage: 150 gives a factor of 1.5, 50 gives 0.5. The factor is
            // applied once per call while the count lasts.
            hero.m_FloorValue = x * 0.01;
            hero.m_FloorCount = field.m_Values.N;
            break;
        case kActionLeft:
        case kActionRight:
            hero.m_FloorEffect = block.m_Action;
            hero.m_FloorValue = x * 0.1 / field.m_Values.F;
            hero.m_FloorCount = field.m_Values.N;
            break;
        default:
            break;
        }
        // The ban on jumping outlasts the block: it is lifted only here, when a solid block with
        // some other action, or none, is read.
        if (block.m_Action != kActionNoJump) {
            hero.m_bNoJump = 0;
        }
    }
    if (hero.m_FloorCount > 0) {
        switch (hero.m_FloorEffect) {
        case kActionSpeed:
            hero.m_VX *= hero.m_FloorValue;
            break;
        case kActionLeft:
            hero.m_VX -= hero.m_FloorValue;
            // A push also cancels m_VX2 when that points the other way, so the two do not work
            // against each other.
            if (hero.m_VX2 > 0.0) {
                hero.m_VX2 = 0.0;
            }
            break;
        case kActionRight:
            hero.m_VX += hero.m_FloorValue;
            if (hero.m_VX2 < 0.0) {
                hero.m_VX2 = 0.0;
            }
            break;
        default:
            break;
        }
        // With N = 3 the effect acts in three calls, the count going 3, 2, 1, 0. The last one adds
        // 1 to m_VY unless it is negative.
        if (--hero.m_FloorCount == 0 && hero.m_VY >= 0.0) {
            hero.m_VY += 1.0;
        }
    }
    return 0;
}

int cHeroControl::CheckBlockItem(cPlayer& hero)
{
    cStageField& field = m_World.Field;
    if (hero.m_Chara.m_Fly != 0) {
        return 0;
    }
    bool bTaken = false;
    if (hero.m_FootCell >= 0 && hero.m_ItemBlockCount == 0 && field.HitKind(hero.m_FootCell, hero.m_Faction) != kHitNone) {
        const cEdBlock& block = std::as_const(field.m_Blocks).At(hero.m_FootCell).Block;
        const int32_t palette = block.m_ItemPalette;
        const cEdItem* pItem = (palette == kPaletteCommon || palette == kPaletteStage) ? m_World.Data.ItemData(palette, block.m_ItemNo)
                                                                                       : nullptr;
        if (pItem) {
            // A result other than 0 is handed on at once, before the wait below is started.
            const int result = m_Interactions.TakeItemRecord(*pItem, hero);
            if (result != 0) {
                return result;
            }
            // Keeps the block from giving its item in every call. With N = 2 the wait is 120, and
            // the countdown below already takes it to 119 in this call.
            hero.m_ItemBlockCount = field.m_Values.N * 60;
            bTaken = true;
        }
    }
    if (hero.m_ItemBlockCount > 0) {
        // Leaving the ground ends the wait, so landing on the block again can give the item anew.
        if (hero.m_bAirborne) {
            hero.m_ItemBlockCount = 0;
        } else {
            --hero.m_ItemBlockCount;
        }
        // Landing on a different cell also ends the wait, letting that cell's item be taken in the
        // next call. bTaken spares a wait started in this very call, which would otherwise be
        // wiped at once.
        if (hero.m_LandedCell != hero.m_PrevLandedCell && !bTaken) {
            hero.m_ItemBlockCount = 0;
            if (hero.m_VY >= 0.0) {
                hero.m_VY += 1.0;
            }
        }
    }
    return 0;
}
