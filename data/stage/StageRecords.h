#pragma once
// The small records a stage owns: its auto-vanish areas, its background
// layers and the names of its stage variables.

#include <cstdint>
#include <string>

#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"

// One auto-vanish area: an object of its kind that moves further than the
// given number of blocks beyond an enabled screen edge disappears.
class cAutoVanish : public cRecordBase {
public:
    cAutoVanish() { Clear(); }
    const cFieldTable& Fields() const override;
    // All four sides enabled at one distance.
    void SetAll(int32_t bEnabled, int32_t distance);

    int32_t m_bLeft;
    int32_t m_bRight;
    int32_t m_bTop;
    int32_t m_bBottom;
    int32_t m_Left;
    int32_t m_Right;
    int32_t m_Top;
    int32_t m_Bottom;
};

// One background layer: a plain colour or a scrolling picture.
class cStageBack : public cRecordBase {
public:
    cStageBack() { Reset(); }
    const cFieldTable& Fields() const override;
    void Reset();

    int32_t m_bShowAtStart;
    int32_t m_bUseColor;
    int32_t m_ColorNo;       // 16 to 207
    int32_t m_bFrontOfChara;
    double m_SpeedX;         // 1.0 moves with the view
    double m_SpeedY;
    int32_t m_bAutoScrollX;
    int32_t m_bAutoScrollY;
    double m_Extra[2];       // stored and copied unchanged
    std::string m_Picture;

private:
    // Old files hold two integers where the speeds (up to 60) or the extra
    // reals (61) went; they are read here and dropped.
    int32_t m_OldValues[2];
};

// The name of one stage variable.
class cNameRecord : public cRecordBase {
public:
    cNameRecord() { Clear(); }
    const cFieldTable& Fields() const override;

    std::string m_Name;
};

using cAutoVanishVector = cCheckedVector<cAutoVanish>;
using cStageBackVector = cCheckedVector<cStageBack>;
using cNameRecordVector = cCheckedVector<cNameRecord>;
