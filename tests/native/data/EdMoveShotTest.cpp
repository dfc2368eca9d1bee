/*
 * Tests move and shot records member by member, driven by tables of their file layout. A Values
 * map gives the contents of each member under its 1-based number. LayoutBytes writes such a map as
 * a record of one file version, a record object loads the bytes, and MoveValues or ShotValues
 * reads the object back into a map for comparison. Position ties all this together: the order of
 * the two FieldSpec tables, the order in MoveValues and ShotValues and the numbers in the
 * conversion cases have to agree.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/records/ProjectContext.h"
#include "data/records/EdMove.h"
#include "data/records/EdShot.h"
#include "RecordFixture.h"

namespace {

// One stored member as the field lists give it: element size, element
// count, first version that holds it (0: always) and default.
struct FieldSpec {
    // Selects how LayoutBytes writes an element: 1, 2 and 4 are integers of that many bytes, and
    // anything else is written as a 64-bit float.
    int Size;
    // Above 1 for an array member, whose elements lie next to each other in the file but count as
    // one member.
    int Count;
    // A version equal to this number already holds the member.
    int From;
    double Default;
};

// Entry n - 1 describes member n, so an entry inserted in the middle renumbers everything after
// it, including the numbers used in the conversion cases.
const FieldSpec kMoveFields[] = {
    {1, 1, 0, 0}, {1, 1, 0, 0}, {2, 1, 0, 0}, {2, 1, 0, 0}, {1, 1, 158, 1},  // 1-5
    {1, 1, 0, 1}, {1, 1, 0, 1}, {2, 1, 0, 0}, {2, 1, 0, 0}, {2, 1, 0, 0},    // 6-10
    {2, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 1}, {1, 1, 0, 0}, {1, 1, 0, 0},    // 11-15
    {1, 1, 0, 1}, {1, 1, 0, 0}, {1, 1, 0, 1}, {1, 1, 0, 0}, {1, 1, 162, 0},  // 16-20
    {1, 1, 0, 0}, {2, 1, 0, 10}, {2, 1, 0, 0}, {2, 1, 0, 0}, {2, 1, 0, 0},   // 21-25
    {1, 1, 159, 0}, {2, 1, 0, 0}, {2, 1, 0, 0}, {1, 1, 0, 0}, {2, 1, 0, 0},  // 26-30
    {8, 1, 0, 1.0}, {1, 1, 162, 0},                                          // 31-32
};

// Members 3 and 27 are the arrays of three, and member 45 is the single four-byte value. The
// highest first version is 213, so version 533 holds all 58 members.
const FieldSpec kShotFields[] = {
    {1, 1, 0, 0}, {1, 1, 0, 0}, {2, 3, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0},    // 1-5
    {2, 1, 0, 0}, {2, 1, 0, 0}, {1, 1, 158, 1}, {2, 1, 0, 0}, {1, 1, 0, 0},  // 6-10
    {1, 1, 0, 0}, {2, 1, 0, 0}, {2, 1, 0, 0}, {2, 1, 0, 0}, {2, 1, 0, 0},    // 11-15
    {1, 1, 0, 1}, {1, 1, 0, 0}, {2, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0},    // 16-20
    {1, 1, 0, 1}, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 1}, {1, 1, 0, 0},    // 21-25
    {1, 1, 0, 0}, {2, 3, 0, 0}, {1, 1, 211, 0}, {2, 1, 0, 0}, {2, 1, 0, 0},  // 26-30
    {1, 1, 213, 0}, {2, 1, 213, 0}, {2, 1, 213, 0}, {2, 1, 0, 0}, {1, 1, 0, 0},  // 31-35
    {2, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {2, 1, 0, 0}, {2, 1, 0, 0},    // 36-40
    {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {4, 1, 0, 0},    // 41-45
    {2, 1, 0, 0}, {1, 1, 0, 0}, {2, 1, 0, 0}, {1, 1, 0, 0}, {2, 1, 0, 0},    // 46-50
    {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 197, 0}, {1, 1, 0, 0}, {2, 1, 0, 0},  // 51-55
    {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0},                                // 56-58
};

// Takes the array by reference so that N is deduced and the table's length never has to be given
// by hand.
template <size_t N>
std::vector<FieldSpec> Specs(const FieldSpec (&specs)[N])
{
    return std::vector<FieldSpec>(specs, specs + N);
}

// Values of member n (1-based) by element, in file order.
using Values = std::map<int, std::vector<double>>;

// Every member n holds n (array element k holds n + 100·k), except the
// overridden ones.
Values Sequence(const std::vector<FieldSpec>& specs, const Values& overrides = {})
{
    // Distinct numbers make two swapped members visible. Array member 3 holds 3, 103 and 203, and
    // single members hold at most 58, which fits a signed byte.
    Values v;
    for (int n = 1; n <= static_cast<int>(specs.size()); ++n) {
        for (int k = 0; k < specs[n - 1].Count; ++k) {
            v[n].push_back(n + 100.0 * k);
        }
    }
    for (const auto& [n, values] : overrides) {
        // Replaces the whole member, so an override of an array has to list all its elements.
        v[n] = values;
    }
    return v;
}

Values Defaults(const std::vector<FieldSpec>& specs)
{
    Values v;
    for (int n = 1; n <= static_cast<int>(specs.size()); ++n) {
        v[n].assign(specs[n - 1].Count, specs[n - 1].Default);
    }
    return v;
}

// The record layout of the members a version holds.
cByteBuilder LayoutBytes(const std::vector<FieldSpec>& specs, int32_t version, const Values& values)
{
    // The number of members comes first in the record but is known only after the loop, so the
    // members are collected in a buffer of their own.
    cByteBuilder body;
    uint32_t present = 0;
    for (int n = 1; n <= static_cast<int>(specs.size()); ++n) {
        const FieldSpec& f = specs[n - 1];
        // A member the version lacks leaves no gap and is not counted. A move of version 157 skips
        // members 5, 20, 26 and 32 and is written with a count of 28.
        if (version < f.From) {
            continue;
        }
        ++present;
        for (double v : values.at(n)) {
            switch (f.Size) {
            // Goes through int32_t because converting a negative double straight to an unsigned
            // type is undefined. This way -20 becomes the byte 236, which reads back as -20 in a
            // signed member.
            case 1: body.U8(static_cast<uint8_t>(static_cast<int32_t>(v))); break;
            case 2: body.I16(static_cast<int16_t>(v)); break;
            case 4: body.I32(static_cast<int32_t>(v)); break;
            default: body.F64(v); break;
            }
        }
    }
    cByteBuilder b;
    return b.U32(present).Raw(body.Bytes()).U32(0);
}

// The members of each record in file order.
Values MoveValues(const cEdMove& m)
{
    // Has to follow the order of kMoveFields. Integers of up to 32 bits fit a double exactly, so
    // comparing these values loses nothing.
    const double v[] = {double(m.m_DirMode),  double(m.m_Dir),          double(m.m_Angle),
                        double(m.m_AnglePerClone), double(m.m_MirrorTurn), double(m.m_UseTargetX),
                        double(m.m_UseTargetY), double(m.m_TargetX),      double(m.m_TargetY),
                        double(m.m_TargetXDot), double(m.m_TargetYDot),   double(m.m_TargetType),
                        double(m.m_StopAtTarget), double(m.m_NoMoveX),    double(m.m_NoMoveY),
                        double(m.m_FlipX),      double(m.m_FlipY),        double(m.m_ReverseOnTurn),
                        double(m.m_AntiJitter), double(m.m_KeepFacing),   double(m.m_SetType),
                        double(m.m_Speed),      double(m.m_SpeedPerClone), double(m.m_Distance),
                        double(m.m_DistancePerClone), double(m.m_DistanceUnit), double(m.m_Radius),
                        double(m.m_RadiusPerClone), double(m.m_Inertia),  double(m.m_MaxSpeed),
                        m.m_TurnFactor,         double(m.m_NoMoveAnime)};
    Values out;
    // The 32 is the length of the array above and has to grow with it.
    for (int n = 1; n <= 32; ++n) {
        out[n] = {v[n - 1]};
    }
    return out;
}

Values ShotValues(const cEdShot& s)
{
    // Gathers the three elements of an array member into one entry, matching a Count of 3 in
    // kShotFields.
    auto arr = [](const int16_t* p) { return std::vector<double>{double(p[0]), double(p[1]), double(p[2])}; };
    const std::vector<std::vector<double>> v = {
        {double(s.m_Count)}, {double(s.m_Formation)}, arr(s.m_FormParam), {double(s.m_Dir)},
        {double(s.m_AimTarget)}, {double(s.m_Angle)}, {double(s.m_AnglePerClone)}, {double(s.m_MirrorTurn)},
        {double(s.m_Spread)}, {double(s.m_PosByAngle)}, {double(s.m_CloneCount)}, {double(s.m_OffsetX)},
        {double(s.m_OffsetXPerClone)}, {double(s.m_OffsetY)}, {double(s.m_OffsetYPerClone)}, {double(s.m_FlipX)},
        {double(s.m_FlipY)}, {double(s.m_GraphicNo)}, {double(s.m_Z)}, {double(s.m_Transparent)},
        {double(s.m_SameFaction)}, {double(s.m_Faction)}, {double(s.m_Reserved1)}, {double(s.m_Giant)},
        {double(s.m_Reserved2)}, {double(s.m_MoveType)}, arr(s.m_MoveParam), {double(s.m_ScrollSync)},
        {double(s.m_Speed)}, {double(s.m_SpeedPerClone)}, {double(s.m_UseAccel)}, {double(s.m_Accel)},
        {double(s.m_AccelPerClone)}, {double(s.m_Range)}, {double(s.m_UseRange)}, {double(s.m_RangePerClone)},
        {double(s.m_NoVanishAtEnd)}, {double(s.m_UseLife)}, {double(s.m_Life)}, {double(s.m_LifePerClone)},
        {double(s.m_PierceBlock)}, {double(s.m_PierceChara)}, {double(s.m_VanishByShot)},
        {double(s.m_VanishValue)}, {double(s.m_Power)}, {double(s.m_Reserved3)}, {double(s.m_Impact)},
        {double(s.m_EffectNo)}, {double(s.m_ItemPalette)}, {double(s.m_ItemNo)}, {double(s.m_BlockOp)},
        {double(s.m_FailOnHero)}, {double(s.m_FailOnEnemy)}, {double(s.m_SummonPalette)},
        {double(s.m_SummonNo)}, {double(s.m_FactionMode)}, {double(s.m_ZeroScore)}, {double(s.m_Reverse)},
    };
    Values out;
    for (int n = 1; n <= static_cast<int>(v.size()); ++n) {
        out[n] = v[n - 1];
    }
    return out;
}

// The size check comes first because a missing member would make at() throw. A failed ASSERT
// leaves only this function, and the calling test goes on.
void ExpectValues(const Values& expected, const Values& actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (const auto& [n, values] : expected) {
        EXPECT_EQ(values, actual.at(n)) << "member " << n;
    }
}

class EdMoveShotTest : public cRecordFixture {};

TEST_F(EdMoveShotTest, NewRecordsSaveTheirDefaults)
{
    cEdMove move;
    cByteBuilder moveBytes = LayoutBytes(Specs(kMoveFields), 533, Defaults(Specs(kMoveFields)));
    // Checks the table against a fixed sum: 52 bytes of members between the four-byte count and
    // the four-byte zero at the end.
    EXPECT_EQ(4u + 52u + 4u, moveBytes.Size());
    EXPECT_EQ(moveBytes.Bytes(), SavedBody(move)) << DescribeDifference(moveBytes.Bytes(), SavedBody(move));

    cEdShot shot;
    cByteBuilder shotBytes = LayoutBytes(Specs(kShotFields), 533, Defaults(Specs(kShotFields)));
    EXPECT_EQ(4u + 91u + 4u, shotBytes.Size());
    EXPECT_EQ(shotBytes.Bytes(), SavedBody(shot)) << DescribeDifference(shotBytes.Bytes(), SavedBody(shot));
}

TEST_F(EdMoveShotTest, EveryMemberKeepsItsPlaceInTheFile)
{
    // Member 31 is the floating-point one, and 3.5 shows that its fraction survives.
    const Values moveValues = Sequence(Specs(kMoveFields), {{31, {3.5}}});
    const cByteBuilder moveBytes = LayoutBytes(Specs(kMoveFields), 533, moveValues);
    cEdMove move;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(move, 533, moveBytes));
    ExpectValues(moveValues, MoveValues(move));
    EXPECT_EQ(moveBytes.Bytes(), SavedBody(move));

    // The value -999999 needs all four bytes of member 45, and -20 shows that the one-byte member
    // 47 is read as signed.
    const Values shotValues = Sequence(Specs(kShotFields), {{45, {-999999}}, {47, {-20}}});
    const cByteBuilder shotBytes = LayoutBytes(Specs(kShotFields), 533, shotValues);
    cEdShot shot;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(shot, 533, shotBytes));
    ExpectValues(shotValues, ShotValues(shot));
    EXPECT_EQ(shotBytes.Bytes(), SavedBody(shot));
}

// One old file version with its input and result. Both maps are laid over Sequence, so a member in
// neither of them is expected to load as its own number.
struct Conversion {
    const char* szCase;
    int32_t Version;
    Values FileOverrides;  // members whose file value is not their number
    Values Loaded;         // members that load otherwise than the file holds
};

// Members an old file lacks take the old behaviour, not the new defaults.
const Conversion kMoveConversions[] = {
    {"157", 157, {}, {{5, {0}}, {20, {0}}, {26, {0}}, {32, {0}}}},
    {"158", 158, {}, {{20, {0}}, {26, {0}}, {32, {0}}}},
    {"161", 161, {}, {{20, {0}}, {32, {0}}}},
    {"162", 162, {}, {}},
};

// An entry {53, {52}} means that member 53 takes the value of member 52, which holds its own
// number. This applies below version 197, where the file has no member 53. Move types 5 and 6 turn
// scroll sync (member 28) on, while 8 leaves it off.
const Conversion kShotConversions[] = {
    {"157: no mirror turn, enemy check follows the hero check", 157, {},
     {{8, {0}}, {28, {0}}, {31, {0}}, {32, {0}}, {33, {0}}, {53, {52}}}},
    {"196: homing shot syncs with the scroll", 196, {{26, {5}}},
     {{28, {1}}, {31, {0}}, {32, {0}}, {33, {0}}, {53, {52}}}},
    {"211: scroll sync follows the move type whatever the file held", 211, {{26, {6}}, {28, {0}}},
     {{28, {1}}, {31, {0}}, {32, {0}}, {33, {0}}}},
    {"211: no sync for a move type that does not home", 211, {{26, {8}}, {28, {1}}},
     {{28, {0}}, {31, {0}}, {32, {0}}, {33, {0}}}},
    {"212: scroll sync from the file", 212, {{26, {6}}, {28, {0}}}, {{31, {0}}, {32, {0}}, {33, {0}}}},
    {"213", 213, {}, {}},
};

TEST_F(EdMoveShotTest, OldVersionsLoadConverted)
{
    for (const Conversion& t : kMoveConversions) {
        SCOPED_TRACE(t.szCase);
        const Values file = Sequence(Specs(kMoveFields), t.FileOverrides);
        Values expected = file;
        // Starting from the file values is not enough for members the version lacks: the map still
        // holds their numbers though LayoutBytes leaves them out, so Loaded has to name what they
        // become.
        for (const auto& [n, values] : t.Loaded) {
            expected[n] = values;
        }
        cEdMove move;
        ASSERT_EQ(eLoadResult::Loaded, LoadBody(move, t.Version, LayoutBytes(Specs(kMoveFields), t.Version, file)));
        ExpectValues(expected, MoveValues(move));
    }
    for (const Conversion& t : kShotConversions) {
        SCOPED_TRACE(t.szCase);
        const Values file = Sequence(Specs(kShotFields), t.FileOverrides);
        Values expected = file;
        for (const auto& [n, values] : t.Loaded) {
            expected[n] = values;
        }
        cEdShot shot;
        ASSERT_EQ(eLoadResult::Loaded, LoadBody(shot, t.Version, LayoutBytes(Specs(kShotFields), t.Version, file)));
        ExpectValues(expected, ShotValues(shot));
    }
}

TEST_F(EdMoveShotTest, ShotSavesAGiantSizeOfAtLeastOne)
{
    // Zero and a negative size both have to end up as 1, the default, so the whole record equals
    // that of a new shot.
    for (int8_t giant : {int8_t(0), int8_t(-3)}) {
        cEdShot shot;
        shot.m_Giant = giant;
        Values expected = Defaults(Specs(kShotFields));
        EXPECT_EQ(LayoutBytes(Specs(kShotFields), 533, expected).Bytes(), SavedBody(shot)) << int(giant);
        // Has to come after SavedBody, because it is saving that corrects the member in the shot
        // itself.
        EXPECT_EQ(1, shot.m_Giant);
    }
}

TEST_F(EdMoveShotTest, ShotEffectMustBeARowOfTheEffectTable)
{
    cProjectContext context;
    // Five rows make 0 to 4 valid: 4 is kept, while 5 and -1 become 0.
    context.SetRowCount(eDbTable::Effect, 5);
    struct Case {
        int16_t EffectNo;
        int16_t Kept;
    };
    for (const Case& t : {Case{4, 4}, Case{5, 0}, Case{-1, 0}, Case{0, 0}}) {
        cEdShot shot;
        shot.m_EffectNo = t.EffectNo;
        shot.Validate(context);
        EXPECT_EQ(t.Kept, shot.m_EffectNo) << t.EffectNo;
    }

    // Reading checks against the installed context.
    Values file = Sequence(Specs(kShotFields), {{48, {7}}});
    cEdShot loaded;
    {
        // The inner block ends the scope before the second load, so the same bytes are read once
        // with the row check and once without it.
        cProjectContextScope scope(context);
        ASSERT_EQ(eLoadResult::Loaded, LoadBody(loaded, 533, LayoutBytes(Specs(kShotFields), 533, file)));
    }
    EXPECT_EQ(0, loaded.m_EffectNo);
    // Without a database every row is taken as it is.
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(loaded, 533, LayoutBytes(Specs(kShotFields), 533, file)));
    EXPECT_EQ(7, loaded.m_EffectNo);
}

TEST_F(EdMoveShotTest, FormationOutsideItsListIsReadAsTheFirstWithAReport)
{
    cEdShot shot;
    // Exactly one report line is expected, so none of the other values in the sequence may cause a
    // report.
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(shot, 533, LayoutBytes(Specs(kShotFields), 533, Sequence(Specs(kShotFields), {{2, {6}}}))));
    EXPECT_EQ(0, shot.m_Formation);
    ASSERT_EQ(1u, ReportLines().size());
    EXPECT_NE(std::string::npos, ReportLines()[0].find("shot formation 6"));
}

TEST_F(EdMoveShotTest, EqualityComparesEveryParameterElement)
{
    cEdShot a;
    cEdShot b = a;
    EXPECT_TRUE(a.IsEqual(b));
    // Changes the last element, which a comparison of only the first one would miss.
    b.m_MoveParam[2] = 1;
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.m_Reverse = 1;
    EXPECT_FALSE(a.IsEqual(b));

    cEdMove m;
    cEdMove n = m;
    EXPECT_TRUE(m.IsEqual(n));
    n.m_TurnFactor = 1.1;
    EXPECT_FALSE(m.IsEqual(n));
}

TEST_F(EdMoveShotTest, TruncatedRecordFailsTheLoad)
{
    std::vector<uint8_t> bytes = LayoutBytes(Specs(kShotFields), 533, Defaults(Specs(kShotFields))).Bytes();
    // Keeps the count, which still announces 58 members, and 36 bytes of data. The cut falls right
    // after member 23, so reading member 24 runs out of bytes.
    bytes.resize(40);
    cByteBuilder body;
    body.Raw(bytes);
    cEdShot shot;
    EXPECT_EQ(eLoadResult::Damaged, LoadBody(shot, 533, body));
}

}  // namespace
