// The character flow page as Editor.exe shows it, driven by real clicks and
// keys on the bundled project: a placed computer character's sheet opened
// with the parameter tool, its flows made its own, the second flow clicked,
// a command added to it through the chooser, OK, and the sheet opened
// again. The suites move the mouse, so they run alone.

#include <windows.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "data/records/PaletteEntry.h"
#include "data/stage/Stage.h"
#include "data/vocabulary/CondVocabulary.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

class FlowPageSessionTest : public cEditorProjectTest {
protected:
    void SetUp() override
    {
        cEditorProjectTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(ComputerCharacterInView(StagePath(), m_Column, m_Row));
        EditStage();
        ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
        ASSERT_TRUE(m_Editor.WaitForStageEditor(kStageName));
    }
    void TearDown() override { m_Editor.Quit(); }

    std::string StagePath() const { return m_Dir.File("data\\stg4\\" + std::string(kStageName)); }
    // What a test changes in the stage file before the editor opens it.
    virtual void EditStage() {}

    // The character's sheet turned to its flow page; the page, or null.
    HWND OpenFlowPage(HWND& hSheet)
    {
        hSheet = m_Editor.OpenCellData(m_Column, m_Row, "キャラデータ");
        HWND hPage = hSheet ? TurnToPage(hSheet, 3) : nullptr;
        return hPage && GetDlgItem(hPage, kIdFlowList) ? hPage : nullptr;
    }

    cEditorProcess m_Editor;
    int32_t m_Column = 0;
    int32_t m_Row = 0;
};

TEST_F(FlowPageSessionTest, TheClickedFlowIsShownWithItsListsAndKeepsTheCommandAddedToIt)
{
    HWND hSheet = nullptr;
    HWND hPage = OpenFlowPage(hSheet);
    ASSERT_TRUE(hPage);
    if (IsDlgButtonChecked(hPage, kIdFlowInherit) == BST_CHECKED) {
        ClickItem(hPage, kIdFlowInherit);
    }
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(hPage, kIdFlowList)));
    const std::string firstFlowCommand = ListLine(hPage, kIdFlowCommandList, 0);

    ASSERT_TRUE(ClickListLine(hPage, kIdFlowList, 1));
    // The flow list is drawn again, with the clicked flow selected (as soon
    // as the editor, another process, has painted it).
    EXPECT_TRUE(WaitUntil([&] { return LineShownSelected(hPage, kIdFlowList, 1); }, 10000));
    EXPECT_FALSE(LineShownSelected(hPage, kIdFlowList, 0));
    SaveScreenshot("flow_page_second_flow");
    std::string secondFlowCommand;
    const auto secondFlowShown = [&] {
        secondFlowCommand = ListLine(hPage, kIdFlowCommandList, 0);
        return secondFlowCommand != firstFlowCommand;
    };
    EXPECT_TRUE(WaitUntil(secondFlowShown, 10000)) << "the second flow's commands shown";

    // A wait at the end of the second flow's commands.
    const int lines = static_cast<int>(AskWindow(GetDlgItem(hPage, kIdFlowCommandList), LB_GETCOUNT));
    ASSERT_TRUE(m_Editor.AddWaitByHand(hPage));
    EXPECT_EQ(lines + 1, AskWindow(GetDlgItem(hPage, kIdFlowCommandList), LB_GETCOUNT));
    ClickItem(hSheet, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hSheet); }));

    hPage = OpenFlowPage(hSheet);
    ASSERT_TRUE(hPage);
    ASSERT_TRUE(ClickListLine(hPage, kIdFlowList, 1));
    SaveScreenshot("flow_page_reopened");
    EXPECT_EQ(secondFlowCommand, ListLine(hPage, kIdFlowCommandList, 0));
    EXPECT_NE(std::string::npos, ListLine(hPage, kIdFlowCommandList, lines - 1).find("ウエイト"))
        << ListLine(hPage, kIdFlowCommandList, lines - 1);
    ClickItem(hSheet, IDCANCEL);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hSheet); }));

    // Saved, the character's second flow ends with the wait (the commands
    // of the flow as the file has it, for a failure).
    const auto written = std::filesystem::last_write_time(StagePath());
    ASSERT_TRUE(m_Editor.Keys({VK_CONTROL, 'S'})) << "the stage editor in front for Ctrl+S";
    std::string secondFlow = "no stage read";
    const auto savedWithWait = [&] {
        cEdChara chara;
        if (!CharaInViewOfFile(StagePath(), m_Column, m_Row, chara)) {
            return false;
        }
        secondFlow = chara.m_FlowList.size() < 2 ? "no second flow" : "kinds";
        for (size_t i = 0; chara.m_FlowList.size() >= 2 && i < chara.m_FlowList[1].m_CmdList.size(); ++i) {
            secondFlow += " " + std::to_string(chara.m_FlowList[1].m_CmdList[i].m_Kind);
        }
        return chara.m_FlowList.size() >= 2 && !chara.m_FlowList[1].m_CmdList.empty() &&
               chara.m_FlowList[1].m_CmdList.back().m_Kind == kWaitKind;
    };
    EXPECT_TRUE(WaitUntil(savedWithWait))
        << secondFlow << (std::filesystem::last_write_time(StagePath()) == written ? " (the file not written)" : "");
}

// The character's first flow of its own, given a condition on a named
// stage variable and one on the character itself.
class FlowConditionLinesTest : public FlowPageSessionTest {
protected:
    void EditStage() override
    {
        cStage stage;
        ASSERT_EQ(eLoadResult::Loaded, stage.Load(StagePath()));
        int32_t left = 0, top = 0;
        PickCells(stage, left, top);
        cEdChara& chara = stage.m_CharaLayer[static_cast<size_t>(stage.CellIndex(left + m_Column, top + m_Row))];
        chara.m_InheritKind = kInheritNone;
        ASSERT_FALSE(chara.m_FlowList.empty());
        cEdCond named;
        named.m_Kind = kCondStageVar;
        named.m_LeftVarNo = 1;
        named.m_Value = 3;
        cEdCond itself;
        itself.m_Kind = kCondState3;
        itself.m_LeftTarget = 0;  // the character itself
        chara.m_FlowList[0].m_CondList.clear();
        chara.m_FlowList[0].m_CondList.push_back(named);
        chara.m_FlowList[0].m_CondList.push_back(itself);
        ASSERT_GT(stage.m_VarNames.size(), 1u);
        stage.m_VarNames[1].m_Name = "鍵の数";
        ASSERT_TRUE(stage.Save(StagePath()));
    }
};

// The condition lines name the stage's variable and, on a character's flow
// page, the character as "自分".
TEST_F(FlowConditionLinesTest, NameTheVariableAndTheCharacterItself)
{
    HWND hSheet = nullptr;
    HWND hPage = OpenFlowPage(hSheet);
    ASSERT_TRUE(hPage);
    SaveScreenshot("flow_page_condition_lines");
    EXPECT_NE(std::string::npos, ListLine(hPage, kIdFlowCondList, 0).find("「001 鍵の数」"))
        << ListLine(hPage, kIdFlowCondList, 0);
    EXPECT_NE(std::string::npos, ListLine(hPage, kIdFlowCondList, 1).find("自分"))
        << ListLine(hPage, kIdFlowCondList, 1);
    ClickItem(hSheet, IDCANCEL);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hSheet); }));
}

}  // namespace
