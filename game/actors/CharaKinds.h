#pragma once
// What the stage character and the hero share beyond their base: the forms
// of their hit boxes, the body box choices of their records, and the steps
// of a think that both take.

#include <cstdint>

#include "game/actors/CharaBase.h"

class cScrollAxis;

// "体当たりの当たり判定範囲": the range the body box takes.
enum : uint8_t { kBodyCharaRange = 0, kBodyShotRange = 1, kBodyShotCharaRange = 2, kBodyDrawn = 3 };

// The stage's hit ranges of one side (the hero's or the enemies'): against
// characters walking and flying (w, h each) with their positions (non-zero:
// bottom-aligned), against shots, and of that side's shots against
// characters.
struct sSideRanges {
    const int32_t* pChara;       // [4]: walking w, h, flying w, h
    const int32_t* pCharaPos;    // [2]: walking, flying
    const int32_t* pShot;        // [2]
    const int32_t* pShotChara;   // [2]
};
// The body box from the record's "体当たりの当たり判定範囲" (another value
// leaves it as it is); flying picks the flying range.
void ChooseBodyBox(cCharaBase& chara, const sSideRanges& ranges, bool bFly);
// Scroll following on one axis (unless it auto-scrolls): the view centred
// on the box, held within the axis's range.
void FollowWithScroll(cScrollAxis& axis, double position, int32_t size);

// Base and scaled forms set alike.
void SetHitBoxBoth(sHitBox& box, int32_t x, int32_t y, int32_t w, int32_t h);
// The scaled form: the base times the zoom.
void ScaleHitBox(sHitBox& box, int32_t zoom);
// World edges from the truncated position.
void UpdateBoxEdgesX(sHitBox& box, int32_t xi);
void UpdateBoxEdgesY(sHitBox& box, int32_t yi);

// The speed a scroll axis gives an object synchronised with it: 0 while the
// axis is held at its limit.
double ScrollSyncSpeed(const cScrollAxis& axis);
// Start of a think: the play context names the character and the flag of
// another's HP at 0 is cleared.
void BeginThink(cCharaBase& chara);
// Speeds of a think outside the old auto-scroll behaviour: following the
// auto-scroll when synchronised with it, else 0 (vertically only when it
// flies).
void ThinkSpeeds(cCharaBase& chara, bool bFly);
// The per-think resets: moved by a command, gravity held, the think state,
// both friction switches on, and the action countdown.
void ThinkResets(cCharaBase& chara);
// After the flows: the idle animation (2 flying, 0 walking) when nothing
// moved the character.
void IdleAnime(cCharaBase& chara, bool bFly);
