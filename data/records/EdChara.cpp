#include "data/records/EdChara.h"

#include "data/vocabulary/FlowVocabulary.h"
#include "data/records/PaletteElement.h"
#include "data/records/RecordListCompare.h"
#include "framework/DataVersion.h"
#include "framework/RecordVector.h"

namespace {

constexpr int32_t kExecTypeCount = 3;
constexpr int32_t kMarkModeCount = 3;
constexpr int32_t kControlCount = 2;
constexpr int32_t kFlyCount = 4;
constexpr int32_t kInvincibleCount = 3;
constexpr int32_t kInvincibleEffectCount = 10;
constexpr int32_t kViewModeCount = 5;
constexpr int32_t kBodyHitAreaCount = 4;
constexpr int32_t kActRangeCount = 4;
constexpr int32_t kActJudgeCount = 3;

// Body hit areas: "ショット対キャラの当たり判定範囲" was inserted at 2.
constexpr uint8_t kInsertedBodyHitArea = 2;
constexpr uint8_t kInvincibleEffectWhite = 1;

}  // namespace

cEdChara::cEdChara()
{
    Reset();
}

void cEdChara::RegisterFields(int32_t version)
{
    ClearFieldTables();
    AddByte(&m_InheritKind);
    AddShort(&m_InheritIndex);
    AddByte(&m_CondJudge);
    AddByte(&m_CondLatch);
    AddByte(&m_FaceRight);
    AddByte(&m_CloneCount);
    AddShort(&m_OffsetX);
    AddShort(&m_OffsetXPerClone);
    AddShort(&m_OffsetY);
    AddShort(&m_OffsetYPerClone);
    AddByte(&m_FlipOffsetX);
    AddByte(&m_FlipOffsetY);
    AddShort(&m_GraphicNo);
    AddByte(&m_GraphicKind);
    AddShort(&m_GraphicShift);
    AddShort(&m_AnimeSet);
    AddByte(&m_Z);
    AddByte(&m_Transparent);
    AddShort(&m_StartEffect);
    if (version >= 196) {
        AddByte(&m_StartEffectMode);
    }
    AddByte(&m_StartEffectLoop);
    AddShort(&m_DeathEffect);
    if (version >= 196) {
        AddByte(&m_DeathEffectMode);
    }
    AddByte(&m_MarkMode);
    AddShort(&m_MarkNo);
    AddByte(&m_Control);
    AddByte(&m_PlayerNo);
    AddByte(&m_Faction);
    AddByte(&m_CharaId);
    AddByte(&m_Fly);
    AddByte(&m_FixDir);
    AddByte(&m_Invincible);
    if (version >= 285) {
        AddByte(&m_InvincibleEffect);
    }
    AddByte(&m_IsBlock);
    AddByte(&m_Giant);
    if (version >= 210) {
        AddByte(&m_ScrollSync);
    }
    AddByte(&m_ViewMode);
    AddByte(&m_ViewRange);
    AddInt(&m_HP);
    AddInt(&m_SP);
    AddShort(&m_Brake);
    if (version >= 201) {
        AddByte(&m_BodyHitArea);
    }
    AddInt(&m_BodyPower);
    AddByte(&m_BodyImpact);
    AddShort(&m_BodyEffect);
    if (version >= 168) {
        AddInt(&m_Defense);
    }
    AddByte(&m_ImpactResist);
    AddInt(&m_Score);
    AddByte(&m_HoldItem);
    AddByte(&m_HasGroup);
    AddShort(&m_GroupNo);
    AddByte(&m_ActRange);
    AddByte(&m_ActJudge);
    AddString(&m_Name);
}

void cEdChara::Reset()
{
    m_HeldItemOrdinal = 0;
    Clear();
    m_bbInherit.assign(kCharaInheritCount, 0);
    m_CondList.clear();
    m_FlowList.clear();
    m_Control = 1;
    m_Faction = 1;
    m_Z = 3;
    m_StartEffectLoop = 1;
    m_HP = 10;
    m_Defense = 0;
    m_GraphicKind = 1;
    m_GraphicNo = 0;
    m_Giant = 1;
    m_Brake = 10;
    m_FixDir = 1;
    m_HoldItem = 1;
}

void cEdChara::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (file.Failed() || !ReadParts(file)) {
        return;
    }
    if (ReadDataVersion < kDataVersion) {
        ConvertOld(ReadDataVersion);
    }
    CheckChoices(file);
    ApplyInheritance();
    Validate();
}

bool cEdChara::ReadParts(cDataFile& file)
{
    if (!file.Read(&m_CellX, 2) || !file.Read(&m_CellY, 2) || !file.ReadI32(m_HeldItemOrdinal) ||
        !ReadInheritFlags(file, m_bbInherit) || !ReadCondList(file, m_CondList)) {
        return false;
    }
    m_FlowList.clear();
    return ReadRecordVector(file, m_FlowList);
}

// Each inserted group inherits; the flag positions are those of the file's
// own version, so the order of the inserts matters.
void cEdChara::ConvertOld(int32_t version)
{
    if (version < 168) {
        m_Defense = 0;
        InsertInheritFlag(27);
    }
    if (version < 196) {
        m_StartEffectMode = 0;
        m_DeathEffectMode = 0;
    }
    if (version <= 200) {
        m_BodyHitArea = 0;
        InsertInheritFlag(24);
    }
    if (version < 206 && m_BodyHitArea >= kInsertedBodyHitArea) {
        ++m_BodyHitArea;
    }
    if (version < 210) {
        m_ScrollSync = 0;
        InsertInheritFlag(21);
    }
    if (version < 219) {
        ShiftOldShotPicture(m_GraphicKind, m_GraphicNo);
    }
    if (version < 285) {
        m_InvincibleEffect = kInvincibleEffectWhite;
    }
}

void cEdChara::InsertInheritFlag(size_t index)
{
    m_bbInherit.resize(kCharaInheritCount, 0);
    InsertShifting<uint8_t>(m_bbInherit, index, 1);
}

void cEdChara::CheckChoices(const cDataFile& file)
{
    CheckInheritKind(file, m_InheritKind, m_InheritIndex);
    ::CheckChoices(file, {
                             {&m_CondJudge, CondJudgeNames.Count(), "character condition judge"},
                             {&m_GraphicKind, kGraphicKindCount, "character picture sheet"},
                             {&m_StartEffectMode, kExecTypeCount, "character start effect type"},
                             {&m_DeathEffectMode, kExecTypeCount, "character death effect type"},
                             {&m_MarkMode, kMarkModeCount, "character mark mode"},
                             {&m_Control, kControlCount, "character control"},
                             {&m_Fly, kFlyCount, "character flying"},
                             {&m_Invincible, kInvincibleCount, "character invincibility"},
                             {&m_InvincibleEffect, kInvincibleEffectCount, "character invincibility effect"},
                             {&m_ViewMode, kViewModeCount, "character view"},
                             {&m_BodyHitArea, kBodyHitAreaCount, "character body hit area"},
                             {&m_ActRange, kActRangeCount, "character action range"},
                             {&m_ActJudge, kActJudgeCount, "character action judge"},
                         });
}

void cEdChara::Write(cDataFile& file)
{
    Validate();
    cRecordBase::Write(file);
    file.Write(&m_CellX, 2);
    file.Write(&m_CellY, 2);
    file.WriteI32(m_HeldItemOrdinal);
    WriteInheritFlags(file, m_bbInherit);
    WriteRecordVector(file, m_CondList);
    WriteRecordVector(file, m_FlowList);
}

void cEdChara::Validate(const cProjectContext& context)
{
    CheckParent(m_InheritKind, m_InheritIndex, ePaletteList::Chara, context);
    ValidateReferences(context);
    for (cEdCond& cond : m_CondList) {
        cond.Validate();
    }
    for (size_t i = 0; i < m_FlowList.size();) {
        m_FlowList[i].Validate(context);
        if (m_FlowList[i].IsEmpty()) {
            m_FlowList.erase(m_FlowList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void cEdChara::ValidateReferences(const cProjectContext& context)
{
    auto isRow = [&context](eDbTable table, int16_t row) { return context.IsRow(table, static_cast<uint32_t>(row)); };
    if (m_GraphicKind == 4 && !isRow(eDbTable::BmpCharaExc, m_GraphicNo)) {
        m_GraphicNo = 1;
    }
    if (m_Giant <= 0) {
        m_Giant = 1;
    }
    if (!isRow(eDbTable::AnimeSet, m_AnimeSet)) {
        m_AnimeSet = 1;
    }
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
    for (cEdFlow& flow : m_FlowList) {
        flow.FixReferences(context);
    }
}

bool cEdChara::EraseFlow(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_FlowList.size()) {
        return false;
    }
    m_FlowList.erase(m_FlowList.begin() + index);
    return true;
}

bool operator!=(const cEdChara& a, const cEdChara& b)
{
    if (a.m_GraphicNo == 0 && b.m_GraphicNo == 0) {
        return false;
    }
    return !a.IsEqual(b) || a.m_bbInherit != b.m_bbInherit || RecordFieldListsDiffer(a.m_CondList, b.m_CondList) ||
           RecordListsDiffer(a.m_FlowList, b.m_FlowList);
}
