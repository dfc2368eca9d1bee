// The presentation dialogs: graphic change with its preview, the database
// lists and what they store, effect and picture enabling, the screen
// colour, and the music tried in the dialog.

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "editor/flows/CommandForms.h"
#include "editor/flows/FlowsIds.h"

namespace {

using PresentFormsTest = cFlowFixture;

// Kinds 28 and 31 are left out because their m_Parallel depends on the pause box; they have tests
// of their own below.
TEST_F(PresentFormsTest, EveryNewPresentationTakesNoTimeAndRunsInParallel)
{
    for (auto [kind, code] : {std::pair{25, kGraphicChangeTemplate}, {26, kBaseAnimeSetTemplate}, {27, kAnimeRunTemplate},
                              {29, kCharaEffectRunTemplate}, {30, kScrEffectRunTemplate}, {32, kScreenColorTemplate},
                              {33, kBackChangeTemplate}, {34, kSoundPlayTemplate}, {35, kBgmPlayTemplate}}) {
        cFormHost& host = Open(kind, code);
        ASSERT_TRUE(host.Ok()) << code;
        EXPECT_EQ(0, m_Cmd.m_Time) << code;
        EXPECT_EQ(1, m_Cmd.m_Parallel) << code;
    }
}

TEST_F(PresentFormsTest, TheGraphicNumbersRangeFollowsItsKind)
{
    cFormHost& host = Open(25, kGraphicChangeTemplate);
    EXPECT_EQ("キャラ", host.SelectedText(kIdGraphicChangeKind));
    EXPECT_TRUE(host.IsEnabled(kIdGraphicChangeShift));
    EXPECT_EQ(19, host.EditMax(kIdGraphicChangeShift));
    // The line holds control, kind, number and shift, and the last one drawn is the preview now
    // showing.
    EXPECT_EQ("graphic 1070 1 1 0", host.Drawn().back());
    host.Type(kIdGraphicChangeShift, "-7");
    host.Pick(kIdGraphicChangeKind, 4);  // 専用bmp, 4 rows in the table
    // Row 0 is not offered, so a table of 4 rows gives the range 1 to 3, and the 9 typed below
    // becomes 3.
    EXPECT_EQ(1, host.EditMin(kIdGraphicChangeNo));
    EXPECT_EQ(3, host.EditMax(kIdGraphicChangeNo));
    EXPECT_EQ(239, host.EditMax(kIdGraphicChangeShift));
    EXPECT_FALSE(host.IsEnabled(kIdGraphicChangeList));
    host.Type(kIdGraphicChangeNo, "9");
    EXPECT_EQ("3", host.EditText(kIdGraphicChangeNo));
    // Kind 0 closes the shift but leaves its text, and the -7 is still drawn and stored. The
    // number 3 also stays, as it fits the new range up to 119.
    host.Pick(kIdGraphicChangeKind, 0);  // ブロック
    EXPECT_FALSE(host.IsEnabled(kIdGraphicChangeShift));
    EXPECT_EQ("-7", host.EditText(kIdGraphicChangeShift));
    EXPECT_EQ(119, host.EditMax(kIdGraphicChangeNo));
    EXPECT_EQ("graphic 1070 0 3 -7", host.Drawn().back());
    // The cell the fake chooser will answer with; its usual -1 stands for no choice. The click
    // must ask for the kind now picked, 0, and put 40 in the number.
    m_Services.m_Cell = 40;
    host.Click(kIdGraphicChangeList);
    EXPECT_EQ(std::vector<int32_t>{0}, m_Services.m_ChosenKinds);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ((std::vector<int32_t>{0, 40, -7}), m_Cmd.m_Params);
}

// The lists number their entries alike but differ in what they store and in whether an entry
// stands before the first row, so a position is not a row number in general.
TEST_F(PresentFormsTest, TheDatabaseListsStoreTheirRows)
{
    cFormHost& sets = Open(26, kBaseAnimeSetTemplate);
    EXPECT_EQ((std::vector<std::string>{"001 基本", "002 飛ぶ"}), sets.Items(kIdAnimeSetRow));
    EXPECT_EQ("001 基本", sets.SelectedText(kIdAnimeSetRow));
    ASSERT_TRUE(sets.Ok());
    // The entry shown as 001 is stored as 0 here, while the animation list below stores 1 for its
    // own 001.
    EXPECT_EQ(0, m_Cmd.m_Params[0]);

    cFormHost& animes = Open(27, kAnimeRunTemplate);
    EXPECT_EQ((std::vector<std::string>{"001 歩く", "002 長い"}), animes.Items(kIdCmdAnime));
    EXPECT_EQ("001 歩く", animes.SelectedText(kIdCmdAnime));
    ASSERT_TRUE(animes.Ok());
    EXPECT_EQ(1, m_Cmd.m_Params[0]);

    cFormHost& sounds = Open(34, kSoundPlayTemplate);
    EXPECT_EQ(std::vector<std::string>{"001 ジャンプ音"}, sounds.Items(kIdCmdSound));
    // This list has no leading entry, so position 0 is row 1, and the preview has to get the row
    // and not the position.
    sounds.Pick(kIdCmdSound, 0);
    EXPECT_EQ(std::vector<int32_t>{1}, m_Services.m_Sounds);

    cFormHost& effects = Open(29, kCharaEffectRunTemplate);
    // Here "なし" takes position 0 and the first row comes second; a new command still starts on the
    // row.
    EXPECT_EQ("なし", effects.Items(kIdCharaEffectRow)[0]);
    EXPECT_EQ("001 点滅", effects.SelectedText(kIdCharaEffectRow));
}

// Position 0 of the effect list erases effects, which leaves place, offset, scale and pause
// without a meaning, so all of them are closed.
TEST_F(PresentFormsTest, AnEffectWithoutEffectDisablesTheRest)
{
    cFormHost& host = Open(28, kEffectRunTemplate);
    EXPECT_EQ("001 火花", host.SelectedText(kIdEffectRow));
    EXPECT_EQ("100", host.EditText(kIdPlaceScale));
    EXPECT_EQ(0, host.Check(kIdShowPause));
    EXPECT_FALSE(host.IsEnabled(kIdPlaceCellX));
    // Place 4 is the choice that opens the cell coordinates.
    host.Pick(kIdPlace, 4);
    EXPECT_TRUE(host.IsEnabled(kIdPlaceCellX));
    host.Pick(kIdEffectRow, 0);  // エフェクトの消去
    for (uint16_t id : {kIdPlace, kIdPlaceCellX, kIdPlaceCellY, kIdPlaceOffsetX, kIdPlaceOffsetY, kIdPlaceScale, kIdShowPause}) {
        EXPECT_FALSE(host.IsEnabled(id)) << id;
    }
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(1, m_Cmd.m_Parallel);
    // The host can be used again after OK. With the pause box checked, m_Parallel turns from 1 to
    // 0: a command that pauses the game does not run beside the others.
    host.Pick(kIdEffectRow, 1);
    host.Click(kIdShowPause);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(0, m_Cmd.m_Parallel);
}

// The duration decides about the time and the pause box: 2 opens the time, and 0 closes it and
// leaves the pause checked, which stores m_Parallel as 0.
TEST_F(PresentFormsTest, APictureShownUntilTheKeyPausesTheGame)
{
    cFormHost& host = Open(31, kPictureTemplate);
    EXPECT_FALSE(host.IsEnabled(kIdPlaceCellX));
    host.Pick(kIdPlace, 4);  // ステージ座標で指定
    EXPECT_TRUE(host.IsEnabled(kIdPlaceCellX));
    EXPECT_EQ(511, host.EditMax(kIdPlaceCellY));
    host.Pick(kIdShowDuration, 2);
    EXPECT_TRUE(host.IsEnabled(kIdCmdTime));
    host.Pick(kIdShowDuration, 0);
    EXPECT_FALSE(host.IsEnabled(kIdCmdTime));
    EXPECT_EQ(1, host.Check(kIdShowPause));
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(0, m_Cmd.m_Parallel);
    // Erasing closes the duration, the time and the pause box as well, whatever the duration had
    // opened before.
    host.Pick(kIdPictureRow, 0);  // ピクチャーの消去
    for (uint16_t id : {kIdPlace, kIdPlaceCellX, kIdPlaceCellY, kIdPlaceOffsetX, kIdPlaceOffsetY, kIdPictureFront, kIdPlaceScale, kIdShowDuration, kIdCmdTime, kIdShowPause}) {
        EXPECT_FALSE(host.IsEnabled(id)) << id;
    }
}

// A project without pictures or effects: a new command names no row that
// is not there, and a stored one keeps its row until another is picked.
TEST_F(PresentFormsTest, ANewCommandOfATableWithoutRowsStartsAtItsLeadingEntry)
{
    // Only row 0 is left, and it is not a row to pick, so each list holds just its leading entry.
    // The new command has to start there with 0 and not with the usual first row.
    m_Db.m_cgPicture.resize(1);
    m_Db.m_cgEffect.resize(1);
    cFormHost& picture = Open(31, kPictureTemplate);
    EXPECT_EQ("ピクチャーの消去", picture.SelectedText(kIdPictureRow));
    EXPECT_FALSE(picture.IsEnabled(kIdPlace));
    ASSERT_TRUE(picture.Ok());
    EXPECT_EQ(0, m_Cmd.m_Params[0]);

    cFormHost& effect = Open(28, kEffectRunTemplate);
    EXPECT_EQ("エフェクトの消去", effect.SelectedText(kIdEffectRow));
    ASSERT_TRUE(effect.Ok());
    EXPECT_EQ(0, m_Cmd.m_Params[0]);

    m_Cmd = Command(31);
    // Row 1 lies past the end of the table. Store writes a combo's field only when an item is
    // selected, which is how the 1 can outlive an OK.
    m_Cmd.m_Params[0] = 1;
    cFormHost& stored = OpenExisting(kPictureTemplate);
    ASSERT_TRUE(stored.Ok());
    EXPECT_EQ(1, m_Cmd.m_Params[0]);
}

TEST_F(PresentFormsTest, RestoringTheScreenColourDisablesTheColourAndTheFlashes)
{
    cFormHost& host = Open(32, kScreenColorTemplate);
    host.Slide(kIdColourRedSlider, 255);
    host.Slide(kIdColourBlueSlider, 64);
    // Control, red, green and blue: the untouched green is still 0. Slide redraws without a
    // notification, so the preview follows from Draw alone.
    EXPECT_EQ("fill 1249 255 0 64", host.Drawn().back());
    EXPECT_FALSE(host.IsEnabled(kIdColourFlashCount));
    host.Click(kIdColourFlash);
    EXPECT_TRUE(host.IsEnabled(kIdColourFlashCount));
    // Restoring also unchecks the flash, and does not merely disable it.
    host.Click(kIdColourRestore);
    EXPECT_FALSE(host.IsEnabled(kIdColourRedSlider));
    EXPECT_FALSE(host.IsEnabled(kIdColourFlash));
    EXPECT_EQ(0, host.Check(kIdColourFlash));
    EXPECT_FALSE(host.IsEnabled(kIdColourFlashCount));
    // The second click opens the sliders and the flash box again, but the flash stays unchecked,
    // so its count remains closed.
    host.Click(kIdColourRestore);
    EXPECT_TRUE(host.IsEnabled(kIdColourRedSlider));
    EXPECT_FALSE(host.IsEnabled(kIdColourFlashCount));
    EXPECT_TRUE(host.IsEnabled(kIdCmdTime));
    ASSERT_TRUE(host.Ok());
    // The first three values are the slider positions; they came through the time the sliders were
    // disabled.
    EXPECT_EQ((std::vector<int32_t>{255, 0, 64, 0, 0, 0, 0, 1}), m_Cmd.m_Params);
}

TEST_F(PresentFormsTest, MusicIsTriedInTheDialogAndStoppedWhenItCloses)
{
    cFormHost& host = Open(35, kBgmPlayTemplate);
    EXPECT_EQ("BGMの停止", host.Items(kIdBgmRow)[0]);
    host.Click(kIdBgmPlay);
    EXPECT_EQ(std::vector<int32_t>{1}, m_Services.m_Music);
    // Row 0 is the entry that stops music, so the play button must not ask for it as a piece: the
    // list of played rows stays at one.
    host.Pick(kIdBgmRow, 0);
    host.Click(kIdBgmPlay);
    EXPECT_EQ(1u, m_Services.m_Music.size());
    host.Pick(kIdBgmRow, 1);
    // The fake still notes the row but answers false, and the form turns that into the error text.
    m_Services.m_bMusicOk = false;
    host.Click(kIdBgmPlay);
    EXPECT_EQ(std::vector<std::string>{"読み込み失敗！"}, m_Services.m_Errors);
    // Cancel reaches the form through BeforeEnd, so music tried in the dialog does not play on
    // after it.
    host.Cancel();
    EXPECT_EQ(1, m_Services.m_Stops);
    EXPECT_EQ(1, m_Cmd.m_Params[0]);  // Cancel stored nothing of the dialog
}

TEST_F(PresentFormsTest, TheBackgroundLayerAndItsShowMode)
{
    cFormHost& host = Open(33, kBackChangeTemplate);
    EXPECT_EQ("1", host.EditText(kIdBackNumber));
    host.Type(kIdBackNumber, "12");
    host.Pick(kIdBackShow, 2);
    ASSERT_TRUE(host.Ok());
    // The layer comes first and was limited from 12 to 8; the show mode follows with the picked
    // position.
    EXPECT_EQ((std::vector<int32_t>{8, 2}), m_Cmd.m_Params);
}

}  // namespace
