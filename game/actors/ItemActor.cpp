/*
 * Sets up an item as an actor and positions it by grid cell or by point. Setup must come before
 * either placement, since both use the record copy's zoom and the base offsets that follow from
 * the setup.
 */
#include "game/actors/ItemActor.h"

#include "data/stage/Stage.h"
#include "game/actors/StageViews.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"

cItemActor::cItemActor()
{
    m_Item.m_GraphicKind = 2;
    m_Item.m_GraphicNo = 0;
    m_Item.m_Giant = 1;
}

void cItemActor::Setup(const sStageViews& world, cEdItem& record, int32_t id, int32_t bCarried)
{
    // Corrected in the caller's record before the copy, so both hold the same zoom.
    if (record.m_Giant == 0) {
        record.m_Giant = 1;
    }
    m_Item = record;
    const cStage& stage = world.Data.Stage();
    sActorSetup s;
    s.Id = id;
    s.Control = 0;
    s.PlayerNo = 0;
    s.Faction = 0;
    s.Graphic = m_Item.m_GraphicNo;
    s.Width = stage.m_ItemCharaHit[0];
    s.Height = stage.m_ItemCharaHit[1];
    // A box 20 wide gets offset 6, which centres it in 32 dots.
    s.DrawOffX = 16 - s.Width / 2;
    s.DrawOffY = 16 - s.Height / 2;
    s.bFacing = 0;
    s.MoveMode = 1;
    cActor::Setup(s);
    m_KindValues[kKindScrollSync] = 0;
    m_bCarried = bCarried;
    // A carried item becomes active at once and is not scaled.
    if (bCarried) {
        m_bActive = 1;
    } else {
        SetScale(world, m_Item.m_Giant, 1);
    }
}

void cItemActor::PlaceOnCell(cStageField& field, int32_t column, int32_t row)
{
    m_X = (column + field.m_ScrollX.m_Margin) * 32.0 + m_BaseDrawOffX + 0.5;
    m_Y = (row + field.m_ScrollY.m_Margin) * 32.0 + m_BaseDrawOffY;
    ShiftForScale(field, m_Item.m_Giant, 1);
    ClampX(field, kClampArea);
    ClampY(field, kClampArea);
}

void cItemActor::PlaceAtPoint(cStageField& field, double x, double y)
{
    m_X = x + m_BaseDrawOffX;
    // Moves left by half the width the zoom adds: zoom 3 with base width 20 shifts by 20.
    m_X -= static_cast<double>((m_Item.m_Giant - 1) * (m_BaseW >> 1));
    m_Y = y + m_BaseDrawOffY;
    ClampX(field, kClampNone);
    ClampY(field, kClampNone);
}

void cItemActor::OnScaleShiftY(const sStageViews& world, int32_t newZoom, int32_t oldZoom)
{
    if (newZoom == oldZoom) {
        return;
    }
    // Growing from 1 to 2 lifts the item by one base height plus its offset; shrinking lowers it
    // again.
    m_Y -= static_cast<double>((newZoom - oldZoom) * (m_BaseH + m_BaseDrawOffY));
    ClampY(world.Field, kClampArea);
}
