// The character conditions of flows: kinds 5 ("ステータス条件2"), 6
// ("ステータス条件3") and 7 ("距離条件").

#include "data/records/EdCond.h"
#include "game/actors/CharaBase.h"
#include "game/actors/CompareValues.h"
#include "game/actors/Player.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageCast.h"
#include "game/field/StageField.h"

namespace {

enum : int32_t { kSubjectSelf = 0, kSubjectTarget = 1, kSubjectSystem = 2 };

// Every value other than kSubjectTarget yields the character itself, so the system subject has to
// be handled before this call. The target may be null, and both callers test for that.
const cCharaBase* Subject(const cCharaBase& self, int32_t subject)
{
    return subject == kSubjectTarget ? self.m_pTarget : &self;
}

}  // namespace

// One number is picked from the scroll types or from the subject's record, then CompareValues sets
// it against m_LeftVarNo, which here serves as the right-hand value. A missing target or an
// unknown status gives false whatever m_Compare asks for.
bool cCharaBase::CheckStatusCond(cStageField& field, const cEdCond& cond) const
{
    int64_t value = 0;
    if (cond.m_LeftTarget == kSubjectSystem) {
        // Larger numbers must stop here, because the status is used directly as an index into
        // ScrollType.
        if (cond.m_LeftStatus > 1) {
            return false;
        }
        value = field.m_Values.ScrollType[cond.m_LeftStatus];
    } else {
        const cCharaBase* pSubject = Subject(*this, cond.m_LeftTarget);
        if (!pSubject) {
            return false;
        }
        const cEdChara& r = pSubject->m_Chara;
        switch (cond.m_LeftStatus) {
        case 1:
            value = r.m_Transparent;
            break;
        case 2:
            // The low byte is read as signed, so a stored 255 compares as -1.
            value = static_cast<int8_t>(r.m_FixDir);
            break;
        case 3:
            value = static_cast<int8_t>(r.m_Fly);
            break;
        case 4:
            value = static_cast<int8_t>(r.m_Invincible);
            break;
        case 5:
            value = r.m_Giant;
            break;
        case 6:
            value = static_cast<int8_t>(r.m_ScrollSync);
            break;
        default:
            return false;
        }
    }
    return CompareValues(value, cond.m_Compare, cond.m_LeftVarNo);
}

// Unlike CheckStatusCond, failure here can be inverted: a missing target or unknown status leaves
// bHolds false, and m_Compare 1 then turns that into true.
bool cCharaBase::CheckStateCond(cStageField& field, const cEdCond& cond) const
{
    const cCharaBase* pSubject = Subject(*this, cond.m_LeftTarget);
    bool bHolds = false;
    if (pSubject) {
        const cCharaBase& s = *pSubject;
        switch (cond.m_LeftStatus) {
        case 0:
            bHolds = s.m_bFacing == 0;
            break;
        case 1:
            bHolds = s.m_bFacing != 0;
            break;
        case 2:
            bHolds = s.m_Chara.m_Fly == 0 && (s.m_bStanding || (!s.m_bJumping && !s.m_bAirborne));
            break;
        case 3:
            // The player's visibility is worked out on the spot, while other characters use the
            // flag they have stored.
            bHolds = s.IsPlayer() ? s.IsOnScreen(field) : s.m_bOnScreen != 0;
            break;
        default:
            break;
        }
    }
    return cond.m_Compare == 1 ? !bHolds : bHolds;
}

// It cannot be const, because it refreshes this character's draw rectangle as well as the hero's.
bool cCharaBase::CheckDistanceCond(const sStageViews& world, const cEdCond& cond)
{
    if (!world.Cast.HasHero()) {
        // Without a hero the distance counts as not holding, so only the inverted comparison
        // succeeds.
        return cond.m_Compare == 1;
    }
    cPlayer& hero = world.Cast.Hero();
    // The record counts in steps of 16 dots: a value of 3 reaches 48 dots.
    const int32_t distance = cond.m_Value * 16;
    // Both rectangles must be brought up to date before the lambdas read their edges below.
    UpdateDrawRect(world.Field);
    hero.UpdateDrawRect(world.Field);
    const sIntRect& me = m_DrawRect;
    const sIntRect& him = hero.m_DrawRect;
    auto horizontal = [&](int32_t before, int32_t after, int32_t bWhole) {
        return RangeReaches({me.Left, m_DrawW, him.Left, him.Right, hero.m_DrawOffX, before, after, bWhole != 0});
    };
    auto vertical = [&](int32_t before, int32_t after, int32_t bWhole) {
        return RangeReaches({me.Top, m_DrawH, him.Top, him.Bottom, hero.m_DrawOffY, before, after, bWhole != 0});
    };
    bool bHolds = false;
    switch (cond.m_Shape) {
    case 0:
        bHolds = horizontal(distance, distance, 1);
        break;
    case 1:
        // Shapes 1 and 2 reach to one side only and mirror each other; the facing decides whether
        // the distance goes into the before or the after argument.
        bHolds = m_bFacing ? horizontal(0, distance, 0) : horizontal(distance, 0, 0);
        break;
    case 2:
        bHolds = m_bFacing ? horizontal(distance, 0, 0) : horizontal(0, distance, 0);
        break;
    case 3:
        bHolds = vertical(distance, distance, 1);
        break;
    case 4:
        bHolds = m_bFacing ? vertical(0, distance, 0) : vertical(distance, 0, 0);
        break;
    case 5:
        bHolds = m_bFacing ? vertical(distance, 0, 0) : vertical(0, distance, 0);
        break;
    case 6: {
        // This shape measures between the centres of the boxes, not the draw rectangles. Squares
        // are compared, which saves the root: with a distance of 48, offsets of 30 and 30 give
        // 1800 against 2304 and hold. The limit itself counts as inside.
        const double dx = (m_X + (m_Width >> 1)) - (hero.m_X + (hero.m_Width >> 1));
        const double dy = (m_Y + (m_Height >> 1)) - (hero.m_Y + (hero.m_Height >> 1));
        bHolds = dx * dx + dy * dy <= static_cast<double>(distance) * distance;
        break;
    }
    default:
        break;
    }
    return cond.m_Compare == 1 ? !bHolds : bHolds;
}
