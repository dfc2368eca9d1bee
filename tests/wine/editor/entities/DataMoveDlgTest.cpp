// The data move dialog on the bundled project's common palette.

#include <windows.h>

#include <gtest/gtest.h>

#include "EntityFixture.h"
#include "editor/entities/win32/DataMoveDlg.h"
#include "editor/stage/ProjectData.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"

namespace {

class DataMoveDlgTest : public cEntityWineTest {};

TEST_F(DataMoveDlgTest, MovesTheChosenRangeOnOkAndNothingOnCancel)
{
    cEdBlockVector& blocks = m_pDoc->Palette.m_BlockList;
    ASSERT_GE(blocks.size(), 4u);
    const std::string first = blocks[1].m_Name;
    const std::string third = blocks[3].m_Name;
    const size_t count = blocks.size();
    bool bTargetOffForDelete = false;
    cWindowWatcher watcher("データの移動", [&](HWND hDlg) {
        SendMessageW(GetDlgItem(hDlg, 1040), CB_SETCURSEL, 2, 0);
        SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(1040, CBN_SELCHANGE), 0);
        bTargetOffForDelete = !IsWindowEnabled(GetDlgItem(hDlg, 1005));
        SendMessageW(GetDlgItem(hDlg, 1040), CB_SETCURSEL, 0, 0);
        SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(1040, CBN_SELCHANGE), 0);
        SetWindowTextW(GetDlgItem(hDlg, 1038), L"1");
        SetWindowTextW(GetDlgItem(hDlg, 1004), L"2");
        SetWindowTextW(GetDlgItem(hDlg, 1005), L"4");
        SaveScreenshot("data_move_dialog");
        ClickButton(hDlg, 1000);
    });
    EXPECT_EQ(IDOK, RunDataMove(nullptr, &m_App, *m_pDoc, ProjectData().m_Context, false, kLayerBlock, 40, 40));
    ASSERT_TRUE(watcher.Join());
    EXPECT_TRUE(bTargetOffForDelete);
    EXPECT_EQ(count, blocks.size());
    EXPECT_EQ(third, blocks[1].m_Name);
    EXPECT_EQ(first, blocks[2].m_Name);
    EXPECT_TRUE(m_pDoc->Current.m_bPaletteModified);

    cWindowWatcher canceller("データの移動", [](HWND hDlg) {
        SendMessageW(GetDlgItem(hDlg, 1040), CB_SETCURSEL, 2, 0);
        ClickButton(hDlg, 1001);
    });
    EXPECT_EQ(0, RunDataMove(nullptr, &m_App, *m_pDoc, ProjectData().m_Context, false, kLayerBlock, 40, 40));
    ASSERT_TRUE(canceller.Join());
    EXPECT_EQ(count, blocks.size());
}

}  // namespace
