// Editor.exe's lists given another record's rows (the program a
// cEditorProcess of the fixture, RightClickWalk.h), by clicks and keys
// through the X server: a line selected on one record's rows leaves no mark
// on the rows of the next, the current line is in view, and a right click
// and 削除 take the clicked row alone, as the saved files show. The
// suites move the mouse and press keys, so they run alone.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "data/database/DbEffect.h"
#include "data/database/DbTable.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordTable.h"
#include "data/project/Palette.h"
#include "editor/database/DatabaseIds.h"
#include "editor/database/DbTablePage.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/stage/EditorIds.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/XDesktop.h"
#include "RightClickWalk.h"

namespace {

// The hero, whose four flows the common palette lists first.
constexpr int kHeroEntry = 1;

// A left click with Ctrl held, through the X server: one line more
// selected in a list with extended selection.
void CtrlClickThroughX(POINT at)
{
    char line[200];
    std::snprintf(line, sizeof line,
                  "Z:\\usr\\bin\\xdotool mousemove %d %d sleep 0.3 keydown ctrl click 1 keyup ctrl",
                  static_cast<int>(at.x), static_cast<int>(at.y));
    RunAndWait(line);
}

class OtherRowsWalk : public cRightClickWalk {
protected:
    // The flows of a common character as the saved palette holds them,
    // once the editor has written a palette in which there is what wanted
    // looks for (the file is read again while the editor replaces it).
    cEdFlowVector SavedFlows(int entry, const std::function<bool(const cEdFlowVector&)>& wanted) const
    {
        cEdFlowVector flows;
        WaitUntil(
            [&] {
                cPalette palette;
                if (palette.Load(m_Dir.File(ProjectPaths[kPathCommonPalette])) != eLoadResult::Loaded) {
                    return false;
                }
                flows = palette.m_CharaList.at(static_cast<size_t>(entry)).m_FlowList;
                return wanted(flows);
            },
            15000);
        return flows;
    }

    // The list's line right-clicked and 削除 chosen in its menu.
    bool DeleteLine(HWND hPage, uint16_t listId, int line)
    {
        HWND hList = GetDlgItem(hPage, listId);
        const int count = LineCount(hList);
        return MenuAt(hPage, LinePoint(hList, line), kQuickHold) && Choose(kMenuKeysLast) &&
               WaitUntil([&] { return LineCount(hList) == count - 1; }, 5000);
    }

    // The list's line copied with its menu's コピー and pasted on the end
    // line with 貼り付け: one line more.
    bool CopyToEnd(HWND hPage, uint16_t listId, int line)
    {
        HWND hList = GetDlgItem(hPage, listId);
        const int count = LineCount(hList);
        return MenuAt(hPage, LinePoint(hList, line), kQuickHold) && Choose(kMenuKeysCopy) &&
               MenuAt(hPage, LinePoint(hList, count - 1), kQuickHold) && Choose(kMenuKeysPaste) &&
               WaitUntil([&] { return LineCount(hList) == count + 1; }, 5000);
    }

    // キャラデータ's OK and the common palette saved.
    void KeepAndSave(HWND hPage)
    {
        HWND hSheet = GetParent(hPage);
        WaitSettled(hSheet);
        ClickMiddleThroughX(GetDlgItem(hSheet, IDOK));
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(hSheet); }, 10000)) << "OK did not close the sheet";
        PostMessageW(m_hEditor, WM_COMMAND, kMenuSavePalette, 0);
    }

    // A browse button clicked, and the entry it leads to shown.
    static bool Browse(HWND hPage, uint16_t button, int entry)
    {
        ClickMiddleThroughX(GetDlgItem(hPage, button));
        const std::string number = "No." + std::to_string(entry);
        return WaitUntil([&] { return ControlText(hPage, kIdEntryNumber) == number; }, 5000);
    }
};

// ぴょんがえる's second flow clicked, then ← twice to the hero: only the
// hero's first flow is highlighted, and 削除 in the menu of that flow
// leaves the hero's other three.
TEST_F(OtherRowsWalk, ADeleteAfterBrowsingTakesTheClickedFlowAlone)
{
    const cEdFlowVector before = SavedFlows(kHeroEntry, [](const cEdFlowVector&) { return true; });
    ASSERT_EQ(4u, before.size());
    HWND hPage = Open(eWindow::CharaFlowPage);
    ASSERT_TRUE(hPage) << "the flow page did not open";
    ASSERT_TRUE(ClickListLine(hPage, kIdFlowList, 1));
    ASSERT_TRUE(Browse(hPage, kIdBrowseBack, kCharaEntry - 1));
    ASSERT_TRUE(Browse(hPage, kIdBrowseBack, kHeroEntry));
    PumpFor(500);
    SaveScreenshot("other_rows_browsed_flows");
    EXPECT_TRUE(LineShownSelected(hPage, kIdFlowList, 0));
    EXPECT_FALSE(LineShownSelected(hPage, kIdFlowList, 1)) << "the second flow keeps the other character's mark";

    ASSERT_TRUE(DeleteLine(hPage, kIdFlowList, 0)) << "削除 took no flow";
    ASSERT_NO_FATAL_FAILURE(KeepAndSave(hPage));
    const cEdFlowVector after = SavedFlows(kHeroEntry, [](const cEdFlowVector& flows) { return flows.size() != 4; });
    ASSERT_EQ(3u, after.size()) << "the hero's flows after 削除 of one";
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_TRUE(after[i] == before[i + 1]) << "flow " << i + 1 << " is not the hero's flow " << i + 2;
    }
}

// ぴょんがえる's second flow copied into a third; in the second flow's
// command list the line before the end line chosen with the keys (the list
// scrolled to it), then the third flow clicked: its first command is
// current, in view and alone highlighted, and 削除 in its menu takes that
// command alone.
TEST_F(OtherRowsWalk, AnotherFlowsCommandsShowTheirFirstLineAlone)
{
    const cEdFlowVector before = SavedFlows(kCharaEntry, [](const cEdFlowVector&) { return true; });
    ASSERT_EQ(2u, before.size());
    ASSERT_GE(before[1].m_CmdList.size(), 5u) << "a flow whose commands fill more than the list shows";
    HWND hPage = Open(eWindow::CharaFlowPage);
    ASSERT_TRUE(hPage) << "the flow page did not open";
    ASSERT_TRUE(CopyToEnd(hPage, kIdFlowList, 1)) << "no third flow";

    ASSERT_TRUE(ClickListLine(hPage, kIdFlowList, 1));
    ASSERT_TRUE(ClickListLine(hPage, kIdFlowCommandList, 0));
    PressRealKeyTo(hPage, "End");
    PressRealKeyTo(hPage, "Up");
    HWND hCommands = GetDlgItem(hPage, kIdFlowCommandList);
    const int last = LineCount(hCommands) - 2;
    ASSERT_TRUE(WaitUntil([&] { return AskWindow(hCommands, LB_GETSEL, static_cast<WPARAM>(last)) > 0; }, 5000));
    ASSERT_GT(AskWindow(hCommands, LB_GETTOPINDEX), 0) << "the list did not scroll: it shows every command";

    ASSERT_TRUE(ClickListLine(hPage, kIdFlowList, 2));
    PumpFor(500);
    SaveScreenshot("other_rows_another_flow");
    EXPECT_EQ(0, AskWindow(hCommands, LB_GETTOPINDEX)) << "the current command is out of view";
    EXPECT_TRUE(LineShownSelected(hPage, kIdFlowCommandList, 0));
    EXPECT_EQ(0, AskWindow(hCommands, LB_GETSEL, static_cast<WPARAM>(last)))
        << "the command chosen in the other flow keeps its mark";

    ASSERT_TRUE(DeleteLine(hPage, kIdFlowCommandList, 0)) << "削除 took no command";
    ASSERT_NO_FATAL_FAILURE(KeepAndSave(hPage));
    const cEdFlowVector after = SavedFlows(kCharaEntry, [](const cEdFlowVector& flows) { return flows.size() == 3; });
    ASSERT_EQ(3u, after.size());
    const cEdCommandVector& copied = before[1].m_CmdList;
    ASSERT_EQ(copied.size() - 1, after[2].m_CmdList.size()) << "the third flow's commands after 削除 of one";
    for (size_t i = 0; i < after[2].m_CmdList.size(); ++i) {
        EXPECT_TRUE(after[2].m_CmdList[i] == copied[i + 1]) << "command " << i + 1;
    }
    EXPECT_TRUE(after[1] == before[1]) << "the second flow changed";
}

// The effect ヒット copied into a second effect; two of its frames
// selected, then the second effect clicked: only its first frame is
// highlighted, and the page's 削除 takes that frame alone.
TEST_F(OtherRowsWalk, AnotherEffectsFramesKeepNoSelectionOfTheFirst)
{
    const std::string table = m_Dir.File(DatabaseDataPath(eDbTable::Effect));
    cCheckedVector<cDbEffect> before;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordTable(before, table));
    ASSERT_EQ(2u, before.size()) << "the hidden row and ヒット";
    const cCheckedVector<cDbEffectFrame>& frames = before.At(1).m_cgFrame;
    ASSERT_GE(frames.size(), 4u);
    HWND hPage = DatabasePage(kPageEffect);
    ASSERT_TRUE(hPage) << "the effect page did not open";
    ASSERT_TRUE(CopyToEnd(hPage, kIdEffectList, 0)) << "no second effect";

    ASSERT_TRUE(ClickListLine(hPage, kIdEffectList, 0));
    ASSERT_TRUE(ClickListLine(hPage, kIdEffectFrames, 1));
    HWND hFrames = GetDlgItem(hPage, kIdEffectFrames);
    CtrlClickThroughX(LinePoint(hFrames, 3));
    ASSERT_TRUE(WaitUntil([&] { return AskWindow(hFrames, LB_GETSELCOUNT) == 2; }, 5000)) << "two frames selected";
    ASSERT_TRUE(ClickListLine(hPage, kIdEffectList, 1));
    PumpFor(500);
    SaveScreenshot("other_rows_another_effect");
    EXPECT_TRUE(LineShownSelected(hPage, kIdEffectFrames, 0));
    EXPECT_FALSE(LineShownSelected(hPage, kIdEffectFrames, 1)) << "a frame keeps the first effect's mark";
    EXPECT_FALSE(LineShownSelected(hPage, kIdEffectFrames, 3)) << "a frame keeps the first effect's mark";

    ClickMiddleThroughX(GetDlgItem(hPage, kIdEffectDelete));
    ASSERT_TRUE(WaitUntil([&] { return LineCount(hFrames) == static_cast<int>(frames.size()); }, 5000))
        << LineCount(hFrames) << " lines after 削除";
    HWND hSheet = GetParent(hPage);
    WaitSettled(hSheet);
    ClickMiddleThroughX(GetDlgItem(hSheet, IDOK));
    cCheckedVector<cDbEffect> after;
    ASSERT_TRUE(WaitUntil([&] { return LoadRecordTable(after, table) == eLoadResult::Loaded && after.size() == 3; },
                          15000))
        << "the database was not saved with a second effect";
    EXPECT_TRUE(after.At(1).IsEqual(before.At(1))) << "ヒット changed";
    const cCheckedVector<cDbEffectFrame>& left = after.At(2).m_cgFrame;
    ASSERT_EQ(frames.size() - 1, left.size());
    for (int32_t i = 0; i < static_cast<int32_t>(left.size()); ++i) {
        EXPECT_TRUE(left.At(i).IsEqual(frames.At(i + 1))) << "frame " << i + 1;
    }
}

}  // namespace
