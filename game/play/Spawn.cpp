// Characters, items and blocks coming into play: those of the stage's
// layers at set-up, and those the summon commands create. Each object is
// set up in its place in the stage's list, so the links made while it is set
// up stay valid; one that lies outside the stage is taken out again and
// takes no number.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "data/project/Palette.h"
#include "data/records/EdShot.h"
#include "data/stage/Stage.h"
#include "game/actors/Lookups.h"
#include "game/engine/WrapInt.h"
#include "game/play/PlayContext.h"

namespace {

enum : uint8_t { kSummonBlock = 0, kEraseBlock = 1, kToggleBlock = 2 };

// The sub-steps of a summon's lifetime (1/10 s), when it has one.
int32_t SummonLifetime(const cEdShot& params, int32_t n)
{
    if (!params.m_UseRange) {
        return kLivesForever;
    }
    return static_cast<int32_t>(static_cast<int64_t>(params.m_Range) * 6 * n);
}

template <class Actor>
void Shift(Actor& actor, double dx, double dy)
{
    actor.m_X += dx;
    actor.m_Right += dx;
    actor.m_Y += dy;
    actor.m_Bottom += dy;
}

// Copies 0 to the record's copy count, each set up at the end of the list
// and placed by place; those outside the stage are taken out again. Each
// one that stays is clamped to the stage and kept by keep, which answers
// whether it takes a number.
template <class Place, class Keep>
void PlaceCopies(cPlayContext& play, cEdChara& record, const cItemActor* pCarried, double startX, double startY,
                 int32_t bFacing, Place place, Keep keep)
{
    for (int32_t i = 0; i <= record.m_CloneCount; ++i) {
        play.m_Charas.emplace_back();
        play.m_bBlockCharasPresent = 1;
        cChara& chara = play.m_Charas.back();
        chara.Setup(play, play.m_CharaCounter, record, pCarried, startX, startY, static_cast<int16_t>(i));
        place(chara);
        Shift(chara, CalcOffsetX(record, i, bFacing), CalcOffsetY(record, i, bFacing));
        if (!chara.IsInArea(play.m_Field, true)) {
            play.RemoveChara(std::prev(play.m_Charas.end()));
            continue;
        }
        chara.ClampXStage(play.m_Field);
        chara.ClampYStage(play.m_Field);
        chara.UpdateDrawRect(play.m_Field);
        if (keep(chara)) {
            ++play.m_CharaCounter;
        }
    }
}

}  // namespace

void cPlayContext::SpawnChara(int32_t column, int32_t row, cEdChara& record, const cItemActor* pCarried)
{
    cEdChara copy = record;
    const double x = 32.0 * (column + kFieldMarginCells) + 16;
    const double y = 32.0 * (row + kFieldMarginCells) + 16;
    PlaceCopies(
        *this, copy, pCarried, x, y, copy.m_FaceRight, [&](cChara& chara) { chara.PlaceOnCell(*this, column, row); },
        [](cChara&) { return true; });
}

void cPlayContext::SummonChara(double x, double y, int32_t faction, int32_t bFacing, const cEdShot& params,
                               cEdChara record)
{
    record.m_FaceRight = static_cast<uint8_t>(bFacing ? 1 : 0);
    record.m_Faction = static_cast<uint8_t>(faction);
    if (params.m_ZeroScore) {
        record.m_Score = 0;
    }
    PlaceCopies(
        *this, record, nullptr, x + 16, y + 16, record.m_FaceRight, [&](cChara& chara) { chara.PlaceAtPoint(*this, x, y); },
        [&](cChara& chara) {
            if (IsPlaceBlocked(chara)) {
                RemoveChara(std::prev(m_Charas.end()));
                return false;
            }
            chara.m_Lifetime = SummonLifetime(params, m_Values.N);
            AddToFaction(chara);
            return true;
        });
}

namespace {

// Puts an item placed at the end of the list inside the stage, or takes it
// out again; true when it stays.
bool KeepItemInStage(const sStageViews& world, cItemList& items, const cEdItem& record)
{
    cItemActor& item = items.back();
    Shift(item, record.m_OffsetX, record.m_OffsetY);
    if (!item.IsInArea(world.Field, true)) {
        items.pop_back();
        return false;
    }
    item.ClampX(world.Field, kClampArea);
    item.ClampY(world.Field, kClampArea);
    item.UpdateDrawRect(world.Field);
    return true;
}

}  // namespace

void cPlayContext::SpawnItem(int32_t column, int32_t row, cEdItem& record)
{
    cEdItem copy = record;
    m_Items.emplace_back();
    m_Items.back().Setup(*this, copy, m_ItemCounter, 0);
    m_Items.back().PlaceOnCell(m_Field, column, row);
    if (KeepItemInStage(*this, m_Items, copy)) {
        ++m_ItemCounter;
    }
}

void cPlayContext::SummonItem(double x, double y, const cEdShot& params, cEdItem record)
{
    m_Items.emplace_back();
    m_Items.back().Setup(*this, record, m_ItemCounter, 0);
    m_Items.back().PlaceAtPoint(m_Field, x, y);
    if (KeepItemInStage(*this, m_Items, record)) {
        m_Items.back().m_Lifetime = SummonLifetime(params, m_Values.N);
        ++m_ItemCounter;
    }
}

int cPlayContext::FlagSummonOverlaps(int32_t cell, int32_t column, int32_t row, const cEdShot& params)
{
    const double left = 32.0 * column;
    const double top = 32.0 * row;
    const double right = left + 32.0 - 0.1;
    const double bottom = top + 32.0 - 0.1;
    // Spares the object when the block hits it where it stands; true when
    // that makes the summon fail.
    const auto meets = [&](cCharaBase& obj, bool bFails) {
        if (HitKind(cell, obj.m_Faction) == kHitNone || !obj.HitsBox(left, top, right, bottom)) {
            return false;
        }
        obj.m_CrushGrace = 2;
        return bFails;
    };
    for (cPlayer& player : m_Players) {
        if (!player.m_bDead && meets(player, params.m_FailOnHero != 0)) {
            return 1;
        }
    }
    for (cChara& chara : m_Charas) {
        if (!chara.m_bDead && chara.m_bActive && meets(chara, params.m_FailOnEnemy != 0)) {
            return 1;
        }
    }
    return 0;
}

eBlockSummon cPlayContext::SummonBlock(double x, double y, const cEdShot& params, const cEdBlock& record)
{
    const int32_t column = TruncToInt(std::floor((x + 16.5) / 32.0));
    const int32_t row = TruncToInt(std::floor((y + 16.5) / 32.0));
    const int64_t index = static_cast<int64_t>(row) * m_Blocks.m_Pitch + column;
    if (!m_Blocks.IsIndex(index)) {
        m_Blocks.At(ClampInt(index, INT32_MIN, INT32_MAX));  // reported as a bad index
        return eBlockSummon::Unchanged;
    }
    const int32_t cellIndex = static_cast<int32_t>(index);
    if (std::as_const(m_Blocks).At(cellIndex).Block.m_NoSummon) {
        return eBlockSummon::Unchanged;
    }
    // Taken for writing: the collision tests ask the cell itself until its
    // hit facts are taken again below.
    sBlockCell& cell = m_Blocks.At(cellIndex);
    const auto erase = [&]() {
        if (m_Project.pCommonPalette && !m_Project.pCommonPalette->m_BlockList.empty()) {
            cell.Block = m_Project.pCommonPalette->m_BlockList[0];
        } else {
            cell.Block = EmptyBlockCell().Block;
        }
        cell.Latch = 0;
        return eBlockSummon::Erased;
    };
    const auto put = [&]() {
        const sBlockCell saved = cell;
        cell.Block = record;
        cell.Latch = 0;
        if (FlagSummonOverlaps(cellIndex, column, row, params)) {
            cell = saved;
            return eBlockSummon::Refused;
        }
        return eBlockSummon::Put;
    };
    const eBlockSummon result = [&]() {
        switch (params.m_BlockOp) {
        case kEraseBlock:
            return erase();
        case kSummonBlock:
            return put();
        case kToggleBlock: {
            if (std::find(m_ToggledCells.begin(), m_ToggledCells.end(), cellIndex) != m_ToggledCells.end()) {
                return eBlockSummon::Unchanged;
            }
            const eBlockSummon toggled = (cell.HasBlock() && CheckBlockConditions(cell)) ? erase() : put();
            if (toggled != eBlockSummon::Refused) {
                m_ToggledCells.push_back(cellIndex);
            }
            return toggled;
        }
        default:
            return eBlockSummon::Unchanged;
        }
    }();
    m_Blocks.Refresh(cellIndex);
    return result;
}
