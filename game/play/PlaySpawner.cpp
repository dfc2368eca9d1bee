#include "game/play/PlaySpawner.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "data/project/Palette.h"
#include "data/records/EdShot.h"
#include "data/stage/Stage.h"
#include "game/actors/Lookups.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageViews.h"
#include "game/engine/WrapInt.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"
#include "game/play/PlayBlocks.h"
#include "game/play/PlayConditions.h"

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

// Where the copies of a character start: the record (its copy count, the
// offsets of each copy), the item the first carries, the start point and
// the facing the offsets are mirrored for.
struct sCopyStart {
    cEdChara& Record;
    const cItemActor* pCarried;
    double X;
    double Y;
    int32_t bFacing;
};

// Copies 0 to the record's copy count, each set up at the end of the list
// and placed by place; those outside the stage are taken out again. Each
// one that stays is clamped to the stage and kept by keep, which answers
// whether it takes a number.
template <class Place, class Keep>
void PlaceCopies(const sStageViews& world, const sCopyStart& start, Place place, Keep keep)
{
    cStageCast& cast = world.Cast;
    cEdChara& record = start.Record;
    for (int32_t i = 0; i <= record.m_CloneCount; ++i) {
        cast.m_Charas.emplace_back();
        cast.m_bBlockCharasPresent = 1;
        cChara& chara = cast.m_Charas.back();
        chara.Setup(world, record, {cast.m_CharaCounter, start.pCarried, start.X, start.Y, static_cast<int16_t>(i)});
        place(chara);
        Shift(chara, CalcOffsetX(record, i, start.bFacing), CalcOffsetY(record, i, start.bFacing));
        if (!chara.IsInArea(world.Field, true)) {
            cast.RemoveChara(std::prev(cast.m_Charas.end()));
            continue;
        }
        chara.ClampXStage(world.Field);
        chara.ClampYStage(world.Field);
        chara.UpdateDrawRect(world.Field);
        if (keep(chara)) {
            ++cast.m_CharaCounter;
        }
    }
}

}  // namespace

cPlaySpawner::cPlaySpawner(const sStageViews& world, cPlayBlocks& blocks, cPlayConditions& conditions)
    : m_World(world), m_Blocks(blocks), m_Conditions(conditions)
{
}

void cPlaySpawner::SpawnChara(int32_t column, int32_t row, cEdChara& record, const cItemActor* pCarried)
{
    cEdChara copy = record;
    const double x = 32.0 * (column + kFieldMarginCells) + 16;
    const double y = 32.0 * (row + kFieldMarginCells) + 16;
    PlaceCopies(
        m_World, {copy, pCarried, x, y, copy.m_FaceRight},
        [&](cChara& chara) { chara.PlaceOnCell(m_World, column, row); }, [](cChara&) { return true; });
}

void cPlaySpawner::SummonChara(double x, double y, int32_t faction, int32_t bFacing, const cEdShot& params,
                               cEdChara record)
{
    record.m_FaceRight = static_cast<uint8_t>(bFacing ? 1 : 0);
    record.m_Faction = static_cast<uint8_t>(faction);
    if (params.m_ZeroScore) {
        record.m_Score = 0;
    }
    cStageCast& cast = m_World.Cast;
    PlaceCopies(
        m_World, {record, nullptr, x + 16, y + 16, record.m_FaceRight},
        [&](cChara& chara) { chara.PlaceAtPoint(m_World, x, y); },
        [&](cChara& chara) {
            if (m_Blocks.IsPlaceBlocked(chara)) {
                cast.RemoveChara(std::prev(cast.m_Charas.end()));
                return false;
            }
            chara.m_Lifetime = SummonLifetime(params, m_World.Field.m_Values.N);
            cast.AddToFaction(chara);
            return true;
        });
}

namespace {

// Puts an item placed at the end of the list inside the stage, or takes it
// out again; true when it stays.
bool KeepItemInStage(cStageField& field, cItemList& items, const cEdItem& record)
{
    cItemActor& item = items.back();
    Shift(item, record.m_OffsetX, record.m_OffsetY);
    if (!item.IsInArea(field, true)) {
        items.pop_back();
        return false;
    }
    item.ClampX(field, kClampArea);
    item.ClampY(field, kClampArea);
    item.UpdateDrawRect(field);
    return true;
}

}  // namespace

void cPlaySpawner::SpawnItem(int32_t column, int32_t row, cEdItem& record)
{
    cStageCast& cast = m_World.Cast;
    cEdItem copy = record;
    cast.m_Items.emplace_back();
    cast.m_Items.back().Setup(m_World, copy, cast.m_ItemCounter, 0);
    cast.m_Items.back().PlaceOnCell(m_World.Field, column, row);
    if (KeepItemInStage(m_World.Field, cast.m_Items, copy)) {
        ++cast.m_ItemCounter;
    }
}

void cPlaySpawner::SummonItem(double x, double y, const cEdShot& params, cEdItem record)
{
    cStageCast& cast = m_World.Cast;
    cast.m_Items.emplace_back();
    cast.m_Items.back().Setup(m_World, record, cast.m_ItemCounter, 0);
    cast.m_Items.back().PlaceAtPoint(m_World.Field, x, y);
    if (KeepItemInStage(m_World.Field, cast.m_Items, record)) {
        cast.m_Items.back().m_Lifetime = SummonLifetime(params, m_World.Field.m_Values.N);
        ++cast.m_ItemCounter;
    }
}

int cPlaySpawner::FlagSummonOverlaps(int32_t cell, int32_t column, int32_t row, const cEdShot& params)
{
    const double left = 32.0 * column;
    const double top = 32.0 * row;
    const double right = left + 32.0 - 0.1;
    const double bottom = top + 32.0 - 0.1;
    // Spares the object when the block hits it where it stands; true when
    // that makes the summon fail.
    const auto meets = [&](cCharaBase& obj, bool bFails) {
        if (m_World.Field.HitKind(cell, obj.m_Faction) == kHitNone || !obj.HitsBox(left, top, right, bottom)) {
            return false;
        }
        obj.m_CrushGrace = 2;
        return bFails;
    };
    for (cPlayer& player : m_World.Cast.m_Players) {
        if (!player.m_bDead && meets(player, params.m_FailOnHero != 0)) {
            return 1;
        }
    }
    for (cChara& chara : m_World.Cast.m_Charas) {
        if (!chara.m_bDead && chara.m_bActive && meets(chara, params.m_FailOnEnemy != 0)) {
            return 1;
        }
    }
    return 0;
}

eBlockSummon cPlaySpawner::SummonBlock(double x, double y, const cEdShot& params, const cEdBlock& record)
{
    cBlockGrid& grid = m_World.Field.m_Blocks;
    const cPalette* pCommon = m_World.Data.CommonPalette();
    const int32_t column = TruncToInt(std::floor((x + 16.5) / 32.0));
    const int32_t row = TruncToInt(std::floor((y + 16.5) / 32.0));
    const int64_t index = static_cast<int64_t>(row) * grid.m_Pitch + column;
    if (!grid.IsIndex(index)) {
        grid.At(ClampInt(index, INT32_MIN, INT32_MAX));  // reported as a bad index
        return eBlockSummon::Unchanged;
    }
    const int32_t cellIndex = static_cast<int32_t>(index);
    if (std::as_const(grid).At(cellIndex).Block.m_NoSummon) {
        return eBlockSummon::Unchanged;
    }
    // Taken for writing: the collision tests ask the cell itself until its
    // hit facts are taken again below.
    sBlockCell& cell = grid.At(cellIndex);
    const auto erase = [&]() {
        if (pCommon && !pCommon->m_BlockList.empty()) {
            cell.Block = pCommon->m_BlockList[0];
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
            const eBlockSummon toggled = (cell.HasBlock() && m_Conditions.CheckBlockConditions(cell)) ? erase() : put();
            if (toggled != eBlockSummon::Refused) {
                m_ToggledCells.push_back(cellIndex);
            }
            return toggled;
        }
        default:
            return eBlockSummon::Unchanged;
        }
    }();
    grid.Refresh(cellIndex);
    return result;
}
