#pragma once
// Characters, items and blocks coming into play: those of the stage's
// layers at set-up, and those the summon commands create. Each object is
// set up in its place in the stage's list, so the links made while it is set
// up stay valid; one that lies outside the stage is taken out again and
// takes no number.

#include <cstdint>
#include <vector>

#include "game/actors/StageRules.h"

class cEdShot;
class cItemActor;
class cPlayBlocks;
class cPlayConditions;
struct sStageViews;

class cPlaySpawner : public iSummons {
public:
    cPlaySpawner(const sStageViews& world, cPlayBlocks& blocks, cPlayConditions& conditions);

    // A character or item of the stage's layers on its cell (column and row
    // of the stage); a character may carry the item placed on its cell.
    void SpawnChara(int32_t column, int32_t row, cEdChara& record, const cItemActor* pCarried);
    void SpawnItem(int32_t column, int32_t row, cEdItem& record);

    void SummonChara(double x, double y, int32_t faction, int32_t bFacing, const cEdShot& params,
                     cEdChara record) override;
    void SummonItem(double x, double y, const cEdShot& params, cEdItem record) override;
    eBlockSummon SummonBlock(double x, double y, const cEdShot& params, const cEdBlock& record) override;
    void ForgetToggledCells() override { m_ToggledCells.clear(); }
    // Spares the objects a block put into a grid cell would hit (their crush
    // grace); 1 when one of them makes the summon fail.
    int FlagSummonOverlaps(int32_t cell, int32_t column, int32_t row, const cEdShot& params);

    std::vector<int32_t> m_ToggledCells;   // cells the running block summon toggled

private:
    const sStageViews& m_World;
    cPlayBlocks& m_Blocks;
    cPlayConditions& m_Conditions;
};
