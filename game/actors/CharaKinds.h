#pragma once
// What the stage character and the hero share beyond their base: the forms
// of their hit boxes, the body box choices of their records, and the steps
// of a think that both take.

#include <cstdint>

#include "game/actors/CharaBase.h"

class cScrollAxis;

// "体当たりの当たり判定範囲": the range the body box takes.
enum : uint8_t { kBodyCharaRange = 0, kBodyShotRange = 1, kBodyShotCharaRange = 2, kBodyDrawn = 3 };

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
