// Editor.exe filling the character layer of a 512 x 512 stage again and
// again, two heavy characters in turn, with the history nine steps deep: a
// user's sequence that takes the 32-bit editor past the memory it has
// after a few fills. Each fill is a new layer of characters with their
// flows, and the history keeps the ones before. The editor lets the oldest
// steps of the history go to make room (and says so in its report log), so
// every fill happens; the steps kept undo, and the stage saves.
//
// The stage and the fills are as lean as show it: the layer starts empty
// (a small file), and each fill takes some 450 MB (some 350 MB in a 64-bit
// run, whose address space is capped to a 32-bit program's room), so the
// address space runs out at the fourth or fifth. Every wait is bounded; an
// editor that died is seen at once.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/stage/Stage.h"
#include "editor/stage/EditorIds.h"
#include "editor/stage/PaletteIds.h"
#include "framework/win32/WideText.h"
#include "sample/HeavyStage.h"
#include "sample/SampleEntities.h"
#include "support/TestFiles.h"
#include "support/win32/AddressSpace.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

constexpr int32_t kFills = 6;
// A fill of the whole layer, with the history's copy beside it, takes a few
// seconds here; a loaded machine gets many times that.
constexpr UINT kFillWithinMs = 120000;
// The cell of the view where each fill starts: no character there.
constexpr int32_t kFillColumn = 12;
constexpr int32_t kFillRow = 3;

// A flying enemy of the heavy stage with its flows twice over: some 1.8 KB
// a cell with what it holds in a 32-bit program. A 64-bit program's
// records take half as much again (its pointers and sizes are twice as
// wide): there the enemy keeps its flows once, some 1.4 KB a cell, and the
// room of a 32-bit program (a 64-bit run has its address space capped so)
// holds about as many fills.
cEdChara HeavyCharacter(int32_t n)
{
    cEdChara chara = HeavyEnemy(n);
    if (sizeof(void*) == 4) {
        const cEdFlowVector flows = chara.m_FlowList;
        for (const cEdFlow& flow : flows) {
            chara.m_FlowList.push_back(flow);
        }
    }
    return chara;
}

// True once the editor has taken a message after the input before it (a
// fill runs on its window thread); false when it did not within the time,
// or is gone.
bool EditorAnswers(HWND hEditor)
{
    DWORD_PTR result = 0;
    return IsWindow(hEditor) &&
           SendMessageTimeoutW(hEditor, WM_NULL, 0, 0, SMTO_NORMAL, kFillWithinMs, &result) != 0;
}

class FillMemoryWalkTest : public cEditorProjectTest {
protected:
    void SetUp() override
    {
        MQ_SKIP_UNLESS_32_BIT_ADDRESS_SPACE();
        cEditorProjectTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The bundled first stage, grown to the largest size, its history
        // nine steps deep and two heavy characters in its palette.
        cStage stage;
        ASSERT_EQ(eLoadResult::Loaded, stage.Load(StagePath()));
        ASSERT_EQ(1, stage.SetSize(kMaxStageSize, kMaxStageSize, 0, 0));
        int32_t left = 0, top = 0;
        PickCells(stage, left, top);
        m_FillCell = stage.CellIndex(left + kFillColumn, top + kFillRow);
        ASSERT_EQ(0, stage.m_CharaLayer[static_cast<size_t>(m_FillCell)].m_GraphicNo);
        stage.m_UndoDepth = 9;
        m_First = static_cast<int32_t>(stage.m_PaletteCharas.size());
        stage.m_PaletteCharas.push_back(HeavyCharacter(0));
        stage.m_PaletteCharas.push_back(HeavyCharacter(1));
        ASSERT_TRUE(stage.Save(StagePath()));
    }

    std::string StagePath() const { return m_Dir.File("data\\stg4\\" + std::string(kStageName)); }

    // The character graphic the saved stage holds where the fills start.
    int16_t SavedCharacter() const
    {
        cStage saved;
        if (saved.Load(StagePath()) != eLoadResult::Loaded) {
            return -1;
        }
        return saved.m_CharaLayer[static_cast<size_t>(m_FillCell)].m_GraphicNo;
    }

    int32_t m_First = 0;     // the stage palette's index of the first heavy character
    int32_t m_FillCell = 0;  // the stage's cell where the fills start
};

TEST_F(FillMemoryWalkTest, FillsPastTheMemoryLetTheOldestStepsGoAndTheStageSaves)
{
    cEditorProcess editor;
    ASSERT_TRUE(editor.Start(m_Dir.Path()));
    HWND hEditor = editor.WaitForStageEditor(kStageName, 60000);
    ASSERT_TRUE(hEditor);
    PostMessageW(hEditor, WM_COMMAND, kBtnCharas, 0);
    PostMessageW(hEditor, WM_COMMAND, kBtnFill, 0);
    HWND hPalette = editor.WaitForBox("[ステージ]キャラパレット", 10000);
    ASSERT_TRUE(hPalette);
    ASSERT_TRUE(EditorAnswers(hEditor));

    const int16_t graphics[2] = {HeavyCharacter(0).m_GraphicNo, HeavyCharacter(1).m_GraphicNo};
    ASSERT_NE(graphics[0], graphics[1]);
    for (int32_t fill = 0; fill < kFills; ++fill) {
        SCOPED_TRACE(fill);
        editor.ClickAt(hPalette, PaletteEntryPoint(hPalette, m_First + fill % 2), false);
        editor.LeftClick(kFillColumn, kFillRow);
        ASSERT_TRUE(EditorAnswers(hEditor)) << "the editor died or hangs at fill " << fill + 1;
        ASSERT_FALSE(editor.WaitForBox("エラー", 0)) << "fill " << fill + 1 << " was refused";
    }
    SaveScreenshot("editor_fills_past_memory");

    // The last fill happened, and the one before it is a step kept.
    editor.Keys({VK_CONTROL, 'Z'});
    ASSERT_TRUE(EditorAnswers(hEditor));
    editor.Keys({VK_CONTROL, 'S'});
    EXPECT_TRUE(WaitUntil([&] { return SavedCharacter() == graphics[(kFills - 2) % 2]; }, 120000))
        << "saved: " << SavedCharacter();
    bool bDropped = false;
    for (const std::string& line : ReadLines(m_Dir.File("Report_Editor.txt"))) {
        bDropped = bDropped || line.find("元に戻す履歴の古い") != std::string::npos;
    }
    EXPECT_TRUE(bDropped) << "the report log tells of the steps let go";
    EXPECT_TRUE(editor.Quit(60000));
}

}  // namespace
