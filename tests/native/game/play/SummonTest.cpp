// Summons at a point: characters (copies, faction, facing, score, blocked
// places, lifetimes), items (lifetimes, the stage's edge) and blocks (put,
// erased, toggled once per command, refused where a hero or an enemy
// stands, locked cells).

#include <gtest/gtest.h>

#include "native/game/PlayFixture.h"

namespace {

// A 20 x 10 stage at four sub-steps a frame: the hero at (2, 5), a
// character at (10, 5), a floor below and a block at (15, 4).
const std::vector<std::string> kField = {
    "....................", "....................", "....................", "....................",
    "...............#....", "..P.......E.........", "####################", "....................",
    "....................", "....................",
};

struct sSummons : sPlayFixture {
    sSummons() : sPlayFixture(kField, 4, 0.0) {}
    // The top-left corner of stage cell (column, row) in play-field dots.
    static double X(int32_t column) { return 32.0 * (column + 10); }
    static double Y(int32_t row) { return 32.0 * (row + 10); }
    sBlockCell& Cell(int32_t column, int32_t row) { return Scene.m_Field.m_Blocks.At(Scene.m_Field.m_Blocks.Index(column + 10, row + 10)); }
};

cEdShot Params()
{
    cEdShot params;
    params.m_UseRange = 0;
    params.m_BlockOp = 0;
    params.m_FailOnHero = params.m_FailOnEnemy = 0;
    params.m_ZeroScore = 0;
    return params;
}

cEdBlock SolidBlock()
{
    cEdBlock block;
    block.m_GraphicNo = 7;
    block.m_HitType = kHitSolid;
    return block;
}

}  // namespace

TEST(Summons, ACharacterStandsInTheBoxAtItsPoint)
{
    sSummons room;
    cEdChara record = CharaAt(room.Stage, 10, 5);
    record.m_CloneCount = 2;
    record.m_OffsetXPerClone = 40;
    record.m_Score = 300;
    cEdShot params = Params();
    params.m_ZeroScore = 1;
    params.m_UseRange = 1;
    params.m_Range = 10;  // 1 s
    const int32_t first = room.Scene.m_Cast.m_CharaCounter;
    room.Scene.m_Spawner.SummonChara(room.X(4), room.Y(2), 3, 1, params, record);
    ASSERT_EQ(room.Scene.m_Cast.m_Charas.size(), 4u);
    auto it = std::next(room.Scene.m_Cast.m_Charas.begin());
    for (int32_t i = 0; i < 3; ++i, ++it) {
        EXPECT_EQ(it->m_Id, first + i) << i;
        EXPECT_EQ(it->m_CopyIndex, i) << i;
        EXPECT_EQ(it->m_Chara.m_Faction, 3) << i;
        EXPECT_EQ(it->m_bFacing, 1) << i;
        EXPECT_EQ(it->m_Chara.m_Score, 0) << i;
        EXPECT_EQ(it->m_Lifetime, 10 * 6 * 4) << i;
        // Its moves relative to where it was put are measured from the
        // centre of the box; the box's anchor as on a cell of the layer.
        EXPECT_EQ(it->m_PlaceX, room.X(4) + 16) << i;
        EXPECT_EQ(it->m_PlaceY, room.Y(2) + 16) << i;
        EXPECT_EQ(it->m_X, room.X(4) + it->m_DrawOffX + 40.0 * i) << i;
        EXPECT_EQ(it->m_Bottom, room.Y(2) + 31) << i;
    }
    EXPECT_EQ(room.Scene.m_Cast.m_CharaCounter, first + 3);
    EXPECT_EQ(room.Scene.m_Cast.m_FactionCharas[3].size(), 3u);
}

TEST(Summons, CopiesThatAreBlockedOrOutsideTakeNoNumber)
{
    sSummons room;
    cEdChara record = CharaAt(room.Stage, 10, 5);
    record.m_CloneCount = 3;
    record.m_OffsetXPerClone = 32;
    const int32_t first = room.Scene.m_Cast.m_CharaCounter;
    // Copies at columns 13 to 16: the third stands in the block at (15, 4).
    room.Scene.m_Spawner.SummonChara(room.X(13), room.Y(4), 1, 0, Params(), record);
    ASSERT_EQ(room.Scene.m_Cast.m_Charas.size(), 4u);
    auto it = std::next(room.Scene.m_Cast.m_Charas.begin());
    EXPECT_EQ(it->m_Id, first);
    EXPECT_EQ(std::next(it)->m_Id, first + 1);
    EXPECT_EQ(std::next(it, 2)->m_Id, first + 2);
    EXPECT_EQ(std::next(it, 2)->m_CopyIndex, 3);
    EXPECT_EQ(std::next(it)->m_Lifetime, kLivesForever);
    // Beyond the field's right edge: not created.
    room.Scene.m_Spawner.SummonChara(room.X(30), room.Y(4), 1, 0, Params(), record);
    EXPECT_EQ(room.Scene.m_Cast.m_Charas.size(), 4u);
    EXPECT_EQ(room.Scene.m_Cast.m_CharaCounter, first + 3);
}

TEST(Summons, AnItemLivesItsTimeInSubSteps)
{
    sSummons room;
    cEdItem record;
    record.m_GraphicNo = 3;
    record.m_OffsetX = 4;
    cEdShot params = Params();
    params.m_UseRange = 1;
    params.m_Range = 10;
    const int32_t first = room.Scene.m_Cast.m_ItemCounter;
    room.Scene.m_Spawner.SummonItem(room.X(5), room.Y(3), params, record);
    ASSERT_EQ(room.Scene.m_Cast.m_Items.size(), 1u);
    const cItemActor& item = room.Scene.m_Cast.m_Items.back();
    EXPECT_EQ(item.m_Lifetime, 240);  // 1 s at four sub-steps a frame
    EXPECT_EQ(item.m_Id, first);
    EXPECT_EQ(item.m_X, room.X(5) + item.m_DrawOffX + 4);
    room.Frames(59);
    EXPECT_EQ(room.Scene.m_Cast.m_Items.size(), 1u);
    room.Frames(2);
    EXPECT_TRUE(room.Scene.m_Cast.m_Items.empty());
    room.Scene.m_Spawner.SummonItem(room.X(-11), room.Y(3), params, record);  // outside the field
    EXPECT_TRUE(room.Scene.m_Cast.m_Items.empty());
    EXPECT_EQ(room.Scene.m_Cast.m_ItemCounter, first + 1);
}

TEST(Summons, BlocksArePutErasedAndToggledOncePerCommand)
{
    sSummons room;
    cEdShot params = Params();
    // The cell holding the point (x + 16.5, y + 16.5).
    EXPECT_EQ(room.Scene.m_Spawner.SummonBlock(room.X(5) + 15.4, room.Y(2) - 16.0, params, SolidBlock()), eBlockSummon::Put);
    EXPECT_EQ(room.Cell(5, 2).Block.m_GraphicNo, 7);
    EXPECT_EQ(room.Scene.m_Spawner.SummonBlock(room.X(5) + 15.5, room.Y(2) - 16.0, params, SolidBlock()), eBlockSummon::Put);
    EXPECT_EQ(room.Cell(6, 2).Block.m_GraphicNo, 7);
    params.m_BlockOp = 1;
    EXPECT_EQ(room.Scene.m_Spawner.SummonBlock(room.X(6), room.Y(2), params, SolidBlock()), eBlockSummon::Erased);
    EXPECT_FALSE(room.Cell(6, 2).HasBlock());

    params.m_BlockOp = 2;
    room.Scene.m_Spawner.m_ToggledCells.clear();  // a command starts
    EXPECT_EQ(room.Scene.m_Spawner.SummonBlock(room.X(6), room.Y(2), params, SolidBlock()), eBlockSummon::Put);
    EXPECT_EQ(room.Scene.m_Spawner.SummonBlock(room.X(6), room.Y(2), params, SolidBlock()), eBlockSummon::Unchanged);
    EXPECT_TRUE(room.Cell(6, 2).HasBlock());
    room.Scene.m_Spawner.m_ToggledCells.clear();  // the next command
    EXPECT_EQ(room.Scene.m_Spawner.SummonBlock(room.X(6), room.Y(2), params, SolidBlock()), eBlockSummon::Erased);
    EXPECT_FALSE(room.Cell(6, 2).HasBlock());

    room.Cell(8, 2).Block.m_NoSummon = 1;
    params.m_BlockOp = 0;
    EXPECT_EQ(room.Scene.m_Spawner.SummonBlock(room.X(8), room.Y(2), params, SolidBlock()), eBlockSummon::Unchanged);
    EXPECT_FALSE(room.Cell(8, 2).HasBlock());
}

TEST(Summons, ABlockOnTheHeroOrAnEnemySparesItOrFails)
{
    struct sCase {
        const char* szCase;
        int32_t Column;  // 2 the hero, 10 the character
        uint8_t FailOnHero, FailOnEnemy;
        eBlockSummon Expected;
    };
    const sCase cases[] = {
        {"on the hero", 2, 0, 0, eBlockSummon::Put},
        {"on the hero, refused", 2, 1, 0, eBlockSummon::Refused},
        {"on the hero, only enemies refuse", 2, 0, 1, eBlockSummon::Put},
        {"on the enemy, refused", 10, 0, 1, eBlockSummon::Refused},
    };
    for (const sCase& c : cases) {
        sSummons room;
        cEdShot params = Params();
        params.m_FailOnHero = c.FailOnHero;
        params.m_FailOnEnemy = c.FailOnEnemy;
        cCharaBase& victim = c.Column == 2 ? static_cast<cCharaBase&>(room.Hero()) : room.FirstChara();
        EXPECT_EQ(room.Scene.m_Spawner.SummonBlock(room.X(c.Column), room.Y(5), params, SolidBlock()), c.Expected)
            << c.szCase;
        EXPECT_EQ(room.Cell(c.Column, 5).HasBlock(), c.Expected == eBlockSummon::Put) << c.szCase;
        EXPECT_EQ(victim.m_CrushGrace, 2) << c.szCase;
    }
}
