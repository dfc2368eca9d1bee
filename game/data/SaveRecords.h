#pragma once
// The element records of the game's save data, which only the game has:
// a player's carried-over status with the hero's character record, a
// stage's best score, and a challenge world's record.

#include <cstdint>
#include <string>

#include "data/records/EdChara.h"
#include "framework/RecordBase.h"

// A player's status as it is carried into the next stage. Its own record
// holds the five numbers; the hero's character record follows it in the
// file, in the character record's full layout.
class cSaveCharaEntry : public cRecordBase {
public:
    cSaveCharaEntry() { Clear(); }

    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;

    cEdChara m_Chara;
    int32_t m_nValues[4];  // remaining HP, remaining SP, remaining time, lives
    int32_t m_nBgm;        // music number
};

// A stage's best score: the score and the stage's stem.
class cSaveTextEntry : public cRecordBase {
public:
    cSaveTextEntry() { Clear(); }

    const cFieldTable& Fields() const override;

    std::string m_strText;
    int32_t m_nValue;
};

// A challenge world: cleared and best score.
class cSavePairEntry : public cRecordBase {
public:
    cSavePairEntry() { Clear(); }

    const cFieldTable& Fields() const override;

    int32_t m_nFirst;
    int32_t m_nSecond;
};
