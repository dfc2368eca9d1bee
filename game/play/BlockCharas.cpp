// Characters that are blocks: solid like the blocks of the grid, but they
// move, so other objects stand on them and ride along, are pushed aside by
// them and can be crushed between them and something else. What happened
// is told by comparing the boxes before the sub-step's moves (the saved
// boxes) with the boxes now.
//
// A walker is pushed out with a little clearance (1.5 dots on the left,
// 0.5 on the right); a flier is put directly beside the block character.

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "game/actors/StageCast.h"
#include "game/actors/StageRules.h"
#include "game/actors/StageViews.h"
#include "game/engine/WrapInt.h"
#include "game/field/StageField.h"
#include "game/play/BlockModes.h"
#include "game/play/PlayBlocks.h"

namespace {

struct sBox {
    double Left, Top, Right, Bottom;
};

sBox BoxOf(const cActor& a)
{
    return {a.m_X, a.m_Y, a.m_Right, a.m_Bottom};
}

sBox SavedBoxOf(const cCharaBase& c)
{
    return {c.m_Saved[0], c.m_Saved[1], c.m_Saved[2], c.m_Saved[3]};
}

// Edges included; a segment is a box of no width or height.
bool Overlaps(const sBox& a, const sBox& b)
{
    return a.Left <= b.Right && a.Right >= b.Left && a.Top <= b.Bottom && a.Bottom >= b.Top;
}

bool OverlapsAcross(const sBox& a, const sBox& b)
{
    return a.Left <= b.Right && a.Right >= b.Left;
}

bool Contains(const sBox& b, double x, double y)
{
    return b.Left <= x && x <= b.Right && b.Top <= y && y <= b.Bottom;
}

// The extent of the overlap of b into a along one axis, plus 1.
double OverlapExtent(double aLow, double aHigh, double bLow, double bHigh)
{
    return (bLow > aLow && bLow <= aHigh ? aHigh - bLow : bHigh - aLow) + 1.0;
}

double OverlapW(const sBox& a, const sBox& b)
{
    return Overlaps(a, b) ? OverlapExtent(a.Left, a.Right, b.Left, b.Right) : 0.0;
}

double OverlapH(const sBox& a, const sBox& b)
{
    return Overlaps(a, b) ? OverlapExtent(a.Top, a.Bottom, b.Top, b.Bottom) : 0.0;
}

bool IsBlockChara(const cChara& c)
{
    return c.m_Chara.m_IsBlock != 0 && !c.m_bDead && c.m_bActive;
}

// The block characters of the stage other than the object, in list order,
// until fn answers true; the one that did.
template <class Fn>
cChara* FindBlockChara(cPlayBlocks& blocks, const cCharaBase& obj, Fn fn)
{
    if (!blocks.Cast().m_bBlockCharasPresent) {
        return nullptr;
    }
    for (cChara& b : blocks.Cast().m_Charas) {
        if (IsBlockChara(b) && b.m_Id != obj.m_Id && fn(b)) {
            return &b;
        }
    }
    return nullptr;
}

// A place the object is pushed to along one axis, with the velocity and id
// of the block character that pushes.
struct sPush {
    bool bSet = false;
    double Pos = 0.0;
    double V = 0.0;
    int32_t Id = kNoId;

    void Take(double pos, double v, int32_t id)
    {
        bSet = true;
        Pos = pos;
        V = v;
        Id = id;
    }
    // Taken when unset or when better answers true for the new place.
    template <class Better>
    void Offer(double pos, double v, int32_t id, Better better)
    {
        if (!bSet || better(pos, Pos)) {
            Take(pos, v, id);
        }
    }
};

bool Greater(double a, double b)
{
    return a > b;
}

bool Less(double a, double b)
{
    return a < b;
}

// The four pushes of one collision: from the left (a new left x), from the
// right, a ceiling (a new top y) and a floor.
struct sPushes {
    sPush L, R, T, F;
    cChara* pMount = nullptr;  // the block character landed on
    bool bTouched = false;
};

void MoveLeftTo(cStageField& field, cCharaBase& obj, double x)
{
    obj.m_X = x;
    obj.ClampXStage(field);
}

void MoveTopTo(cStageField& field, cCharaBase& obj, double y)
{
    obj.m_Y = y;
    obj.ClampYStage(field);
}

// A side push: the pushed flag unless the pusher is the mount ridden.
void PushAside(cStageField& field, cCharaBase& obj, const sPush& push)
{
    if (!(push.Id == obj.m_BumpedId && obj.m_bStanding)) {
        obj.m_bBumped = 1;
    }
    MoveLeftTo(field, obj, push.Pos);
}

void PushSide(cStageField& field, cCharaBase& obj, const sPush& push)
{
    obj.m_VX2 = 0.0;
    PushAside(field, obj, push);
}

// Whether the object's box with its top at y would touch a block of the
// grid that hits it (the corner cells), the object itself unchanged.
bool TrialTouchesBlock(cPlayBlocks& blocks, const cCharaBase& obj, double top)
{
    const double bottom = top + obj.m_Height - 1;
    const int32_t cells[4] = {
        blocks.Field().m_Blocks.Index(obj.m_CellL, TruncToInt(top) >> 5), blocks.Field().m_Blocks.Index(obj.m_CellR, TruncToInt(top) >> 5),
        blocks.Field().m_Blocks.Index(obj.m_CellL, TruncToInt(bottom) >> 5),
        blocks.Field().m_Blocks.Index(obj.m_CellR, TruncToInt(bottom) >> 5)};
    return std::any_of(std::begin(cells), std::end(cells),
                       [&](int32_t cell) { return blocks.Field().HitKind(cell, obj.m_Faction) != kHitNone; });
}

bool TrialOverlapsBlockChara(cPlayBlocks& blocks, const cCharaBase& obj, double top, int32_t excludedId)
{
    const sBox trial{obj.m_X, top, obj.m_Right, top + obj.m_Height - 1};
    return FindBlockChara(blocks, obj,
                          [&](const cChara& b) { return b.m_Id != excludedId && Overlaps(trial, BoxOf(b)); });
}

// Dropped below the block character: the jump ends and the object takes its
// vertical velocity.
void DropBelow(cStageField& field, cCharaBase& obj, const cChara& b)
{
    obj.m_VY2 = 0.0;
    obj.EndJump();
    obj.m_VY = b.m_VY;
    MoveTopTo(field, obj, b.m_Bottom + 1);
}

// Pushes of a flier (or of a push-out): the touched edge segments decide.
void GatherFlierPushes(cCharaBase& obj, const cChara& b, sPushes& p, bool bVertical)
{
    const sBox a = BoxOf(obj);
    const sBox bb = BoxOf(b);
    if (bVertical) {
        if (Overlaps({a.Left + 1, a.Top, a.Right - 1, a.Top}, bb)) {
            obj.m_bContactU = 1;
            p.T.Offer(b.m_Bottom + 1, b.m_VY, b.m_Id, Greater);
        }
        if (Overlaps({a.Left + 1, a.Bottom, a.Right - 1, a.Bottom}, bb)) {
            obj.m_bContactD = 1;
            p.F.Offer(b.m_Y - obj.m_Height, b.m_VY, b.m_Id, Less);
        }
        return;
    }
    if (Overlaps({a.Left, a.Top + 1, a.Left, a.Bottom - 1}, bb)) {
        obj.m_bContactL = 1;
        p.L.Offer(b.m_Right + 1, b.m_VX, b.m_Id, Greater);
    }
    if (Overlaps({a.Right, a.Top + 1, a.Right, a.Bottom - 1}, bb)) {
        obj.m_bContactR = 1;
        p.R.Offer(b.m_X - obj.m_Width, b.m_VX, b.m_Id, Less);
    }
}

}  // namespace

void cPlayBlocks::PushOutOfBlockCharas(cCharaBase& obj, bool bVertical)
{
    sPushes p;
    const sBox a = BoxOf(obj);
    FindBlockChara(*this, obj, [&](const cChara& b) {
        if (Overlaps(a, BoxOf(b))) {
            GatherFlierPushes(obj, b, p, bVertical);
        }
        return false;
    });
    if (bVertical) {
        if (p.T.bSet) {
            MoveTopTo(m_Field, obj, p.T.Pos);
        }
        if (p.F.bSet) {
            MoveTopTo(m_Field, obj, p.F.Pos);
        }
        return;
    }
    for (const sPush* pPush : {&p.L, &p.R}) {
        if (pPush->bSet) {
            PushAside(m_Field, obj, *pPush);
        }
    }
}

namespace {

void ResolveFlierPush(cPlayBlocks& blocks, cCharaBase& obj, const sPush& push, bool bTaken, int32_t& contact,
                      bool bSide)
{
    if (!push.bSet) {
        return;
    }
    (bSide ? obj.m_VX2 : obj.m_VY2) = 0.0;
    if (!bTaken) {
        contact = 0;
        blocks.PushOutOfBlockCharas(obj, bSide);
    } else if (bSide) {
        obj.m_bBumped = 1;
        MoveLeftTo(blocks.Field(), obj, push.Pos);
    } else {
        MoveTopTo(blocks.Field(), obj, push.Pos);
    }
}

int CollideFlier(cPlayBlocks& blocks, cCharaBase& obj)
{
    sPushes p;
    const sBox a = BoxOf(obj);
    FindBlockChara(blocks, obj, [&](const cChara& b) {
        const sBox bb = BoxOf(b);
        if (Overlaps(a, bb)) {
            p.bTouched = true;
            GatherFlierPushes(obj, b, p, OverlapW(a, bb) > OverlapH(a, bb));
        }
        return false;
    });
    if (p.bTouched) {
        obj.FireTrigger(blocks.World(), kTrigHitBlockChara);
    }
    if (DiesOnBlocks(obj)) {
        return (p.L.bSet || p.R.bSet || p.T.bSet || p.F.bSet) ? kPlayDies : kPlayGoOn;
    }
    // A pusher moving toward the flier (or one the flier moves into) puts
    // it beside itself; one moving away lets it out along the other axis.
    ResolveFlierPush(blocks, obj, p.L, p.L.V >= 0.0 || obj.m_VX < 0.0, obj.m_bContactL, true);
    ResolveFlierPush(blocks, obj, p.R, p.R.V <= 0.0 || obj.m_VX > 0.0, obj.m_bContactR, true);
    ResolveFlierPush(blocks, obj, p.T, p.T.V >= 0.0 || obj.m_VY < 0.0, obj.m_bContactU, false);
    ResolveFlierPush(blocks, obj, p.F, p.F.V <= 0.0 || obj.m_VY > 0.0, obj.m_bContactD, false);
    return kPlayGoOn;
}

// The parts of a walker's box the pushes are read from.
struct sWalkerBoxes {
    sBox A;      // the box before this collision
    sBox U;      // its upper half
    sBox D;      // its lower third, a dot narrower on each side
    sBox P;      // the box before the sub-step's moves
};

sWalkerBoxes WalkerBoxes(const cCharaBase& obj)
{
    const sBox a = BoxOf(obj);
    return {a,
            {a.Left, a.Top, a.Right, a.Top + obj.m_Height / 2},
            {a.Left + 1, a.Bottom - obj.m_Height / 3, a.Right - 1, a.Bottom},
            SavedBoxOf(obj)};
}

void PushFromLeft(cCharaBase& obj, const cChara& b, sPushes& p)
{
    obj.m_bContactL = 1;
    p.L.Offer(b.m_Right + 1.5, b.m_VX, b.m_Id, Greater);
}

void PushFromRight(cCharaBase& obj, const cChara& b, sPushes& p)
{
    obj.m_bContactR = 1;
    p.R.Offer(b.m_X - obj.m_Width - 0.5, b.m_VX, b.m_Id, Less);
}

// A landing on b: the highest floor wins and b becomes the mount.
void OfferFloor(cCharaBase& obj, cChara& b, sPushes& p)
{
    if (b.m_VY < 0.0) {
        obj.m_bContactD = 1;
    }
    const double top = b.m_Y - obj.m_Height;
    if (p.F.bSet && p.F.Pos <= top) {
        return;
    }
    p.F.Take(top, b.m_VY, b.m_Id);
    p.pMount = &b;
    obj.m_BumpedId = b.m_Id;
    obj.m_Bump = {b.m_X, b.m_Y, b.m_Right, b.m_Bottom};
}

// What one block character that overlaps the walker does to it.
void GatherWalkerPushes(const cPlayBlocks& blocks, cCharaBase& obj, cChara& b, const sWalkerBoxes& w, sPushes& p)
{
    const double f = blocks.Field().m_Values.F;
    const sBox bb = BoxOf(b);
    const sBox bPrev = SavedBoxOf(b);
    const sBox& a = w.A;
    const auto touches = [&bb](const sBox& segment) { return Overlaps(segment, bb); };
    const double half = obj.m_Height / 2;
    if (OverlapW(w.U, bb) != 0.0) {
        if (obj.m_VY > 2.0 / f && OverlapsAcross(w.P, bPrev) && w.P.Top < bPrev.Top) {
            OfferFloor(obj, b, p);
            return;
        }
        const bool bFromBelow = OverlapsAcross(w.P, bPrev) && w.P.Top > bPrev.Top && !Overlaps(w.P, bb);
        if ((OverlapW(w.U, bb) - OverlapH(w.U, bb) > 0.4 / f && a.Bottom > bb.Bottom) || bFromBelow) {
            if (b.m_VY > 0.0) {
                obj.m_bContactU = 1;
            }
            p.T.Offer(b.m_Bottom + 1, b.m_VY, b.m_Id, Greater);
            if (obj.m_bStanding && obj.m_VY < 0.0) {
                obj.m_bContactD = 1;
            }
            return;
        }
        // The side it moves toward first; standing counts as moving right.
        const bool bLeft = touches({a.Left, a.Top, a.Left, a.Top + half});
        const bool bRight = touches({a.Right, a.Top, a.Right, a.Top + half});
        if (obj.m_VX < 0.0) {
            if (bLeft) {
                PushFromLeft(obj, b, p);
            } else if (bRight) {
                PushFromRight(obj, b, p);
            }
        } else if (bRight) {
            PushFromRight(obj, b, p);
        } else if (bLeft) {
            PushFromLeft(obj, b, p);
        }
        return;
    }
    if (OverlapH(a, bb) > OverlapW(a, bb)) {
        if (touches({a.Right, a.Top, a.Right, a.Bottom})) {
            PushFromRight(obj, b, p);
        }
        if (touches({a.Left, a.Top, a.Left, a.Bottom})) {
            PushFromLeft(obj, b, p);
        }
        return;
    }
    if (touches(w.D)) {
        OfferFloor(obj, b, p);
    }
}

// The first block character over the walker's upper half lets it drop.
void DropBelowUpperHalf(cPlayBlocks& blocks, cCharaBase& obj, const sBox& upper, bool bMarkCeiling)
{
    cChara* pB = FindBlockChara(blocks, obj, [&](const cChara& b) { return Overlaps(upper, BoxOf(b)); });
    if (pB) {
        if (bMarkCeiling && pB->m_VY > 0.0) {
            obj.m_bContactU = 1;
        }
        DropBelow(blocks.Field(), obj, *pB);
    }
    obj.m_bContactL = obj.m_bContactR = 0;
}

void LandOnMount(const sStageViews& world, cCharaBase& obj, const sPushes& p)
{
    obj.m_VY2 = 0.0;
    if (!obj.m_bStanding) {
        obj.m_bStanding = 1;
        if (p.pMount) {
            if (obj.IsPlayer()) {
                p.pMount->FireTrigger(world, kTrigRiddenByHero);
            }
            p.pMount->FireTrigger(world, kTrigRiddenByChara);
        }
    }
    MoveTopTo(world.Field, obj, p.F.Pos);
    obj.m_VY = 0.0;
    obj.ClearJumpState();
    if (cPlayer* pHero = dynamic_cast<cPlayer*>(&obj)) {
        pHero->m_bNoJump = 0;
    }
}

// Steps back out of the grid's blocks a push drove the object into: toward
// the side it was touched on, a tenth of a dot at a time.
void NudgeOutOfBlocks(cStageField& field, cCharaBase& obj)
{
    const auto nudge = [&field, &obj](int32_t bContact, double& coordinate, double step, bool bVertical) {
        for (int32_t k = 0; bContact && k < 15 && obj.TouchesBlock(field); ++k) {
            coordinate += step;
            if (bVertical) {
                obj.ClampYStage(field);
            } else {
                obj.ClampXStage(field);
            }
        }
    };
    nudge(obj.m_bContactL, obj.m_X, -0.1, false);
    nudge(obj.m_bContactR, obj.m_X, 0.1, false);
    nudge(obj.m_bContactU, obj.m_Y, -0.1, true);
    nudge(obj.m_bContactD, obj.m_Y, 0.1, true);
}

// Moves a walker by the pushes gathered from the block characters it
// touches; true when it landed on one.
bool ApplyWalkerPushes(cPlayBlocks& blocks, cCharaBase& obj, const sWalkerBoxes& w, const sPushes& p)
{
    bool bLanded = false;
    bool bSidePushes = true;
    if (p.T.bSet && !p.F.bSet) {
        // Under a ceiling only: one that rises carries the object up only
        // where it is free to go.
        const bool bBlocked = p.T.V < 0.0 && (TrialTouchesBlock(blocks, obj, p.T.Pos) ||
                                              TrialOverlapsBlockChara(blocks, obj, p.T.Pos, p.T.Id));
        if (!bBlocked) {
            MoveTopTo(blocks.Field(), obj, p.T.Pos);
            obj.EndJump();
            obj.m_VY2 = 0.0;
            obj.m_VY = p.T.V;
            blocks.RecheckY(obj);
        }
    } else if (p.L.bSet && p.R.bSet && !p.F.bSet) {
        // Squeezed from both sides in the air: it drops.
        DropBelowUpperHalf(blocks, obj, w.U, false);
        bSidePushes = false;
    } else if (p.F.bSet && !(p.L.bSet && p.R.bSet)) {
        if (p.pMount && p.pMount->m_VY > 0.0 && TrialTouchesBlock(blocks, obj, p.F.Pos)) {
            obj.m_bStanding = 0;
        } else {
            LandOnMount(blocks.World(), obj, p);
            bLanded = true;
        }
    }
    if (bSidePushes) {
        if (p.L.bSet) {
            PushSide(blocks.Field(), obj, p.L);
        }
        if (p.R.bSet) {
            PushSide(blocks.Field(), obj, p.R);
        }
        if (p.L.bSet && p.R.bSet && !p.F.bSet) {
            MoveLeftTo(blocks.Field(), obj, w.A.Left);
            DropBelowUpperHalf(blocks, obj, w.U, true);
        }
    }
    return bLanded;
}

// A walker left standing without landing this step: it keeps the bump of
// the block character it stands on, or stops standing.
void KeepStanding(cPlayBlocks& blocks, cCharaBase& obj)
{
    if (obj.m_KnockY < 0.0) {
        obj.StopVertical(1);
    } else if (blocks.StandsOnMount(obj) || blocks.StandsOnAnyBlockChara(obj)) {
        auto it = std::find_if(blocks.Cast().m_Charas.begin(), blocks.Cast().m_Charas.end(),
                               [&obj](const cChara& c) { return c.m_Id == obj.m_BumpedId; });
        if (it != blocks.Cast().m_Charas.end()) {
            obj.m_AirCount = 0;
            obj.m_bKnocked = 0;
            obj.m_Bump = {it->m_X, it->m_Y, it->m_Right, it->m_Bottom};
        }
    } else {
        obj.StopVertical(1);
    }
}

}  // namespace

int cPlayBlocks::CollideBlockCharas(cCharaBase& obj)
{
    if (PassesBlocks(obj)) {
        return kPlayGoOn;
    }
    if (Flies(obj)) {
        return CollideFlier(*this, obj);
    }
    const sWalkerBoxes w = WalkerBoxes(obj);
    sPushes p;
    FindBlockChara(*this, obj, [&](cChara& b) {
        if (Overlaps(w.A, BoxOf(b))) {
            p.bTouched = true;
            GatherWalkerPushes(*this, obj, b, w, p);
        }
        return false;
    });
    const bool bLanded = ApplyWalkerPushes(*this, obj, w, p);

    if (p.bTouched || obj.m_bStanding) {
        obj.FireTrigger(m_World, kTrigHitBlockChara);
    }
    if (obj.m_bStanding) {
        obj.FireTrigger(m_World, kTrigOnBlockChara);
    }
    if ((obj.m_bContactL && obj.m_bContactR) || (obj.m_bContactU && obj.m_bContactD)) {
        return kPlayDies;
    }
    const double before[4] = {w.A.Left, w.A.Top, w.A.Right, w.A.Bottom};
    if (IsBuriedInBlockCharas(obj, before)) {
        return kPlayDies;
    }
    NudgeOutOfBlocks(m_Field, obj);
    if (obj.m_bStanding && !bLanded) {
        KeepStanding(*this, obj);
    }
    return kPlayGoOn;
}

void cPlayBlocks::RideMount(cCharaBase& obj)
{
    if (Flies(obj)) {
        return;
    }
    cChara* pMount = FindBlockChara(*this, obj, [&obj](const cChara& b) { return b.m_Id == obj.m_BumpedId; });
    if (!pMount) {
        return;
    }
    obj.m_VX += pMount->m_X - obj.m_Bump.X;
    obj.m_VY = pMount->m_Y - obj.m_Bump.Y;
    if (obj.IsPlayer()) {
        pMount->FireTrigger(m_World, kTrigRiddenByHero);
    }
    pMount->FireTrigger(m_World, kTrigRiddenByChara);
}

int cPlayBlocks::OverlapsBlockChara(const cCharaBase& obj, int32_t excludedId)
{
    if (PassesBlocks(obj)) {
        return 0;
    }
    const sBox a = BoxOf(obj);
    return FindBlockChara(*this, obj,
                          [&](const cChara& b) { return b.m_Id != excludedId && Overlaps(a, BoxOf(b)); })
               ? 1
               : 0;
}

int cPlayBlocks::OverlapsAnyBlockChara(const cCharaBase& obj)
{
    return OverlapsBlockChara(obj, kNoId);
}

bool cPlayBlocks::StandsOnMount(const cCharaBase& obj)
{
    const sBox feet{obj.m_X, obj.m_Bottom, obj.m_Right, obj.m_Bottom + 5};
    return FindBlockChara(*this, obj,
                          [&](const cChara& b) { return b.m_Id == obj.m_BumpedId && Overlaps(feet, BoxOf(b)); });
}

bool cPlayBlocks::StandsOnAnyBlockChara(const cCharaBase& obj)
{
    const sBox feet{obj.m_X, obj.m_Bottom, obj.m_Right, obj.m_Bottom + 5};
    return FindBlockChara(*this, obj, [&](const cChara& b) { return Overlaps(feet, BoxOf(b)); });
}

bool cPlayBlocks::IsBuriedInBlockCharas(const cCharaBase& obj, const double before[4])
{
    if (PassesBlocks(obj)) {
        return false;
    }
    const auto inside = [&](double x, double y) {
        return FindBlockChara(*this, obj, [&](const cChara& b) { return Contains(BoxOf(b), x, y); }) != nullptr;
    };
    const auto corners = [](double left, double top, double right, double bottom) {
        return std::array<std::pair<double, double>, 4>{
            {{left, top}, {right, top}, {left, bottom - 1}, {right, bottom - 1}}};
    };
    const auto now = corners(obj.m_X, obj.m_Y, obj.m_Right, obj.m_Bottom);
    const auto then = corners(before[0], before[1], before[2], before[3]);
    for (size_t k = 0; k < now.size(); ++k) {
        if (!inside(now[k].first, now[k].second) && !inside(then[k].first, then[k].second)) {
            return false;
        }
    }
    return true;
}

bool cPlayBlocks::TestBlockOverlap(const cCharaBase& obj)
{
    if (PassesBlocks(obj)) {
        return false;
    }
    return obj.TouchesBlock(m_Field) || OverlapsAnyBlockChara(obj);
}
