// The data move dialog on the bundled project's common palette.

#include <windows.h>

#include <gtest/gtest.h>

#include "EntityFixture.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/entities/win32/DataMoveDlg.h"
#include "editor/stage/ProjectData.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"

namespace {

class DataMoveDlgTest : public cEntityWineTest {};

// RunDataMove returns once its dialog has closed, so each watcher is set up before the call and
// works the dialog from its callback. What the callback noted is read after Join.
TEST_F(DataMoveDlgTest, MovesTheChosenRangeOnOkAndNothingOnCancel)
{
    cEdBlockVector& blocks = m_pDoc->Palette.m_BlockList;
    ASSERT_GE(blocks.size(), 4u);
    const std::string first = blocks[1].m_Name;
    const std::string third = blocks[3].m_Name;
    const size_t count = blocks.size();
    bool bTargetOffForDelete = false;
    cWindowWatcher watcher("データの移動", [&](HWND hDlg) {
        // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification is sent by hand for the dialog
        // to react. Position 2 is the delete, which takes no target; position 0 is the move used
        // below.
        SendMessageW(GetDlgItem(hDlg, kIdMoveOperation), CB_SETCURSEL, 2, 0);
        SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(kIdMoveOperation, CBN_SELCHANGE), 0);
        bTargetOffForDelete = !IsWindowEnabled(GetDlgItem(hDlg, kIdMoveTarget));
        SendMessageW(GetDlgItem(hDlg, kIdMoveOperation), CB_SETCURSEL, 0, 0);
        SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(kIdMoveOperation, CBN_SELCHANGE), 0);
        SetWindowTextW(GetDlgItem(hDlg, kIdMoveFirst), L"1");
        SetWindowTextW(GetDlgItem(hDlg, kIdMoveLast), L"2");
        SetWindowTextW(GetDlgItem(hDlg, kIdMoveTarget), L"4");
        SaveScreenshot("data_move_dialog");
        ClickButton(hDlg, kIdOkButton);
    });
    EXPECT_EQ(IDOK, RunDataMove(nullptr, &m_App, *m_pDoc, m_Editor.Project().m_Context, false, kLayerBlock, 40, 40));
    ASSERT_TRUE(watcher.Join());
    EXPECT_TRUE(bTargetOffForDelete);
    EXPECT_EQ(count, blocks.size());
    // Entries 1 to 2 went in front of position 4, so the order 1, 2, 3 became 3, 1, 2: the old
    // third name is at 1 and the old first at 2.
    EXPECT_EQ(third, blocks[1].m_Name);
    EXPECT_EQ(first, blocks[2].m_Name);
    EXPECT_TRUE(m_pDoc->Current.m_bPaletteModified);

    cWindowWatcher canceller("データの移動", [](HWND hDlg) {
        // With delete chosen, a cancel that still acted would shorten the list, and the count
        // below would show it.
        SendMessageW(GetDlgItem(hDlg, kIdMoveOperation), CB_SETCURSEL, 2, 0);
        ClickButton(hDlg, kIdCancelButton);
    });
    EXPECT_EQ(0, RunDataMove(nullptr, &m_App, *m_pDoc, m_Editor.Project().m_Context, false, kLayerBlock, 40, 40));
    ASSERT_TRUE(canceller.Join());
    EXPECT_EQ(count, blocks.size());
}

// A palette window's data move: after a move in the common item palette
// every placed item that takes its name from a common entry shows the
// name of the entry now at its parent index.
TEST_F(DataMoveDlgTest, APaletteMoveLeavesEveryInheritingCellWithItsParentsNewData)
{
    cEdItemVector& items = m_pDoc->Palette.m_ItemList;
    ASSERT_GE(items.size(), 3u);
    const std::string first = items[1].m_Name;
    const std::string second = items[2].m_Name;
    ASSERT_NE(first, second);
    cWindowWatcher watcher("データの移動", [](HWND hDlg) {
        // Moving entry 2 in front of entry 1 makes the two change places, as the name checks below
        // expect.
        SetWindowTextW(GetDlgItem(hDlg, kIdMoveFirst), L"2");
        SetWindowTextW(GetDlgItem(hDlg, kIdMoveLast), L"2");
        SetWindowTextW(GetDlgItem(hDlg, kIdMoveTarget), L"1");
        ClickButton(hDlg, kIdOkButton);
    });
    EXPECT_EQ(IDOK,
              RunPaletteDataMove(nullptr, &m_App, *m_pDoc, m_Editor.Project().m_Context, false, kLayerItem, 40, 40));
    ASSERT_TRUE(watcher.Join());
    EXPECT_EQ(second, items[1].m_Name);
    EXPECT_EQ(first, items[2].m_Name);
    constexpr size_t kNameGroup = 0;
    int inheriting = 0;
    for (const cEdItem& cell : m_pDoc->Stage.m_ItemLayer) {
        // Empty cells and cells that don't take their name from a common entry are passed over.
        // The size is tested before the flag is read, so a short flag list isn't read past its
        // end.
        if (cell.m_GraphicNo != 0 && cell.m_InheritKind == kInheritCommon && cell.m_bbInherit.size() > kNameGroup &&
            cell.m_bbInherit[kNameGroup]) {
            ++inheriting;
            EXPECT_EQ(items[static_cast<size_t>(cell.m_InheritIndex)].m_Name, cell.m_Name);
        }
    }
    // Without one inheriting cell the loop would have compared nothing and still passed.
    EXPECT_GT(inheriting, 0);
}

}  // namespace
