#include "data/database/DbKindEffect.h"

#include "framework/DataVersion.h"

namespace {
constexpr int32_t kCircleKind = 10;
}

void cDbKindEffect::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddString(&m_strName);
    AddInt(&m_nKind);
    AddInt(m_nnParam, kEffectParamCount);
}

void cDbKindEffect::Reset()
{
    Clear();
    m_nKind = 1;
}

void cDbKindEffect::FixRoughness(const cEffectKindTable& kinds, int32_t waveA, int32_t waveB)
{
    if (ReadDataVersion >= 511) {
        return;
    }
    if (m_nKind == waveA || m_nKind == waveB) {
        m_nnParam[4] = kinds.Param(m_nKind, 4).Default;
    } else if (m_nKind == kCircleKind) {
        m_nnParam[3] = kinds.Param(m_nKind, 3).Default;
    }
}

void cDbCharaEffect::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    FixRoughness(CharaEffectKinds, 4, 5);
}

void cDbScrEffect::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    FixRoughness(ScrEffectKinds, 6, 7);
}
