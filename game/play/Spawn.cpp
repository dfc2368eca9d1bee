// Characters and items coming into play: those of the stage's layers at
// set-up, and those the summon commands create. Each object is set up in
// its place in the stage's list, so the links made while it is set up stay
// valid; one that lies outside the stage is taken out again and takes no
// number.

#include "data/stage/Stage.h"
#include "game/actors/Lookups.h"
#include "game/play/PlayContext.h"

void cPlayContext::SpawnChara(int32_t column, int32_t row, cEdChara& record, const cItemActor* pCarried)
{
    cEdChara copy = record;
    const double x = 32.0 * (column + kFieldMarginCells) + 16;
    const double y = 32.0 * (row + kFieldMarginCells) + 16;
    for (int32_t i = 0; i <= copy.m_CloneCount; ++i) {
        m_Charas.emplace_back();
        cChara& chara = m_Charas.back();
        chara.Setup(m_CharaCounter, copy, pCarried, x, y, static_cast<int16_t>(i));
        chara.PlaceOnCell(column, row);
        const double dx = CalcOffsetX(copy, i, copy.m_FaceRight);
        const double dy = CalcOffsetY(copy, i, copy.m_FaceRight);
        chara.m_X += dx;
        chara.m_Right += dx;
        chara.m_Y += dy;
        chara.m_Bottom += dy;
        if (!chara.IsInArea(true)) {
            RemoveChara(std::prev(m_Charas.end()));
            continue;
        }
        chara.ClampXStage();
        chara.ClampYStage();
        chara.UpdateDrawRect();
        ++m_CharaCounter;
    }
}

void cPlayContext::SpawnItem(int32_t column, int32_t row, cEdItem& record)
{
    cEdItem copy = record;
    m_Items.emplace_back();
    cItemActor& item = m_Items.back();
    item.Setup(copy, m_ItemCounter, 0);
    item.PlaceOnCell(column, row);
    item.m_X += copy.m_OffsetX;
    item.m_Right += copy.m_OffsetX;
    item.m_Y += copy.m_OffsetY;
    item.m_Bottom += copy.m_OffsetY;
    if (!item.IsInArea(true)) {
        m_Items.pop_back();
        return;
    }
    item.ClampX(kClampArea);
    item.ClampY(kClampArea);
    item.UpdateDrawRect();
    ++m_ItemCounter;
}

// The summons are made with the summon commands.
void cPlayContext::SummonChara(double, double, int32_t, int32_t, const cEdShot&, cEdChara) {}

void cPlayContext::SummonItem(double, double, const cEdShot&, cEdItem) {}

int cPlayContext::SummonBlock(double, double, const cEdShot&, const cEdBlock&)
{
    return 0;
}
