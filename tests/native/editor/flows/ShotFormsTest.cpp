// The jump, shot, sword and summon dialogs: defaults, the formation and
// movement-type parameter rows, the enabling rules, the palettes offered,
// the sword's time and the shot graphic's chooser and preview.

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "editor/flows/CommandForms.h"

namespace {

using ShotFormsTest = cFlowFixture;

TEST_F(ShotFormsTest, ANewShotStartsWithItsDefaults)
{
    cFormHost& host = Open(11, 209);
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

TEST_F(ShotFormsTest, ChangingTheFormationLoadsItsDefaultsAndSetsTheAimingBox)
{
    cFormHost& host = Open(11, 209);
    EXPECT_EQ("間隔(hbl)", host.Label(1151));
    EXPECT_TRUE(host.IsEnabled(1041));
    EXPECT_FALSE(host.IsEnabled(1042));
    EXPECT_FALSE(host.IsEnabled(1043));
    EXPECT_EQ("", host.Label(1152));
    host.Type(1041, "12");
    host.Pick(12641, 3);  // 落雷
    EXPECT_EQ("0", host.EditText(1041));
    EXPECT_EQ("1", host.EditText(1042));
    EXPECT_EQ("0", host.EditText(1043));
    EXPECT_EQ(50, host.EditMax(1042));
    EXPECT_FALSE(host.IsEnabled(1063));
    EXPECT_EQ(1, host.Check(1063));
    EXPECT_FALSE(host.IsEnabled(1062));
    host.Pick(12641, 0);  // 直進A
    EXPECT_EQ("0", host.EditText(1041));
    EXPECT_TRUE(host.IsEnabled(1063));
    EXPECT_EQ(1, host.Check(1063));
    EXPECT_TRUE(host.IsEnabled(1062));
    host.Pick(12641, 4);  // 爆発: nothing to aim
    EXPECT_EQ(0, host.Check(1063));
    EXPECT_FALSE(host.IsEnabled(1041));
}

TEST_F(ShotFormsTest, AnExistingShotKeepsItsParametersUntilTheFormationOrMovementChanges)
{
    m_Cmd = Command(11);
    cEdShot& shot = *m_Cmd.CreateShot();
    shot.m_Formation = 2;  // 拡散
    shot.m_FormParam[0] = 90;
    shot.m_MoveType = 8;  // ウェーブ
    shot.m_MoveParam[0] = 50;
    shot.m_MoveParam[2] = 200;
    cFormHost& host = OpenExisting(209);
    EXPECT_EQ("90", host.EditText(1041));
    EXPECT_EQ("50", host.EditText(1044));
    EXPECT_EQ("200", host.EditText(1060));
    host.Pick(1265, 1);  // 主人公を狙う
    EXPECT_EQ("0", host.EditText(1044));
    EXPECT_EQ("0", host.EditText(1058));  // unused, kept
    EXPECT_FALSE(host.IsEnabled(1058));
    host.Pick(1265, 8);  // back to ウェーブ: its defaults
    EXPECT_EQ("4", host.EditText(1044));
    EXPECT_EQ("4", host.EditText(1058));
    EXPECT_EQ("0", host.EditText(1060));
    EXPECT_EQ(100, host.EditMax(1044));
    EXPECT_EQ(100, host.EditMax(1058));
    EXPECT_EQ(359, host.EditMax(1060));
    EXPECT_EQ("波の速度", host.Label(1155));
}

TEST_F(ShotFormsTest, TheShotsSwitchesEnableTheirValues)
{
    cFormHost& host = Open(11, 209);
    EXPECT_FALSE(host.IsEnabled(1261));
    host.Click(1148);
    EXPECT_TRUE(host.IsEnabled(1261));
    for (uint16_t check : {1177, 1176, 1393, 1146}) {
        host.Click(check);
    }
    for (uint16_t id : {1126, 1129, 1122, 11240, 1157, 1394, 11241, 1124}) {
        EXPECT_TRUE(host.IsEnabled(id)) << id;
    }
    EXPECT_FALSE(host.IsEnabled(12640));
    host.Pick(1270, 2);  // ステージパレット
    EXPECT_EQ(std::vector<std::string>{"001 鍵"}, host.Items(12640));
    host.Pick(12640, 0);
    host.Pick(1266, 2);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(2, m_Cmd.GetShot()->m_ItemPalette);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_ItemNo);
    EXPECT_EQ(3, m_Cmd.GetShot()->m_Giant);
}

TEST_F(ShotFormsTest, TheGraphicIsChosenFromTheShotSheetAndPreviewedAsTyped)
{
    cFormHost& host = Open(11, 209);
    EXPECT_EQ("shot 1070 1", host.Drawn().back());
    m_Services.m_Cell = 0;
    host.Click(1446);
    EXPECT_EQ(std::vector<int32_t>{3}, m_Services.m_ChosenKinds);
    EXPECT_EQ("0", host.EditText(1036));
    EXPECT_EQ("shot 1070 0", host.Drawn().back());
    host.Type(1036, "200");
    EXPECT_EQ("119", host.EditText(1036));
    m_Services.m_Cell = -1;  // the chooser closed without a click
    host.Click(1446);
    EXPECT_EQ("119", host.EditText(1036));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(119, m_Cmd.GetShot()->m_GraphicNo);
}

TEST_F(ShotFormsTest, ACommonPaletteEntryOffersNoStagePalette)
{
    sFlowEnv env = Env();
    env.EditContext = 2;
    cFormHost& shot = OpenWith(env, 11, 209);
    EXPECT_EQ((std::vector<std::string>{"なし", "コモンパレット"}), std::vector<std::string>(shot.Items(1270)));
    cFormHost& summon = OpenWith(env, 14, 256);
    EXPECT_EQ(std::vector<std::string>{"コモンパレット"}, summon.Items(1379));
}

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
    cFormHost& host = Open(12, 224);
    EXPECT_FALSE(host.IsEnabled(1113));
    EXPECT_EQ("12", host.EditText(1113));
    host.Pick(1221, 1);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(9999, m_Cmd.m_Time);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_MoveType);
    EXPECT_EQ(10, m_Cmd.GetShot()->m_Power);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_PierceChara);
}

TEST_F(ShotFormsTest, AJumpOfAFixedHeightEnablesOnlyTheHighestJump)
{
    cFormHost& host = Open(10, 243);
    EXPECT_TRUE(host.IsEnabled(1305));
    EXPECT_FALSE(host.IsEnabled(1309));
    EXPECT_FALSE(host.IsEnabled(1311));
    EXPECT_FALSE(host.IsEnabled(1307));
    host.Pick(1178, 2);
    EXPECT_TRUE(host.IsEnabled(1307));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ((std::vector<int32_t>{2, 100, 7, 0, 4}), m_Cmd.m_Params);
    EXPECT_EQ(1, m_Cmd.m_Parallel);
    EXPECT_EQ(1, m_Cmd.m_Time);
}

TEST_F(ShotFormsTest, ErasingBlocksDisablesTheBlockRowsAndKeepsTheirValues)
{
    cFormHost& host = Open(13, 258);
    EXPECT_EQ((std::vector<std::string>{"001 土", "002 草"}), host.Items(1385));
    host.Pick(1385, 1);
    host.Pick(1129, 1);  // ブロックを消す
    for (uint16_t id : {1379, 1385, 1054, 1057}) {
        EXPECT_FALSE(host.IsEnabled(id)) << id;
    }
    host.Pick(1129, 2);
    host.Pick(1379, 1);  // the stage's blocks
    EXPECT_EQ(std::vector<std::string>{"001 石"}, host.Items(1385));
    host.Pick(1129, 1);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(1, m_Cmd.GetShot()->m_BlockOp);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_SummonPalette);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_SummonNo);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_FailOnEnemy);
    EXPECT_EQ(0, m_Cmd.GetShot()->m_FailOnHero);
}

TEST_F(ShotFormsTest, TheCharacterSummonsLifetimeAndFaction)
{
    cFormHost& host = Open(14, 256);
    EXPECT_EQ("100", host.EditText(1394));
    EXPECT_TRUE(host.IsEnabled(1394));
    EXPECT_FALSE(host.IsEnabled(1261));
    host.Pick(1129, 2);  // 番号で指定
    EXPECT_TRUE(host.IsEnabled(1261));
    host.Type(1261, "8");
    host.Click(1393);
    EXPECT_FALSE(host.IsEnabled(1394));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(8, m_Cmd.GetShot()->m_Faction);
    EXPECT_EQ(0, m_Cmd.GetShot()->m_UseRange);
    EXPECT_EQ(100, m_Cmd.GetShot()->m_Range);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_ZeroScore);
    EXPECT_EQ(1, m_Cmd.GetShot()->m_SummonNo);
}

}  // namespace
