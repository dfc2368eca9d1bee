// The stage editor's new stage dialog and stage options dialog on the
// bundled project, filled in and confirmed as a user would (the editor
// is brought to the foreground with SetForegroundWindow for its keys);
// what they did is read back from the saved stage file.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <commctrl.h>

#include "data/project/Palette.h"
#include "data/stage/Stage.h"
#include "framework/win32/WideText.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

const char kStageName[] = "World1-1.stg4_533";
enum : WPARAM { kNewStageCmd = 40079, kStageOptionsCmd = 40085, kStageSettingsCmd = 40013 };
constexpr int kOkId = 1000;  // the dialogs' OK button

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

    PostMessageW(hEditor, WM_COMMAND, kStageOptionsCmd, 0);
    HWND hDialog = editor.WaitForBox("ステージオプション");
    ASSERT_TRUE(hDialog);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hDialog, 1006)));
    EXPECT_FALSE(IsWindowEnabled(hEditor));
    SetItemText(hDialog, 1036, "12");  // beyond 9
    SelectComboItem(hDialog, 1288, 1);
    EXPECT_EQ(1, SendWithTimeout(GetDlgItem(hDialog, 1288), CB_GETCURSEL, 0, 0));
    PumpFor(500);  // painted
    SaveScreenshot("editor_stage_options");
    ClickButton(hDialog, kOkId);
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

    PostMessageW(hEditor, WM_COMMAND, kNewStageCmd, 0);
    HWND hDialog = editor.WaitForBox("ステージの新規作成");
    ASSERT_TRUE(hDialog);
    SetItemText(hDialog, 1247, "");
    SelectComboItem(hDialog, 1310, 3);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hDialog, 1311)));
    SelectComboItem(hDialog, 1310, 2);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDialog, 1311)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDialog, 1312)));
    PumpFor(500);
    SaveScreenshot("editor_new_stage");
    ClickButton(hDialog, kOkId);
    HWND hBox = editor.WaitForBox("新規作成の確認");
    ASSERT_TRUE(hBox);
    PostMessageW(hBox, WM_COMMAND, IDYES, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hEditor); }));
    hEditor = editor.WaitForStageEditor("Marrowquill4");
    ASSERT_TRUE(hEditor);
    EXPECT_EQ("Marrowquill4", TextOf(hEditor));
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
    PostMessageW(hEditor, WM_COMMAND, kStageSettingsCmd, 0);
    HWND hSheet = WaitForProcessWindow(editor.ProcessId(), L"#32770", "ステージの設定", false, 20000, true);
    ASSERT_TRUE(hSheet);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(hEditor); }));
    HWND hPage = reinterpret_cast<HWND>(SendWithTimeout(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    ASSERT_TRUE(hPage);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, 11214)));  // its limit is off
    PumpFor(500);
    SaveScreenshot("editor_stage_settings");

    // Cutting the left columns up to the player's: refused.
    const int32_t newWidth = width - px - 1;
    SelectComboItem(hPage, 1286, 1);
    SetItemText(hPage, 11210, std::to_string(newWidth));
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
    EXPECT_TRUE(WaitUntil([&] { return ItemText(hPage, 11210) == std::to_string(width); }));
    SelectComboItem(hPage, 1286, 0);
    SetItemText(hPage, 11210, std::to_string(newWidth));
    SetItemText(hPage, 1002, "テスト面");
    SendWithTimeout(GetDlgItem(hPage, 1269), BM_SETCHECK, BST_CHECKED, 0);
    SendWithTimeout(hPage, WM_COMMAND, MAKEWPARAM(1269, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hPage, 1269)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage, 1258)));
    SendWithTimeout(hSheet, PSM_SETCURSEL, 1, 0);
    PumpFor(500);
    SaveScreenshot("editor_stage_settings_advanced");

    // The collision boxes: the labels show the defaults; a box hidden in
    // play has no colour.
    SendWithTimeout(hSheet, PSM_SETCURSEL, 2, 0);
    HWND hBoxes = reinterpret_cast<HWND>(SendWithTimeout(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    ASSERT_TRUE(hBoxes);
    EXPECT_EQ("歩行時：対ブロック (16,24,下)", ItemText(hBoxes, 12862));
    EXPECT_EQ("対ショット (12,8)", ItemText(hBoxes, 1290));
    SelectComboItem(hBoxes, 1318, 1);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hBoxes, 1319)));
    SelectComboItem(hBoxes, 1318, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hBoxes, 1319)));
    SetItemText(hBoxes, 1312, "20");
    PumpFor(500);
    SaveScreenshot("editor_stage_settings_boxes");
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hSheet); }));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hEditor) && IsWindowEnabled(hEditor); }));

    editor.Keys({VK_CONTROL, 'S'});
    cStage saved;
    EXPECT_TRUE(WaitUntil([&] {
        return saved.Load(StagePath(kStageName)) == eLoadResult::Loaded && saved.m_Width == newWidth;
    }));
    EXPECT_EQ("テスト面", saved.m_Name);
    EXPECT_EQ(1, saved.m_bTimeLimit);
    EXPECT_EQ(20, saved.m_PlayerBlockHit[kHitWalkW]);
    EXPECT_EQ(0, saved.m_PlayerHitShow[0]);
    int32_t x = -1, y = -1;
    EXPECT_TRUE(saved.FindPlayer(x, y));
    EXPECT_EQ(px, x);
    CloseEditor(editor);
}

}  // namespace
