// The stage editor's new stage dialog, stage options dialog and stage
// settings sheet (with its background layers and music button) on the
// bundled project, filled in and confirmed as a user would (the editor is
// brought to the foreground with SetForegroundWindow for its keys); what
// they did is read back from the saved stage file.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <commctrl.h>

#include "data/project/Palette.h"
#include "data/stage/Stage.h"
#include "editor/stage/EditorIds.h"
#include "editor/stage/StageSettingsIds.h"
#include "framework/win32/Vox.h"
#include "framework/win32/WideText.h"
#include "support/OggBuilder.h"
#include "support/TestFiles.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {


void SelectComboItem(HWND hDialog, int id, int position)
{
    HWND hCombo = GetDlgItem(hDialog, id);
    SendWithTimeout(hCombo, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    SendWithTimeout(hDialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
}

void SetItemText(HWND hDialog, int id, const std::string& text)
{
    const std::wstring wide = Cp932ToWide(text);
    SendWithTimeout(GetDlgItem(hDialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

// An item's text, asked of the item itself (it lives in another process).
std::string ItemText(HWND hDialog, int id)
{
    wchar_t text[256] = {};
    SendWithTimeout(GetDlgItem(hDialog, id), WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return WideToCp932(text);
}

class StageDialogsTest : public cEditorProjectTest {
protected:
    std::string StagePath(const std::string& name) const { return m_Dir.File("data\\stg4\\" + name); }

    // The stage editor once the editor has started on the first stage;
    // null when it did not come.
    HWND StartEditor(cEditorProcess& editor)
    {
        return editor.Start(m_Dir.Path()) ? editor.WaitForStageEditor(kStageName) : nullptr;
    }

    // OK on the settings sheet, the stage editor back, then Ctrl+S; true
    // once the saved stage loads and meets the condition.
    bool ConfirmSheetAndSave(HWND hSheet, HWND hEditor, cStage& saved,
                             const std::function<bool(const cStage&)>& condition)
    {
        PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
        if (!WaitUntil([&] { return !IsWindow(hSheet); })) {
            return false;
        }
        EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hEditor) && IsWindowEnabled(hEditor); }));
        // The menu's save, as Ctrl+S gives it: a posted command needs no focus.
        PostMessageW(hEditor, WM_COMMAND, kMenuSave, 0);
        return WaitUntil([&] {
            return saved.Load(StagePath(kStageName)) == eLoadResult::Loaded && condition(saved);
        });
    }

    void CloseEditor(cEditorProcess& editor)
    {
        editor.Close();
        HWND hBox = editor.WaitForBox("終了確認");
        ASSERT_TRUE(hBox);
        PostMessageW(hBox, WM_COMMAND, IDYES, 0);
        ASSERT_TRUE(editor.WaitExit(10000));
    }
};

TEST_F(StageDialogsTest, TheStageOptionsSetTheUndoDepthThatIsSavedWithTheStage)
{
    cEditorProcess editor;
    HWND hEditor = StartEditor(editor);
    ASSERT_TRUE(hEditor);

    PostMessageW(hEditor, WM_COMMAND, kMenuStageOptions, 0);
    HWND hDialog = editor.WaitForBox("ステージオプション");
    ASSERT_TRUE(hDialog);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hDialog, kIdOptionHeader)));
    EXPECT_FALSE(IsWindowEnabled(hEditor));
    SetItemText(hDialog, kIdOptionDepth, "12");  // beyond 9
    SelectComboItem(hDialog, kIdOptionWheel, 1);
    EXPECT_EQ(1, SendWithTimeout(GetDlgItem(hDialog, kIdOptionWheel), CB_GETCURSEL, 0, 0));
    SaveScreenshot("editor_stage_options");
    ClickButton(hDialog, kIdOkButton);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hDialog); }));
    EXPECT_TRUE(IsWindowEnabled(hEditor));

    editor.Keys({VK_CONTROL, 'S'});
    EXPECT_TRUE(WaitUntil([&] {
        cStage stage;
        return stage.Load(StagePath(kStageName)) == eLoadResult::Loaded && stage.m_UndoDepth == 9;
    }));
    CloseEditor(editor);
}

TEST_F(StageDialogsTest, ANewStageTakesTheCommonPaletteAndIsSavedUnderANewName)
{
    cPalette common;
    ASSERT_EQ(eLoadResult::Loaded, common.Load(m_Dir.File("data\\CommonPalette.cplt4")));

    cEditorProcess editor;
    HWND hEditor = StartEditor(editor);
    ASSERT_TRUE(hEditor);

    PostMessageW(hEditor, WM_COMMAND, kMenuNewStage, 0);
    HWND hDialog = editor.WaitForBox("ステージの新規作成");
    ASSERT_TRUE(hDialog);
    SetItemText(hDialog, kIdNewStagePath, "");
    SelectComboItem(hDialog, kIdNewStagePalette, 3);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hDialog, kIdNewStagePaletteFile)));
    SelectComboItem(hDialog, kIdNewStagePalette, 2);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDialog, kIdNewStagePaletteFile)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDialog, kIdNewStagePaletteBrowse)));
    SaveScreenshot("editor_new_stage");
    ClickButton(hDialog, kIdOkButton);
    HWND hBox = editor.WaitForBox("新規作成の確認");
    ASSERT_TRUE(hBox);
    PostMessageW(hBox, WM_COMMAND, IDYES, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hEditor); }));
    hEditor = editor.WaitForStageEditor("Marrowquill4");
    ASSERT_TRUE(hEditor);
    EXPECT_EQ("Marrowquill4  新規ステージ", TextOf(hEditor));
    SaveScreenshot("editor_new_stage_made");

    editor.Keys({VK_CONTROL, 'S'});
    hBox = editor.WaitForBox("警告");  // no player yet
    ASSERT_TRUE(hBox);
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(editor.ChooseFile("保存先のファイルの選択", "New.stg4_533"));
    cStage made;
    ASSERT_TRUE(WaitUntil([&] { return made.Load(StagePath("New.stg4_533")) == eLoadResult::Loaded; }));
    EXPECT_EQ(20, made.m_Width);
    EXPECT_EQ(15, made.m_Height);
    EXPECT_EQ(common.m_BlockList.size(), made.m_PaletteBlocks.size());
    EXPECT_EQ(common.m_CharaList.size(), made.m_PaletteCharas.size());
    ASSERT_GE(made.m_PaletteBlocks.size(), 2u);
    EXPECT_EQ(0, made.m_PaletteBlocks[0].m_GraphicNo);
    EXPECT_EQ(common.m_BlockList[1].m_GraphicNo, made.m_PaletteBlocks[1].m_GraphicNo);
    CloseEditor(editor);
}

// The settings sheet refuses a size that would cut the player away, with
// a message; another size, the name and the time limit reach the file.
TEST_F(StageDialogsTest, TheStageSettingsResizeTheStageButNeverCutThePlayerAway)
{
    cStage stage;
    ASSERT_EQ(eLoadResult::Loaded, stage.Load(StagePath(kStageName)));
    int32_t px = 0, py = 0;
    ASSERT_TRUE(stage.FindPlayer(px, py));
    const int32_t width = stage.m_Width;
    ASSERT_GE(width - px - 1, 20) << "the player stands too far right for this test";

    cEditorProcess editor;
    HWND hEditor = StartEditor(editor);
    ASSERT_TRUE(hEditor);
    PostMessageW(hEditor, WM_COMMAND, kMenuStageSettings, 0);
    HWND hSheet = WaitForProcessWindow(editor.ProcessId(), L"#32770", "ステージの設定", false, 20000, true);
    ASSERT_TRUE(hSheet);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(hEditor); }));
    HWND hPage = reinterpret_cast<HWND>(SendWithTimeout(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    ASSERT_TRUE(hPage);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, kIdStageLimitLeftEdit)));  // its limit is off
    SaveScreenshot("editor_stage_settings");

    // Cutting the left columns up to the player's: refused.
    const int32_t newWidth = width - px - 1;
    SelectComboItem(hPage, kIdStageWidthDir, 1);
    SetItemText(hPage, kIdStageWidth, std::to_string(newWidth));
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);  // the apply shows a box
    HWND hBox = editor.WaitForBox("エラー");
    ASSERT_TRUE(hBox);
    const std::vector<std::string> texts = StaticTexts(hBox);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("主人公") != std::string::npos; }));
    SaveScreenshot("editor_stage_settings_refused");
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);

    // Cutting as many columns on the right: done. (The refused size went
    // back to the stage's own.)
    EXPECT_TRUE(WaitUntil([&] { return ItemText(hPage, kIdStageWidth) == std::to_string(width); }));
    SelectComboItem(hPage, kIdStageWidthDir, 0);
    SetItemText(hPage, kIdStageWidth, std::to_string(newWidth));
    SetItemText(hPage, kIdStageName, "テスト面");
    SendWithTimeout(GetDlgItem(hPage, kIdStageTimeLimitCheck), BM_SETCHECK, BST_CHECKED, 0);
    SendWithTimeout(hPage, WM_COMMAND, MAKEWPARAM(kIdStageTimeLimitCheck, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hPage, kIdStageTimeLimitCheck)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage, kIdStageTimeLimit)));
    SendWithTimeout(hSheet, PSM_SETCURSEL, 1, 0);
    SaveScreenshot("editor_stage_settings_advanced");

    // The collision boxes: the labels show the defaults; a box hidden in
    // play has no colour.
    SendWithTimeout(hSheet, PSM_SETCURSEL, 2, 0);
    HWND hBoxes = reinterpret_cast<HWND>(SendWithTimeout(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    ASSERT_TRUE(hBoxes);
    EXPECT_EQ("歩行時：対ブロック (16,24,下)", ItemText(hBoxes, kIdHitHeroBlockWalkLabel));
    EXPECT_EQ("対ショット (12,8)", ItemText(hBoxes, kIdHitHeroShotLabel));
    SelectComboItem(hBoxes, kIdHitShowBlock, 1);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hBoxes, kIdHitColourBlock)));
    SelectComboItem(hBoxes, kIdHitShowBlock, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hBoxes, kIdHitColourBlock)));
    SetItemText(hBoxes, kIdHitHeroBlockWalkWidth, "20");
    SaveScreenshot("editor_stage_settings_boxes");
    cStage saved;
    EXPECT_TRUE(ConfirmSheetAndSave(hSheet, hEditor, saved,
                                    [&](const cStage& s) { return s.m_Width == newWidth; }));
    EXPECT_EQ("テスト面", saved.m_Name);
    EXPECT_EQ(1, saved.m_bTimeLimit);
    EXPECT_EQ(20, saved.m_PlayerBlockHit[kHitWalkW]);
    EXPECT_EQ(0, saved.m_PlayerHitShow[0]);
    int32_t x = -1, y = -1;
    EXPECT_TRUE(saved.FindPlayer(x, y));
    EXPECT_EQ(px, x);
    CloseEditor(editor);
}

// A line of a list box of another process.
std::string ListLine(HWND hDialog, int id, int line)
{
    HWND hList = GetDlgItem(hDialog, id);
    const LRESULT length = SendMessageW(hList, LB_GETTEXTLEN, static_cast<WPARAM>(line), 0);
    if (length < 0 || length > 255) {
        return std::string();
    }
    wchar_t text[256] = {};
    SendMessageW(hList, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text));
    return WideToCp932(text);
}

void PostClick(HWND hDialog, int id)
{
    PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hDialog, id)));
}

void SetCheck(HWND hDialog, int id)
{
    SendMessageW(GetDlgItem(hDialog, id), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(hDialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hDialog, id)));
}

// The basic page of the stage settings, opened from the stage editor.
HWND OpenBasicPage(cEditorProcess& editor, HWND hEditor, HWND& hSheet)
{
    PostMessageW(hEditor, WM_COMMAND, kMenuStageSettings, 0);
    hSheet = WaitForProcessWindow(editor.ProcessId(), L"#32770", "ステージの設定", false, 20000, true);
    return hSheet ? reinterpret_cast<HWND>(SendMessageW(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) : nullptr;
}

// The editor started on the project's first stage, its stage settings
// opened: the basic page, or null when the editor or the sheet did not
// come.
HWND StartOnBasicPage(cEditorProcess& editor, const std::string& folder, HWND& hEditor, HWND& hSheet)
{
    hEditor = editor.Start(folder) ? editor.WaitForStageEditor(kStageName) : nullptr;
    return hEditor ? OpenBasicPage(editor, hEditor, hSheet) : nullptr;
}

// The layer dialog opened by a button of the basic page's background list.
HWND OpenLayerDialog(cEditorProcess& editor, HWND hPage, int button)
{
    PostClick(hPage, button);
    return editor.WaitForBox("背景");
}

// The stage settings sheet looked through page by page (its background
// layer opened in the layer dialog) and the stage options, each closed with
// OK with no edit, then the stage saved: once the editor has ended, the
// project's files keep every byte.
TEST_F(StageDialogsTest, OkWithoutAnEditChangesNoByteOfTheProject)
{
    const auto before = FolderFiles(m_Dir.File("data"));
    cEditorProcess editor;
    HWND hEditor = nullptr;
    HWND hSheet = nullptr;
    HWND hPage = StartOnBasicPage(editor, m_Dir.Path(), hEditor, hSheet);
    ASSERT_TRUE(hPage);
    // The bundled stage has one background layer, the current one.
    HWND hLayer = OpenLayerDialog(editor, hPage, kIdStageBackEdit);
    ASSERT_TRUE(hLayer);
    PostClick(hLayer, kIdOkButton);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hLayer); }));
    HWND hTabs = reinterpret_cast<HWND>(SendWithTimeout(hSheet, PSM_GETTABCONTROL, 0, 0));
    const int pages = static_cast<int>(SendWithTimeout(hTabs, TCM_GETITEMCOUNT, 0, 0));
    EXPECT_EQ(3, pages);
    for (int page = 0; page < pages; ++page) {
        SendWithTimeout(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(page), 0);
    }
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hSheet); }));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(hEditor) && IsWindowEnabled(hEditor); }));

    PostMessageW(hEditor, WM_COMMAND, kMenuStageOptions, 0);
    HWND hDialog = editor.WaitForBox("ステージオプション");
    ASSERT_TRUE(hDialog);
    ClickButton(hDialog, kIdOkButton);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hDialog) && IsWindowEnabled(hEditor); }));
    PostMessageW(hEditor, WM_COMMAND, kMenuSave, 0);
    CloseEditor(editor);
    EXPECT_EQ(std::vector<std::string>{}, ChangedFiles(before, FolderFiles(m_Dir.File("data"))));
}

// The background list of the basic page: the first layer edited in the
// layer dialog (filled with colour 100), a layer inserted; applied, saved,
// and shown so when the sheet opens again.
TEST_F(StageDialogsTest, BackgroundLayersEditedInTheSettingsAreSavedAndShownAgain)
{
    cStage stage;
    ASSERT_EQ(eLoadResult::Loaded, stage.Load(StagePath(kStageName)));
    const size_t layers = stage.m_BackList.size();
    ASSERT_GE(layers, 1u);
    ASSERT_LT(layers, 8u);
    cEditorProcess editor;
    HWND hEditor = nullptr;
    HWND hSheet = nullptr;
    HWND hPage = StartOnBasicPage(editor, m_Dir.Path(), hEditor, hSheet);
    ASSERT_TRUE(hPage);

    HWND hLayer = OpenLayerDialog(editor, hPage, kIdStageBackEdit);
    ASSERT_TRUE(hLayer);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hLayer, kIdBackColour)) && IsDlgButtonChecked(hLayer, kIdBackUseColour) == BST_UNCHECKED);
    SetCheck(hLayer, kIdBackUseColour);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hLayer, kIdBackColour)));
    for (int id : {kIdBackPicture, kIdBackBrowse, kIdBackSpeedX, kIdBackAutoX, kIdBackSpeedY, kIdBackAutoY}) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hLayer, id))) << id;
    }
    SetItemText(hLayer, kIdBackColour, "100");
    SaveScreenshot("editor_stage_back_layer");
    PostClick(hLayer, kIdOkButton);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hLayer); }));
    EXPECT_NE(std::string::npos, ListLine(hPage, kIdStageBackList, 0).find("色番号100")) << ListLine(hPage, kIdStageBackList, 0);

    hLayer = OpenLayerDialog(editor, hPage, kIdStageBackInsert);  // before the current (first) layer
    ASSERT_TRUE(hLayer);
    PostClick(hLayer, kIdOkButton);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hLayer); }));
    SaveScreenshot("editor_stage_back_list");
    cStage saved;
    ASSERT_TRUE(ConfirmSheetAndSave(hSheet, hEditor, saved,
                                    [&](const cStage& s) { return s.m_BackList.size() == layers + 1; }));
    EXPECT_EQ(0, saved.m_BackList[0].m_bUseColor);
    EXPECT_EQ(1, saved.m_BackList[1].m_bUseColor);
    EXPECT_EQ(100, saved.m_BackList[1].m_ColorNo);
    EXPECT_EQ(stage.m_BackList[0].m_Picture, saved.m_BackList[1].m_Picture);

    hPage = OpenBasicPage(editor, hEditor, hSheet);
    ASSERT_TRUE(hPage);
    EXPECT_NE(std::string::npos, ListLine(hPage, kIdStageBackList, 1).find("色番号100")) << ListLine(hPage, kIdStageBackList, 1);
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hSheet); }));
    CloseEditor(editor);
}

// "再生" plays the chosen tune; one whose file is missing or damaged is
// reported with the file and the reason.
TEST_F(StageDialogsTest, TheMusicButtonPlaysTheChosenTuneAndReportsOneThatCannotBePlayed)
{
    const std::string tune = m_Dir.File("bgm\\Stage.ogg");
    DeleteFileW(Cp932ToWide(tune).c_str());
    cEditorProcess editor;
    HWND hEditor = nullptr;
    HWND hSheet = nullptr;
    HWND hPage = StartOnBasicPage(editor, m_Dir.Path(), hEditor, hSheet);
    ASSERT_TRUE(hPage);
    SelectComboItem(hPage, kIdStageMusic, 2);  // "002:ステージ", bgm\Stage.ogg

    const std::vector<uint8_t> damaged =
        MakeHostileOgg(eHostileOgg::CommentCountWraps, ReadFileBytes(WideToCp932(ProgramFolder()) + kToneStereoOgg));
    ASSERT_FALSE(damaged.empty());
    for (const char* reason : {"ファイルがないか、読めません", "Vorbisのコメントヘッダが壊れています"}) {
        PostClick(hPage, kIdStagePlayMusic);
        HWND hBox = editor.WaitForBox("エラー");
        ASSERT_TRUE(hBox) << reason;
        std::string text;
        for (const std::string& line : StaticTexts(hBox)) {
            text += line;
        }
        EXPECT_EQ(std::string("読み込み失敗！\nbgm\\Stage.ogg\n") + reason, text);
        PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hBox); }));
        ASSERT_TRUE(WriteFileBytes(tune, damaged));
    }

    const std::string ogg = WideToCp932(ProgramFolder()) + "Short.ogg";
    ASSERT_TRUE(CopyFileW(Cp932ToWide(ogg).c_str(), Cp932ToWide(tune).c_str(), FALSE));
    PostClick(hPage, kIdStagePlayMusic);
    EXPECT_FALSE(editor.WaitForBox("エラー", 3000));
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hSheet); }));
    CloseEditor(editor);
}

// Typed by keys into a field of a page: the field's text selected whole,
// then the characters.
void TypeByKeys(HWND hSheet, HWND hPage, int id, const std::string& text)
{
    ClickItem(hPage, static_cast<uint16_t>(id));
    KeysTo(hSheet, {VK_END});
    KeysTo(hSheet, {VK_SHIFT, VK_HOME});
    for (char c : text) {
        KeysTo(hSheet, {static_cast<BYTE>(c == '.' ? VK_OEM_PERIOD : c)});
    }
}

// The memory the size in the basic page's fields takes, as its estimate
// shows it (its second line, the limit, follows the free memory).
std::string MemoryUsed(HWND hPage)
{
    const std::string text = ItemText(hPage, kIdStageMemoryText);
    return text.substr(0, text.find('\r'));
}

// A number beyond a field's range is corrected at once; one short of it
// (which more digits may bring into it) stays as typed until the field is
// left, and then shows what OK stores (the memory estimate with it): no
// correction is made unseen.
TEST_F(StageDialogsTest, NumbersOutsideTheirRangeAreCorrectedInTheirFields)
{
    cEditorProcess editor;
    HWND hEditor = nullptr;
    HWND hSheet = nullptr;
    HWND hPage = StartOnBasicPage(editor, m_Dir.Path(), hEditor, hSheet);
    ASSERT_TRUE(hPage);
    const std::string width = ItemText(hPage, kIdStageWidth);
    const std::string height = ItemText(hPage, kIdStageHeight);
    TypeByKeys(hSheet, hPage, kIdStageHeight, "15");
    const std::string estimate15 = MemoryUsed(hPage);

    TypeByKeys(hSheet, hPage, kIdStageHeight, "5");
    EXPECT_TRUE(WaitUntil([&] { return ItemText(hPage, kIdStageHeight) == "5"; }));
    ClickItem(hPage, kIdStageName);
    EXPECT_TRUE(WaitUntil([&] { return ItemText(hPage, kIdStageHeight) == "15"; })) << ItemText(hPage, kIdStageHeight);
    EXPECT_EQ(estimate15, MemoryUsed(hPage)) << "the estimate follows the height shown";
    SaveScreenshot("editor_stage_settings_height_corrected");
    TypeByKeys(hSheet, hPage, kIdStageWidth, "999");
    EXPECT_TRUE(WaitUntil([&] { return ItemText(hPage, kIdStageWidth) == "512"; })) << ItemText(hPage, kIdStageWidth);
    TypeByKeys(hSheet, hPage, kIdStageWidth, width);
    TypeByKeys(hSheet, hPage, kIdStageHeight, height);
    TypeByKeys(hSheet, hPage, kIdStageGravity, "0.5");  // 0 is below 0.1
    EXPECT_TRUE(WaitUntil([&] { return ItemText(hPage, kIdStageGravity) == "0.5"; }))
        << ItemText(hPage, kIdStageGravity);

    HWND hAdvanced = TurnToPage(hSheet, 1);
    ASSERT_TRUE(hAdvanced);
    TypeByKeys(hSheet, hAdvanced, kIdStageFrameRate, "90");  // 9 is below 30
    EXPECT_TRUE(WaitUntil([&] { return ItemText(hAdvanced, kIdStageFrameRate) == "90"; }))
        << ItemText(hAdvanced, kIdStageFrameRate);
    SaveScreenshot("editor_stage_settings_frame_rate");
    cStage saved;
    EXPECT_TRUE(ConfirmSheetAndSave(hSheet, hEditor, saved, [](const cStage& s) { return s.m_FrameRate == 90; }));
    EXPECT_DOUBLE_EQ(0.5, saved.m_Gravity);
    EXPECT_EQ(width, std::to_string(saved.m_Width));
    EXPECT_EQ(height, std::to_string(saved.m_Height));
    CloseEditor(editor);
}

// OK right after a number short of its range (Enter while the field still
// has it, or a click on OK that takes the focus from it) does not close the
// sheet with a value the user never saw: the field shows the corrected value
// first, a box says which field took which value instead of the one typed,
// the memory estimate is that of the value used, and the next OK stores it.
TEST_F(StageDialogsTest, OkRightAfterANumberShortOfItsRangeShowsTheCorrectionFirst)
{
    cEditorProcess editor;
    HWND hEditor = nullptr;
    HWND hSheet = nullptr;
    HWND hPage = StartOnBasicPage(editor, m_Dir.Path(), hEditor, hSheet);
    ASSERT_TRUE(hPage);
    // The memory a height of 15 takes (the one 5 is corrected to).
    TypeByKeys(hSheet, hPage, kIdStageHeight, "15");
    const std::string estimate15 = MemoryUsed(hPage);
    const auto heldWithHeight15 = [&](const char* shot) {
        HWND hBox = editor.WaitForBox("入力値の修正");
        EXPECT_TRUE(hBox);
        if (!hBox) {
            return false;
        }
        EXPECT_EQ("15", ItemText(hPage, kIdStageHeight));
        EXPECT_EQ(estimate15, MemoryUsed(hPage));
        const std::vector<std::string> texts = StaticTexts(hBox);
        EXPECT_EQ("「縦幅」の 5 は 15～512 の範囲にないため、15 にしました。\n"
                  "この値でよければ、もう一度 OK を押してください。",
                  texts.empty() ? std::string() : texts.back());
        SaveScreenshot(shot);
        PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(hBox); }));
        PumpFor(500);
        return IsWindow(hSheet) != FALSE;
    };

    TypeByKeys(hSheet, hPage, kIdStageHeight, "5");
    EXPECT_NE(estimate15, MemoryUsed(hPage)) << "the estimate of a height of 5";
    KeysTo(hSheet, {VK_RETURN});
    EXPECT_TRUE(heldWithHeight15("editor_stage_settings_enter_held"));
    TypeByKeys(hSheet, hPage, kIdStageHeight, "5");
    ClickItem(hSheet, IDOK);
    EXPECT_TRUE(heldWithHeight15("editor_stage_settings_ok_held"));

    cStage saved;
    EXPECT_TRUE(ConfirmSheetAndSave(hSheet, hEditor, saved, [](const cStage& s) { return s.m_Height == 15; }));
    CloseEditor(editor);
}

}  // namespace
