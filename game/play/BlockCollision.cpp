// Collision of the hero and the characters with the blocks of the grid.
//
// Each test looks at a few points on one edge of the object's box at its
// new place, takes the most solid block there and, when it is solid, moves
// the object back to the nearest cell boundary. An object can move more
// than a cell in one sub-step (levels 11 to 19); an edge that crossed a
// block's boundary on the way is first brought back into the first block it
// crossed, so that fast objects never pass through floors, ceilings or
// walls. Horizontal and vertical pushes move by whole dots and keep the
// fraction of the position.

#include <cstdlib>

#include "game/actors/StageCast.h"
#include "game/actors/StageRules.h"
#include "game/actors/StageViews.h"
#include "game/engine/WrapInt.h"
#include "game/field/StageField.h"
#include "game/play/BlockModes.h"
#include "game/play/PlayBlocks.h"

namespace {

// Zero and negative settings count as 1, so the point counts built on this are at least 2 and
// PickFootCell never divides by zero.
int32_t GiantScale(const cCharaBase& obj)
{
    return obj.m_Chara.m_Giant > 0 ? obj.m_Chara.m_Giant : 1;
}

// A deadly block stops an object just as a solid one does; whether it also kills is decided by the
// callers.
bool IsSolid(int32_t kind)
{
    return kind == kHitSolid || kind == kHitDeadly;
}

int32_t Left(const cCharaBase& obj) { return TruncToInt(obj.m_X); }
int32_t Top(const cCharaBase& obj) { return TruncToInt(obj.m_Y); }
int32_t Right(const cCharaBase& obj) { return TruncToInt(obj.m_Right); }
int32_t Bottom(const cCharaBase& obj) { return TruncToInt(obj.m_Bottom); }

// Two tests in turn: a death in the first ends it.
template <class First, class Second>
int InTurn(First first, Second second)
{
    // The second test runs at the place where the first one left the object, so the order chosen
    // by the caller matters.
    const int result = first();
    return result == kPlayDies ? result : second();
}

void Land(const sStageViews& world, cCharaBase& obj, int32_t footCell)
{
    // Both cells are recorded before LandOnBlock runs, so they already name the new floor during
    // the landing.
    obj.m_FootCell = footCell;
    obj.m_LandedCell = footCell;
    obj.LandOnBlock(world);
}

}  // namespace

cPlayBlocks::cPlayBlocks(const sStageViews& world) : m_World(world), m_Field(world.Field), m_Cast(world.Cast)
{
}

// Tests as many points as the giant scale plus one, starting at the first end and spaced by the
// base size less one. The other end only tells the direction of the edge and, on a level edge, its
// middle. The result is 0 when every point has a negative kind.
int32_t cPlayBlocks::PickEdgeCell(const cCharaBase& obj, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int32_t points = GiantScale(obj) + 1;
    // A cell index is the column plus the shifted row: the point 70, 40 lies in column 2, row 1,
    // which gives 2 + (1 << shift).
    const int32_t shift = m_Field.m_Blocks.m_Shift;
    const int32_t faction = obj.m_Faction;
    if (x1 == x2) {
        // Points down the edge; the first of the most solid kind.
        const int32_t column = x1 >> 5;
        // With a base height of 32 and y1 at 32 the points are 32 and 63, both in row 1; a step of
        // 32 would reach 64 and read the row below.
        const int32_t step = obj.m_BaseH - 1;
        if (points == 2) {
            const int32_t first = column + ((y1 >> 5) << shift);
            const int32_t second = column + (((y1 + step) >> 5) << shift);
            const int32_t firstKind = m_Field.HitKind(first, faction);
            const int32_t secondKind = m_Field.HitKind(second, faction);
            return (firstKind < 0 && secondKind < 0) ? 0 : (secondKind > firstKind ? second : first);
        }
        int32_t bestCell = 0;
        int32_t bestKind = -1;
        for (int32_t k = 0, y = y1; k < points; ++k, y += step) {
            const int32_t cell = column + ((y >> 5) << shift);
            const int32_t kind = m_Field.HitKind(cell, faction);
            if (kind > bestKind) {
                bestKind = kind;
                bestCell = cell;
            }
        }
        return bestCell;
    }
    if (y1 != y2) {
        return 0;
    }
    // Points along the edge; of the most solid kind, the one nearest the
    // middle (the first of equals).
    const int32_t rowBase = (y1 >> 5) << shift;
    const int32_t middle = (x1 + x2) >> 1;
    const int32_t step = obj.m_BaseW - 1;
    if (points == 2) {
        const int32_t first = (x1 >> 5) + rowBase;
        const int32_t second = ((x1 + step) >> 5) + rowBase;
        const int32_t firstKind = m_Field.HitKind(first, faction);
        const int32_t secondKind = m_Field.HitKind(second, faction);
        // Handled apart so that two negative kinds cannot tie and pick a cell by nearness.
        if (firstKind < 0) {
            return secondKind >= 0 ? second : 0;
        }
        // The middle is rounded down. For an edge from 10 to 41 and a base width of 32 it is 25,
        // so the left point is 15 away, the right one 16, and the left cell wins a tie.
        const bool bNearer = std::abs(x1 + step - middle) < std::abs(x1 - middle);
        return (secondKind > firstKind || (secondKind == firstKind && bNearer)) ? second : first;
    }
    int32_t bestCell = 0;
    int32_t bestKind = -1;
    int32_t bestDistance = 0;
    for (int32_t k = 0, x = x1; k < points; ++k, x += step) {
        const int32_t cell = (x >> 5) + rowBase;
        const int32_t kind = m_Field.HitKind(cell, faction);
        const int32_t distance = std::abs(x - middle);
        // The starting distance of 0 keeps a kind of -1 from winning the tie, because no distance
        // is below 0.
        if (kind > bestKind || (kind == bestKind && distance < bestDistance)) {
            bestKind = kind;
            bestCell = cell;
            bestDistance = distance;
        }
    }
    return bestCell;
}

int32_t cPlayBlocks::PickFootCell(const cCharaBase& obj)
{
    const int32_t s = GiantScale(obj);
    // Makes the count odd, 3 for scales 1 and 2, 5 for scales 3 and 4, so that one point falls at
    // or near the middle of the feet.
    const int32_t count = (s & 1) ? s + 2 : s + 1;
    const int32_t step = obj.m_Width / (count - 1);
    const int32_t left = Left(obj);
    const int32_t right = Right(obj);
    const int32_t row = Bottom(obj) >> 5;
    const int32_t middle = (left + right) >> 1;
    int32_t bestCell = 0;
    int32_t bestKind = -1;
    int32_t bestDistance = 0;
    for (int32_t k = 0; k < count; ++k) {
        // The division may drop a remainder, so the last point is taken from the right edge
        // itself. With left 20, right 50 and width 30 the points are 20, 35 and 50; among equal
        // kinds 35 wins with distance 0, which is column 1.
        const int32_t x = k == count - 1 ? right : left + k * step;
        const int32_t cell = (x >> 5) + (row << m_Field.m_Blocks.m_Shift);
        const int32_t kind = m_Field.HitKind(cell, obj.m_Faction);
        const int32_t distance = std::abs(x - middle);
        if (kind > bestKind || (kind == bestKind && distance < bestDistance)) {
            bestKind = kind;
            bestCell = cell;
            bestDistance = distance;
        }
    }
    return bestCell;
}

// Takes columns and rows, not dots, and looks at the four corners alone. Among equal kinds the
// earlier corner in the list wins, and the result is one of the four even when all kinds are
// negative.
int32_t cPlayBlocks::PickCornerCell(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t faction)
{
    const int32_t cells[4] = {m_Field.m_Blocks.Index(left, top), m_Field.m_Blocks.Index(right, top), m_Field.m_Blocks.Index(left, bottom),
                              m_Field.m_Blocks.Index(right, bottom)};
    int32_t bestCell = cells[0];
    int32_t bestKind = -1;
    for (int32_t cell : cells) {
        const int32_t kind = m_Field.HitKind(cell, faction);
        if (kind > bestKind) {
            bestKind = kind;
            bestCell = cell;
        }
    }
    return bestCell;
}

namespace {

// Brings a leading edge that crossed into a block's column or row back into
// the first such column or row, keeping the fraction of the position.
void Sweep(cPlayBlocks& blocks, cCharaBase& obj, bool bVertical)
{
    const double nearNow = bVertical ? obj.m_Y : obj.m_X;
    const double farNow = bVertical ? obj.m_Bottom : obj.m_Right;
    // Needs m_Saved to hold the box from before the move, in the order X, Y, right, bottom.
    const double nearSaved = obj.m_Saved[bVertical ? 1 : 0];
    const double farSaved = obj.m_Saved[bVertical ? 3 : 2];
    // Whether a block that stops the object lies on a line across the move.
    const auto solidLine = [&](int32_t line) {
        const int32_t cell = bVertical ? blocks.PickEdgeCell(obj, Left(obj), line, Right(obj), line)
                                       : blocks.PickEdgeCell(obj, line, Top(obj), line, Bottom(obj));
        // Deadly blocks end the sweep too, so that the edge test that follows meets them and can
        // report the death.
        return IsSolid(blocks.Field().HitKind(cell, obj.m_Faction));
    };
    const auto shift = [&](int32_t dots) {
        if (bVertical) {
            obj.m_Y += static_cast<double>(dots);
            obj.ClampYStage(blocks.Field());
        } else {
            obj.m_X += static_cast<double>(dots);
            obj.ClampXStage(blocks.Field());
        }
    };
    if (farNow > farSaved) {
        const int32_t edge = TruncToInt(farNow);
        // Only cells strictly between the old and the new edge are tried; the last one is left to
        // the edge tests. A bottom going from 60 to 170 tries rows 2, 3 and 4; if row 3 is solid
        // the shift is 96 - 170 = -74, which puts the edge on the first dot inside that row, where
        // the floor test finds it.
        for (int32_t c = (TruncToInt(farSaved) >> 5) + 1; c < (edge >> 5); ++c) {
            if (solidLine(c * 32)) {
                shift(c * 32 - edge);
                return;
            }
        }
    } else if (nearNow < nearSaved) {
        const int32_t edge = TruncToInt(nearNow);
        // The mirror case enters a block from its far side, hence the + 31. A top going from 100
        // to 10 tries rows 2 and 1; if row 1 is solid the shift is 63 - 10 = 53.
        for (int32_t c = (TruncToInt(nearSaved) >> 5) - 1; c > (edge >> 5); --c) {
            if (solidLine(c * 32 + 31)) {
                shift(c * 32 + 31 - edge);
                return;
            }
        }
    }
}

}  // namespace

int cPlayBlocks::HitSideBlock(cCharaBase& obj, bool bRight)
{
    const int32_t edge = bRight ? Right(obj) : Left(obj);
    const int32_t kind = m_Field.HitKind(PickEdgeCell(obj, edge, Top(obj), edge, Bottom(obj)), obj.m_Faction);
    if (!IsSolid(kind)) {
        return kPlayGoOn;
    }
    // Death is settled before any push, contact flag or trigger. A deadly block kills only the
    // hero; for others it is a plain wall, unless they are fliers that die on blocks.
    if ((kind == kHitDeadly && obj.IsPlayer()) || DiesOnBlocks(obj)) {
        return kPlayDies;
    }
    if (bRight) {
        obj.m_bContactR = 1;
        // A right edge at 70 is 6 dots into its cell and moves back 7, to 63, the last dot of the
        // cell before.
        obj.m_X -= static_cast<double>((edge & 31) + 1);
    } else {
        obj.m_bContactL = 1;
        // A left edge at 70 moves on by 32 - 6 = 26, to 96, the first dot of the next cell.
        obj.m_X += static_cast<double>(32 - (edge & 31));
    }
    obj.m_VX2 = 0.0;
    obj.ClampXStage(m_Field);
    obj.m_WallSide = bRight ? 1 : 0;
    // The triggers fire last, when the position, contact flag and wall side are already up to
    // date, and go from the general one to the one for the side.
    obj.FireTrigger(m_World, kTrigBlock);
    obj.FireTrigger(m_World, kTrigBlockSide);
    obj.FireTrigger(m_World, bRight ? kTrigBlockRight : kTrigBlockLeft);
    return kPlayGoOn;
}

int cPlayBlocks::HitLeftBlock(cCharaBase& obj)
{
    return HitSideBlock(obj, false);
}

int cPlayBlocks::HitRightBlock(cCharaBase& obj)
{
    return HitSideBlock(obj, true);
}

int cPlayBlocks::CollideX(cCharaBase& obj)
{
    if (PassesBlocks(obj)) {
        return kPlayGoOn;
    }
    Sweep(*this, obj, false);
    // The side it moves toward first; a flier that hits blocks right first.
    const bool bRightFirst = (Flies(obj) && obj.m_GroundMode == kGroundHit) || obj.m_VX > 0.0;
    return InTurn([&] { return bRightFirst ? HitRightBlock(obj) : HitLeftBlock(obj); },
                  [&] { return bRightFirst ? HitLeftBlock(obj) : HitRightBlock(obj); });
}

int cPlayBlocks::RecheckX(cCharaBase& obj)
{
    if (PassesBlocks(obj)) {
        return kPlayGoOn;
    }
    // Unlike CollideX there is no sweep, the right side comes first whatever the speed, and the
    // left side is tested even after a death on the right.
    const int right = HitRightBlock(obj);
    const int left = HitLeftBlock(obj);
    return (right == kPlayDies || left == kPlayDies) ? kPlayDies : kPlayGoOn;
}

int cPlayBlocks::HitFloorBlock(cCharaBase& obj)
{
    const int32_t cell = PickEdgeCell(obj, Left(obj), Bottom(obj), Right(obj), Bottom(obj));
    obj.m_FootCell = cell;
    const int32_t kind = m_Field.HitKind(cell, obj.m_Faction);
    if (kind == kHitNone) {
        // Replaces the cell stored above, since an empty cell is no floor; -1 means no foot cell.
        obj.m_FootCell = -1;
        ++obj.m_AirCount;
        // Short gaps under the feet do not count as a fall: the count must reach 8 * N, which is
        // 16 when N is 2. A hero marked as standing does not become airborne even then.
        if (obj.m_AirCount >= 8 * m_Field.m_Values.N) {
            if (!obj.IsPlayer()) {
                obj.m_bAirborne = 1;
            } else if (!obj.m_bStanding) {
                if (cPlayer* pHero = dynamic_cast<cPlayer*>(&obj)) {
                    pHero->m_bFellOff = 1;
                }
                obj.m_bAirborne = 1;
            }
        }
        return kPlayGoOn;
    }
    if (kind == kHitSolid) {
        if (DiesOnBlocks(obj)) {
            return kPlayDies;
        }
        // The edge test decides that there is a floor; for the hero the cell is then chosen again,
        // because PickFootCell favours the block under the middle.
        Land(m_World, obj, obj.IsPlayer() ? PickFootCell(obj) : cell);
        return kPlayGoOn;
    }
    if (kind == kHitDeadly) {
        // Stored before the death is reported, since Land is skipped in that case.
        obj.m_LandedCell = cell;
        if (obj.IsPlayer() || DiesOnBlocks(obj)) {
            return kPlayDies;
        }
        Land(m_World, obj, cell);
    }
    // Other kinds also end here: they keep their cell in m_FootCell but cause no landing and do
    // not raise the air count.
    return kPlayGoOn;
}

int cPlayBlocks::HitCeilingBlock(cCharaBase& obj)
{
    const int32_t kind = m_Field.HitKind(PickEdgeCell(obj, Left(obj), Top(obj), Right(obj), Top(obj)), obj.m_Faction);
    if (!IsSolid(kind)) {
        return kPlayGoOn;
    }
    if ((kind == kHitDeadly && obj.IsPlayer()) || DiesOnBlocks(obj)) {
        return kPlayDies;
    }
    obj.HitCeiling(m_World);
    return kPlayGoOn;
}

int cPlayBlocks::CollideY(cCharaBase& obj)
{
    if (PassesBlocks(obj)) {
        return kPlayGoOn;
    }
    // Cleared first because a death at the ceiling can end the turn before the floor test sets it,
    // which would leave the cell of an earlier step.
    obj.m_FootCell = -1;
    Sweep(*this, obj, true);
    // The floor first when moving down; a flier that hits blocks floor first.
    const bool bFloorFirst = (Flies(obj) && obj.m_GroundMode == kGroundHit) || obj.m_VY > 0.0;
    return InTurn([&] { return bFloorFirst ? HitFloorBlock(obj) : HitCeilingBlock(obj); },
                  [&] { return bFloorFirst ? HitCeilingBlock(obj) : HitFloorBlock(obj); });
}

int cPlayBlocks::RecheckY(cCharaBase& obj)
{
    if (PassesBlocks(obj)) {
        return kPlayGoOn;
    }
    const int32_t cell = PickEdgeCell(obj, Left(obj), Bottom(obj), Right(obj), Bottom(obj));
    const int32_t kind = m_Field.HitKind(cell, obj.m_Faction);
    // Unlike HitFloorBlock, a miss here leaves m_FootCell and the air count as they were.
    if (IsSolid(kind)) {
        if (kind == kHitSolid && DiesOnBlocks(obj)) {
            return kPlayDies;
        }
        const int32_t foot = obj.IsPlayer() ? PickFootCell(obj) : cell;
        obj.m_FootCell = foot;
        obj.m_LandedCell = foot;
        // A death on a deadly block comes after both cells are stored, while a flier dying on a
        // solid block returns above without touching them.
        if (kind == kHitDeadly && (obj.IsPlayer() || DiesOnBlocks(obj))) {
            return kPlayDies;
        }
        obj.LandOnBlock(m_World);
    }
    return HitCeilingBlock(obj);
}

void cPlayBlocks::ClampViewX(cPlayer& hero)
{
    // The view holds the hero only while it scrolls by itself or the hero flies.
    if (!m_Field.m_ScrollX.m_bAuto && !Flies(hero)) {
        return;
    }
    // Must come first, as the test of the right side below reads m_DrawRect.
    hero.UpdateScreenRect(m_Field);
    const double scroll = m_Field.m_ScrollX.m_Position;
    if (hero.m_X - scroll < 0.0) {
        hero.m_bContactL = 1;
        hero.m_X = scroll;
        hero.ClampXStage(m_Field);
    } else if (hero.m_DrawRect.Right - hero.m_DrawOffX + 1 >= kViewWidth) {
        hero.m_bContactR = 1;
        // The extra 1 keeps the box inside the limit tested above; a hero 32 wide is put at scroll
        // + kViewWidth - 33.
        hero.m_X = scroll + kViewWidth - hero.m_Width - 1;
        hero.ClampXStage(m_Field);
    }
}

int cPlayBlocks::ClampViewY(cPlayer& hero)
{
    if (!m_Field.m_ScrollY.m_bAuto && !Flies(hero)) {
        return kPlayGoOn;
    }
    hero.UpdateScreenRect(m_Field);
    const double scroll = m_Field.m_ScrollY.m_Position;
    if (hero.m_Y - scroll < 0.0) {
        hero.m_bContactU = 1;
        hero.m_Y = scroll;
        hero.ClampYStage(m_Field);
        return kPlayGoOn;
    }
    if (hero.m_Bottom - scroll + 1.0 >= kViewHeight) {
        hero.m_bContactD = 1;
        hero.m_Y = scroll + kViewHeight - hero.m_Height - 1;
        hero.ClampYStage(m_Field);
        // Leaving at the bottom kills a walker, though it is clamped first; a flier is just held
        // at the edge. The top never kills.
        return Flies(hero) ? kPlayGoOn : kPlayDies;
    }
    return kPlayGoOn;
}

int cPlayBlocks::IsPlaceBlocked(cCharaBase& obj)
{
    if (PassesBlocks(obj)) {
        return 0;
    }
    // Reads the stored cell bounds, so these must already match the place being asked about.
    const int32_t cell = PickCornerCell(obj.m_CellL, obj.m_CellT, obj.m_CellR, obj.m_CellB, obj.m_Faction);
    // Stricter than IsSolid: a block of any kind other than kHitNone makes the place blocked.
    if (m_Field.HitKind(cell, obj.m_Faction) != kHitNone) {
        return 1;
    }
    return OverlapsAnyBlockChara(obj) ? 1 : 0;
}
