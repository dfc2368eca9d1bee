// The shot actor: set-up from the record (facing, boxes from the stage's hit
// ranges, zoom, faction), the block test, swords following their user
// through the positions of their sword type, and the shots in stage play's
// sub-steps.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/stage/Stage.h"
#include "native/game/actors/ShotFixture.h"
#include "native/game/actors/SwordDatabase.h"

namespace {

// Column and row count cells of 32 dots in the whole field, not on the screen, so column 31 covers
// x 992 to 1023.
void PutBlock(sShotField& field, int32_t column, int32_t row)
{
    sBlockCell& cell = field.Scene.m_Field.m_Blocks.At(field.Scene.m_Field.m_Blocks.Index(column, row));
    cell.Block = cEdBlock();
    cell.Block.m_GraphicNo = 1;
    cell.Block.m_HitType = kHitSolid;
    // With -1 no faction is let through, so the block stops shots of every faction.
    cell.Block.m_NoHitFaction = -1;
}

// Compares addresses: it asks for this very actor, not for one with equal values.
bool InList(const std::list<cShotActor*>& list, const cShotActor* p)
{
    return std::find(list.begin(), list.end(), p) != list.end();
}

}  // namespace

TEST(ShotActor, FacingFollowsTheVelocity)
{
    sShotField field;
    field.User().m_bFacing = 1;
    cEdShot record = ShotRecord(0);
    EXPECT_EQ(field.Fire(record, 1000, 800, 0, 0).m_bFacing, 1) << "no velocity: the user's facing";
    // The user still faces right here, so the velocity must win over the user's facing.
    EXPECT_EQ(field.Fire(record, 1000, 800, -1, 0).m_bFacing, 0) << "flying left";
    field.User().m_bFacing = 0;
    EXPECT_EQ(field.Fire(record, 1000, 800, 1, 0).m_bFacing, 1) << "flying right";
}

TEST(ShotActor, BoxesComeFromTheStagesRangesOfTheUsersGroup)
{
    sShotField field;
    // Two ranges with different sizes: the ShotShot range gives the shot's own box, the CharaHit
    // range the hit box placed inside it. They are set before firing because the shot takes its
    // sizes then.
    field.Stage.m_EnemyShotShotHit[0] = 24;
    field.Stage.m_EnemyShotShotHit[1] = 10;
    field.Stage.m_EnemyShotCharaHit[0] = 12;
    field.Stage.m_EnemyShotCharaHit[1] = 6;
    cEdShot record = ShotRecord(0);
    const cShotActor& shot = field.Fire(record, 1000, 800, 0, 0);
    EXPECT_EQ(shot.m_Width, 24);
    EXPECT_EQ(shot.m_Height, 10);
    // Half the drawn size of 16 less half the box: 8 - 12 = -4 across and 8 - 5 = 3 down.
    EXPECT_EQ(shot.m_DrawOffX, 8 - 12);
    EXPECT_EQ(shot.m_DrawOffY, 8 - 5);
    EXPECT_EQ(shot.m_DrawW, 16);
    // The hit box is centred 8 dots right of and below the box's corner.
    EXPECT_EQ(shot.m_HitLeft, 1000 + 2);
    // The right and bottom edges are inclusive: 12 dots from 1002 end at 1013, and 6 dots from 805
    // end at 810.
    EXPECT_EQ(shot.m_HitRight, 1000 + 2 + 11);
    EXPECT_EQ(shot.m_HitTop, 800 + 5);
    EXPECT_EQ(shot.m_HitBottom, 800 + 5 + 5);

    sShotField heroSide;
    heroSide.Stage.m_PlayerShotShotHit[0] = 20;
    sSpawnContext c;
    cShotActor heroShot;
    // Calls the actor directly, because the fixture's Fire always shoots from the computer
    // character and this needs the hero as the user.
    heroShot.Fire(heroSide.Scene.m_World, 0, heroSide.Hero(), kCmdShot, record, c);
    EXPECT_EQ(heroShot.m_Width, 20) << "the hero's shots use the hero's ranges";
    EXPECT_EQ(heroShot.m_Control, 0);
}

TEST(ShotActor, ZoomDoublesBoxesAndDrawing)
{
    sShotField field;
    cEdShot record = ShotRecord(0);
    record.m_Giant = 2;
    const cShotActor& shot = field.Fire(record, 1000, 800, 0, 0);
    EXPECT_EQ(shot.m_Width, 32);
    EXPECT_EQ(shot.m_HitW, 32);
    EXPECT_EQ(shot.m_DrawW, 32);
    // The unzoomed size is kept beside the zoomed one.
    EXPECT_EQ(shot.m_BaseDrawW, 16);
    EXPECT_EQ(shot.m_X, 1000.0) << "placed at its point after the zoom";

    cEdShot zero = ShotRecord(0);
    // A zoom of 0 counts as 1, so the box stays 16 wide, and the correction is written back into
    // the caller's record. That is why records are passed by non-const reference.
    zero.m_Giant = 0;
    EXPECT_EQ(field.Fire(zero, 1000, 800, 0, 0).m_Width, 16);
    EXPECT_EQ(zero.m_Giant, 1) << "the command's record is mended";
}

TEST(ShotActor, FactionAndFactionList)
{
    sShotField field;
    // The user is in 6 and the record names 4, so the result shows which of the two was used.
    field.MoveToFaction(field.User(), 6);
    cEdShot record = ShotRecord(0);
    record.m_Faction = 4;
    const cShotActor& own = field.Fire(record, 1000, 800, 0, 0);
    // m_SameFaction keeps its default here, and the user's faction replaces the record's. With 0,
    // as below, the record's own 4 stands.
    EXPECT_EQ(own.m_Faction, 6);
    EXPECT_EQ(own.m_Shot.m_Faction, 6);
    // The list the shot joins must have the number of its final faction, not the one first written
    // in the record.
    EXPECT_TRUE(InList(field.Scene.m_Cast.m_FactionShots[6], &own));
    record.m_SameFaction = 0;
    const cShotActor& given = field.Fire(record, 1000, 800, 0, 0);
    EXPECT_EQ(given.m_Faction, 4);
    EXPECT_TRUE(InList(field.Scene.m_Cast.m_FactionShots[4], &given));
}

TEST(ShotActor, BlockTestOfNarrowAndWideBoxes)
{
    // The test samples points instead of covering the area. The 32 x 64 box reaches x 681 and y
    // 713, so its corner lies in cell (21, 22), but no sample falls in row 21 and a block there
    // goes unnoticed. The 48 wide box has an extra sample at 692, which finds column 21; column 23
    // starts at 736, beyond its last dot at 707.
    const struct {
        const char* szWhat;
        int32_t W, H, X, Y;
        int32_t Column, Row;
        bool bHits;
    } cases[] = {
        // 32 x 64 at (650, 650): cells 20-21 across, 20-22 down.
        {"a corner", 32, 64, 650, 650, 21, 22, true},
        {"only the middle of the left side", 32, 64, 650, 650, 20, 21, false},
        // 48 x 16 at (660, 650): samples at 660, 692 and 707 across.
        {"the middle column of a wide box", 48, 16, 660, 650, 21, 20, true},
        {"the last column of a wide box", 48, 16, 660, 650, 22, 20, true},
        {"beside a wide box", 48, 16, 660, 650, 23, 20, false},
    };
    for (const auto& t : cases) {
        sShotField field;
        field.Stage.m_EnemyShotShotHit[0] = t.W;
        field.Stage.m_EnemyShotShotHit[1] = t.H;
        PutBlock(field, t.Column, t.Row);
        cEdShot record = ShotRecord(0);
        cShotActor& shot = field.Fire(record, t.X, t.Y, 0, 0);
        EXPECT_EQ(shot.HitsBlock(field.Scene.m_Field), t.bHits) << t.szWhat;
    }
}

TEST(ShotActor, BlocksThatLetTheShotThrough)
{
    sShotField field;
    // This cell covers x 992 to 1023 and y 800 to 831, so a 16 x 16 shot at (1000, 800) lies
    // wholly inside it.
    PutBlock(field, 31, 25);
    cEdShot record = ShotRecord(0);
    record.m_PierceBlock = 1;
    EXPECT_FALSE(field.Fire(record, 1000, 800, 0, 0).HitsBlock(field.Scene.m_Field)) << "passes blocks";
    record.m_PierceBlock = 0;
    EXPECT_TRUE(field.Fire(record, 1000, 800, 0, 0).HitsBlock(field.Scene.m_Field));
    // Set on the block already in place, so only the faction differs from the hit just above. The
    // field is signed because -1 means no faction.
    field.Scene.m_Field.m_Blocks.At(field.Scene.m_Field.m_Blocks.Index(31, 25)).Block.m_NoHitFaction =
        static_cast<int8_t>(field.User().m_Chara.m_Faction);
    EXPECT_FALSE(field.Fire(record, 1000, 800, 0, 0).HitsBlock(field.Scene.m_Field)) << "its faction is let through";
}

TEST(ShotActor, RemovedFromTheTargetsListWhenDestroyed)
{
    sShotField field;
    // The shot aims at the user's target, which the fixture sets to Chara(2), and enters itself in
    // that character's m_AimedBy.
    cEdShot record = ShotRecord(0, kShotHomeTarget);
    field.Fire(record, 1000, 800, 0, 0);
    ASSERT_EQ(field.Chara(2).m_AimedBy.size(), 1u);
    // Removal has to take the entry out again, or the target would keep a pointer to a destroyed
    // shot.
    field.Scene.m_Cast.RemoveShot(field.Scene.m_Cast.m_Shots.begin());
    EXPECT_TRUE(field.Chara(2).m_AimedBy.empty());
}

TEST(ShotActor, StagePlayRemovesAShotOnABlock)
{
    sShotField field;
    PutBlock(field, 34, 25);  // x 1088 to 1119
    cEdShot record = ShotRecord(40);
    // The shot is 16 wide and moves 4 dots a frame, so its right edge starts at 1015. After 18
    // frames it is at 1087, one dot short of the block at 1088; after 19 it is at 1091.
    field.Fire(record, 1000, 800, 4, 0);
    field.Frames(18);
    EXPECT_EQ(field.Scene.m_Cast.m_Shots.size(), 1u) << "one frame short of the block";
    field.Frames(1);
    EXPECT_TRUE(field.Scene.m_Cast.m_Shots.empty()) << "touching it";
}

TEST(ShotActor, VanishRangeRemovesShotsOnly)
{
    sShotField field;
    field.Stage.m_AutoVanish[4].SetAll(1, 0);
    field.Scene.m_Data.m_Project.pDatabase = SwordDatabase({sSwordPosSpec{}, sSwordPosSpec{}});
    cEdShot record = ShotRecord(0);
    record.m_MoveType = 1;
    // Piercing keeps the block test out of this, so only the vanish range can remove the sword.
    record.m_PierceBlock = 1;
    // The user lies far from the view; its sword goes with it.
    StartSword(field.Scene.m_World, field.User(), field.Cmd, record);
    cEdShot shotRecord = ShotRecord(0);
    // Far up and left of the view, which starts at (640, 320), so this shot is outside the range
    // too.
    field.Fire(shotRecord, 100, 100, 0, 0);
    field.Frames(1);
    ASSERT_EQ(field.Scene.m_Cast.m_Shots.size(), 1u);
    // Two were in the list and one is left; the flag proves that the survivor is the sword.
    EXPECT_EQ(field.Scene.m_Cast.m_Shots.front().m_bSword, 1);
}

namespace {

// A sword of type 1 for the user, whose drawn box is (L, T, 32, 32) on the
// screen.
struct sSwordField : sShotField {
    // The base builds the whole stage first; only then can the database be replaced, and that must
    // happen before a sword is started.
    explicit sSwordField(const std::vector<sSwordPosSpec>& positions, int32_t level = 11) : sShotField(level)
    {
        Scene.m_Data.m_Project.pDatabase = SwordDatabase(positions);
        Record.m_MoveType = 1;
        Record.m_PierceBlock = 1;
    }
    // StartSword appends to the cast's shots, so the new sword is the last one. Changes to Record
    // must be made before this call.
    cShotActor& Swing()
    {
        StartSword(Scene.m_World, User(), Cmd, Record);
        return Scene.m_Cast.m_Shots.back();
    }
    cEdShot Record = ShotRecord(0);
};

// Size and time keep the defaults, a 32 x 16 sword. The source point (64, 96) is the same for
// every position, and the drawing test expects it back.
sSwordPosSpec SwordPos(int32_t direction, int32_t shiftX = 0, int32_t shiftY = 0, int32_t bMirrorX = 0)
{
    sSwordPosSpec p;
    p.Direction = direction;
    p.ShiftX = shiftX;
    p.ShiftY = shiftY;
    p.bMirrorX = bMirrorX;
    p.SrcX = 64;
    p.SrcY = 96;
    return p;
}

}  // namespace

TEST(Sword, PlacedBesideItsUser)
{
    // Level with the centre means (32 - 16) / 2 = 8 dots down. The mirrored shift of 5 pulls the
    // sword back towards the user, 32 - 5 = 27 facing right and -27 facing left, while the shift
    // of 3 down is the same both ways. Behind the user, the sword faces the opposite way.
    const struct {
        const char* szWhat;
        sSwordPosSpec Pos;
        int32_t bFacing;
        int32_t dx, dy;  // from the user's drawn corner, in the field
        int32_t bSwordFacing;
    } cases[] = {
        // A 32 x 16 sword beside a 32 x 32 user: level with its centre.
        {"in front, facing right", SwordPos(0), 1, 32, 8, 1},
        {"in front, facing left", SwordPos(0), 0, -32, 8, 0},
        {"behind, facing right", SwordPos(1), 1, -32, 8, 0},
        {"behind, facing left", SwordPos(1), 0, 32, 8, 1},
        {"above", SwordPos(2), 1, 0, -16, 1},
        {"below", SwordPos(3), 0, 0, 32, 0},
        {"offset, mirrored facing right", SwordPos(0, 5, 3, 1), 1, 32 - 5, 8 + 3, 1},
        {"offset, facing left", SwordPos(0, 5, 3, 1), 0, -32 + 5, 8 + 3, 0},
    };
    for (const auto& t : cases) {
        sSwordField field({t.Pos});
        field.User().m_bFacing = t.bFacing;
        cShotActor& sword = field.Swing();
        ASSERT_EQ(sword.Step(field.Scene.m_World), 0) << t.szWhat;
        const cCharaBase& u = field.User();
        // The user's drawn box is in screen dots and the sword's position in field dots, so the
        // scroll position (640, 320) is added.
        EXPECT_EQ(sword.m_X, 640 + u.m_DrawRect.Left + t.dx) << t.szWhat;
        EXPECT_EQ(sword.m_Y, 320 + u.m_DrawRect.Top + t.dy) << t.szWhat;
        EXPECT_EQ(sword.m_bFacing, t.bSwordFacing) << t.szWhat;
        EXPECT_EQ(sword.m_HitLeft, sword.m_X) << t.szWhat;
        EXPECT_EQ(sword.m_HitRight, sword.m_X + 31) << t.szWhat;
    }
}

TEST(Sword, PositionsLastTheirTimeAndThenItEnds)
{
    // Each position 1/10 s: 6 x N + 1 sub-steps; removed in the last
    // sub-step of the last position.
    for (const int32_t level : {11, 12}) {
        sSwordPosSpec second = SwordPos(2);
        // A width unlike the default 32 shows when the second position takes effect.
        second.Width = 8;
        sSwordField field({SwordPos(0), second}, level);
        // With N = 1 this is 7: steps 1 to 7 belong to the first position, step 8 applies the
        // second one's size, and step 14 asks for removal.
        const int32_t steps = 6 * field.Scene.m_Field.m_Values.N + 1;
        cShotActor& sword = field.Swing();
        for (int32_t i = 0; i < steps; ++i) {
            ASSERT_EQ(sword.Step(field.Scene.m_World), 0);
        }
        // The index moves on in the last step of the first position, but the new size is only
        // applied by the step after it.
        EXPECT_EQ(sword.m_PosIndex, 1);
        ASSERT_EQ(sword.Step(field.Scene.m_World), 0);
        EXPECT_EQ(sword.m_Width, 8) << "the second position's size";
        // One step of the second position is already done and the last is checked apart, so this
        // runs steps - 2 of them.
        for (int32_t i = 1; i < steps - 1; ++i) {
            ASSERT_EQ(sword.Step(field.Scene.m_World), 0);
        }
        EXPECT_EQ(sword.Step(field.Scene.m_World), 1);
    }
}

TEST(Sword, JoinsItsFactionListWithTheNextNumber)
{
    sSwordField field({SwordPos(0)});
    field.Scene.m_Cast.m_ShotCounter = 7;
    cShotActor& sword = field.Swing();
    // The sword takes the counter's present value, and the counter then moves on for the next
    // shot.
    EXPECT_EQ(sword.m_Id, 7);
    EXPECT_EQ(field.Scene.m_Cast.m_ShotCounter, 8);
    EXPECT_EQ(sword.m_bSword, 1);
    // The user does have a target here, but the sword does not take it over.
    EXPECT_EQ(sword.m_pTarget, nullptr);
    EXPECT_TRUE(InList(field.Scene.m_Cast.m_FactionShots[field.User().m_Chara.m_Faction], &sword))
        << "so that it hits like a shot";
}

TEST(Sword, EndsWhenItsUserIsGone)
{
    sSwordField field({SwordPos(0)});
    cShotActor& sword = field.Swing();
    ASSERT_EQ(sword.Step(field.Scene.m_World), 0);
    // The first character is the user itself. After this, User() would return a different
    // character, so the test uses only the sword.
    field.Scene.m_Cast.RemoveChara(field.Scene.m_Cast.m_Charas.begin());
    EXPECT_EQ(sword.Step(field.Scene.m_World), 1);
}

TEST(Sword, ZoomAndDrawingSource)
{
    sSwordField field({SwordPos(0)});
    field.Record.m_Giant = 2;
    field.User().m_bFacing = 1;
    cShotActor& sword = field.Swing();
    ASSERT_EQ(sword.Step(field.Scene.m_World), 0);
    EXPECT_EQ(sword.m_Width, 64);
    EXPECT_EQ(sword.m_Height, 32);
    EXPECT_EQ(sword.m_HitW, 64);
    const sSwordSource src = sword.SwordSource(field.Scene.m_Data);
    // The parts add up to 7: 1 for facing right, 4 for each sword type, 2 for a stretched sword.
    EXPECT_EQ(src.Surface, 1 + 4 * 1 + 2) << "facing right, type 1, stretched";
    EXPECT_EQ(src.X, 64);
    EXPECT_EQ(src.Y, 96);
    // The source keeps its unzoomed width of 32; the stretch does the enlarging to 64.
    EXPECT_EQ(src.W, 32);
    EXPECT_EQ(src.bStretch, 1);
}

TEST(Sword, StopsOnABlock)
{
    sSwordField field({SwordPos(0)});
    // The fixture makes swords pierce blocks, so that is switched off before the swing.
    field.Record.m_PierceBlock = 0;
    field.User().m_bFacing = 1;
    cShotActor& sword = field.Swing();
    ASSERT_EQ(sword.Step(field.Scene.m_World), 0);
    EXPECT_FALSE(sword.HitsBlock(field.Scene.m_Field));
    // Shifting by 5 divides by 32, which gives the cell under the sword's top left corner. The
    // check before it shows that the place was free.
    PutBlock(field, static_cast<int32_t>(sword.m_X) >> 5, static_cast<int32_t>(sword.m_Y) >> 5);
    EXPECT_TRUE(sword.HitsBlock(field.Scene.m_Field));
}

TEST(Sword, HitsCharactersOfOtherFactionsLikeAShot)
{
    sSwordPosSpec wide = SwordPos(0);
    // At 96 dots the sword reaches from the user's side past a character two cells away; the
    // default 32 would end just short of it.
    wide.Width = 96;
    sSwordField field({wide});
    field.Record.m_Power = 5;
    field.User().m_bFacing = 1;
    cShotActor& sword = field.Swing();
    ASSERT_EQ(sword.Step(field.Scene.m_World), 0);
    // Set by hand, because the test calls the step and the interaction pass directly instead of
    // running a frame.
    sword.m_bOnScreen = 1;
    cChara& other = field.Chara(1);  // two cells to the user's right, faction 3
    const int32_t hp = other.m_HP;
    ASSERT_EQ(field.Scene.m_Interactions.InteractObjects(), kPlayGoOn);
    EXPECT_LT(other.m_HP, hp);
    // The sword remembers whom it has hit by character ID, and this list is what limits it to one
    // hit each.
    EXPECT_EQ(sword.m_HitIds, std::vector<int32_t>{other.m_Id}) << "a sword hits each character once";
    EXPECT_EQ(field.Scene.m_Cast.m_Shots.size(), 1u) << "and is not used up";
}
