// The firing patterns and their layouts, with the user drawn at screen (300,
// 200) 32 x 32 (centre 316, 216; in the field 956, 536 at scroll 640, 320)
// and its target at screen (100, 100) 32 x 32 (field centre 756, 436); one
// object is 16 x 16. Then the shot command's copies, aiming and placing by
// angle.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/actors/DetMath.h"
#include "native/game/actors/ShotFixture.h"

namespace {

struct sShotSeen {
    int32_t X, Y;
    double VX, VY;
};

// Puts the user, facing right, and its target at fixed screen places. The expected points follow
// from these: the user covers field x 940 to 971 and y 520 to 551, so moving it changes the
// numbers below.
struct sPatternField : sShotField {
    sPatternField()
    {
        SetDrawn(User(), 300, 200);
        SetDrawn(Chara(2), 100, 100);
        User().m_bFacing = 1;
    }
    sSpawnContext Context(int32_t code, double speed = 4.0)
    {
        sSpawnContext c;
        c.Speed = speed;
        c.Width = c.Height = 16;
        c.DirCode = code;
        return c;
    }
    // Runs a pattern and lists the shots it made, in order.
    std::vector<sShotSeen> Spawn(PatternSpawner spawn, cEdShot& record, sSpawnContext c)
    {
        // The list is read from the whole cast, so a second call on the same field would also
        // return the earlier shots. Tests that expect shots build a new field for each spawn.
        spawn(Scene.m_World, User(), Cmd, record, c);
        std::vector<sShotSeen> seen;
        for (const cShotActor& shot : Scene.m_Cast.m_Shots) {
            seen.push_back({static_cast<int32_t>(shot.m_X), static_cast<int32_t>(shot.m_Y), shot.m_OwnVX,
                            shot.m_OwnVY});
        }
        return seen;
    }
};

// What the form parameters mean depends on the spawner. p1 is the gap in a straight row, the angle
// between shots in a spread and the radius in a surround; a thunder takes its number of lines from
// p2 and their distance from p3.
cEdShot Pattern(int32_t count, int16_t p1 = 0, int16_t p2 = 0, int16_t p3 = 0)
{
    cEdShot record = ShotRecord(40);
    record.m_Count = static_cast<uint8_t>(count);
    record.m_FormParam[0] = p1;
    record.m_FormParam[1] = p2;
    record.m_FormParam[2] = p3;
    return record;
}

void ExpectPoints(const std::vector<sShotSeen>& seen, const std::vector<std::pair<int32_t, int32_t>>& points,
                  const char* szWhat)
{
    ASSERT_EQ(seen.size(), points.size()) << szWhat;
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(seen[i].X, points[i].first) << szWhat << " #" << i;
        EXPECT_EQ(seen[i].Y, points[i].second) << szWhat << " #" << i;
    }
}

void ExpectVelocity(const sShotSeen& s, double vx, double vy, const char* szWhat)
{
    EXPECT_NEAR(s.VX, vx, 1e-12) << szWhat;
    EXPECT_NEAR(s.VY, vy, 1e-12) << szWhat;
}

// The velocity at an angle: (-s cos a, -s sin a).
void ExpectAngles(const std::vector<sShotSeen>& seen, const std::vector<double>& degrees, const char* szWhat)
{
    ASSERT_EQ(seen.size(), degrees.size()) << szWhat;
    for (size_t i = 0; i < degrees.size(); ++i) {
        // Both components are negated and y grows downward, so angles run from left through up: 0
        // gives (-4, 0), 90 gives (0, -4) and 180 gives (4, 0).
        const double a = degrees[i] * kPi / 180.0;
        EXPECT_NEAR(seen[i].VX, -4 * std::cos(a), 1e-12) << szWhat << " #" << i;
        EXPECT_NEAR(seen[i].VY, -4 * std::sin(a), 1e-12) << szWhat << " #" << i;
    }
}

}  // namespace

TEST(ShotPattern, StraightARowsBesideTheUser)
{
    // The right side starts just past the user at 972. The left side is the user's left edge 940 +
    // 1 - 16 = 925, so a shot fired left overlaps the user by one dot.
    struct {
        const char* szWhat;
        int32_t Code, Count;
        int16_t Spacing;
        std::vector<std::pair<int32_t, int32_t>> Points;
        double VX, VY;
    } cases[] = {
        // Touching, the middle one on the user's centre line (536 - 8).
        {"right", 3, 3, 0, {{972, 512}, {972, 528}, {972, 544}}, 4, 0},
        {"left", 2, 3, 0, {{925, 512}, {925, 528}, {925, 544}}, -4, 0},
        {"right, 1 hbl apart", 3, 3, 1, {{972, 496}, {972, 528}, {972, 560}}, 4, 0},
        {"up", 6, 3, 0, {{932, 504}, {948, 504}, {964, 504}}, 0, -4},
        {"down", 7, 2, 0, {{940, 552}, {956, 552}}, 0, 4},
        // xR = trunc(956 + kHalfDiagonal x 24 - 8), yU = trunc(536 - kHalfDiagonal x 24 - 8).
        {"up-right", 10, 1, 0, {{964, 511}}, 4 * kHalfDiagonal, -4 * kHalfDiagonal},
    };
    for (const auto& t : cases) {
        sPatternField field;
        cEdShot record = Pattern(t.Count, t.Spacing);
        const auto seen = field.Spawn(SpawnStraightA, record, field.Context(t.Code));
        ExpectPoints(seen, t.Points, t.szWhat);
        for (const sShotSeen& s : seen) {
            ExpectVelocity(s, t.VX, t.VY, t.szWhat);
        }
    }
}

// The column grows upward from the user's bottom edge: 552 - 16 = 536, then 16 dots higher for
// each further shot.
TEST(ShotPattern, StraightBStandsOnTheUsersBottomEdge)
{
    // Facing and direction vary separately, because the facing picks the column's side while the
    // code picks just the flight, up or down.
    for (const int32_t bFacing : {1, 0}) {
        for (const int32_t code : {6, 7}) {
            sPatternField field;
            field.User().m_bFacing = bFacing;
            cEdShot record = Pattern(3);
            const auto seen = field.Spawn(SpawnStraightB, record, field.Context(code));
            const int32_t x = bFacing ? 972 : 925;  // on the side it faces
            ExpectPoints(seen, {{x, 536}, {x, 520}, {x, 504}}, "column");
            ExpectVelocity(seen[0], 0, code == 6 ? -4 : 4, "column");
        }
    }
}

// The fan is centred on the direction's own angle, 180 for code 3 and 0 for code 2, and begins
// (count - 1) / 2 steps before it. Four shots 30 degrees apart start at 180 - 45 = 135, so none
// flies along the middle.
TEST(ShotPattern, SpreadFansSymmetrically)
{
    sPatternField field;
    cEdShot four = Pattern(4, 30);
    ExpectAngles(field.Spawn(SpawnSpread, four, field.Context(3)), {135, 165, 195, 225}, "four to the right");
    for (const cShotActor& shot : field.Scene.m_Cast.m_Shots) {
        EXPECT_EQ(shot.m_X, 972);
        EXPECT_EQ(shot.m_Y, 528);
    }
    sPatternField other;
    cEdShot three = Pattern(3, 30);
    ExpectAngles(other.Spawn(SpawnSpread, three, other.Context(2)), {-30, 0, 30}, "three to the left");
}

// The count divides the circle, 360 / 8 = 45 degrees a step, and the context's Angle turns the
// whole ring by 10.
TEST(ShotPattern, BurstRingsFromTheUsersCentre)
{
    sPatternField field;
    cEdShot record = Pattern(8);
    sSpawnContext c = field.Context(2);
    c.Angle = 10;
    const auto seen = field.Spawn(SpawnBurst, record, c);
    ExpectAngles(seen, {10, 55, 100, 145, 190, 235, 280, 325}, "every 45 degrees from 0 + 10");
    for (const sShotSeen& s : seen) {
        EXPECT_EQ(s.X, 948);
        EXPECT_EQ(s.Y, 528);
    }
}

// A radius of 6 hbl is 96 dots. Each shot is placed at its angle around (756 - 8, 436 - 8) and
// flies at that same angle, which the negated velocity turns inward. On the left, trunc(-96 + 0.5)
// = -95 gives x = 748 - 95 = 653.
TEST(ShotPattern, SurroundClosesOnTheTarget)
{
    sPatternField field;
    cEdShot record = Pattern(4, 6);
    const auto seen = field.Spawn(SpawnSurround, record, field.Context(2));
    // 96 dots from the target's centre, rounded by trunc(r cos a + 0.5): the
    // sides toward negative values come out 95.
    ExpectPoints(seen, {{844, 428}, {748, 524}, {653, 428}, {748, 333}}, "ring of four");
    ExpectAngles(seen, {0, 90, 180, 270}, "each toward the centre");

    sPatternField alone;
    alone.User().SetTarget(nullptr);
    EXPECT_TRUE(alone.Spawn(SpawnSurround, record, alone.Context(2)).empty());
}

// The count is per line, so two lines of three make six shots, listed step by step across both
// lines. The start lies where the flight line, followed back from the target, meets the view's
// border.
TEST(ShotPattern, ThunderEntersFromTheBorderThroughTheTarget)
{
    // On the diagonal, 16 dots along the flight are about 11.3 on each axis, which puts the second
    // shot at (651, 331). With the target's centre at (116, 300), going back 116 dots on both axes
    // reaches the left border at 300 - 116 = 184, or 504 in the field.
    struct {
        const char* szWhat;
        int32_t Code, Count;
        int16_t Rows, Gap;
        int32_t TargetTop;
        std::vector<std::pair<int32_t, int32_t>> Points;
    } cases[] = {
        // Two lines 16 dots apart centred on the target's column (748).
        {"down, two rows", 7, 3, 2, 1, 100, {{740, 320}, {756, 320}, {740, 336}, {756, 336}, {740, 352}, {756, 352}}},
        // From the right border, each next one a shot's width further
        // along the flight.
        {"left", 2, 3, 1, 0, 100, {{1264, 428}, {1248, 428}, {1232, 428}}},
        // Centre (116, 116): the line back up-left meets the top border.
        {"down-right from the top", 11, 2, 1, 0, 100, {{640, 320}, {651, 331}}},
        // Centre (116, 300): it meets the left border 184 down.
        {"down-right from the left", 11, 1, 1, 0, 284, {{640, 504}}},
    };
    for (const auto& t : cases) {
        sPatternField field;
        SetDrawn(field.Chara(2), 100, t.TargetTop);
        cEdShot record = Pattern(t.Count, 0, t.Rows, t.Gap);
        const auto seen = field.Spawn(SpawnThunder, record, field.Context(t.Code));
        ExpectPoints(seen, t.Points, t.szWhat);
    }
    sPatternField alone;
    alone.User().SetTarget(nullptr);
    cEdShot record = Pattern(3, 0, 1, 0);
    EXPECT_TRUE(alone.Spawn(SpawnThunder, record, alone.Context(7)).empty());
}

// Neither 0 nor 40 is a direction code. One field can serve for all the calls here, since a shot
// made by an earlier call would still be listed and fail the next check.
TEST(ShotPattern, UnknownDirectionsPlaceNoRow)
{
    sPatternField field;
    cEdShot record = Pattern(2);
    for (PatternSpawner spawn : {SpawnStraightA, SpawnStraightB, SpawnSpread, SpawnThunder}) {
        EXPECT_TRUE(field.Spawn(spawn, record, field.Context(0)).empty());
        EXPECT_TRUE(field.Spawn(spawn, record, field.Context(40)).empty());
    }
}

TEST(ShotPattern, TargetAngle)
{
    sPatternField field;
    sSpawnContext c = field.Context(3);
    // The target's drawn centre in the field is (756, 436).
    EXPECT_EQ(TargetAngle(field.Scene.m_World, 656, 436, field.User(), ShotRecord(40), c), 180) << "straight to the right";
    EXPECT_EQ(TargetAngle(field.Scene.m_World, 756, 536, field.User(), ShotRecord(40), c), 90) << "straight above";
    // Exactly left comes back as 360 and not 0: the same heading, but a different number to
    // compare with.
    EXPECT_EQ(TargetAngle(field.Scene.m_World, 856, 436, field.User(), ShotRecord(40), c), 360) << "straight to the left (a full turn)";
    EXPECT_EQ(TargetAngle(field.Scene.m_World, 656, 336, field.User(), ShotRecord(40), c), 225) << "down to the right";
    field.User().SetTarget(nullptr);
    EXPECT_EQ(TargetAngle(field.Scene.m_World, 0, 0, field.User(), ShotRecord(40), c), 180) << "no target: ahead";
    // The context still holds code 3, whose angle is 180. The result 0 shows that without a target
    // the facing decides and not the code.
    field.User().m_bFacing = 0;
    EXPECT_EQ(TargetAngle(field.Scene.m_World, 0, 0, field.User(), ShotRecord(40), c), 0);
}

// Aiming changes the velocity and leaves the placing to the direction code. The shot starts on the
// user's left at 925 and flies right, level with the target's centre at y 536.
TEST(ShotPattern, AimedStraightARowFliesAtTheTarget)
{
    sPatternField field;
    SetDrawn(field.Chara(2), 400, 200);  // straight to the right of the user
    cEdShot record = Pattern(1);
    record.m_AimTarget = 1;
    const auto seen = field.Spawn(SpawnStraightA, record, field.Context(2));
    ExpectPoints(seen, {{925, 528}}, "the row keeps its layout");
    ExpectVelocity(seen[0], 4, 0, "flies right although fired left");
}

TEST(ShotPattern, PlaceByAngleStandsBesideTheUser)
{
    // User and object square: just left, above, right and below, centres
    // level.
    const struct {
        double Degrees;
        int32_t X, Y;
    } cases[] = {{0, 924, 528}, {90, 948, 504}, {180, 972, 528}, {270, 948, 552}};
    for (const auto& t : cases) {
        sPatternField field;
        sSpawnContext c = field.Context(3);
        PlaceByAngle(field.Scene.m_Field, c, field.User(), t.Degrees);
        // At 0 degrees the object just touches the user, 940 - 16 = 924, one dot further out than
        // a row fired left.
        EXPECT_EQ(c.BaseX, t.X) << t.Degrees;
        EXPECT_EQ(c.BaseY, t.Y) << t.Degrees;
    }
}

// m_CloneCount is the number of copies besides the first shot, so 2 makes three. The last one has
// speed (20 + 2 x 10) x 0.1 = 4, angle 20 and a place 16 dots below the first.
TEST(ShotPattern, CopiesOfTheShotCommand)
{
    sPatternField field;
    field.User().m_bFacing = 0;
    field.User().UpdateDrawRect(field.Scene.m_Field);
    cEdShot record = Pattern(1);
    record.m_CloneCount = 2;
    record.m_Speed = 20;
    record.m_SpeedPerClone = 10;
    record.m_Angle = 10;
    record.m_AnglePerClone = 5;
    record.m_OffsetY = 4;
    record.m_OffsetYPerClone = 8;
    StartShot(field.Scene.m_World, field.User(), field.Cmd, record);
    ASSERT_EQ(field.Scene.m_Cast.m_Shots.size(), 3u);
    int32_t n = 0;
    const int32_t firstY = static_cast<int32_t>(field.Scene.m_Cast.m_Shots.front().m_Y);
    for (const cShotActor& shot : field.Scene.m_Cast.m_Shots) {
        const double speed = (20 + 10 * n) * 0.1;
        const double a = (10 + 5 * n) * kPi / 180.0;
        EXPECT_NEAR(shot.m_OwnVX, -speed * std::cos(a), 1e-12) << n;
        EXPECT_NEAR(shot.m_OwnVY, -speed * std::sin(a), 1e-12) << n;
        EXPECT_EQ(static_cast<int32_t>(shot.m_Y) - firstY, 8 * n) << n;
        // Index and id agree because this is the first command fired in a new cast; a later
        // command's copies would start again at index 0.
        EXPECT_EQ(shot.m_CopyIndex, n);
        EXPECT_EQ(shot.m_Id, n);
        ++n;
    }
    EXPECT_EQ(field.Scene.m_Cast.m_ShotCounter, 3);
}

// A record's angle is meant for facing left and is mirrored for facing right. 180 + 330 = 510 is
// the heading of 150, so the right shot climbs as steeply as the left one does at 30.
TEST(ShotPattern, MirroredAngleAndFlippedOffsetFacingRight)
{
    sPatternField field;
    field.User().UpdateDrawRect(field.Scene.m_Field);
    cEdShot record = Pattern(1);
    record.m_Angle = 30;
    record.m_OffsetX = 5;
    StartShot(field.Scene.m_World, field.User(), field.Cmd, record);
    // The draw rectangle is not updated after the turn, so both expected places are measured from
    // the same one.
    field.User().m_bFacing = 0;
    StartShot(field.Scene.m_World, field.User(), field.Cmd, record);
    const cShotActor& right = field.Scene.m_Cast.m_Shots.front();
    const cShotActor& left = field.Scene.m_Cast.m_Shots.back();
    // Facing right: angle 360 - 30 from the base angle 180.
    EXPECT_NEAR(right.m_OwnVX, -4 * std::cos(510 * kPi / 180), 1e-12);
    EXPECT_NEAR(right.m_OwnVY, -4 * std::sin(510 * kPi / 180), 1e-12);
    EXPECT_NEAR(left.m_OwnVX, -4 * std::cos(30 * kPi / 180), 1e-12);
    const cCharaBase& u = field.User();
    // The offset changes sign with the facing, so 5 moves the shot toward the user on both sides.
    // Right is the last dot covered, and + 1 gives the first one beyond it.
    EXPECT_EQ(static_cast<int32_t>(right.m_X), 640 + u.m_DrawRect.Right + 1 - 5);
    EXPECT_EQ(static_cast<int32_t>(left.m_X), 640 + u.m_DrawRect.Left + 1 - 16 + 5);
}

TEST(ShotPattern, SpreadAngleStaysWithinItsRange)
{
    sPatternField field;
    field.User().UpdateDrawRect(field.Scene.m_Field);
    cEdShot record = Pattern(1);
    record.m_Spread = 20;
    record.m_MirrorTurn = 0;
    bool bTurned = false;
    for (int32_t i = 0; i < 50; ++i) {
        StartShot(field.Scene.m_World, field.User(), field.Cmd, record);
        const cShotActor& shot = field.Scene.m_Cast.m_Shots.back();
        // Fired right (180 degrees): the turn off that line.
        const double off = std::atan2(shot.m_OwnVY, shot.m_OwnVX) * 180.0 / kPi;
        ASSERT_LE(std::fabs(off), 20.0 + 1e-9);
        // The range check alone would also pass with no spread at all, so at least one of the 50
        // shots has to turn by more than half a degree.
        bTurned = bTurned || std::fabs(off) > 0.5;
    }
    EXPECT_TRUE(bTurned);
}

// Directions 0 and 1 are ahead and behind, so their codes swap with the facing, as the up and down
// codes do for 4 and 5. Direction 8 stays 8. Direction 12 follows the input and falls back to
// straight ahead when that is 0.
TEST(ShotPattern, DirectionCodes)
{
    const struct {
        int32_t Dir, bFacing, Input, Code;
    } cases[] = {
        {0, 1, 0, 3}, {0, 0, 0, 2}, {1, 1, 0, 2}, {1, 0, 0, 3}, {4, 1, 0, 7},  {4, 0, 0, 6},
        {5, 1, 0, 6}, {5, 0, 0, 7}, {8, 1, 0, 8}, {12, 0, 4, 7}, {12, 1, 0, 3}, {12, 0, 7, 10},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(ShotDirCode(t.Dir, t.bFacing, t.Input), t.Code) << t.Dir << " " << t.bFacing << " " << t.Input;
    }
    // Codes 2, 3, 6 and 7 are left, right, up and down, and 8 to 11 are the diagonals. The
    // remaining codes give 0, which as an angle cannot be told from left.
    const int32_t angles[12] = {0, 0, 0, 180, 0, 0, 90, 270, 45, 315, 135, 225};
    for (int32_t code = 0; code < 12; ++code) {
        EXPECT_EQ(DirCodeAngle(code), angles[code]);
    }
}

TEST(ShotPattern, SummonedPaletteEntries)
{
    sPatternField field;
    field.Stage.m_PaletteCharas.resize(3);
    cEdShot record = Pattern(1);
    record.m_SummonPalette = 1;
    record.m_SummonNo = 2;
    EXPECT_EQ(SummonedChara(field.Scene.m_Data, record), &field.Stage.m_PaletteCharas[2]);
    record.m_SummonNo = 3;
    EXPECT_EQ(SummonedChara(field.Scene.m_Data, record), nullptr) << "past the list's end";
    // Number 0 exists in the stage's palette, so the null result below comes from the palette
    // kind.
    record.m_SummonNo = 0;
    record.m_SummonPalette = 2;
    EXPECT_EQ(SummonedChara(field.Scene.m_Data, record), nullptr) << "no such palette";
    record.m_SummonPalette = 0;
    EXPECT_EQ(SummonedItem(field.Scene.m_Data, record), nullptr) << "no common palette loaded";
}

// The pattern supplies the places, but the summoned characters stand 32 dots apart where the
// 16-dot shots of the same row stand 16 apart.
TEST(ShotPattern, SummonsTakeThePatternsPlaces)
{
    sPatternField field;
    field.Stage.m_PaletteCharas.push_back(CharaAt(field.Stage, 5, 5));
    cEdShot record = Pattern(3);
    record.m_SummonPalette = 1;
    record.m_SummonNo = static_cast<int16_t>(field.Stage.m_PaletteCharas.size() - 1);
    cEdCommand summon = MakeCommand(14);
    // The run holds a pointer to this local command, so summon has to outlive both calls below.
    field.Cmd.m_pCommand = &summon;
    const size_t before = field.Scene.m_Cast.m_Charas.size();
    StartCharaSummon(field.Scene.m_World, field.User(), field.Cmd, record);
    ASSERT_EQ(field.Scene.m_Cast.m_Charas.size(), before + 3) << "a row of three, as 直進A lays it";
    auto it = std::next(field.Scene.m_Cast.m_Charas.begin(), static_cast<std::ptrdiff_t>(before));
    const cChara& first = *it++;
    const cChara& second = *it++;
    const cChara& third = *it;
    EXPECT_EQ(second.m_X, first.m_X);
    EXPECT_EQ(second.m_Y - first.m_Y, 32.0);
    EXPECT_EQ(third.m_Y - second.m_Y, 32.0);
    EXPECT_GT(first.m_X, field.User().m_X) << "in front of the user";
    EXPECT_TRUE(field.Scene.m_Cast.m_Shots.empty());

    // This changes the palette entry itself, which the record names by index, so the next summon
    // meets the new value. The size stays at the three characters added by the first call.
    field.Stage.m_PaletteCharas.back().m_Control = 0;
    StartCharaSummon(field.Scene.m_World, field.User(), field.Cmd, record);
    EXPECT_EQ(field.Scene.m_Cast.m_Charas.size(), before + 3) << "an entry the stage would not place is not summoned";
}
