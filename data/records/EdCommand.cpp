/*
 * Loads, stores, checks, copies and compares a command: a kind with integer parameters, optional
 * movement and shot records and a list of flows. Reading takes the field table first, then the
 * parts outside it, settles the kind, converts older data and validates last. Flows hold commands
 * that can hold flows again, so reading, validation and reference fixing recurse through
 * m_FlowList, and a per-thread depth count bounds the read. Writing validates first and then
 * stores the parts in the order ReadParts expects.
 */
#include "data/records/EdCommand.h"

#include <algorithm>

#include "data/records/EdFlow.h"
#include "data/records/ReadCheck.h"
#include "data/records/RecordListCompare.h"
#include "data/vocabulary/CommandKinds.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "framework/RecordVector.h"

namespace {

constexpr int32_t kMaxTime = 9999;

// Commands carry flows only through item commands, whose flows carry
// character commands: anything nested deeper is a damaged file, refused
// before it can exhaust the stack.
constexpr int32_t kMaxFlowNesting = 4;
// Each thread has its own count, so loads on different threads do not add to each other's depth.
thread_local int32_t t_FlowNesting = 0;

// The destructor lowers the count on every way out of the block, early returns included. A copy
// would lower it twice for one increase, hence the deleted copy operations.
class cNestingGuard {
public:
    cNestingGuard() { ++t_FlowNesting; }
    ~cNestingGuard() { --t_FlowNesting; }
    cNestingGuard(const cNestingGuard&) = delete;
    cNestingGuard& operator=(const cNestingGuard&) = delete;
};

// The table a kind's parameter 0 names a row of; false for other kinds.
bool Param0Table(int32_t charaKind, eDbTable& table)
{
    // When the result is false, table is left unset, so callers may read it only after true.
    switch (charaKind) {
    case kCmdAnimeSet: table = eDbTable::AnimeSet; return true;
    case kCmdAnime: table = eDbTable::Anime; return true;
    case kCmdEffect: table = eDbTable::Effect; return true;
    case kCmdCharaEffect: table = eDbTable::CharaEffect; return true;
    case kCmdScreenEffect: table = eDbTable::ScrEffect; return true;
    case kCmdPicture: table = eDbTable::Picture; return true;
    case kCmdSound: table = eDbTable::Sound; return true;
    case kCmdBgm: table = eDbTable::Bgm; return true;
    default: return false;
    }
}

template <class T>
std::shared_ptr<T> CopyRecord(const std::shared_ptr<T>& source)
{
    // The copy gets its own record, so editing one command's movement or shot leaves the other
    // command alone.
    return source ? std::make_shared<T>(*source) : nullptr;
}

template <class T>
bool ParamRecordsDiffer(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b)
{
    // Two absent records count as equal; an absent one differs from a present one.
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
    // Dropped before the flag is judged, so a bad flag leaves null and not the record of an
    // earlier read.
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
        // The copy is finished before any member changes, so a source that lives inside this
        // command's own m_FlowList is still intact while it is read.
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

const cFieldTable& cEdCommand::Fields() const
{
    // Parameters, records and flows are not in this table, so ReadParts, Write and operator!=
    // handle them by hand. The copy constructor and assignment list members one by one and must be
    // extended for any new member.
    static const cFieldTable s_Fields(*this, {
        Num(m_Table),
        Num(m_Kind),
        Num(m_Time),
        Num(m_TimePerClone),
        Num(m_Parallel),
        Num(m_SoundNo),
        Num(m_SkipOffscreen),
        Num(m_AnimeNo),
        Str(m_Text),
    });
    return s_Fields;
}

void cEdCommand::Reset()
{
    Clear();
    m_Params.clear();
    m_Move.reset();
    m_Shot.reset();
    m_FlowList.clear();
    // The member's initializer is 0, but the constructor runs Reset, so a new command starts with
    // 1.
    m_SkipOffscreen = 1;
}

// Replaces any existing movement record. The command owns the new one; the caller must not delete
// the returned pointer.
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
    // ConvertOld picks its steps by kind, so the kind has to be valid first. Validate comes last
    // because it cuts the parameters to the current count, which would drop old values before
    // conversion could move them.
    CheckKind(file);
    if (file.Version() < kDataVersion) {
        ConvertOld(file.Version());
    }
    if (file.Options().bStripTestOnlyFlows) {
        EraseTestOnlyFlows(m_FlowList);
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
        // The outermost command counts as 1 and a command in one of its flows as 2. A fifth level
        // is refused even if its own flow list is empty, since the test comes before the list is
        // read.
        if (t_FlowNesting > kMaxFlowNesting) {
            file.Fail("flows nested deeper than %d levels", kMaxFlowNesting);
            return false;
        }
        if (!ReadFreshRecordVector(file, m_FlowList)) {
            return false;
        }
    }
    uint32_t count = 0;
    // The count is checked before assign allocates memory for it; 4 is the stored size of one
    // parameter in bytes.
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
    // The kind is judged against the table settled above, since the same number can be valid in
    // one table and not in the other.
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
    // Item kinds 0 and 1 give -1, which keeps them from matching a character kind in the checks
    // that use this result.
    return m_Kind >= 2 ? m_Kind + kItemToCharaKind : -1;
}

void cEdCommand::Validate(const cProjectContext& context)
{
    // The cast turns a negative number into a huge one, -1 into 4294967295, so one unsigned row
    // check covers both ends.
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
    // A negative parameter count is treated as 0. Surplus parameters are dropped and missing ones
    // are added as 0.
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
    // The type is repaired first because it selects the sword time below.
    if (!context.IsRow(eDbTable::SwordType, m_Shot->m_MoveType)) {
        m_Shot->m_MoveType = 0;
    }
    if (context.HasSwordTime()) {
        // The stored time is overwritten by the project's time for this type. The clamp keeps it
        // within int16_t: 12000 becomes 9999 and -5 becomes 0. Without sword times in the context,
        // the stored time stays.
        m_Time = static_cast<int16_t>(std::clamp(context.SwordTime(m_Shot->m_MoveType), 0, kMaxTime));
    }
}

void cEdCommand::FixReferences(const cProjectContext& context)
{
    // Item commands get -1 here, so the shot and summon checks apply to table 0 only, while the
    // get-item check below uses CharaKind() and covers both tables.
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
        // The difference is cast straight to a list, so the summon kinds and ePaletteList must
        // keep the same order.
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
    // Movement and shot are compared by content, not by pointer, so a command and its deep copy
    // can be equal.
    return !a.IsEqual(b) || a.m_Params != b.m_Params || ParamRecordsDiffer(a.m_Move, b.m_Move) ||
           ParamRecordsDiffer(a.m_Shot, b.m_Shot) || RecordListsDiffer(a.m_FlowList, b.m_FlowList);
}
