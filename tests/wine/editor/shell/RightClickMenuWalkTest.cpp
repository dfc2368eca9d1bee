// Editor.exe's right-click menus on the bundled project (the program a
// cEditorProcess of the fixture, RightClickWalk.h), each opened as a user
// opens one: the pointer rests on a line of a list (a cell of the world
// map), the right button is pressed through the X server and let go on the
// spot, at once or after most of a second, on a desktop with a window
// manager, while the program's idle tick reads the mouse for the stage
// editor between the press and the release. For every window and list that
// has such a menu, the menu shows with the line under the pointer selected,
// and one of its commands, chosen with the keys, does its work. The suites
// move the mouse and press keys, so they run alone.

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/project/WorldMap.h"
#include "editor/database/DatabaseIds.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/stage/EditorIds.h"
#include "editor/stage/StageSettingsIds.h"
#include "editor/world/WorldIds.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "RightClickWalk.h"

namespace {

// What the row's command does.
enum class eWork {
    CopyPaste,     // コピー on a line, then 貼り付け on it: one line more
    Insert,        // 新規挿入 on the end line: a default record, one line more
    InsertCancel,  // 新規挿入 on the end line opens the chooser; Cancel: the list as it was
};

struct sMenuRow {
    const char* Name;
    eWindow Window;
    uint16_t ListId;
    int Line;  // the line right-clicked; -1 the end line
    eWork Work;
    const char* Dialog;  // the chooser 新規挿入 opens
};

void PrintTo(const sMenuRow& row, std::ostream* os)
{
    *os << row.Name;
}

class RightClickMenuWalk : public cRightClickWalk, public ::testing::WithParamInterface<sMenuRow> {};

TEST_P(RightClickMenuWalk, TheMenuShowsAndItsCommandWorks)
{
    const sMenuRow& row = GetParam();
    HWND hDlg = Open(row.Window);
    ASSERT_TRUE(hDlg) << "the window did not open";
    HWND hList = GetDlgItem(hDlg, row.ListId);
    ASSERT_TRUE(hList);
    const int count = LineCount(hList);
    const int line = row.Line < 0 ? count - 1 : row.Line;
    ASSERT_LT(line, count);
    const std::string shot = std::string("right_click_") + row.Name;

    // A quick click: the menu, with the line under the pointer selected;
    // Escape takes the menu away and nothing else.
    ASSERT_TRUE(MenuAt(hDlg, LinePoint(hList, line), kQuickHold, shot)) << "no menu after a quick click";
    EXPECT_GT(AskWindow(hList, LB_GETSEL, static_cast<WPARAM>(line)), 0) << "the line is not selected";
    ASSERT_TRUE(Choose(kMenuKeysDismiss));
    // A click held: the menu again (the window has handled the Escape by
    // then, the key posted before the click's input), and its command.
    const bool bMenu = MenuAt(hDlg, LinePoint(hList, line), kLongHold);
    ASSERT_TRUE(IsWindowVisible(hDlg)) << "Escape in the menu closed the window";
    ASSERT_TRUE(bMenu) << "no menu after a click held";
    EXPECT_EQ(count, LineCount(hList));
    switch (row.Work) {
    case eWork::CopyPaste:
        ASSERT_TRUE(Choose(kMenuKeysCopy));
        ASSERT_TRUE(MenuAt(hDlg, LinePoint(hList, line), kQuickHold)) << "no menu for 貼り付け";
        ASSERT_TRUE(Choose(kMenuKeysPaste));
        EXPECT_TRUE(WaitUntil([&] { return LineCount(hList) == count + 1; }, 5000))
            << "貼り付け left " << LineCount(hList) << " lines of " << count;
        break;
    case eWork::Insert:
        ASSERT_TRUE(Choose(kMenuKeysInsert));
        EXPECT_TRUE(WaitUntil([&] { return LineCount(hList) == count + 1; }, 5000))
            << "新規挿入 left " << LineCount(hList) << " lines of " << count;
        break;
    case eWork::InsertCancel: {
        ASSERT_TRUE(Choose(kMenuKeysInsert));
        HWND hChooser = Box(row.Dialog);
        ASSERT_TRUE(hChooser) << "新規挿入 opened no " << row.Dialog;
        SaveScreenshot(shot + "_chooser");
        PostMessageW(hChooser, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hChooser); }, 5000));
        EXPECT_TRUE(WaitUntil([&] { return LineCount(hList) == count; }, 5000))
            << LineCount(hList) << " lines after the chooser was cancelled, " << count << " before";
        break;
    }
    }
    EXPECT_TRUE(IsWindowVisible(hDlg)) << "the command closed the window";
}

const sMenuRow kMenuRows[] = {
    {"AnimeSetList", eWindow::AnimeSetPage, kIdAnimeSetList, 1, eWork::CopyPaste, nullptr},
    {"EffectList", eWindow::EffectPage, kIdEffectList, 0, eWork::CopyPaste, nullptr},
    {"EffectFrameList", eWindow::EffectPage, kIdEffectFrames, 1, eWork::CopyPaste, nullptr},
    {"PatternFrameList", eWindow::PatternDialog, kIdPatternFrames, 0, eWork::CopyPaste, nullptr},
    {"StageBackgroundList", eWindow::StageBasicPage, kIdStageBackList, -1, eWork::Insert, nullptr},
    {"EventTemplateList", eWindow::EventPalette, kIdTemplateList, 0, eWork::CopyPaste, nullptr},
    {"EventPageList", eWindow::EventDialog, kIdEventPages, 0, eWork::CopyPaste, nullptr},
    {"BlockConditionList", eWindow::BlockData, kIdCondList, -1, eWork::InsertCancel, "条件"},
    {"CharaConditionList", eWindow::CharaBasicPage, kIdCondList, -1, eWork::InsertCancel, "条件"},
    {"CharaFlowList", eWindow::CharaFlowPage, kIdFlowList, 0, eWork::CopyPaste, nullptr},
    {"CharaFlowConditionList", eWindow::CharaFlowPage, kIdFlowCondList, -1, eWork::InsertCancel, "条件"},
    {"CharaKeyConditionList", eWindow::CharaFlowPage, kIdFlowKeyList, -1, eWork::InsertCancel, "キー条件"},
    {"CharaCommandList", eWindow::CharaFlowPage, kIdFlowCommandList, 0, eWork::CopyPaste, nullptr},
    {"ItemConditionList", eWindow::ItemBasicPage, kIdCondList, -1, eWork::InsertCancel, "条件"},
    {"ItemEffectList", eWindow::ItemEffectPage, kIdItemEffectList, 0, eWork::CopyPaste, nullptr},
    {"DefaultCharaCommandList", eWindow::DefaultFlowPage, kIdFlowCommandList, -1, eWork::InsertCancel, "コマンド"},
};

INSTANTIATE_TEST_SUITE_P(Lists, RightClickMenuWalk, ::testing::ValuesIn(kMenuRows),
                         [](const ::testing::TestParamInfo<sMenuRow>& info) { return std::string(info.param.Name); });

class RightClickWorldMapWalk : public cRightClickWalk {};

// The world map in event mode: 削除 in the menu of a placed event removes
// that event and no other (seen in what 上書き保存 then writes).
TEST_F(RightClickWorldMapWalk, DeleteRemovesTheEventUnderThePointer)
{
    const cWorldMap before = MapInFile();
    const cWorldEvent* pEvent = EventInView(before);
    ASSERT_TRUE(pEvent);
    const int32_t x = pEvent->m_nX;
    const int32_t y = pEvent->m_nY;
    HWND hMap = WorldMapInEventMode();
    ASSERT_TRUE(hMap);
    ASSERT_TRUE(MenuAt(hMap, CellPoint(hMap, x, y), kLongHold, "right_click_world_map")) << "no menu";
    ASSERT_TRUE(Choose(kMenuKeysLast));
    PostMessageW(hMap, WM_COMMAND, kWmMenuSave, 0);
    ASSERT_TRUE(WaitUntil([&] { return MapInFile().m_cgEvents.size() + 1 == before.m_cgEvents.size(); }, 10000))
        << "the map does not have one event fewer";
    const cWorldMap after = MapInFile();
    EXPECT_FALSE(after.HasEventAt(x, y));
    for (const cWorldEvent& event : before.m_cgEvents) {
        if (event.m_nX != x || event.m_nY != y) {
            EXPECT_TRUE(after.HasEventAt(event.m_nX, event.m_nY)) << event.m_nX << "," << event.m_nY;
        }
    }
}

}  // namespace
