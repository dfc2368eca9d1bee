#include "data/records/EdCommand.h"

#include <algorithm>

#include "data/records/EdFlow.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "data/records/ReadCheck.h"
#include "data/records/RecordListCompare.h"
#include "framework/DataVersion.h"
#include "framework/RecordVector.h"

namespace {

// Character command kinds the records test.
enum : int32_t {
    kCmdChargeMove = 5,
    kCmdShot = 11,
    kCmdSword = 12,
    kCmdSummonBlock = 13,
    kCmdSummonChara = 14,
    kCmdSummonItem = 15,
    kCmdFlowOp = 16,
    kCmdStageClear = 17,
    kCmdSetTarget = 21,
    kCmdStatusOp = 22,
    kCmdStatusOp2 = 23,
    kCmdGetItem = 24,
    kCmdChangeGraphic = 25,
    kCmdAnimeSet = 26,
    kCmdAnime = 27,
    kCmdEffect = 28,
    kCmdCharaEffect = 29,
    kCmdScrEffect = 30,
    kCmdPicture = 31,
    kCmdSound = 34,
    kCmdBgm = 35,
};

constexpr int32_t kMaxTime = 9999;
constexpr int32_t kMaxPictureNo = 119;

// Commands carry flows only through item commands, whose flows carry
// character commands: anything nested deeper is a damaged file, refused
// before it can exhaust the stack.
constexpr int32_t kMaxFlowNesting = 4;
thread_local int32_t t_FlowNesting = 0;

class cNestingGuard {
public:
    cNestingGuard() { ++t_FlowNesting; }
    ~cNestingGuard() { --t_FlowNesting; }
    cNestingGuard(const cNestingGuard&) = delete;
    cNestingGuard& operator=(const cNestingGuard&) = delete;
};

int32_t Param(const std::vector<int32_t>& params, size_t i)
{
    return i < params.size() ? params[i] : 0;
}

void AddToParam(std::vector<int32_t>& params, size_t i, int32_t delta)
{
    if (i < params.size()) {
        params[i] += delta;
    }
}

// Moves entries from i one place up, dropping the last, and sets entry i.
void InsertParam(std::vector<int32_t>& params, size_t i, int32_t value)
{
    if (i >= params.size()) {
        return;
    }
    std::copy_backward(params.begin() + i, params.end() - 1, params.end());
    params[i] = value;
}

int16_t NextPicture(int16_t no)
{
    return static_cast<int16_t>(std::min<int32_t>(no + 1, kMaxPictureNo));
}

// The table a kind's parameter 0 names a row of; false for other kinds.
bool Param0Table(int32_t charaKind, eDbTable& table)
{
    switch (charaKind) {
    case kCmdAnimeSet: table = eDbTable::AnimeSet; return true;
    case kCmdAnime: table = eDbTable::Anime; return true;
    case kCmdEffect: table = eDbTable::Effect; return true;
    case kCmdCharaEffect: table = eDbTable::CharaEffect; return true;
    case kCmdScrEffect: table = eDbTable::ScrEffect; return true;
    case kCmdPicture: table = eDbTable::Picture; return true;
    case kCmdSound: table = eDbTable::Sound; return true;
    case kCmdBgm: table = eDbTable::Bgm; return true;
    default: return false;
    }
}

template <class T>
std::shared_ptr<T> CopyRecord(const std::shared_ptr<T>& source)
{
    return source ? std::make_shared<T>(*source) : nullptr;
}

template <class T>
bool ParamRecordsDiffer(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b)
{
    if (!a || !b) {
        return static_cast<bool>(a) != static_cast<bool>(b);
    }
    return !a->IsEqual(*b);
}

// A flag and, when it is 1, a fresh record read from the file.
template <class T>
bool ReadParamRecord(cDataFile& file, std::shared_ptr<T>& record, const char* what)
{
    uint32_t flag = 0;
    if (!file.ReadU32(flag)) {
        return false;
    }
    record.reset();
    if (flag > 1) {
        file.Fail("%s flag %u is neither 0 nor 1", what, flag);
        return false;
    }
    if (flag == 1) {
        record = std::make_shared<T>();
        record->Read(file);
    }
    return !file.Failed();
}

template <class T>
void WriteParamRecord(cDataFile& file, const std::shared_ptr<T>& record)
{
    file.WriteU32(record ? 1 : 0);
    if (record) {
        record->Write(file);
    }
}

}  // namespace

cEdCommand::cEdCommand()
{
    Reset();
}

cEdCommand::cEdCommand(const cEdCommand& other)
    : cRecordBase(other),
      m_Table(other.m_Table),
      m_Kind(other.m_Kind),
      m_Params(other.m_Params),
      m_Text(other.m_Text),
      m_Move(CopyRecord(other.m_Move)),
      m_Shot(CopyRecord(other.m_Shot)),
      m_Time(other.m_Time),
      m_TimePerClone(other.m_TimePerClone),
      m_Parallel(other.m_Parallel),
      m_SoundNo(other.m_SoundNo),
      m_SkipOffscreen(other.m_SkipOffscreen),
      m_AnimeNo(other.m_AnimeNo),
      m_FlowList(other.m_FlowList)
{
}

cEdCommand& cEdCommand::operator=(const cEdCommand& other)
{
    if (this != &other) {
        cEdCommand copy(other);
        m_Table = copy.m_Table;
        m_Kind = copy.m_Kind;
        m_Params = std::move(copy.m_Params);
        m_Text = std::move(copy.m_Text);
        m_Move = std::move(copy.m_Move);
        m_Shot = std::move(copy.m_Shot);
        m_Time = copy.m_Time;
        m_TimePerClone = copy.m_TimePerClone;
        m_Parallel = copy.m_Parallel;
        m_SoundNo = copy.m_SoundNo;
        m_SkipOffscreen = copy.m_SkipOffscreen;
        m_AnimeNo = copy.m_AnimeNo;
        m_FlowList = std::move(copy.m_FlowList);
    }
    return *this;
}

cEdCommand::~cEdCommand() = default;

void cEdCommand::RegisterFields(int32_t)
{
    ClearFieldTables();
    AddByte(&m_Table);
    AddByte(&m_Kind);
    AddShort(&m_Time);
    AddShort(&m_TimePerClone);
    AddByte(&m_Parallel);
    AddShort(&m_SoundNo);
    AddByte(&m_SkipOffscreen);
    AddShort(&m_AnimeNo);
    AddString(&m_Text);
}

void cEdCommand::Reset()
{
    Clear();
    m_Params.clear();
    m_Move.reset();
    m_Shot.reset();
    m_FlowList.clear();
    m_SkipOffscreen = 1;
}

cEdMove* cEdCommand::CreateMove()
{
    m_Move = std::make_shared<cEdMove>();
    return m_Move.get();
}

cEdShot* cEdCommand::CreateShot()
{
    m_Shot = std::make_shared<cEdShot>();
    return m_Shot.get();
}

void cEdCommand::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (file.Failed() || !ReadParts(file)) {
        return;
    }
    CheckKind(file);
    if (ReadDataVersion < kDataVersion) {
        ConvertOld(ReadDataVersion);
    }
    Validate();
}

bool cEdCommand::ReadParts(cDataFile& file)
{
    if (!ReadParamRecord(file, m_Move, "movement") || !ReadParamRecord(file, m_Shot, "shot")) {
        return false;
    }
    {
        cNestingGuard guard;
        if (t_FlowNesting > kMaxFlowNesting) {
            file.Fail("flows nested deeper than %d levels", kMaxFlowNesting);
            return false;
        }
        m_FlowList.clear();
        if (!ReadRecordVector(file, m_FlowList)) {
            return false;
        }
    }
    uint32_t count = 0;
    if (!file.ReadU32(count) || !file.CheckCount(count, 4, "parameter count")) {
        return false;
    }
    m_Params.assign(count, 0);
    for (int32_t& param : m_Params) {
        if (!file.ReadI32(param)) {
            return false;
        }
    }
    return true;
}

// A table or kind outside the command tables reads as the empty command.
void cEdCommand::CheckKind(const cDataFile& file)
{
    if (m_Table > 1) {
        ReportReplacedValue(file, "command table", m_Table, 1);
        m_Table = 1;
    }
    if (!CommandTable(m_Table).IsValid(m_Kind)) {
        ReportReplacedValue(file, "command kind", m_Kind, 0);
        m_Kind = 0;
    }
}

void cEdCommand::Write(cDataFile& file)
{
    Validate();
    cRecordBase::Write(file);
    WriteParamRecord(file, m_Move);
    WriteParamRecord(file, m_Shot);
    WriteRecordVector(file, m_FlowList);
    file.WriteU32(static_cast<uint32_t>(m_Params.size()));
    for (int32_t param : m_Params) {
        file.WriteI32(param);
    }
}

int32_t cEdCommand::CharaKind() const
{
    if (m_Table == 0) {
        return m_Kind;
    }
    return m_Kind >= 2 ? m_Kind + kItemToCharaKind : -1;
}

void cEdCommand::ConvertOld(int32_t version)
{
    const int32_t kind = CharaKind();
    if (version < 145 && kind == kCmdStageClear) {
        m_Params.resize(5);
    }
    if (version < 166 && kind == kCmdBgm) {
        m_Params.resize(2);
        m_Params[1] = 1;
    }
    if (version < 168 && kind == kCmdStatusOp) {
        ShiftStatus(10);
    }
    if (version < 189 && kind == kCmdSetTarget) {
        m_Params.resize(10);
        InsertParam(m_Params, 2, 0);
    }
    if (version < 194 && kind == kCmdPicture) {
        m_Params.resize(11);
        InsertParam(m_Params, 6, 1);
    }
    if (version < 195 && (kind == kCmdCharaEffect || kind == kCmdScrEffect)) {
        m_Params.resize(3);
        InsertParam(m_Params, 1, 0);
    }
    if (version < 203 && (kind == kCmdSummonChara || kind == kCmdSummonItem)) {
        m_Params.clear();
    }
    if (version < 203 && kind == kCmdFlowOp) {
        m_Params.resize(3);
    }
    if (version < 203 && kind == kCmdStatusOp) {
        ShiftStatus(5);
    }
    if (version < 210 && kind == kCmdStatusOp2 && Param(m_Params, 0) != 2 && Param(m_Params, 1) >= 6) {
        AddToParam(m_Params, 1, 1);
    }
    if (version < 219 && kind == kCmdChangeGraphic && Param(m_Params, 0) == 3 && m_Params.size() > 1) {
        m_Params[1] = std::min(m_Params[1] + 1, kMaxPictureNo);
    }
    if (version < 220 && kind == kCmdShot && m_Shot) {
        m_Shot->m_GraphicNo = NextPicture(m_Shot->m_GraphicNo);
    }
    if (version < 514 && kind == kCmdChargeMove && m_Move) {
        m_Move->m_Angle = 0;
        m_Move->m_AnglePerClone = 0;
        m_Move->m_MirrorTurn = 1;
    }
}

// A status was inserted at the threshold: the character statuses of the
// left operand (parameters 0, 3, 4) and of the right one (6, 12, 13) from
// there on moved one place up.
void cEdCommand::ShiftStatus(int32_t threshold)
{
    if (Param(m_Params, 0) == 0 && Param(m_Params, 3) != 2 && Param(m_Params, 4) >= threshold) {
        AddToParam(m_Params, 4, 1);
    }
    if (Param(m_Params, 6) == 2 && Param(m_Params, 12) != 2 && Param(m_Params, 13) >= threshold) {
        AddToParam(m_Params, 13, 1);
    }
}

void cEdCommand::Validate(const cProjectContext& context)
{
    if (!context.IsRow(eDbTable::Anime, static_cast<uint32_t>(m_AnimeNo))) {
        m_AnimeNo = 0;
    }
    if (!context.IsRow(eDbTable::Sound, static_cast<uint32_t>(m_SoundNo))) {
        m_SoundNo = 0;
    }
    ValidateParams(context);
    ValidateSword(context);
    for (cEdFlow& flow : m_FlowList) {
        flow.Validate(context);
    }
}

void cEdCommand::ValidateParams(const cProjectContext& context)
{
    m_Params.resize(std::max(CommandParamCount(m_Table, m_Kind), 0));
    eDbTable table;
    if (!m_Params.empty() && Param0Table(CharaKind(), table) &&
        !context.IsRow(table, static_cast<uint32_t>(m_Params[0]))) {
        m_Params[0] = 0;
    }
}

void cEdCommand::ValidateSword(const cProjectContext& context)
{
    if (CharaKind() != kCmdSword || !m_Shot) {
        return;
    }
    if (!context.IsRow(eDbTable::SwordType, m_Shot->m_MoveType)) {
        m_Shot->m_MoveType = 0;
    }
    if (context.HasSwordTime()) {
        m_Time = static_cast<int16_t>(std::clamp(context.SwordTime(m_Shot->m_MoveType), 0, kMaxTime));
    }
}

void cEdCommand::FixReferences(const cProjectContext& context)
{
    const int32_t kind = m_Table == 0 ? m_Kind : -1;
    if ((kind == kCmdShot || kind == kCmdSword) && m_Shot &&
        (m_Shot->m_ItemPalette == 1 || m_Shot->m_ItemPalette == 2)) {
        ePalette palette = m_Shot->m_ItemPalette == 1 ? ePalette::Common : ePalette::Stage;
        if (!context.IsPaletteEntry(palette, ePaletteList::Item, static_cast<uint32_t>(m_Shot->m_ItemNo))) {
            m_Shot->m_ItemPalette = 0;
            m_Shot->m_ItemNo = 0;
        }
    }
    if (kind >= kCmdSummonBlock && kind <= kCmdSummonItem && m_Shot) {
        ePalette palette = m_Shot->m_SummonPalette == 0 ? ePalette::Common : ePalette::Stage;
        ePaletteList list = static_cast<ePaletteList>(kind - kCmdSummonBlock);
        if (!context.IsPaletteEntry(palette, list, static_cast<uint32_t>(m_Shot->m_SummonNo))) {
            m_Shot->m_SummonNo = 1;
        }
    }
    if (CharaKind() == kCmdGetItem && m_Params.size() >= 2) {
        ePalette palette = m_Params[0] == 0 ? ePalette::Common : ePalette::Stage;
        if (!context.IsPaletteEntry(palette, ePaletteList::Item, static_cast<uint32_t>(m_Params[1]))) {
            m_Params[1] = 1;
        }
    }
    for (cEdFlow& flow : m_FlowList) {
        flow.FixReferences(context);
    }
}

bool operator!=(const cEdCommand& a, const cEdCommand& b)
{
    return !a.IsEqual(b) || a.m_Params != b.m_Params || ParamRecordsDiffer(a.m_Move, b.m_Move) ||
           ParamRecordsDiffer(a.m_Shot, b.m_Shot) || RecordListsDiffer(a.m_FlowList, b.m_FlowList);
}
