#pragma once
// The field a stage is played on: the play-wide values, the two scroll axes
// and the block grid, as every object reads them many times a sub-step, and
// the hit kind of a cell for an object. A cell without appearance
// conditions answers from the grid's hit facts; one with conditions is
// asked of the stage's cell conditions (stage play evaluates them).

#include <cstdint>

#include "game/field/BlockGrid.h"
#include "game/field/PlayValues.h"
#include "game/field/ScrollAxis.h"

class iCellConditions {
public:
    virtual ~iCellConditions() = default;
    // The hit kind of a cell whose hit facts the grid does not hold: its
    // appearance conditions checked, its latch kept.
    virtual int32_t CheckedHitKind(int32_t cell, int32_t faction) = 0;
};

class cStageField {
public:
    explicit cStageField(iCellConditions& conditions) : m_Conditions(conditions) {}
    cStageField(const cStageField&) = delete;
    cStageField& operator=(const cStageField&) = delete;

    // Axis 0 is x, 1 is y.
    cScrollAxis& Scroll(int32_t axis) { return axis == 0 ? m_ScrollX : m_ScrollY; }
    // The hit kind of a grid cell for a faction: 0 when its appearance
    // conditions fail or the faction is let through, else its block type.
    int32_t HitKind(int32_t cell, int32_t faction)
    {
        const uint16_t facts = m_Blocks.HitFacts(cell);
        if (facts != cBlockGrid::kAskTheCell) {
            return static_cast<int8_t>(facts >> 8) == faction ? kHitNone : (facts & 0xFF);
        }
        return m_Conditions.CheckedHitKind(cell, faction);
    }

    sPlayValues m_Values;
    cScrollAxis m_ScrollX;
    cScrollAxis m_ScrollY;
    cBlockGrid m_Blocks;

private:
    iCellConditions& m_Conditions;
};
