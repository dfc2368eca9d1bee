// Collision with blocks, as a table of cases: per hit kind (solid, deadly,
// absent for the object's faction, absent by its conditions), the hero and
// a character fall onto floors one and two rows thick, walk into walls from
// either side and jump into ceilings, at several speeds up to the largest
// (60 dots in one sub-step at hit-check level 11).

#include <gtest/gtest.h>

#include <cmath>

#include "native/game/PlayFixture.h"

namespace {

// Kinds of the block under test: '#' solid, 'X' deadly, 'F' lets faction 1
// through, 'C' absent (its appearance condition does not hold).
cStage KindStage(const std::vector<std::string>& rows)
{
    std::vector<std::string> plain = rows;
    for (std::string& row : plain) {
        for (char& c : row) {
            if (c == 'F' || c == 'C') {
                c = '#';
            }
        }
    }
    cStage stage = MakeTextStage(plain, 11, 0.0);
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            cEdBlock& block = stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(static_cast<int32_t>(x),
                                                                                       static_cast<int32_t>(y)))];
            if (rows[y][x] == 'F') {
                block.m_NoHitFaction = 1;
            } else if (rows[y][x] == 'C') {
                block.m_CondList.push_back(StageVarIs(1, 99));
            }
        }
    }
    return stage;
}

std::vector<std::string> Room(char kind, const char* shape)
{
    // 20 x 12 cells; the hero at (2, 5), a character at (6, 5).
    std::vector<std::string> rows(12, std::string(20, '.'));
    rows[5][2] = 'P';
    rows[5][6] = 'E';
    const std::string what = shape;
    if (what == "floor1" || what == "floor2") {
        rows[9] = std::string(20, kind);
        if (what == "floor2") {
            rows[10] = std::string(20, kind);
        }
    } else if (what == "wallRight") {
        for (auto& row : rows) {
            row[14] = kind;
        }
    } else if (what == "wallLeft") {
        for (auto& row : rows) {
            row[0] = kind;
        }
    } else if (what == "ceiling") {
        rows[1] = std::string(20, kind);
    }
    return rows;
}

enum class eOutcome { Stopped, Died, Passed };

struct sMover {
    sPlayFixture& Play;
    cCharaBase& Obj;

    // Moves the object at a speed per sub-step along one axis until a block
    // stops it, it dies or it has gone far; where its leading edge ended.
    eOutcome Move(bool bVertical, double speed, double& edge)
    {
        for (int step = 0; step < 1000; ++step) {
            Obj.SaveBox();
            Obj.ResetContacts();
            int result = 0;
            if (bVertical) {
                Obj.m_VY = speed;
                Obj.MoveStepY(Play.Scene.m_Field);
                result = Play.Scene.m_Blocks.CollideY(Obj);
            } else {
                Obj.m_VX = speed;
                Obj.MoveStepX(Play.Scene.m_Field);
                result = Play.Scene.m_Blocks.CollideX(Obj);
            }
            if (result == kPlayDies) {
                return eOutcome::Died;
            }
            const bool bStopped = bVertical ? (speed > 0 ? Obj.m_bContactD : Obj.m_bContactU)
                                            : (speed > 0 ? Obj.m_bContactR : Obj.m_bContactL);
            edge = bVertical ? (speed > 0 ? Obj.m_Bottom : Obj.m_Y) : (speed > 0 ? Obj.m_Right : Obj.m_X);
            if (bStopped) {
                return eOutcome::Stopped;
            }
            const double far = bVertical ? Obj.m_Y : Obj.m_X;
            if (far < 330.0 || far > 900.0) {
                return eOutcome::Passed;
            }
        }
        return eOutcome::Passed;
    }
};

struct sShape {
    const char* szShape;
    bool bVertical;
    double Sign;
    double Edge;  // where the leading edge stops: the dot next to the block
};

const sShape kShapes[] = {
    {"floor1", true, 1.0, 32 * (9 + 10) - 1},
    {"floor2", true, 1.0, 32 * (9 + 10) - 1},
    {"wallRight", false, 1.0, 32 * (14 + 10) - 1},
    {"wallLeft", false, -1.0, 32 * (0 + 10) + 32},
    {"ceiling", true, -1.0, 32 * (1 + 10) + 32},
};

// Whole dots per sub-step, so that the fraction of the position shows what
// the pushes keep.
const double kSpeeds[] = {1.0, 5.0, 12.0, 31.0, 32.0, 33.0, 45.0, 60.0};

}  // namespace

TEST(BlockCollision, HitKindsShapesAndSpeeds)
{
    const struct {
        char Kind;
        eOutcome Hero;
        eOutcome Chara;
    } kinds[] = {
        {'#', eOutcome::Stopped, eOutcome::Stopped},
        {'X', eOutcome::Died, eOutcome::Stopped},
        {'F', eOutcome::Stopped, eOutcome::Passed},
        {'C', eOutcome::Passed, eOutcome::Passed},
    };
    for (const auto& kind : kinds) {
        for (const sShape& shape : kShapes) {
            for (double speed : kSpeeds) {
                for (bool bHero : {true, false}) {
                    sPlayFixture play(KindStage(Room(kind.Kind, shape.szShape)));
                    cCharaBase& obj = bHero ? static_cast<cCharaBase&>(play.Hero()) : play.FirstChara();
                    // 'F' blocks let the character's faction through, not the hero's.
                    obj.m_Chara.m_Faction = bHero ? 0 : 1;
                    obj.m_Faction = obj.m_Chara.m_Faction;
                    obj.m_bNoGravity = 1;
                    // A fraction on the moving axis, kept by the pushes.
                    (shape.bVertical ? obj.m_Y : obj.m_X) += 0.25;
                    obj.ClampYStage(play.Scene.m_Field);
                    obj.ClampXStage(play.Scene.m_Field);
                    const double start = shape.bVertical ? obj.m_Y : obj.m_X;
                    double edge = 0.0;
                    const eOutcome outcome = sMover{play, obj}.Move(shape.bVertical, shape.Sign * speed, edge);
                    const std::string what = std::string(1, kind.Kind) + " " + shape.szShape + " speed " +
                                             std::to_string(speed) + (bHero ? " hero" : " character");
                    ASSERT_EQ(outcome, bHero ? kind.Hero : kind.Chara) << what;
                    if (outcome == eOutcome::Stopped) {
                        EXPECT_EQ(std::floor(edge), shape.Edge) << what;
                        EXPECT_EQ(edge - std::floor(edge), start - std::floor(start)) << what;
                    }
                }
            }
        }
    }
}

namespace {

// A stage with blocks only where the test puts them.
struct sEmptyRoom : sPlayFixture {
    sEmptyRoom() : sPlayFixture(KindStage(Room('.', "none"))) {}
    void Put(int32_t column, int32_t row, uint8_t hitType = 1)
    {
        sBlockCell& cell = Scene.m_Field.m_Blocks.At(Scene.m_Field.m_Blocks.Index(column + 10, row + 10));
        cell.Block.m_GraphicNo = 1;
        cell.Block.m_HitType = hitType;
    }
    int32_t Cell(int32_t column, int32_t row) { return Scene.m_Field.m_Blocks.Index(column + 10, row + 10); }
    // Puts an object's box with its top-left at a stage dot position.
    void Place(cCharaBase& obj, double x, double y)
    {
        obj.m_X = x + 320;
        obj.m_Y = y + 320;
        obj.ClampXStage(Scene.m_Field);
        obj.ClampYStage(Scene.m_Field);
    }
};

}  // namespace

TEST(BlockCollision, AGiantIsTestedAlongItsWholeEdge)
{
    sEmptyRoom room;
    cChara& giant = room.FirstChara();
    giant.m_BaseW = giant.m_BaseH = 32;
    giant.m_Width = giant.m_Height = 96;
    giant.m_Chara.m_Giant = 3;
    room.Place(giant, 64, 64);  // rows 2 to 4 of the right edge's column 5
    // Test points 0, 31, 62, 93 dots from the top: 64, 95, 126, 157.
    room.Put(4, 3);  // dots 96..127: only the point at 126 finds it
    EXPECT_EQ(room.Scene.m_Blocks.PickEdgeCell(giant, 160 + 320 - 1, 64 + 320, 160 + 320 - 1, 159 + 320), room.Cell(4, 3));
}

TEST(BlockCollision, TheHerosFootCellPrefersTheMiddle)
{
    sEmptyRoom room;
    cPlayer& hero = room.Hero();
    room.Place(hero, 16, 64);  // 16 wide: dots 16..31 of column 0
    room.Put(0, 3);
    room.Put(1, 3);
    hero.m_X += 8;  // dots 24..39: left toe in column 0, middle and right in column 1
    hero.ClampXStage(room.Scene.m_Field);
    hero.m_Y = 320 + 96 - 24 + 1;  // the bottom in row 3
    hero.ClampYStage(room.Scene.m_Field);
    EXPECT_EQ(room.Scene.m_Blocks.PickFootCell(hero), room.Cell(1, 3));
}

TEST(BlockCollision, ABlockAtTheFeetIsFoundByTheBottomPoint)
{
    sEmptyRoom room;
    cChara& chara = room.FirstChara();
    room.Place(chara, 47, 80);  // 16 x 24: dots 47..62 and 80..103, rows 2 and 3
    room.Put(2, 3);                    // only beside the bottom rows
    chara.SaveBox();
    chara.m_VX = 2.0;
    chara.MoveStepX(room.Scene.m_Field);
    EXPECT_EQ(room.Scene.m_Blocks.CollideX(chara), kPlayGoOn);
    EXPECT_EQ(chara.m_bContactR, 1);
    EXPECT_EQ(TruncToInt(chara.m_Right), 320 + 63);
}

TEST(BlockCollision, FliersPassOrDie)
{
    sEmptyRoom room;
    cChara& chara = room.FirstChara();
    room.Put(4, 4);
    for (uint8_t fly : {1, 3}) {
        chara.m_Chara.m_Fly = fly;
        chara.SetMoveMode(fly);
        room.Place(chara, 100, 128);  // right edge 115; the block is at 128
        chara.SaveBox();
        chara.ResetContacts();
        chara.m_VX = 20.0;
        chara.MoveStepX(room.Scene.m_Field);
        const int result = room.Scene.m_Blocks.CollideX(chara);
        if (fly == 1) {
            EXPECT_EQ(result, kPlayGoOn);
            EXPECT_EQ(chara.m_X, 320 + 120.0);
            EXPECT_EQ(chara.m_bContactR, 0);
        } else {
            EXPECT_EQ(result, kPlayDies);
        }
    }
}

TEST(BlockCollision, WalkingOffALedgeBecomesAirborneAfterEightFrames)
{
    sEmptyRoom room;  // level 11: one sub-step per frame
    cChara& chara = room.FirstChara();
    chara.m_bAirborne = 0;
    room.Place(chara, 100, 100);
    for (int frame = 1; frame <= 8; ++frame) {
        room.Scene.m_Blocks.HitFloorBlock(chara);
        EXPECT_EQ(chara.m_bAirborne, frame == 8 ? 1 : 0) << frame;
    }
    cPlayer& hero = room.Hero();
    hero.m_bAirborne = 0;
    hero.m_bStanding = 1;
    for (int frame = 0; frame < 12; ++frame) {
        room.Scene.m_Blocks.HitFloorBlock(hero);
    }
    EXPECT_EQ(hero.m_bAirborne, 0);
}

TEST(BlockCollision, AnAutoScrollPushesAWalkingHeroOffTheBottom)
{
    sEmptyRoom room;
    cPlayer& hero = room.Hero();
    room.Scene.m_Field.m_ScrollY.SetAutoSpeed(1, 10, 1.0);
    room.Scene.m_Field.m_ScrollY.m_Position = 220.0;
    hero.m_Y = 220.0 + 480.0 - hero.m_Height;  // on the view's bottom edge
    hero.ClampYStage(room.Scene.m_Field);
    EXPECT_EQ(room.Scene.m_Blocks.ClampViewY(hero), kPlayDies);
    hero.m_Chara.m_Fly = 2;
    hero.m_Y = 220.0 + 480.0 - hero.m_Height;
    EXPECT_EQ(room.Scene.m_Blocks.ClampViewY(hero), kPlayGoOn);
    EXPECT_EQ(hero.m_bContactD, 1);
}

TEST(BlockCollision, APlaceIsBlockedByAHittingCornerCell)
{
    sEmptyRoom room;
    cChara& chara = room.FirstChara();
    room.Place(chara, 40, 40);
    EXPECT_EQ(room.Scene.m_Blocks.IsPlaceBlocked(chara), 0);
    room.Put(1, 1, 0);  // a block that does not hit
    EXPECT_EQ(room.Scene.m_Blocks.IsPlaceBlocked(chara), 0);
    room.Put(1, 1, 1);
    EXPECT_EQ(room.Scene.m_Blocks.IsPlaceBlocked(chara), 1);
    chara.m_Chara.m_Fly = 1;
    chara.SetMoveMode(1);
    EXPECT_EQ(room.Scene.m_Blocks.IsPlaceBlocked(chara), 0);
}

TEST(BlockCollision, BlockTriggersFireInTheirOrder)
{
    cStage stage = KindStage(Room('.', "none"));
    cEdChara& record = CharaAt(stage, 6, 5);
    for (int32_t trigger : {kTrigBlock, kTrigBlockVertical, kTrigBlockBottom, kTrigBlockTop, kTrigBlockSide}) {
        record.m_FlowList.push_back(MakeFlow(trigger, {MarkCommand(trigger, 1)}));
    }
    sPlayFixture play(stage);
    cChara& chara = play.FirstChara();
    sBlockCell& cell = play.Scene.m_Field.m_Blocks.At(play.Scene.m_Field.m_Blocks.Index(6 + 10, 6 + 10));
    cell.Block.m_GraphicNo = 1;
    cell.Block.m_HitType = 1;
    chara.SaveBox();
    chara.m_VY = 5.0;
    chara.MoveStepY(play.Scene.m_Field);
    play.Scene.m_Blocks.CollideY(chara);
    std::vector<int32_t> running;
    for (const cFlowRun& flow : chara.m_Flows) {
        running.push_back(flow.m_bRunning);
    }
    EXPECT_EQ(running, (std::vector<int32_t>{1, 1, 1, 0, 0}));
}
