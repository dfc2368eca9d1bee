/*
 * Gives characters their stored fields, defaults, corrections and comparison, together with the
 * list of flows each one owns. Part of a character is stored through the field table and part
 * through ReadParts and WriteParts, which must keep the same order. Validate corrects the
 * character's own table references first and then goes through the flows, dropping empty ones,
 * while FixReferences passes the work on to the flows alone. Graphic number 0 stands for an empty
 * cell in comparisons.
 */
#include "data/records/EdChara.h"

#include "data/FormatVersions.h"
#include "data/records/RecordListCompare.h"
#include "framework/RecordVector.h"

namespace {

// These counts go with the fields listed in CheckKindChoices; a new choice for a field needs its
// count raised here.
constexpr int32_t kExecTypeCount = 3;
constexpr int32_t kControlCount = 2;
constexpr int32_t kFlyCount = 4;
constexpr int32_t kInvincibleCount = 3;
constexpr int32_t kInvincibleEffectCount = 10;
constexpr int32_t kViewModeCount = 5;
constexpr int32_t kBodyHitAreaCount = 4;
constexpr int32_t kActRangeCount = 4;
constexpr int32_t kActJudgeCount = 3;

}  // namespace

cEdChara::cEdChara()
{
    Reset();
}

const cFieldTable& cEdChara::Fields() const
{
    // The held item's ordinal and the flows are not in this table; ReadParts and WriteParts carry
    // them. Entries with From exist only in files of that version or later.
    static const cFieldTable s_Fields(*this, {
        Num(m_InheritKind),
        Num(m_InheritIndex),
        Num(m_CondJudge),
        Num(m_CondLatch),
        Num(m_FaceRight),
        Num(m_CloneCount),
        Num(m_OffsetX),
        Num(m_OffsetXPerClone),
        Num(m_OffsetY),
        Num(m_OffsetYPerClone),
        Num(m_FlipOffsetX),
        Num(m_FlipOffsetY),
        Num(m_GraphicNo),
        Num(m_GraphicKind),
        Num(m_GraphicShift),
        Num(m_AnimeSet),
        Num(m_Z),
        Num(m_Transparent),
        Num(m_StartEffect),
        Num(m_StartEffectMode).From(kVersionEffectModes),
        Num(m_StartEffectLoop),
        Num(m_DeathEffect),
        Num(m_DeathEffectMode).From(kVersionEffectModes),
        Num(m_MarkMode),
        Num(m_MarkNo),
        Num(m_Control),
        Num(m_PlayerNo),
        Num(m_Faction),
        Num(m_CharaId),
        Num(m_Fly),
        Num(m_FixDir),
        Num(m_Invincible),
        Num(m_InvincibleEffect).From(kVersionInvincibleEffect),
        Num(m_IsBlock),
        Num(m_Giant),
        Num(m_ScrollSync).From(kVersionScrollSync),
        Num(m_ViewMode),
        Num(m_ViewRange),
        Num(m_HP),
        Num(m_SP),
        Num(m_Brake),
        Num(m_BodyHitArea).From(kVersionBodyHitArea),
        Num(m_BodyPower),
        Num(m_BodyImpact),
        Num(m_BodyEffect),
        Num(m_Defense).From(kVersionDefense),
        Num(m_ImpactResist),
        Num(m_Score),
        Num(m_HoldItem),
        Num(m_HasGroup),
        Num(m_GroupNo),
        Num(m_ActRange),
        Num(m_ActJudge),
        Str(m_Name),
    });
    return s_Fields;
}

void cEdChara::Reset()
{
    m_HeldItemOrdinal = 0;
    ResetEntry(kCharaInheritCount);
    // A reset character also loses its flows, not just its field values.
    m_FlowList.clear();
    m_Control = 1;
    m_Faction = 1;
    m_Z = 3;
    m_StartEffectLoop = 1;
    m_HP = 10;
    m_Defense = 0;
    m_GraphicKind = 1;
    // The reset character therefore counts as empty, and operator!= finds it equal to any other
    // with graphic 0.
    m_GraphicNo = 0;
    m_Giant = 1;
    m_Brake = 10;
    m_FixDir = 1;
    m_HoldItem = 1;
}

bool cEdChara::ReadParts(cDataFile& file)
{
    // The chain stops at the first failed read, and its order is the stored order: cell, ordinal,
    // inheritance with conditions, then the flows.
    if (!ReadCell(file) || !file.ReadI32(m_HeldItemOrdinal) || !ReadInheritAndConds(file)) {
        return false;
    }
    if (!ReadFreshRecordVector(file, m_FlowList)) {
        return false;
    }
    // Test-only flows are taken out after the whole list was read, since their data has to be
    // consumed from the file in either case.
    if (file.Options().bStripTestOnlyFlows) {
        EraseTestOnlyFlows(m_FlowList);
    }
    return true;
}

void cEdChara::WriteParts(cDataFile& file)
{
    // Each step matches one in ReadParts; moving or adding one here alone would make the reader
    // take the wrong bytes.
    WriteCell(file);
    file.WriteI32(m_HeldItemOrdinal);
    WriteInheritAndConds(file);
    WriteRecordVector(file, m_FlowList);
}

void cEdChara::CheckKindChoices(const cDataFile& file)
{
    CheckChoices(file, {
                           {&m_StartEffectMode, kExecTypeCount, "start effect type"},
                           {&m_DeathEffectMode, kExecTypeCount, "death effect type"},
                           {&m_Control, kControlCount, "control"},
                           {&m_Fly, kFlyCount, "flying"},
                           {&m_Invincible, kInvincibleCount, "invincibility"},
                           {&m_InvincibleEffect, kInvincibleEffectCount, "invincibility effect"},
                           {&m_ViewMode, kViewModeCount, "view"},
                           {&m_BodyHitArea, kBodyHitAreaCount, "body hit area"},
                           {&m_ActRange, kActRangeCount, "action range"},
                           {&m_ActJudge, kActJudgeCount, "action judge"},
                       });
}

void cEdChara::Validate(const cProjectContext& context)
{
    ValidateEntry(ePaletteList::Chara, context);
    ValidateReferences(context);
    // The index advances only when a flow is kept. With an empty flow at 1 and another at 2,
    // erasing the first moves the second to 1, where the next round checks it.
    for (size_t i = 0; i < m_FlowList.size();) {
        m_FlowList[i].Validate(context);
        // Tested after the flow's own Validate, so a flow left with nothing by that correction is
        // dropped as well.
        if (m_FlowList[i].IsEmpty()) {
            m_FlowList.erase(m_FlowList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void cEdChara::ValidateReferences(const cProjectContext& context)
{
    // Row numbers are signed 16-bit, and the cast turns -1 into 4294967295, so negative numbers
    // are looked up as very large rows.
    auto isRow = [&context](eDbTable table, int16_t row) { return context.IsRow(table, static_cast<uint32_t>(row)); };
    // Only graphic kind 4 is looked up in this table; with other kinds the number is left as it is
    // here. The fallback is 1 and not 0, because 0 would turn the character into an empty one.
    if (m_GraphicKind == 4 && !isRow(eDbTable::BmpCharaExc, m_GraphicNo)) {
        m_GraphicNo = 1;
    }
    // Zero and negative values go back to 1, the value Reset gives.
    if (m_Giant <= 0) {
        m_Giant = 1;
    }
    if (!isRow(eDbTable::AnimeSet, m_AnimeSet)) {
        // Set 1, or set 0 where the table was cut down to one set: play
        // looks the set up whatever its number.
        m_AnimeSet = isRow(eDbTable::AnimeSet, 1) ? 1 : 0;
    }
    // Each effect is checked by itself and falls back to 0, so one bad number does not disturb the
    // others.
    if (!isRow(eDbTable::CharaEffect, m_StartEffect)) {
        m_StartEffect = 0;
    }
    if (!isRow(eDbTable::CharaEffect, m_DeathEffect)) {
        m_DeathEffect = 0;
    }
    if (!isRow(eDbTable::Effect, m_BodyEffect)) {
        m_BodyEffect = 0;
    }
}

void cEdChara::FixReferences(const cProjectContext& context)
{
    // Only the flows are visited; the character's own table rows are corrected by
    // ValidateReferences during Validate.
    for (cEdFlow& flow : m_FlowList) {
        flow.FixReferences(context);
    }
}

bool cEdChara::EraseFlow(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_FlowList.size()) {
        return false;
    }
    // The flows behind the erased one move down by one, so a caller holding later indexes has to
    // adjust them.
    m_FlowList.erase(m_FlowList.begin() + index);
    return true;
}

bool cEdChara::Differs(const cEdChara& other) const
{
    // The flow lists are compared in addition to the entry, so two characters with equal fields
    // still differ when their flows do.
    return EntryDiffers(other) || RecordListsDiffer(m_FlowList, other.m_FlowList);
}

bool operator!=(const cEdChara& a, const cEdChara& b)
{
    // Two empty characters are equal even if their flows differ. Differs has no such shortcut, so
    // calling it directly can give another answer.
    if (a.m_GraphicNo == 0 && b.m_GraphicNo == 0) {
        return false;
    }
    return a.Differs(b);
}
