#pragma once
// Character effects (CharaEffect.dat) and screen effects (ScrEffect.dat): a
// kind and its five parameters, named in the effect-kind tables. Row 0 of
// each table is the no-effect row of kind 0.

#include <cstdint>
#include <string>

#include "data/vocabulary/EffectKinds.h"
#include "framework/RecordBase.h"

class cDbKindEffect : public cRecordBase {
public:
    cDbKindEffect() { Reset(); }
    const cFieldTable& Fields() const override;
    void Reset();

    std::string m_strName;
    int32_t m_nKind;  // "効果"; 0 only in row 0
    int32_t m_nnParam[kEffectParamCount];

protected:
    // Files before 511 lacked the roughness parameter of the wave and circle
    // kinds: they get the kind's default.
    void FixRoughness(int32_t version, const cEffectKindTable& kinds, int32_t waveA, int32_t waveB);
};

class cDbCharaEffect : public cDbKindEffect {
public:
    void Read(cDataFile& file) override;
};

class cDbScrEffect : public cDbKindEffect {
public:
    void Read(cDataFile& file) override;
};
