// Conversion of characters stored by older releases.

#include "data/FormatVersions.h"
#include "data/records/EdChara.h"

namespace {

// Body hit areas: "ショット対キャラの当たり判定範囲" was inserted at 2.
constexpr uint8_t kInsertedBodyHitArea = 2;
constexpr uint8_t kInvincibleEffectWhite = 1;

}  // namespace

// Each inserted group inherits; the flag positions are those of the file's
// own version, so the order of the inserts matters.
void cEdChara::ConvertOld(int32_t version)
{
    cPaletteEntry::ConvertOld(version);
    if (version < kVersionDefense) {
        m_Defense = 0;
        InsertInheritFlag(27);
    }
    if (version < kVersionEffectModes) {
        m_StartEffectMode = 0;
        m_DeathEffectMode = 0;
    }
    if (version < kVersionBodyHitArea) {
        m_BodyHitArea = 0;
        InsertInheritFlag(24);
    }
    if (version < kVersionShotHitArea && m_BodyHitArea >= kInsertedBodyHitArea) {
        ++m_BodyHitArea;
    }
    if (version < kVersionScrollSync) {
        m_ScrollSync = 0;
        InsertInheritFlag(21);
    }
    if (version < kVersionInvincibleEffect) {
        m_InvincibleEffect = kInvincibleEffectWhite;
    }
}

void cEdChara::InsertInheritFlag(size_t index)
{
    m_bbInherit.resize(kCharaInheritCount, 0);
    m_bbInherit.InsertShifting(index, 1);
}
