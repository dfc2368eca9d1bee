// The presentation dialogs: graphic change with its preview, the database
// lists and what they store, effect and picture enabling, the screen
// colour, and the music tried in the dialog.

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "editor/flows/CommandForms.h"

namespace {

using PresentFormsTest = cFlowFixture;

TEST_F(PresentFormsTest, EveryNewPresentationTakesNoTimeAndRunsInParallel)
{
    for (auto [kind, code] : {std::pair{25, 232}, {26, 230}, {27, 227}, {29, 213}, {30, 231}, {32, 238}, {33, 240},
                              {34, 228}, {35, 229}}) {
        cFormHost& host = Open(kind, code);
        ASSERT_TRUE(host.Ok()) << code;
        EXPECT_EQ(0, m_Cmd.m_Time) << code;
        EXPECT_EQ(1, m_Cmd.m_Parallel) << code;
    }
}

TEST_F(PresentFormsTest, TheGraphicNumbersRangeFollowsItsKind)
{
    cFormHost& host = Open(25, 232);
    EXPECT_EQ("キャラ", host.SelectedText(1254));
    EXPECT_TRUE(host.IsEnabled(1038));
    EXPECT_EQ(19, host.EditMax(1038));
    EXPECT_EQ("graphic 1070 1 1 0", host.Drawn().back());
    host.Type(1038, "-7");
    host.Pick(1254, 4);  // 専用bmp, 4 rows in the table
    EXPECT_EQ(1, host.EditMin(1036));
    EXPECT_EQ(3, host.EditMax(1036));
    EXPECT_EQ(239, host.EditMax(1038));
    EXPECT_FALSE(host.IsEnabled(1446));
    host.Type(1036, "9");
    EXPECT_EQ("3", host.EditText(1036));
    host.Pick(1254, 0);  // ブロック
    EXPECT_FALSE(host.IsEnabled(1038));
    EXPECT_EQ("-7", host.EditText(1038));
    EXPECT_EQ(119, host.EditMax(1036));
    EXPECT_EQ("graphic 1070 0 3 -7", host.Drawn().back());
    m_Services.m_Cell = 40;
    host.Click(1446);
    EXPECT_EQ(std::vector<int32_t>{0}, m_Services.m_ChosenKinds);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ((std::vector<int32_t>{0, 40, -7}), m_Cmd.m_Params);
}

TEST_F(PresentFormsTest, TheDatabaseListsStoreTheirRows)
{
    cFormHost& sets = Open(26, 230);
    EXPECT_EQ((std::vector<std::string>{"001 基本", "002 飛ぶ"}), sets.Items(1223));
    EXPECT_EQ("001 基本", sets.SelectedText(1223));
    ASSERT_TRUE(sets.Ok());
    EXPECT_EQ(0, m_Cmd.m_Params[0]);

    cFormHost& animes = Open(27, 227);
    EXPECT_EQ((std::vector<std::string>{"001 歩く", "002 長い"}), animes.Items(1263));
    EXPECT_EQ("001 歩く", animes.SelectedText(1263));
    ASSERT_TRUE(animes.Ok());
    EXPECT_EQ(1, m_Cmd.m_Params[0]);

    cFormHost& sounds = Open(34, 228);
    EXPECT_EQ(std::vector<std::string>{"001 ジャンプ音"}, sounds.Items(1131));
    sounds.Pick(1131, 0);
    EXPECT_EQ(std::vector<int32_t>{1}, m_Services.m_Sounds);

    cFormHost& effects = Open(29, 213);
    EXPECT_EQ("なし", effects.Items(1264)[0]);
    EXPECT_EQ("001 点滅", effects.SelectedText(1264));
}

TEST_F(PresentFormsTest, AnEffectWithoutEffectDisablesTheRest)
{
    cFormHost& host = Open(28, 234);
    EXPECT_EQ("001 火花", host.SelectedText(1230));
    EXPECT_EQ("100", host.EditText(1208));
    EXPECT_EQ(0, host.Check(1231));
    EXPECT_FALSE(host.IsEnabled(1206));
    host.Pick(1232, 4);
    EXPECT_TRUE(host.IsEnabled(1206));
    host.Pick(1230, 0);  // エフェクトの消去
    for (uint16_t id : {1232, 1206, 1210, 1040, 1048, 1208, 1231}) {
        EXPECT_FALSE(host.IsEnabled(id)) << id;
    }
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(1, m_Cmd.m_Parallel);
    host.Pick(1230, 1);
    host.Click(1231);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(0, m_Cmd.m_Parallel);
}

TEST_F(PresentFormsTest, APictureShownUntilTheKeyPausesTheGame)
{
    cFormHost& host = Open(31, 233);
    EXPECT_FALSE(host.IsEnabled(1206));
    host.Pick(1232, 4);  // ステージ座標で指定
    EXPECT_TRUE(host.IsEnabled(1206));
    EXPECT_EQ(511, host.EditMax(1210));
    host.Pick(1233, 2);
    EXPECT_TRUE(host.IsEnabled(1113));
    host.Pick(1233, 0);
    EXPECT_FALSE(host.IsEnabled(1113));
    EXPECT_EQ(1, host.Check(1231));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(0, m_Cmd.m_Parallel);
    host.Pick(1234, 0);  // ピクチャーの消去
    for (uint16_t id : {1232, 1206, 1210, 1040, 1048, 1181, 1208, 1233, 1113, 1231}) {
        EXPECT_FALSE(host.IsEnabled(id)) << id;
    }
}

// A project without pictures or effects: a new command names no row that
// is not there, and a stored one keeps its row until another is picked.
TEST_F(PresentFormsTest, ANewCommandOfATableWithoutRowsStartsAtItsLeadingEntry)
{
    m_Db.m_cgPicture.resize(1);
    m_Db.m_cgEffect.resize(1);
    cFormHost& picture = Open(31, 233);
    EXPECT_EQ("ピクチャーの消去", picture.SelectedText(1234));
    EXPECT_FALSE(picture.IsEnabled(1232));
    ASSERT_TRUE(picture.Ok());
    EXPECT_EQ(0, m_Cmd.m_Params[0]);

    cFormHost& effect = Open(28, 234);
    EXPECT_EQ("エフェクトの消去", effect.SelectedText(1230));
    ASSERT_TRUE(effect.Ok());
    EXPECT_EQ(0, m_Cmd.m_Params[0]);

    m_Cmd = Command(31);
    m_Cmd.m_Params[0] = 1;
    cFormHost& stored = OpenExisting(233);
    ASSERT_TRUE(stored.Ok());
    EXPECT_EQ(1, m_Cmd.m_Params[0]);
}

TEST_F(PresentFormsTest, RestoringTheScreenColourDisablesTheColourAndTheFlashes)
{
    cFormHost& host = Open(32, 238);
    host.Slide(1245, 255);
    host.Slide(1247, 64);
    EXPECT_EQ("fill 1249 255 0 64", host.Drawn().back());
    EXPECT_FALSE(host.IsEnabled(1208));
    host.Click(1248);
    EXPECT_TRUE(host.IsEnabled(1208));
    host.Click(1241);
    EXPECT_FALSE(host.IsEnabled(1245));
    EXPECT_FALSE(host.IsEnabled(1248));
    EXPECT_EQ(0, host.Check(1248));
    EXPECT_FALSE(host.IsEnabled(1208));
    host.Click(1241);
    EXPECT_TRUE(host.IsEnabled(1245));
    EXPECT_FALSE(host.IsEnabled(1208));
    EXPECT_TRUE(host.IsEnabled(1113));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ((std::vector<int32_t>{255, 0, 64, 0, 0, 0, 0, 1}), m_Cmd.m_Params);
}

TEST_F(PresentFormsTest, MusicIsTriedInTheDialogAndStoppedWhenItCloses)
{
    cFormHost& host = Open(35, 229);
    EXPECT_EQ("BGMの停止", host.Items(11222)[0]);
    host.Click(1309);
    EXPECT_EQ(std::vector<int32_t>{1}, m_Services.m_Music);
    host.Pick(11222, 0);
    host.Click(1309);
    EXPECT_EQ(1u, m_Services.m_Music.size());
    host.Pick(11222, 1);
    m_Services.m_bMusicOk = false;
    host.Click(1309);
    EXPECT_EQ(std::vector<std::string>{"読み込み失敗！"}, m_Services.m_Errors);
    host.Cancel();
    EXPECT_EQ(1, m_Services.m_Stops);
    EXPECT_EQ(1, m_Cmd.m_Params[0]);  // Cancel stored nothing of the dialog
}

TEST_F(PresentFormsTest, TheBackgroundLayerAndItsShowMode)
{
    cFormHost& host = Open(33, 240);
    EXPECT_EQ("1", host.EditText(1259));
    host.Type(1259, "12");
    host.Pick(1261, 2);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ((std::vector<int32_t>{8, 2}), m_Cmd.m_Params);
}

}  // namespace
