/*
 * Checks how a character record is loaded, converted from older file versions, saved, validated
 * and compared. The expected bytes are built by hand from a table of field sizes and first
 * versions, so the record is not measured against its own writer. A test describes a character as
 * overrides of the table's defaults, turns it into bytes for one version, loads those and compares
 * the members in file order. The field table, the member list and the numbers used in the tests
 * share one numbering that starts at 1, so a new field has to go into the same place in each.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/records/ProjectContext.h"
#include "data/records/EdChara.h"
#include "RecordFixture.h"

namespace {

// A stored member: bytes, first version holding it (0: always), default.
struct CharaFieldSpec {
    int Size;
    // Version 167 holds 47 of the 53 members, since 20, 23, 33, 36, 42 and 46 came later; they
    // take 73 bytes instead of 82.
    int From;
    int32_t Default;
};

// The position gives the member number, so an entry inserted in the middle renumbers those after
// it and the keys used in the tests. The defaults are what a new record must save, such as 10 for
// member 39.
const CharaFieldSpec kCharaFields[] = {
    {1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0},      // 1-5
    {1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0},      // 6-10
    {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 1}, {2, 0, 0},      // 11-15
    {2, 0, 0}, {1, 0, 3}, {1, 0, 0}, {2, 0, 0}, {1, 196, 0},    // 16-20
    {1, 0, 1}, {2, 0, 0}, {1, 196, 0}, {1, 0, 0}, {2, 0, 0},    // 21-25
    {1, 0, 1}, {1, 0, 0}, {1, 0, 1}, {1, 0, 0}, {1, 0, 0},      // 26-30
    {1, 0, 1}, {1, 0, 0}, {1, 285, 0}, {1, 0, 0}, {1, 0, 1},    // 31-35
    {1, 210, 0}, {1, 0, 0}, {1, 0, 0}, {4, 0, 10}, {4, 0, 0},   // 36-40
    {2, 0, 10}, {1, 201, 0}, {4, 0, 0}, {1, 0, 0}, {2, 0, 0},   // 41-45
    {4, 168, 0}, {1, 0, 0}, {4, 0, 0}, {1, 0, 1}, {1, 0, 0},    // 46-50
    {2, 0, 0}, {1, 0, 0}, {1, 0, 0},                            // 51-53
};
// Has to change together with the table: the loops index kCharaFields up to kFieldCount - 1 with
// no further check.
constexpr int kFieldCount = 53;

using CharaValues = std::map<int, int32_t>;  // member number (1-based) to value

struct CharaFile {
    // A member newer than the requested version stays out of the bytes even when it is set here.
    CharaValues Members;  // overrides of the defaults
    std::string Name;
    int16_t CellX = 0, CellY = 0;
    int32_t HeldItem = 0;
    std::vector<uint8_t> Flags = std::vector<uint8_t>(37, 0);
    std::vector<cByteBuilder> Flows;
};

// Numbers start at 1, so n - 1 picks the table entry; n has to lie within 1 to 53 unless it is
// overridden.
int32_t MemberValue(const CharaFile& f, int n)
{
    auto it = f.Members.find(n);
    return it != f.Members.end() ? it->second : kCharaFields[n - 1].Default;
}

// Collects the members in a body of their own first, because the count in front of them is known
// only once the version has decided which are present. For version 205, members 33 and 36 are
// skipped and the count is 51.
cByteBuilder CharaBytes(const CharaFile& f, int32_t version)
{
    cByteBuilder body;
    uint32_t present = 0;
    for (int n = 1; n <= kFieldCount; ++n) {
        const CharaFieldSpec& spec = kCharaFields[n - 1];
        if (version < spec.From) {
            continue;
        }
        ++present;
        int32_t v = MemberValue(f, n);
        switch (spec.Size) {
        // The casts keep the low bits: -20 in a one-byte member is stored as 0xEC, and the loader
        // has to give back the sign.
        case 1: body.U8(static_cast<uint8_t>(v)); break;
        case 2: body.I16(static_cast<int16_t>(v)); break;
        default: body.I32(v); break;
        }
    }
    cByteBuilder b;
    b.U32(present).Raw(body.Bytes()).U32(1).Str(f.Name).I16(f.CellX).I16(f.CellY).I32(f.HeldItem);
    b.U32(static_cast<uint32_t>(f.Flags.size())).Raw(f.Flags).U32(0).U32(static_cast<uint32_t>(f.Flows.size()));
    for (const cByteBuilder& flow : f.Flows) {
        b.Raw(flow.Bytes());
    }
    return b;
}

// The members in file order.
std::vector<int32_t> MemberValues(const cEdChara& c)
{
    // Entry n - 1 is member n of kCharaFields. The conversion test indexes this list by member
    // number, so the order must follow the table.
    return {c.m_InheritKind, c.m_InheritIndex, c.m_CondJudge, c.m_CondLatch, c.m_FaceRight, c.m_CloneCount,
            c.m_OffsetX, c.m_OffsetXPerClone, c.m_OffsetY, c.m_OffsetYPerClone, c.m_FlipOffsetX, c.m_FlipOffsetY,
            c.m_GraphicNo, c.m_GraphicKind, c.m_GraphicShift, c.m_AnimeSet, c.m_Z, c.m_Transparent,
            c.m_StartEffect, c.m_StartEffectMode, c.m_StartEffectLoop, c.m_DeathEffect, c.m_DeathEffectMode,
            c.m_MarkMode, c.m_MarkNo, c.m_Control, c.m_PlayerNo, c.m_Faction, c.m_CharaId, c.m_Fly, c.m_FixDir,
            c.m_Invincible, c.m_InvincibleEffect, c.m_IsBlock, c.m_Giant, c.m_ScrollSync, c.m_ViewMode,
            c.m_ViewRange, c.m_HP, c.m_SP, c.m_Brake, c.m_BodyHitArea, c.m_BodyPower, c.m_BodyImpact,
            c.m_BodyEffect, c.m_Defense, c.m_ImpactResist, c.m_Score, c.m_HoldItem, c.m_HasGroup, c.m_GroupNo,
            c.m_ActRange, c.m_ActJudge};
}

// A flow holding one command (the empty command) and nothing else.
cByteBuilder OneCommandFlow()
{
    cByteBuilder b;
    b.U32(8).Zeros(6).U8(3).U8(0).U32(0).U32(0).U32(0).U32(1);
    // The nine zero bytes cover the command's first six members (1 + 1 + 2 + 2 + 1 + 2); the 1 and
    // the two-byte 0 complete the eight.
    b.U32(8).Zeros(9).U8(1).I16(0).U32(1).Str("").U32(0).U32(0).U32(0).U32(0);
    return b;
}

cByteBuilder EmptyFlow()
{
    cByteBuilder b;
    // Equal to the start of OneCommandFlow except for the last count, 0 instead of 1, which is
    // what makes the flow empty.
    return b.U32(8).Zeros(6).U8(3).U8(0).U32(0).U32(0).U32(0).U32(0);
}

class EdCharaTest : public cRecordFixture {};

TEST_F(EdCharaTest, CharactersSaveTheirLayout)
{
    cEdChara chara;
    const cByteBuilder defaults = CharaBytes({}, 533);
    // The sum is 151 bytes: member count, 82 member bytes, the fixed 1, an empty name, cell and
    // held item, flag count, 37 flags, a zero and the flow count.
    EXPECT_EQ(4u + 82u + 4u + 4u + 8u + 4u + 37u + 4u + 4u, defaults.Size());
    EXPECT_EQ(defaults.Bytes(), SavedBody(chara)) << DescribeDifference(defaults.Bytes(), SavedBody(chara));

    // Each member a value of its own, choices inside their lists.
    CharaFile f;
    // 100 + n is at most 153, so it fits a byte, and no two members share a value; a swapped pair
    // would show.
    for (int n = 1; n <= kFieldCount; ++n) {
        f.Members[n] = 100 + n;
    }
    // A number like 130 for member 30 would not survive the load, which resets values past a
    // member's list to 0, as the test of damaged characters shows.
    const CharaValues choices = {{1, 2},  {3, 1},  {14, 2}, {20, 2}, {23, 1}, {24, 2}, {26, 0},
                            {30, 3}, {32, 2}, {33, 9}, {35, 10}, {37, 4}, {42, 3}, {52, 3}, {53, 2}};
    for (const auto& [n, v] : choices) {
        f.Members[n] = v;
    }
    // Both numbers need more than two bytes, so a member read at a smaller size would not come
    // back.
    f.Members[39] = 999999;
    f.Members[43] = -999999;
    f.Members[44] = -20;
    f.Name = "キャラ";
    f.CellX = 3;
    f.CellY = 4;
    f.HeldItem = -1;
    f.Flags[36] = 1;
    f.Flows = {OneCommandFlow()};
    const cByteBuilder bytes = CharaBytes(f, 533);
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(chara, 533, bytes));
    std::vector<int32_t> expected;
    for (int n = 1; n <= kFieldCount; ++n) {
        expected.push_back(n == 44 ? -20 : MemberValue(f, n));
    }
    EXPECT_EQ(expected, MemberValues(chara));
    EXPECT_EQ(-1, chara.m_HeldItemOrdinal);
    ASSERT_EQ(1u, chara.m_FlowList.size());
    // Saving again also covers what MemberValues leaves out: the name, the cell, the flags and the
    // content of the flow.
    EXPECT_EQ(bytes.Bytes(), SavedBody(chara)) << DescribeDifference(bytes.Bytes(), SavedBody(chara));
}

TEST_F(EdCharaTest, OldFilesAreConverted)
{
    struct Case {
        const char* szCase;
        int32_t Version;
        CharaValues Stored;
        size_t FlagCount;
        CharaValues Loaded;
    };
    // Body hit area 2 becomes 3 in a 205 file and stays 2 in 206, while 1 lies below the inserted
    // value and stays. Pictures of kind 3 move up by one in 218 files, 50 to 51, with 119 as the
    // cap. In the 284 case member 33 is not in the bytes at all, because it is stored from 285 on,
    // and it loads as 1.
    const Case cases[] = {
        {"defense and effect types before they were stored", 167, {{46, 55}, {20, 2}}, 34,
         {{46, 0}, {20, 0}, {23, 0}, {42, 0}, {36, 0}, {33, 1}}},
        {"body hit area renumbered", 205, {{42, 2}}, 37, {{42, 3}}},
        {"body hit area below the insert", 205, {{42, 1}}, 37, {{42, 1}}},
        {"body hit area current", 206, {{42, 2}}, 37, {{42, 2}}},
        {"shot picture", 218, {{14, 3}, {13, 50}}, 37, {{13, 51}}},
        {"shot picture capped", 218, {{14, 3}, {13, 119}}, 37, {{13, 119}}},
        {"other sheet", 218, {{14, 2}, {13, 50}}, 37, {{13, 50}}},
        {"invincibility effect white", 284, {{33, 0}}, 37, {{33, 1}}},
        {"invincibility effect kept", 285, {{33, 0}}, 37, {{33, 0}}},
        {"giant 0", 533, {{35, 0}}, 37, {{35, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szCase);
        CharaFile f;
        f.Members = c.Stored;
        f.Flags.assign(c.FlagCount, 0);
        // A new record for each case, so that a value left from the previous load cannot pass for
        // a converted one.
        cEdChara chara;
        ASSERT_EQ(eLoadResult::Loaded, LoadBody(chara, c.Version, CharaBytes(f, c.Version)));
        const std::vector<int32_t> values = MemberValues(chara);
        for (const auto& [n, v] : c.Loaded) {
            EXPECT_EQ(v, values[n - 1]) << "member " << n;
        }
    }

    // Three groups inserted into a 34-flag file, each inheriting.
    CharaFile f;
    f.Flags.assign(34, 0);
    cEdChara chara;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(chara, 167, CharaBytes(f, 167)));
    std::vector<uint8_t> flags(37, 0);
    // The positions count in the finished list of 37, which is the 34 stored flags plus the three
    // inserted ones.
    flags[21] = flags[25] = flags[29] = 1;
    EXPECT_EQ(flags, chara.m_bbInherit);
    // Only the insert of version 210 for a 205 file.
    f.Flags.assign(37, 0);
    // Inserting at 21 moves this flag from 36 to 37. The list stays 37 long, so it falls off the
    // end and the expected flags show no trace of it.
    f.Flags[36] = 1;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(chara, 205, CharaBytes(f, 205)));
    flags.assign(37, 0);
    flags[21] = 1;
    EXPECT_EQ(flags, chara.m_bbInherit);
}

TEST_F(EdCharaTest, EmptyFlowsAreDroppedOnSave)
{
    CharaFile f;
    f.Flows = {EmptyFlow(), OneCommandFlow(), EmptyFlow()};
    cEdChara chara;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(chara, 533, CharaBytes(f, 533)));
    // Loading already drops the two empty flows, so empty ones for the save have to be added by
    // hand below.
    EXPECT_EQ(1u, chara.m_FlowList.size());

    chara.m_FlowList.insert(chara.m_FlowList.begin(), cEdFlow());
    chara.m_FlowList.push_back(cEdFlow());
    f.Flows = {OneCommandFlow()};
    EXPECT_EQ(CharaBytes(f, 533).Bytes(), SavedBody(chara));

    EXPECT_TRUE(chara.EraseFlow(0));
    // This call must fail because the list is empty by now: the save has taken the two added flows
    // out of m_FlowList itself, not just left them out of the bytes.
    EXPECT_FALSE(chara.EraseFlow(0));
    EXPECT_FALSE(chara.EraseFlow(-1));
}

TEST_F(EdCharaTest, DatabaseReferencesAreChecked)
{
    cProjectContext context;
    // Rows count from 0, so with 4 rows picture 4 is the first one past the end.
    context.SetRowCount(eDbTable::BmpCharaExc, 4);
    context.SetRowCount(eDbTable::AnimeSet, 6);
    context.SetRowCount(eDbTable::CharaEffect, 2);
    context.SetRowCount(eDbTable::Effect, 3);
    context.SetPaletteCount(ePalette::Common, ePaletteList::Chara, 5);

    cEdChara chara;
    chara.m_GraphicKind = 4;
    chara.m_GraphicNo = 4;
    chara.m_AnimeSet = -1;
    chara.m_StartEffect = 2;
    chara.m_DeathEffect = 1;
    chara.m_BodyEffect = 3;
    chara.m_InheritKind = 1;
    chara.m_InheritIndex = 5;
    chara.Validate(context);
    // The fallback depends on the member: picture and animation set go to 1, effects go to 0, and
    // a lost character to inherit from clears the kind.
    EXPECT_EQ(1, chara.m_GraphicNo);
    EXPECT_EQ(1, chara.m_AnimeSet);
    EXPECT_EQ(0, chara.m_StartEffect);
    EXPECT_EQ(1, chara.m_DeathEffect);
    EXPECT_EQ(0, chara.m_BodyEffect);
    EXPECT_EQ(0, chara.m_InheritKind);

    // With kind 1 the picture is not measured against the 4 rows of BmpCharaExc, so 90 stays. Set
    // 5 and index 4 are the last ones that exist among 6 and 5.
    chara.m_GraphicKind = 1;
    chara.m_GraphicNo = 90;
    chara.m_AnimeSet = 5;
    chara.m_InheritKind = 1;
    chara.m_InheritIndex = 4;
    chara.Validate(context);
    EXPECT_EQ(90, chara.m_GraphicNo);
    EXPECT_EQ(5, chara.m_AnimeSet);
    EXPECT_EQ(1, chara.m_InheritKind);
}

// An animation set the table has no row for falls back to set 1, or to the
// first set where the table has no second row (the database window lets the
// maker cut the table down to one), so play never looks up a set past the
// table's end.
TEST_F(EdCharaTest, AnAnimationSetPastTheTableFallsBackToASetThatExists)
{
    struct sCase {
        int32_t Rows;
        int16_t Stored;
        int16_t Checked;
    };
    const sCase cases[] = {
        {6, 5, 5}, {6, 6, 1}, {6, -1, 1},
        {2, 1, 1}, {2, 2, 1},
        {1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, -1, 0},
        {0, 3, 0},  // no set at all: 0 is all there is to say
    };
    for (const sCase& c : cases) {
        cProjectContext context;
        context.SetRowCount(eDbTable::AnimeSet, c.Rows);
        cEdChara chara;
        chara.m_AnimeSet = c.Stored;
        chara.Validate(context);
        EXPECT_EQ(c.Checked, chara.m_AnimeSet) << c.Rows << " rows, set " << c.Stored;
    }
}

TEST_F(EdCharaTest, CopiesAndComparisonsReachTheFlows)
{
    cEdChara a;
    a.m_GraphicNo = 2;
    a.m_FlowList.resize(1);
    a.m_FlowList[0].m_CmdList.resize(1);
    a.m_FlowList[0].m_CmdList[0].CreateShot()->m_Power = 3;

    cEdChara b(a);
    // Cell and held item do not count as a difference, so the two still compare equal.
    b.m_CellX = 9;
    b.m_HeldItemOrdinal = 4;
    EXPECT_FALSE(a != b);
    // The copy goes down to the shot record inside the flow's command; a shared record would
    // change a's power of 3 as well.
    b.m_FlowList[0].m_CmdList[0].GetShot()->m_Power = 4;
    EXPECT_EQ(3, a.m_FlowList[0].m_CmdList[0].GetShot()->m_Power);
    EXPECT_TRUE(a != b);
    b = a;
    b.m_bbInherit[0] = 1;
    EXPECT_TRUE(a != b);
    b = a;
    b.m_CondList.resize(1);
    EXPECT_TRUE(a != b);

    cEdChara emptyA;
    cEdChara emptyB(b);
    // emptyB still holds b's flow and condition, but with picture number 0 on both sides these
    // lists no longer make a difference.
    emptyB.m_GraphicNo = 0;
    EXPECT_FALSE(emptyA != emptyB);
}

TEST_F(EdCharaTest, DamagedCharactersAreRepairedOrRefused)
{
    CharaFile f;
    // Four numbers outside their lists, each set to 0 and reported once while the load still
    // succeeds. For members 30, 42 and 53 they are one above the values that the layout test loads
    // unchanged.
    f.Members = {{1, 7}, {30, 4}, {42, 4}, {53, 3}};
    cEdChara chara;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(chara, 533, CharaBytes(f, 533)));
    EXPECT_EQ(0, chara.m_InheritKind);
    EXPECT_EQ(0, chara.m_Fly);
    EXPECT_EQ(0, chara.m_BodyHitArea);
    EXPECT_EQ(0, chara.m_ActJudge);
    EXPECT_EQ(4u, ReportLines().size());

    // A flow count larger than what the file holds.
    std::vector<uint8_t> bytes = CharaBytes({}, 533).Bytes();
    // Without flows, the flow count is the last four bytes, so this announces flows where no bytes
    // follow. The load is refused instead of repaired.
    bytes[bytes.size() - 4] = 0xff;
    cByteBuilder damaged;
    damaged.Raw(bytes);
    EXPECT_EQ(eLoadResult::Damaged, LoadBody(chara, 533, damaged));
}

}  // namespace
