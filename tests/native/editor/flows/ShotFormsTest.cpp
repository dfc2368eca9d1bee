// The jump, shot, sword and summon dialogs: defaults, the formation and
// movement-type parameter rows, the enabling rules, the palettes offered,
// the sword's time and the shot graphic's chooser and preview.

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "editor/flows/CommandForms.h"
#include "editor/flows/FlowsIds.h"

namespace {

using ShotFormsTest = cFlowFixture;

// OK at once sends every default through its control and back, so this checks both the new
// command's values and that the edits' limits leave them alone.
TEST_F(ShotFormsTest, ANewShotStartsWithItsDefaults)
{
    cFormHost& host = Open(11, kShotTemplate);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(1, m_Cmd.GetShot()->m_GraphicNo);
    EXPECT_EQ(20, m_Cmd.GetShot()->m_Speed);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_Power);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_PierceBlock);
    EXPECT_EQ(3, m_Cmd.GetShot()->m_Z);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_EffectNo);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_Count);  // the edit's lowest count
    EXPECT_EQ(1, m_Cmd.m_Time);
    EXPECT_EQ(1, m_Cmd.m_AnimeNo);
    EXPECT_EQ(1, m_Cmd.m_SoundNo);
}

// Each formation has its own labels, limits and defaults for the three shared parameter edits. An
// edit the formation does not use is closed and its label is empty.
TEST_F(ShotFormsTest, ChangingTheFormationLoadsItsDefaultsAndSetsTheAimingBox)
{
    cFormHost& host = Open(11, kShotTemplate);
    EXPECT_EQ("間隔(hbl)", host.Label(kIdFormationLabel1));
    EXPECT_TRUE(host.IsEnabled(kIdFormationParam1));
    EXPECT_FALSE(host.IsEnabled(kIdFormationParam2));
    EXPECT_FALSE(host.IsEnabled(kIdFormationParam3));
    EXPECT_EQ("", host.Label(kIdFormationLabel2));
    host.Type(kIdFormationParam1, "12");
    // The typed 12 is dropped for formation 3's defaults 0, 1 and 0. The aiming box is checked and
    // closed together, so the user cannot undo it.
    host.Pick(kIdFormation, 3);  // 落雷
    EXPECT_EQ("0", host.EditText(kIdFormationParam1));
    EXPECT_EQ("1", host.EditText(kIdFormationParam2));
    EXPECT_EQ("0", host.EditText(kIdFormationParam3));
    EXPECT_EQ(50, host.EditMax(kIdFormationParam2));
    EXPECT_FALSE(host.IsEnabled(kIdShotAimTarget));
    EXPECT_EQ(1, host.Check(kIdShotAimTarget));
    EXPECT_FALSE(host.IsEnabled(kIdShotPosByAngle));
    host.Pick(kIdFormation, 0);  // 直進A
    EXPECT_EQ("0", host.EditText(kIdFormationParam1));
    EXPECT_TRUE(host.IsEnabled(kIdShotAimTarget));
    // Opening the box again does not restore an earlier state: the check set by formation 3 stays
    // until formation 4 clears it.
    EXPECT_EQ(1, host.Check(kIdShotAimTarget));
    EXPECT_TRUE(host.IsEnabled(kIdShotPosByAngle));
    host.Pick(kIdFormation, 4);  // 爆発: nothing to aim
    EXPECT_EQ(0, host.Check(kIdShotAimTarget));
    EXPECT_FALSE(host.IsEnabled(kIdFormationParam1));
}

// The defaults belong to a change of formation or movement type. Loading them while the dialog
// opens would overwrite the stored 90, 50 and 200.
TEST_F(ShotFormsTest, AnExistingShotKeepsItsParametersUntilTheFormationOrMovementChanges)
{
    m_Cmd = Command(11);
    cEdShot& shot = *m_Cmd.CreateShot();
    shot.m_Formation = 2;  // 拡散
    shot.m_FormParam[0] = 90;
    shot.m_MoveType = 8;  // ウェーブ
    shot.m_MoveParam[0] = 50;
    shot.m_MoveParam[2] = 200;
    cFormHost& host = OpenExisting(kShotTemplate);
    EXPECT_EQ("90", host.EditText(kIdFormationParam1));
    EXPECT_EQ("50", host.EditText(kIdShotMoveParam1));
    EXPECT_EQ("200", host.EditText(kIdShotMoveParam3));
    host.Pick(kIdShotMoveType, 1);  // 主人公を狙う
    EXPECT_EQ("0", host.EditText(kIdShotMoveParam1));
    EXPECT_EQ("0", host.EditText(kIdShotMoveParam2));  // unused, kept
    EXPECT_FALSE(host.IsEnabled(kIdShotMoveParam2));
    // Going back does not bring the stored 50 and 200 back. The change loads the type's defaults
    // 4, 4 and 0, so the old values survive only if the user cancels.
    host.Pick(kIdShotMoveType, 8);  // back to ウェーブ: its defaults
    EXPECT_EQ("4", host.EditText(kIdShotMoveParam1));
    EXPECT_EQ("4", host.EditText(kIdShotMoveParam2));
    EXPECT_EQ("0", host.EditText(kIdShotMoveParam3));
    EXPECT_EQ(100, host.EditMax(kIdShotMoveParam1));
    EXPECT_EQ(100, host.EditMax(kIdShotMoveParam2));
    EXPECT_EQ(359, host.EditMax(kIdShotMoveParam3));
    EXPECT_EQ("波の速度", host.Label(kIdShotMoveLabel2));
}

TEST_F(ShotFormsTest, TheShotsSwitchesEnableTheirValues)
{
    cFormHost& host = Open(11, kShotTemplate);
    EXPECT_FALSE(host.IsEnabled(kIdShotFaction));
    host.Click(kIdShotSameFaction);
    EXPECT_TRUE(host.IsEnabled(kIdShotFaction));
    // Each of these boxes starts unchecked, so one click opens the values that belong to it.
    for (uint16_t check : {kIdShotUseAccel, kIdShotUseRange, kIdShotUseLife, kIdShotVanishByShot}) {
        host.Click(check);
    }
    for (uint16_t id : {kIdShotAccel, kIdShotAccelPerClone, kIdShotRange, kIdShotRangePerClone, kIdShotNoVanishAtEnd, kIdShotLife, kIdShotLifePerClone, kIdShotVanishValue}) {
        EXPECT_TRUE(host.IsEnabled(id)) << id;
    }
    // The item list stays closed as long as palette 0, none, is picked.
    EXPECT_FALSE(host.IsEnabled(kIdShotItem));
    host.Pick(kIdShotItemPalette, 2);  // ステージパレット
    EXPECT_EQ(std::vector<std::string>{"001 鍵"}, host.Items(kIdShotItem));
    // The list has no leading entry, so position 0 stores item 1.
    host.Pick(kIdShotItem, 0);
    // Position 2 is stored as 3; the combo's values run one ahead of its positions.
    host.Pick(kIdShotEnlargement, 2);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(2, m_Cmd.GetShot()->m_ItemPalette);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_ItemNo);
    EXPECT_EQ(3, m_Cmd.GetShot()->m_Giant);
}

TEST_F(ShotFormsTest, TheGraphicIsChosenFromTheShotSheetAndPreviewedAsTyped)
{
    cFormHost& host = Open(11, kShotTemplate);
    EXPECT_EQ("shot 1070 1", host.Drawn().back());
    // Cell 0 is a valid choice; only a negative cell means that nothing was chosen. A test of the
    // cell for zero would lose the first graphic.
    m_Services.m_Cell = 0;
    host.Click(kIdShotGraphicList);
    EXPECT_EQ(std::vector<int32_t>{3}, m_Services.m_ChosenKinds);
    EXPECT_EQ("0", host.EditText(kIdShotGraphic));
    EXPECT_EQ("shot 1070 0", host.Drawn().back());
    // The sheet ends at 119, so 200 is cut as it is typed, and the chooser closed without a choice
    // leaves that number alone.
    host.Type(kIdShotGraphic, "200");
    EXPECT_EQ("119", host.EditText(kIdShotGraphic));
    m_Services.m_Cell = -1;  // the chooser closed without a click
    host.Click(kIdShotGraphicList);
    EXPECT_EQ("119", host.EditText(kIdShotGraphic));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(119, m_Cmd.GetShot()->m_GraphicNo);
}

// With EditContext 2 both dialogs drop the stage's entry. The item palette keeps its "なし", which
// the summon palette never has, so the stage is position 2 in the one and position 1 in the other.
TEST_F(ShotFormsTest, ACommonPaletteEntryOffersNoStagePalette)
{
    sFlowEnv env = Env();
    env.EditContext = 2;
    cFormHost& shot = OpenWith(env, 11, kShotTemplate);
    EXPECT_EQ((std::vector<std::string>{"なし", "コモンパレット"}), std::vector<std::string>(shot.Items(kIdShotItemPalette)));
    cFormHost& summon = OpenWith(env, 14, kCharaSummonTemplate);
    EXPECT_EQ(std::vector<std::string>{"コモンパレット"}, summon.Items(kIdSummonPalette));
}

// The time is the sum over the type's positions and is limited to 9999: 3 × 4 = 12 for the first
// type, and 2 × 6000 = 12000, stored as 9999, for the second.
TEST_F(ShotFormsTest, TheSwordTakesTheTimeOfItsType)
{
    m_Db.m_cgSwordType.resize(2);
    m_Db.m_cgSwordType[1].m_strName = "大剣";
    m_Db.m_cgSwordType[0].m_cgPos.resize(3);
    for (auto& pos : m_Db.m_cgSwordType[0].m_cgPos) {
        pos.m_nTime = 4;
    }
    m_Db.m_cgSwordType[1].m_cgPos.resize(2);
    for (auto& pos : m_Db.m_cgSwordType[1].m_cgPos) {
        pos.m_nTime = 6000;
    }
    cFormHost& host = Open(12, kSwordTemplate);
    // The user cannot type the time, since it comes from the sword type; the closed edit is still
    // what OK stores.
    EXPECT_FALSE(host.IsEnabled(kIdCmdTime));
    EXPECT_EQ("12", host.EditText(kIdCmdTime));
    host.Pick(kIdSwordType, 1);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(9999, m_Cmd.m_Time);
    // A sword keeps the row of its type in m_MoveType.
    EXPECT_EQ(1, m_Cmd.GetShot()->m_MoveType);
    EXPECT_EQ(10, m_Cmd.GetShot()->m_Power);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_PierceChara);
}

// A jump of fixed height needs one height and no key speeds, so the other edits are closed until
// type 2 opens the lowest height.
TEST_F(ShotFormsTest, AJumpOfAFixedHeightEnablesOnlyTheHighestJump)
{
    cFormHost& host = Open(10, kJumpTemplate);
    EXPECT_TRUE(host.IsEnabled(kIdJumpHighHeight));
    EXPECT_FALSE(host.IsEnabled(kIdJumpFastSpeed));
    EXPECT_FALSE(host.IsEnabled(kIdJumpSlowSpeed));
    EXPECT_FALSE(host.IsEnabled(kIdJumpLowHeight));
    host.Pick(kIdJumpType, 2);
    EXPECT_TRUE(host.IsEnabled(kIdJumpLowHeight));
    ASSERT_TRUE(host.Ok());
    // The picked type comes first; the values behind it are defaults that went through the
    // controls untouched.
    EXPECT_EQ((std::vector<int32_t>{2, 100, 7, 0, 4}), m_Cmd.m_Params);
    EXPECT_EQ(1, m_Cmd.m_Parallel);
    EXPECT_EQ(1, m_Cmd.m_Time);
}

TEST_F(ShotFormsTest, ErasingBlocksDisablesTheBlockRowsAndKeepsTheirValues)
{
    cFormHost& host = Open(13, kBlockSummonTemplate);
    EXPECT_EQ((std::vector<std::string>{"001 土", "002 草"}), host.Items(kIdSummonEntry));
    host.Pick(kIdSummonEntry, 1);
    // Erasing needs no block to place, so the palette, the block and both failure boxes are
    // closed.
    host.Pick(kIdSummonMode, 1);  // ブロックを消す
    for (uint16_t id : {kIdSummonPalette, kIdSummonEntry, kIdSummonFailOnHero, kIdSummonFailOnEnemy}) {
        EXPECT_FALSE(host.IsEnabled(id)) << id;
    }
    // The mode has to change before the palette can be picked, because Pick expects an enabled
    // combo. The new palette then replaces the block list with the stage's.
    host.Pick(kIdSummonMode, 2);
    host.Pick(kIdSummonPalette, 1);  // the stage's blocks
    EXPECT_EQ(std::vector<std::string>{"001 石"}, host.Items(kIdSummonEntry));
    // Back to erasing before OK, so that the palette and block checked below are stored from
    // closed controls.
    host.Pick(kIdSummonMode, 1);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(1, m_Cmd.GetShot()->m_BlockOp);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_SummonPalette);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_SummonNo);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_FailOnEnemy);
    EXPECT_EQ(0, m_Cmd.GetShot()->m_FailOnHero);
}

// The faction number opens only with mode 2, and the range only with its own box, which is checked
// on a new command.
TEST_F(ShotFormsTest, TheCharacterSummonsLifetimeAndFaction)
{
    cFormHost& host = Open(14, kCharaSummonTemplate);
    EXPECT_EQ("100", host.EditText(kIdSummonRange));
    EXPECT_TRUE(host.IsEnabled(kIdSummonRange));
    EXPECT_FALSE(host.IsEnabled(kIdShotFaction));
    host.Pick(kIdSummonMode, 2);  // 番号で指定
    EXPECT_TRUE(host.IsEnabled(kIdShotFaction));
    host.Type(kIdShotFaction, "8");
    host.Click(kIdSummonUseRange);
    EXPECT_FALSE(host.IsEnabled(kIdSummonRange));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(8, m_Cmd.GetShot()->m_Faction);
    EXPECT_EQ(0, m_Cmd.GetShot()->m_UseRange);
    // The closed range still stores its 100; m_UseRange at 0 is what tells that it does not apply,
    // so checking the box again later finds the old distance.
    EXPECT_EQ(100, m_Cmd.GetShot()->m_Range);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_ZeroScore);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_SummonNo);
}

}  // namespace
