/*
 * Builds a crowded 40 x 15 stage and the database that goes with it. HeavyStage lays the ground,
 * fills the air with enemies and gives the hero the number of the last screen effect;
 * HeavyDatabase puts in the table those numbers index. Both take the table from EveryScreenEffect,
 * so the hero's effect numbers and the database rows agree.
 */
#include "sample/HeavyStage.h"

#include "sample/SampleDatabase.h"
#include "sample/SampleEntities.h"
#include "sample/SampleIds.h"
#include "sample/SamplePictures.h"

namespace {

constexpr int32_t kWidth = 40;
constexpr int32_t kHeight = 15;
constexpr int32_t kGroundRow = kHeight - 1;
constexpr int32_t kHeroColumn = 1;
// The enemies fill rows from the top, from this column to the last.
constexpr int32_t kFirstEnemyColumn = 3;
// Columns 3 to 26 hold 24 enemies a row, so 300 take 12 full rows and half of the next. That ends
// in row 12, and row 13, where the hero stands, stays free.
constexpr int32_t kLastEnemyColumn = 26;

// Copies of the common palette's dirt, inheriting nothing: the stage is
// whole in itself.
void PlaceGround(cStage& stage)
{
    const cEdBlock dirt = SampleCommonPalette().m_BlockList[static_cast<size_t>(kBlockDirt)];
    for (int32_t x = 0; x < kWidth; ++x) {
        stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, kGroundRow))] = dirt;
    }
}

void PlaceEnemies(cStage& stage)
{
    int32_t placed = 0;
    for (int32_t y = 0; y < kGroundRow && placed < kHeavyEnemies; ++y) {
        for (int32_t x = kFirstEnemyColumn; x <= kLastEnemyColumn && placed < kHeavyEnemies; ++x) {
            // The running number picks the enemy: number 25 lands in row 1, column 4.
            stage.PutChara(stage.CellIndex(x, y), HeavyEnemy(placed));
            ++placed;
        }
    }
}

}  // namespace

const char* const kHeavyStage = "data\\stg4\\Heavy.stg4_533";

cStage HeavyStage(bool bScreenEffects)
{
    cStage stage;
    stage.m_Name = "おもいステージ";
    stage.SetSize(kWidth, kHeight, 0, 0);
    PlaceGround(stage);
    PlaceEnemies(stage);
    // The no-effect row is not counted, which makes this the index of the last effect; 0 means
    // none.
    const int32_t effects = bScreenEffects ? static_cast<int32_t>(EveryScreenEffect().size()) - 1 : 0;
    stage.PutChara(stage.CellIndex(kHeroColumn, kGroundRow - 1), HeavyHero(effects, kHeavyEffectTenths));
    stage.m_BackList[0].m_bUseColor = 0;
    stage.m_BackList[0].m_Picture = kStageBackPicture;
    stage.m_BackList[0].m_SpeedX = 0.5;
    stage.m_bShowStage = 0;
    stage.m_bShowReady = 0;
    stage.m_bStatusWindow = 1;
    stage.m_bTimeLimit = 0;
    return stage;
}

cDatabase HeavyDatabase()
{
    cDatabase db = SampleDatabase();
    db.m_cgScrEffect = EveryScreenEffect();
    return db;
}

cCheckedVector<cDbScrEffect> EveryScreenEffect()
{
    // Row 0 is made first so that kind n lands in row n; three kinds would give four rows.
    cCheckedVector<cDbScrEffect> table(1);
    table[0].m_strName = "なし";
    for (int32_t kind = 1; kind <= ScrEffectKinds.KindCount(); ++kind) {
        cDbScrEffect row;
        row.m_strName = ScrEffectKinds.Name(kind);
        row.m_nKind = kind;
        for (int32_t p = 0; p < kEffectParamCount; ++p) {
            row.m_nnParam[p] = ScrEffectKinds.Param(kind, p).Default;
        }
        table.push_back(row);
    }
    return table;
}
