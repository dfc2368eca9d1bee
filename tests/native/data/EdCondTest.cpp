/*
 * Checks that conditions and key conditions are read, converted from old versions, repaired, saved
 * and compared. A plain struct holds the member values, a builder lays them out as a given version
 * stored them, and the tests load those bytes, then compare the members or save the record again
 * and compare the bytes. Conversions are rows of a table, each giving a version, the stored values
 * and the values expected after loading. Key conditions follow the same pattern, with a list of
 * keys after their fixed members.
 */
#include <gtest/gtest.h>

#include "data/records/EdCond.h"
#include "data/records/EdKeyCond.h"
#include "RecordFixture.h"

namespace {

// Every stored member of a condition, for building file bytes by hand.
struct CondFields {
    uint8_t Kind = 0;
    int32_t Value = 0;
    int32_t RandMin = 0, RandMax = 0;
    uint8_t LeftTarget = 0, LeftStatus = 0;
    int16_t Old1 = 0, Old2 = 0;  // before 110 only
    uint8_t LeftKind = 0, LeftScope = 0;
    int16_t LeftVarNo = 0;
    uint8_t RightKind = 0, RightTarget = 0, RightStatus = 0, RightScope = 0;
    int16_t RightVarNo = 0;
    uint8_t Compare = 0, Percent = 0, Shape = 0;
};

// The condition's record layout for a version.
cByteBuilder CondBytes(int32_t version, const CondFields& f)
{
    cByteBuilder b;
    // The count has to agree with the members written below: 17 from version 110, 7 from version
    // 43 with the percent byte, and 6 before that.
    b.U32(version >= 110 ? 17 : (version >= 43 ? 7 : 6));
    b.U8(f.Kind).I32(f.Value);
    if (version >= 110) {
        b.I32(f.RandMin).I32(f.RandMax).U8(f.LeftTarget).U8(f.LeftStatus);
        b.U8(f.LeftKind).U8(f.LeftScope).I16(f.LeftVarNo);
        b.U8(f.RightKind).U8(f.RightTarget).U8(f.RightStatus).U8(f.RightScope).I16(f.RightVarNo);
    } else {
        // These two numbers stand in the place of the twelve members that version 110 brought.
        b.I16(f.Old1).I16(f.Old2);
    }
    b.U8(f.Compare);
    if (version >= 43) {
        b.U8(f.Percent);
    }
    b.U8(f.Shape);
    return b.U32(0);
}

// Old1 and Old2 have no counterpart in the loaded record and are not compared. EXPECT lets one run
// name each member that differs instead of stopping at the first.
void ExpectCond(const CondFields& f, const cEdCond& c)
{
    EXPECT_EQ(f.Kind, c.m_Kind);
    EXPECT_EQ(f.Value, c.m_Value);
    EXPECT_EQ(f.RandMin, c.m_RandMin);
    EXPECT_EQ(f.RandMax, c.m_RandMax);
    EXPECT_EQ(f.LeftTarget, c.m_LeftTarget);
    EXPECT_EQ(f.LeftStatus, c.m_LeftStatus);
    EXPECT_EQ(f.LeftKind, c.m_LeftKind);
    EXPECT_EQ(f.LeftScope, c.m_LeftScope);
    EXPECT_EQ(f.LeftVarNo, c.m_LeftVarNo);
    EXPECT_EQ(f.RightKind, c.m_RightKind);
    EXPECT_EQ(f.RightTarget, c.m_RightTarget);
    EXPECT_EQ(f.RightStatus, c.m_RightStatus);
    EXPECT_EQ(f.RightScope, c.m_RightScope);
    EXPECT_EQ(f.RightVarNo, c.m_RightVarNo);
    EXPECT_EQ(f.Compare, c.m_Compare);
    EXPECT_EQ(f.Percent, c.m_Percent);
    EXPECT_EQ(f.Shape, c.m_Shape);
}

// Gives each member of the current layout a value other than its default 0, so one skipped on load
// or save is noticed. 70000 does not fit two bytes, and 255 and -2 show that the variable numbers
// are read as signed two-byte values.
CondFields Distinct()
{
    CondFields f;
    f.Kind = 4, f.Value = -123456, f.RandMin = -5, f.RandMax = 70000, f.LeftTarget = 1, f.LeftStatus = 9;
    f.LeftKind = 1, f.LeftScope = 1, f.LeftVarNo = 255, f.RightKind = 3, f.RightTarget = 2;
    f.RightStatus = 4, f.RightScope = 1, f.RightVarNo = -2, f.Compare = 5, f.Percent = 1, f.Shape = 6;
    return f;
}

class EdCondTest : public cRecordFixture {};

TEST_F(EdCondTest, WritesEveryMemberInFileOrder)
{
    cEdCond fresh;
    EXPECT_EQ(CondBytes(533, CondFields{}).Bytes(), SavedBody(fresh));
    // Member count, 28 member bytes and the closing zero make 36 bytes. The fixed sum checks the
    // builder itself, which the comparison above cannot do.
    EXPECT_EQ(4u + 28u + 4u, CondBytes(533, CondFields{}).Size());

    const CondFields f = Distinct();
    cEdCond c;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(c, 533, CondBytes(533, f)));
    ExpectCond(f, c);
    EXPECT_EQ(CondBytes(533, f).Bytes(), SavedBody(c));
}

struct CondConversion {
    const char* szCase;
    int32_t Version;
    CondFields File;
    CondFields Loaded;
};

CondFields Fields(uint8_t kind, uint8_t compare, uint8_t percent, uint8_t shape)
{
    CondFields f;
    f.Kind = kind, f.Compare = compare, f.Percent = percent, f.Shape = shape;
    return f;
}

// Sets the two sides of a comparison and leaves Compare at 0; Cmp adds it where a row needs it.
CondFields Status(uint8_t kind, uint8_t leftKind, uint8_t leftTarget, uint8_t leftStatus,
                  uint8_t rightKind, uint8_t rightTarget, uint8_t rightStatus)
{
    CondFields f;
    f.Kind = kind, f.LeftKind = leftKind, f.LeftTarget = leftTarget, f.LeftStatus = leftStatus;
    f.RightKind = rightKind, f.RightTarget = rightTarget, f.RightStatus = rightStatus;
    return f;
}

// Takes its fields by value and returns them, like WithOld and Cmp, so the calls can be nested
// inside a table row.
CondFields WithValue(CondFields f, int32_t value)
{
    f.Value = value;
    return f;
}

CondFields WithOld(CondFields f, int16_t a, int16_t b)
{
    f.Old1 = a, f.Old2 = b;
    return f;
}

CondFields Cmp(CondFields f, uint8_t compare)
{
    f.Compare = compare;
    return f;
}

// Up to version 159 kind 5 moves up by 2. For kind 4, a 167 file passes two status inserts, at 10
// and at 5, so 12 becomes 13 and then 14; a 202 file passes the one at 5, so 5 becomes 6 and 4
// stays. In these rows a side is shifted when it names a status (left kind 0, right kind 2) and
// its target is not 2.
const CondConversion kConversions[] = {
    {"before 110: four dropped bytes, later members 0", 100, WithOld(WithValue(Fields(4, 3, 1, 2), 7), 0x1234, -1),
     WithValue(Fields(4, 3, 1, 2), 7)},
    {"before 43: no percent byte", 42, WithValue(Fields(2, 4, 0, 5), -9), WithValue(Fields(2, 4, 0, 5), -9)},
    {"before 160: old kind 5 is the distance condition", 159, Fields(5, 1, 0, 6), Fields(7, 1, 0, 6)},
    {"before 160: kinds below 5 keep their number", 159, Fields(4, 1, 0, 0), Fields(4, 1, 0, 0)},
    {"160: state 2 of condition 3 inverts its judge", 160, Cmp(Status(6, 0, 0, 2, 0, 0, 0), 0),
     Cmp(Status(6, 0, 0, 2, 0, 0, 0), 1)},
    {"160: other states keep their judge", 160, Status(6, 0, 0, 1, 0, 0, 0), Status(6, 0, 0, 1, 0, 0, 0)},
    {"161: judge kept", 161, Status(6, 0, 0, 2, 0, 0, 0), Status(6, 0, 0, 2, 0, 0, 0)},
    {"167: own status 12 shifts twice", 167, Status(4, 0, 0, 12, 0, 0, 0), Status(4, 0, 0, 14, 0, 0, 0)},
    {"167: right status of the target shifts, system value does not", 167, Status(4, 0, 2, 12, 2, 1, 10),
     Status(4, 0, 2, 12, 2, 1, 12)},
    {"167: a variable on the left is no status", 167, Status(4, 1, 0, 12, 3, 0, 12),
     Status(4, 1, 0, 12, 3, 0, 12)},
    {"202: statuses from 5 move up once", 202, Status(4, 0, 1, 5, 2, 0, 4), Status(4, 0, 1, 6, 2, 0, 4)},
    {"203: no shift", 203, Status(4, 0, 1, 5, 2, 0, 9), Status(4, 0, 1, 5, 2, 0, 9)},
    {"209: character state 6 moves up", 209, Status(5, 0, 1, 6, 0, 0, 0), Status(5, 0, 1, 7, 0, 0, 0)},
    {"209: scroll states keep their number", 209, Status(5, 0, 2, 6, 0, 0, 0),
     Status(5, 0, 2, 6, 0, 0, 0)},
    {"533: nothing converted", 533, Status(5, 0, 0, 6, 0, 0, 0), Status(5, 0, 0, 6, 0, 0, 0)},
};

TEST_F(EdCondTest, OldVersionsLoadConverted)
{
    // Two rows work differently from the status shifts. In a 160 file, kind 6 with status 2 keeps
    // the status and turns Compare from 0 to 1. In a 209 file, kind 5 moves status 6 to 7 for
    // target 1 but not for target 2.
    for (const CondConversion& t : kConversions) {
        SCOPED_TRACE(t.szCase);
        cEdCond c;
        ASSERT_EQ(eLoadResult::Loaded, LoadBody(c, t.Version, CondBytes(t.Version, t.File)));
        ExpectCond(t.Loaded, c);
        // A conversion is not a repair, so it must leave no report.
        EXPECT_TRUE(ReportLines().empty());
    }
}

TEST_F(EdCondTest, KindOutsideTheTableBecomesUnsetWithAReport)
{
    struct Case {
        int32_t Version;
        uint8_t Kind;
        int32_t Reported;
    };
    // 254 of an old file must not wrap round to kind 0 when shifted by 2.
    for (const Case& t : {Case{533, 8, 8}, Case{533, 255, 255}, Case{159, 6, 8}, Case{159, 254, 256}}) {
        SCOPED_TRACE(t.Version * 1000 + t.Kind);
        cEdCond c;
        ASSERT_EQ(eLoadResult::Loaded, LoadBody(c, t.Version, CondBytes(t.Version, Fields(t.Kind, 1, 0, 3))));
        EXPECT_EQ(0, c.m_Kind);
        // Clearing the kind leaves the other members alone.
        EXPECT_EQ(1, c.m_Compare);
        ASSERT_FALSE(ReportLines().empty());
        // The report names the number after conversion: 6 from a 159 file appears as 8, and 254 as
        // 256, which a byte could not hold.
        EXPECT_NE(std::string::npos, ReportLines().back().find("condition kind " + std::to_string(t.Reported)));
    }
}

TEST_F(EdCondTest, TruncatedRecordFailsTheLoad)
{
    std::vector<uint8_t> bytes = CondBytes(533, Distinct()).Bytes();
    // The six bytes are the closing zero and the percent and shape bytes, so the count still
    // promises 17 members while 15 are there.
    bytes.resize(bytes.size() - 6);
    cByteBuilder body;
    body.Raw(bytes);
    cEdCond c;
    EXPECT_EQ(eLoadResult::Damaged, LoadBody(c, 533, body));
}

TEST_F(EdCondTest, CopiesCompareEqualUntilAnyMemberDiffers)
{
    cEdCond a;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(a, 533, CondBytes(533, Distinct())));
    cEdCond b = a;
    EXPECT_TRUE(a.IsEqual(b));
    b.m_Shape = 0;
    EXPECT_FALSE(a.IsEqual(b));
    // Going back to a first leaves one difference for each check.
    b = a;
    b.m_RightVarNo = 3;
    EXPECT_FALSE(a.IsEqual(b));
}

// Key conditions ---------------------------------------------------------

cByteBuilder KeyCondBytes(uint8_t frontBack, int16_t pressMin, int16_t pressMax, uint8_t endless, uint8_t judge,
                          const std::vector<uint8_t>& keys)
{
    cByteBuilder b;
    // Five members in 7 bytes, a zero, then the key count and one byte for each key.
    b.U32(5).U8(frontBack).I16(pressMin).I16(pressMax).U8(endless).U8(judge).U32(0);
    return b.U32(static_cast<uint32_t>(keys.size())).Raw(keys);
}

TEST_F(EdCondTest, KeyConditionWritesItsMembersThenTheKeys)
{
    cEdKeyCond fresh;
    // A new key condition already has its 19 keys, each 0, and saves them.
    EXPECT_EQ(KeyCondBytes(0, 0, 0, 0, 0, std::vector<uint8_t>(19, 0)).Bytes(), SavedBody(fresh));

    std::vector<uint8_t> keys(19, 0);
    keys[1] = 1, keys[18] = 2;
    const cByteBuilder body = KeyCondBytes(1, 5, 999, 1, 2, keys);
    cEdKeyCond k;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(k, 533, body));
    EXPECT_EQ(1, k.m_FrontBack);
    EXPECT_EQ(5, k.m_PressMin);
    EXPECT_EQ(999, k.m_PressMax);
    EXPECT_EQ(1, k.m_PressEndless);
    EXPECT_EQ(2, k.m_KeyJudge);
    EXPECT_EQ(keys, k.m_Keys);
    EXPECT_EQ(body.Bytes(), SavedBody(k));
}

TEST_F(EdCondTest, KeyConditionKeepsLongerKeyListsAndCompletesShortOnes)
{
    std::vector<uint8_t> twenty(20, 1);
    cEdKeyCond k;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(k, 533, KeyCondBytes(0, 1, 1, 0, 0, twenty)));
    EXPECT_EQ(twenty, k.m_Keys);

    // The object still holds the twenty ones of the load before. The short list has to replace
    // them and be filled up to 19 with zeros, so entries 3 to 18 are 0 and the twentieth is gone.
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(k, 533, KeyCondBytes(0, 1, 1, 0, 0, {2, 2, 2})));
    std::vector<uint8_t> expected(19, 0);
    expected[0] = expected[1] = expected[2] = 2;
    EXPECT_EQ(expected, k.m_Keys);
}

TEST_F(EdCondTest, KeyCountBeyondTheFileFailsTheLoad)
{
    cByteBuilder body;
    // The count claims 2147483647 keys while 19 bytes are left.
    body.U32(5).U8(0).I16(1).I16(1).U8(0).U8(0).U32(0).U32(0x7FFFFFFF).Zeros(19);
    cEdKeyCond k;
    EXPECT_EQ(eLoadResult::Damaged, LoadBody(k, 533, body));
    // Holds only if the list is not grown to the claimed count before the load fails, so the count
    // has to be measured against the remaining bytes first.
    EXPECT_LE(k.m_Keys.size(), 19u);
}

TEST_F(EdCondTest, KeyConditionsDifferWhenOnlyTheirKeysDiffer)
{
    cEdKeyCond a, b;
    EXPECT_FALSE(a != b);
    b.m_Keys[18] = 1;
    EXPECT_TRUE(a != b);
    b = a;
    // The added key is 0, so the length alone, 20 against 19, makes the difference.
    b.m_Keys.push_back(0);
    EXPECT_TRUE(a != b);
    b = a;
    b.m_KeyJudge = 1;
    EXPECT_TRUE(a != b);
}

}  // namespace
