/*
 * Describes the effect rows and fills in a parameter that older files lack. Both Read methods load
 * the row, then call FixRoughness with their own kind table and wave kinds, as the two tables
 * number the waves differently.
 */
#include "data/database/DbKindEffect.h"

#include "data/FormatVersions.h"

namespace {
constexpr int32_t kCircleKind = 10;
}

const cFieldTable& cDbKindEffect::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Str(m_strName),
        Num(m_nKind),
        Num(m_nnParam),
    });
    return s_Fields;
}

void cDbKindEffect::Reset()
{
    Clear();
    m_nKind = 1;
}

void cDbKindEffect::FixRoughness(int32_t version, const cEffectKindTable& kinds, int32_t waveA, int32_t waveB)
{
    if (version >= kVersionEffectRoughness) {
        return;
    }
    // The slot depends on the kind: in an old file a character effect of kind 4 gets m_nnParam[4],
    // one of kind 10 gets m_nnParam[3].
    if (m_nKind == waveA || m_nKind == waveB) {
        m_nnParam[4] = kinds.Param(m_nKind, 4).Default;
    } else if (m_nKind == kCircleKind) {
        m_nnParam[3] = kinds.Param(m_nKind, 3).Default;
    }
}

void cDbCharaEffect::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    FixRoughness(file.Version(), CharaEffectKinds, 4, 5);
}

void cDbScrEffect::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    FixRoughness(file.Version(), ScrEffectKinds, 6, 7);
}
