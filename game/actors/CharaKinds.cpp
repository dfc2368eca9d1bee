/*
 * Keeps hit boxes in step with size and position, and carries out the common parts of a
 * character's think. A box has a base form and a scaled form; the edge helpers read the scaled
 * one, so they belong after any change of zoom. In a think, the speeds and flags are reset before
 * the flows run, and IdleAnime afterwards reads the flag they may have set.
 */
#include "game/actors/CharaKinds.h"

#include "data/stage/Stage.h"
#include "game/play/PlayContext.h"

void SetHitBoxBoth(sHitBox& box, int32_t x, int32_t y, int32_t w, int32_t h)
{
    box.BaseX = box.X = x;
    box.BaseY = box.Y = y;
    box.BaseW = box.W = w;
    box.BaseH = box.H = h;
}

void ScaleHitBox(sHitBox& box, int32_t zoom)
{
    box.X = box.BaseX * zoom;
    box.Y = box.BaseY * zoom;
    box.W = box.BaseW * zoom;
    box.H = box.BaseH * zoom;
}

void UpdateBoxEdgesX(sHitBox& box, int32_t xi)
{
    box.Left = static_cast<double>(xi) + box.X;
    // Edges are inclusive: a left of 10 and a width of 32 give a right of 41.
    box.Right = box.Left + box.W - 1;
}

void UpdateBoxEdgesY(sHitBox& box, int32_t yi)
{
    box.Top = static_cast<double>(yi) + box.Y;
    box.Bottom = box.Top + box.H - 1;
}

double ScrollSyncSpeed(const cScrollAxis& axis)
{
    return axis.m_bAtEdge ? 0.0 : axis.m_Velocity;
}

void BeginThink(cCharaBase& chara)
{
    cPlayContext& play = Play();
    play.m_pCurChara = &chara;
    play.m_bZeroHpCheck = 0;
}

void ThinkSpeeds(cCharaBase& chara, bool bFly)
{
    const cPlayContext& play = Play();
    const bool bSync = chara.m_KindValues[kKindScrollSync] != 0;
    chara.m_VX = bSync ? ScrollSyncSpeed(play.m_ScrollX) : 0.0;
    // A walking character's vertical speed is left alone, so its fall carries over between thinks.
    if (bFly) {
        chara.m_VY = bSync ? ScrollSyncSpeed(play.m_ScrollY) : 0.0;
    }
}

void ThinkResets(cCharaBase& chara)
{
    chara.m_bCmdMoved = 0;
    chara.m_bGravityHeld = 0;
    chara.m_ThinkState = 0;
    chara.m_KindValues[kKindFrictionX] = 1;
    chara.m_KindValues[kKindFrictionY] = 1;
    if (chara.m_ActionCount > 0) {
        --chara.m_ActionCount;
    }
}

void IdleAnime(cCharaBase& chara, bool bFly)
{
    if (!chara.m_bCmdMoved && chara.m_VX2 == 0.0 && chara.m_VY2 == 0.0) {
        chara.m_Anime.SetAnime(bFly ? 2 : 0, true);
    }
}

void ChooseBodyBox(cCharaBase& chara, const sSideRanges& ranges, bool bFly)
{
    const int32_t w = bFly ? kHitFlyW : kHitWalkW;
    const int32_t h = bFly ? kHitFlyH : kHitWalkH;
    switch (chara.m_Chara.m_BodyHitArea) {
    // The position flag is picked by the same flying choice as the size; the other ranges pass 0.
    case kBodyCharaRange: chara.SetBodyBox(ranges.pCharaPos[bFly ? 1 : 0], ranges.pChara[w], ranges.pChara[h]); break;
    case kBodyShotRange: chara.SetBodyBox(0, ranges.pShot[0], ranges.pShot[1]); break;
    case kBodyShotCharaRange: chara.SetBodyBox(0, ranges.pShotChara[0], ranges.pShotChara[1]); break;
    case kBodyDrawn: chara.SetBodyBox(0, chara.m_DrawW, chara.m_DrawH); break;
    default: break;
    }
}

void FollowWithScroll(cScrollAxis& axis, double position, int32_t size)
{
    if (axis.m_bAuto) {
        return;
    }
    // With a view of 640, a box of 32 at 1000 puts the view at 696.
    axis.m_Position = position - ((axis.m_ViewSize >> 1) - (size >> 1));
    // The minimum is tested first, so it wins when the range is smaller than the view.
    if (axis.m_Min > axis.m_Position) {
        axis.m_Position = axis.m_Min;
    } else if (axis.m_Position + axis.m_ViewSize >= axis.m_Max) {
        axis.m_Position = axis.m_Max - axis.m_ViewSize;
    }
}
