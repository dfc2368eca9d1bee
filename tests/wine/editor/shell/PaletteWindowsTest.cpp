// Editor.exe's six palette windows on the bundled project: each layer
// shows its common and its stage palette; an entry clicked in either
// becomes the pen the stage editor stamps; an entry copied from the common
// palette is appended to the stage palette through its pop-up commands;
// a right click opens an entry's data window; the 表示 menu hides them and
// the character group window.

#include <windows.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/PromptsIds.h"
#include "data/project/Palette.h"
#include "editor/stage/EditConfig.h"
#include "editor/stage/EditorIds.h"
#include "editor/stage/PaletteIds.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

// The index in both caption arrays is the layer number used throughout: 0 blocks, 1 characters, 2
// items. The same number is added to kBtnBlocks to switch the editor to that layer, so the order
// here has to match the order of those commands.
const char* const kCommonCaptions[] = {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット"};
const char* const kStageCaptions[] = {"[ステージ]ブロックパレット", "[ステージ]キャラパレット",
                                      "[ステージ]アイテムパレット"};

// A cell in stage coordinates. The editor's clicks count from the top left cell in view, so left
// and top are subtracted before each click: with left at 10, column 13 is clicked as 3.
struct sCell {
    int32_t X, Y;
};

// Cells of the first screen empty in every layer, away from the player.
std::vector<sCell> EmptyCells(const cStage& stage, int32_t left, int32_t top, size_t count)
{
    std::vector<sCell> cells;
    // Rows top + 1 to top + 13 and columns left + 1 to left + 18 are searched, cut off at the
    // stage's edges. A crowded screen can give fewer than count cells, so callers check the size
    // before indexing.
    for (int32_t y = top + 1; y < std::min(top + 14, stage.m_Height) && cells.size() < count; ++y) {
        for (int32_t x = left + 1; x < std::min(left + 19, stage.m_Width) && cells.size() < count; ++x) {
            if (IsEmptyCell(stage, x, y)) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

// The layers hold different record types, so each branch is cast to the shared base to give the
// conditional one type. The result refers into stage and is good only until that stage is loaded
// again or destroyed.
const cPaletteEntry& CellOf(const cStage& stage, int32_t layer, sCell cell)
{
    const size_t i = static_cast<size_t>(stage.CellIndex(cell.X, cell.Y));
    return layer == 0 ? static_cast<const cPaletteEntry&>(stage.m_BlockLayer[i])
           : layer == 1 ? static_cast<const cPaletteEntry&>(stage.m_CharaLayer[i])
                        : static_cast<const cPaletteEntry&>(stage.m_ItemLayer[i]);
}

// With pCommon given, the entry comes from the common palette and stage is not looked at; with
// null it comes from the stage's own palette.
const cPaletteEntry& EntryOf(const cStage& stage, const cPalette* pCommon, int32_t layer, size_t index)
{
    if (pCommon) {
        return layer == 0 ? static_cast<const cPaletteEntry&>(pCommon->m_BlockList.at(index))
               : layer == 1 ? static_cast<const cPaletteEntry&>(pCommon->m_CharaList.at(index))
                            : static_cast<const cPaletteEntry&>(pCommon->m_ItemList.at(index));
    }
    return layer == 0 ? static_cast<const cPaletteEntry&>(stage.m_PaletteBlocks.at(index))
           : layer == 1 ? static_cast<const cPaletteEntry&>(stage.m_PaletteCharas.at(index))
                        : static_cast<const cPaletteEntry&>(stage.m_PaletteItems.at(index));
}

// The size counts the empty entry 0 too, so it is also the index that the next appended entry
// gets.
size_t StagePaletteSize(const cStage& stage, int32_t layer)
{
    return layer == 0 ? stage.m_PaletteBlocks.size()
           : layer == 1 ? stage.m_PaletteCharas.size()
                        : stage.m_PaletteItems.size();
}

class PaletteWindowsTest : public cEditorProjectTest {
protected:
    // The stage is read before the editor starts, so m_Stage keeps the state from before a test's
    // edits. A failed ASSERT in the base SetUp leaves only that function, hence the check before
    // going on.
    void SetUp() override
    {
        cEditorProjectTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(eLoadResult::Loaded, m_Stage.Load(StagePath()));
        ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
        m_hEditor = m_Editor.WaitForStageEditor(kStageName);
        ASSERT_TRUE(m_hEditor);
    }
    // GoogleTest calls this after a failed SetUp as well, so it can run when the editor was never
    // started.
    void TearDown() override { m_Editor.Close(); }

    std::string StagePath() const { return m_Dir.File("data\\stg4\\" + std::string(kStageName)); }

    HWND PaletteWindow(const char* caption) { return m_Editor.WaitForBox(caption, 10000); }

    // Posting returns before the editor, another process, has handled the command; the pause gives
    // it time to act. Commands that open a dialog are posted directly in the tests, which then
    // wait for the dialog itself.
    void Command(HWND hWnd, WPARAM id)
    {
        PostMessageW(hWnd, WM_COMMAND, id, 0);
        PumpFor(300);
    }

    cStage m_Stage;
    cEditorProcess m_Editor;
    HWND m_hEditor = nullptr;
};

TEST_F(PaletteWindowsTest, EachPaletteGivesThePenItsEntryAndTheStageKeepsWhatWasStamped)
{
    int32_t left = 0, top = 0;
    PickCells(m_Stage, left, top);
    // Two cells for each layer: cells[layer * 2] takes the stamp from the common palette and the
    // next one that from the stage palette, so characters use cells 2 and 3.
    const std::vector<sCell> cells = EmptyCells(m_Stage, left, top, 6);
    ASSERT_EQ(6u, cells.size());
    size_t appended[3] = {};

    for (int32_t layer = 0; layer < 3; ++layer) {
        Command(m_hEditor, kBtnBlocks + layer);
        HWND hCommon = PaletteWindow(kCommonCaptions[layer]);
        HWND hStage = PaletteWindow(kStageCaptions[layer]);
        ASSERT_TRUE(hCommon) << layer;
        ASSERT_TRUE(hStage) << layer;
        for (int32_t other = 0; other < 3; ++other) {
            if (other != layer) {
                // Absence can only be shown by letting the wait run out, so it is kept short; the
                // right layer's windows have already been found by then.
                EXPECT_FALSE(m_Editor.WaitForBox(kCommonCaptions[other], 200)) << other;
            }
        }

        // Entry 1 of the common palette, stamped.
        m_Editor.ClickAt(hCommon, PaletteEntryPoint(hCommon, 1), false);
        // The pen is whatever was clicked last in either palette, so each stamp has to follow its
        // own pick directly.
        m_Editor.LeftClick(cells[layer * 2].X - left, cells[layer * 2].Y - top);

        // Common entry 2 copied and appended to the stage palette, then
        // picked there and stamped.
        Command(hCommon, kBtnRightMenu);
        // This click selects the entry that the copy command below works on. The pop-up commands
        // are posted without opening the menu: the copy goes to the common window, the append to
        // the stage window.
        m_Editor.ClickAt(hCommon, PaletteEntryPoint(hCommon, 2), false);
        Command(hCommon, kPopCopy);
        Command(hStage, kPopAppendCopy);
        // m_Stage still has the size from before the append, which is the index of the new entry:
        // a palette of 5 entries, 0 to 4, gets the copy at 5.
        appended[layer] = StagePaletteSize(m_Stage, layer);
        m_Editor.ClickAt(hStage, PaletteEntryPoint(hStage, static_cast<int32_t>(appended[layer])), false);
        SaveScreenshot(("editor_palettes_layer" + std::to_string(layer)).c_str());
        m_Editor.LeftClick(cells[layer * 2 + 1].X - left, cells[layer * 2 + 1].Y - top);
        // Leaves menu mode again, so that the next layer starts with right clicks opening the data
        // window.
        Command(hCommon, kBtnRightEdit);
    }

    m_Editor.Keys({VK_CONTROL, 'S'});
    cStage saved;
    cPalette common;
    // The editor writes the file in its own time, so it is read until it loads with the longer
    // item palette. Items are the last layer edited, and the file from before the save still has
    // the old size.
    ASSERT_TRUE(WaitUntil([&] {
        return saved.Load(StagePath()) == eLoadResult::Loaded &&
               StagePaletteSize(saved, 2) == appended[2] + 1;
    }));
    ASSERT_EQ(eLoadResult::Loaded, common.Load(m_Dir.File("data\\CommonPalette.cplt4")));
    for (int32_t layer = 0; layer < 3; ++layer) {
        ASSERT_EQ(appended[layer] + 1, StagePaletteSize(saved, layer)) << layer;
        // A stamped cell carries the entry's name and graphic itself, and also records which
        // palette and which index it inherits from.
        const cPaletteEntry& fromCommon = CellOf(saved, layer, cells[layer * 2]);
        EXPECT_EQ(EntryOf(saved, &common, layer, 1).m_Name, fromCommon.m_Name) << layer;
        EXPECT_NE(0, fromCommon.m_GraphicNo) << layer;
        EXPECT_EQ(kInheritCommon, fromCommon.m_InheritKind) << layer;
        EXPECT_EQ(1, fromCommon.m_InheritIndex) << layer;

        // The copy is found at the old size, under the name of common entry 2; the cell stamped
        // from it must point to the stage palette and not back to the common one.
        const cPaletteEntry& entry = EntryOf(saved, nullptr, layer, appended[layer]);
        EXPECT_EQ(EntryOf(saved, &common, layer, 2).m_Name, entry.m_Name) << layer;
        const cPaletteEntry& fromStage = CellOf(saved, layer, cells[layer * 2 + 1]);
        EXPECT_EQ(entry.m_Name, fromStage.m_Name) << layer;
        EXPECT_EQ(kInheritStage, fromStage.m_InheritKind) << layer;
        EXPECT_EQ(static_cast<int16_t>(appended[layer]), fromStage.m_InheritIndex) << layer;
    }
}

// Right-click mode 0: a right click on an entry opens its data window; once
// it closes the entry is the pen.
TEST_F(PaletteWindowsTest, ARightClickOpensThePaletteEntrysDataWindow)
{
    // No layer is chosen first: the test relies on the editor starting on the block layer.
    HWND hCommon = PaletteWindow(kCommonCaptions[0]);
    ASSERT_TRUE(hCommon);
    m_Editor.ClickAt(hCommon, PaletteEntryPoint(hCommon, 3), true);
    HWND hSheet = m_Editor.WaitForBox("ブロックデータ");
    ASSERT_TRUE(hSheet);
    // The data window is modal: the stage editor stays disabled for as long as it is open.
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(m_hEditor) == FALSE; }));
    SaveScreenshot("editor_palette_entry_data");
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    // Each try also posts an empty message, so that the editor's thread has something to take from
    // its queue and a message loop waiting there goes round once more.
    EXPECT_TRUE(WaitUntil([&] {
        PostMessageW(m_hEditor, WM_NULL, 0, 0);
        return !IsWindow(hSheet);
    }));
    // Input is held back until the palette is enabled again, as a disabled window takes no clicks.
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(hCommon) != FALSE; }));

    // The entry is the pen once its editor closed, inheriting from it.
    int32_t left = 0, top = 0;
    PickCells(m_Stage, left, top);
    const std::vector<sCell> cells = EmptyCells(m_Stage, left, top, 1);
    ASSERT_EQ(1u, cells.size());
    m_Editor.LeftClick(cells[0].X - left, cells[0].Y - top);
    m_Editor.Keys({VK_CONTROL, 'S'});
    cStage saved;
    // The cell was empty before, so a graphic number other than 0 tells the new file from the old
    // one. This needs common entry 3 to have a graphic.
    ASSERT_TRUE(WaitUntil([&] {
        return saved.Load(StagePath()) == eLoadResult::Loaded && CellOf(saved, 0, cells[0]).m_GraphicNo != 0;
    }));
    cPalette common;
    ASSERT_EQ(eLoadResult::Loaded, common.Load(m_Dir.File("data\\CommonPalette.cplt4")));
    const cPaletteEntry& cell = CellOf(saved, 0, cells[0]);
    EXPECT_EQ(common.m_BlockList.at(3).m_Name, cell.m_Name);
    EXPECT_EQ(kInheritCommon, cell.m_InheritKind);
    EXPECT_EQ(3, cell.m_InheritIndex);
}

// "データ数の変更" gives the stage palette 12 entries besides the empty
// one; a right click in menu mode selects an entry and shows the pop-up
// menu, whose "削除" takes the entry out; "データの移動" opens its dialog.
TEST_F(PaletteWindowsTest, TheCountAndThePopUpMenuChangeTheStagePalette)
{
    HWND hStage = PaletteWindow(kStageCaptions[0]);
    ASSERT_TRUE(hStage);
    PostMessageW(hStage, WM_COMMAND, kMenuDataCount, 0);
    HWND hPrompt = m_Editor.WaitForBox("データ数");
    ASSERT_TRUE(hPrompt);
    SetWindowTextW(GetDlgItem(hPrompt, kPromptEditId), L"12");
    // The same message a real click on the button would send its dialog: the id and BN_CLICKED in
    // wParam, the button's handle in lParam.
    PostMessageW(hPrompt, WM_COMMAND, MAKEWPARAM(kIdOkButton, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hPrompt, kIdOkButton)));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hPrompt); }));

    Command(hStage, kBtnRightMenu);
    m_Editor.ClickAt(hStage, PaletteEntryPoint(hStage, 1), true);
    // #32768 is the window class the system gives to pop-up menus, so the menu is looked for by
    // class and process.
    HWND hMenu = WaitForProcessWindow(m_Editor.ProcessId(), L"#32768", "", false, 10000, true);
    ASSERT_TRUE(hMenu);
    SaveScreenshot("editor_palette_popup");
    // Escape only closes the menu. The right click has selected entry 1, and the delete command
    // posted afterwards acts on that selection.
    m_Editor.Keys({VK_ESCAPE});
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(hMenu); }));
    Command(hStage, kPopDelete);

    // The data move dialog opens on the list; cancelled, it changes nothing.
    PostMessageW(hStage, WM_COMMAND, kMenuDataMove, 0);
    HWND hMove = m_Editor.WaitForBox("データの移動");
    ASSERT_TRUE(hMove);
    PostMessageW(hMove, WM_COMMAND, MAKEWPARAM(kIdCancelButton, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hMove, kIdCancelButton)));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hMove); }));

    m_Editor.Keys({VK_CONTROL, 'S'});
    cStage saved;
    // The count of 12 leaves 13 entries with the empty one, and the deletion brings them to 12.
    // Without the deletion the size would stay at 13 and the wait would run out.
    EXPECT_TRUE(WaitUntil([&] {
        return saved.Load(StagePath()) == eLoadResult::Loaded && saved.m_PaletteBlocks.size() == 12;
    })) << saved.m_PaletteBlocks.size();
}

// The setting is kept in the editor configuration at once.
TEST_F(PaletteWindowsTest, TheViewMenuHidesAndShowsTheCommonPalettes)
{
    HWND hCommon = PaletteWindow(kCommonCaptions[0]);
    ASSERT_TRUE(hCommon);
    const std::string configPath = m_Dir.File("e_data\\EditConfig.dat");
    // Gives -1 while the file cannot be loaded, which matches neither 0 nor 1, so the waits below
    // simply try again.
    auto shownInFile = [&] {
        cEditConfig config;
        return config.Load(configPath) == eLoadResult::Loaded ? config.m_WindowPlace[kWndBlockPalette1].m_bShown : -1;
    };
    // One command both hides and shows. The window is hidden and not destroyed, so the handle
    // found at the start serves for both checks.
    Command(m_hEditor, kMenuShowCommon);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hCommon) == FALSE; }));
    EXPECT_TRUE(WaitUntil([&] { return shownInFile() == 0; }));
    EXPECT_TRUE(PaletteWindow(kStageCaptions[0]));
    Command(m_hEditor, kMenuShowCommon);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hCommon) != FALSE; }));
    EXPECT_TRUE(WaitUntil([&] { return shownInFile() == 1; }));
}

// The character group window comes with the character layer while its
// setting is on.
TEST_F(PaletteWindowsTest, TheGroupWindowShowsWithTheCharacterLayer)
{
    // The editor is still on the block layer here, so the group window must stay away even though
    // its setting is on.
    EXPECT_FALSE(m_Editor.WaitForBox("キャラのグループ情報", 500));
    Command(m_hEditor, kBtnBlocks + 1);
    HWND hGroups = m_Editor.WaitForBox("キャラのグループ情報", 10000);
    ASSERT_TRUE(hGroups);
    SaveScreenshot("editor_palettes_groups");
    Command(m_hEditor, kMenuShowGroup);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hGroups) == FALSE; }));
    // The setting is turned on again before the layer changes, so that the last check shows the
    // item layer hiding the window and not the setting.
    Command(m_hEditor, kMenuShowGroup);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hGroups) != FALSE; }));
    Command(m_hEditor, kBtnBlocks + 2);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hGroups) == FALSE; }));
}

}  // namespace
